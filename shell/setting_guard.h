#pragma once

namespace kyn {

/// Keeps a setting's value and puts it back when the scope ends, on every path out.
template <class T>
class SettingGuard {
public:
    explicit SettingGuard(T& guarded)
        : setting(guarded)
        , kept(guarded) {}
    SettingGuard(T& guarded, T value)
        : setting(guarded)
        , kept(guarded) {
        guarded = value;
    }
    ~SettingGuard() { setting = kept; }
    SettingGuard(const SettingGuard&) = delete;
    SettingGuard& operator=(const SettingGuard&) = delete;

    /// The value the setting had when the guard took it.
    [[nodiscard]] const T& original() const { return kept; }

private:
    T& setting;
    T kept;
};

} // namespace kyn
