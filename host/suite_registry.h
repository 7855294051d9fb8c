#pragma once

#include "host/sdk/suite.h"

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace host {

/// The host's basic suite: serves suites by exact name and version. A suite nobody serves,
/// served under another version, or refused by a test answers null. Every request is logged
/// so that tests can see what the plug-in asked for and in which order.
class SuiteRegistry final : public sdk::BasicSuite {
public:
    /// Serves suite (owned elsewhere, outliving the registry) under name and version.
    void serve(std::string_view name, int version, sdk::Suite* suite);
    /// A refused suite answers null until allowed again.
    void refuse(std::string_view name);
    void allow(std::string_view name);

    [[nodiscard]] sdk::Suite* acquireSuite(std::string_view name, int version) override;
    void releaseSuite(std::string_view name, int version) override;

    /// Names asked for by acquireSuite, in order, whether served or not.
    [[nodiscard]] const std::vector<std::string>& requests() const noexcept { return requestLog; }
    /// Names released, in order.
    [[nodiscard]] const std::vector<std::string>& releases() const noexcept { return releaseLog; }
    /// Acquisitions of name not yet released.
    [[nodiscard]] int holdCount(std::string_view name) const;

private:
    std::map<std::pair<std::string, int>, sdk::Suite*, std::less<>> served;
    std::set<std::string, std::less<>> refused;
    std::map<std::string, int, std::less<>> holds;
    std::vector<std::string> requestLog;
    std::vector<std::string> releaseLog;
};

} // namespace host
