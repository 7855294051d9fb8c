/*
 * Keeps suites in a map keyed by name and version, plus a set of refused names, per-name hold
 * counts and logs of every acquire and release. acquireSuite checks refusal first, then the exact
 * name-and-version entry, and counts only the acquisitions that succeed.
 */
#include "host/suite_registry.h"

namespace host {

void SuiteRegistry::serve(std::string_view name, int version, sdk::Suite* suite) {
    served[{std::string(name), version}] = suite;
}

void SuiteRegistry::refuse(std::string_view name) {
    refused.emplace(name);
}

void SuiteRegistry::allow(std::string_view name) {
    if (auto it = refused.find(name); it != refused.end()) {
        refused.erase(it);
    }
}

sdk::Suite* SuiteRegistry::acquireSuite(std::string_view name, int version) {
    // The request is logged before any check, so refused and unserved requests show up too.
    requestLog.emplace_back(name);
    if (refused.contains(name)) {
        return nullptr;
    }
    const auto it = served.find(std::pair<std::string, int>{std::string(name), version});
    if (it == served.end() || it->second == nullptr) {
        return nullptr;
    }
    ++holds[std::string(name)];
    return it->second;
}

void SuiteRegistry::releaseSuite(std::string_view name, int /*version*/) {
    releaseLog.emplace_back(name);
    // Holds are counted per name whatever the version, and an extra release never drops them below
    // zero.
    if (auto it = holds.find(name); it != holds.end() && it->second > 0) {
        --it->second;
    }
}

int SuiteRegistry::holdCount(std::string_view name) const {
    const auto it = holds.find(name);
    return it == holds.end() ? 0 : it->second;
}

} // namespace host
