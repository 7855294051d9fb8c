#pragma once

#include <memory>

namespace hdi::core {

/// A bound event handler the kit keeps and runs later. Copies are independent; the kit keeps
/// its own copy of every callback handed to it.
class Callback {
public:
    virtual ~Callback();
    virtual void execute() const = 0;
    [[nodiscard]] virtual std::unique_ptr<Callback> clone() const = 0;

protected:
    Callback() = default;
    Callback(const Callback&) = default;
    Callback& operator=(const Callback&) = default;
};

/// Binds an object and one of its member functions taking no arguments. The object must
/// outlive every copy that the kit may still run.
template <class T>
class __Callback final : public Callback {
public:
    using Method = void (T::*)();

    __Callback(T* boundObject, Method boundMethod) noexcept
        : target(boundObject)
        , member(boundMethod) {}

    void execute() const override {
        if (target != nullptr && member != nullptr) {
            (target->*member)();
        }
    }
    [[nodiscard]] std::unique_ptr<Callback> clone() const override {
        return std::make_unique<__Callback>(*this);
    }
    /// The bound object and member, so that a registration can be told apart from another.
    [[nodiscard]] T* object() const noexcept { return target; }
    [[nodiscard]] Method method() const noexcept { return member; }

private:
    T* target = nullptr;
    Method member = nullptr;
};

} // namespace hdi::core
