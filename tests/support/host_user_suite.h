#pragma once

#include "shell/host_suites.h"

#include "host/user_suite.h"

#include <string>
#include <utility>

namespace kyn::test {

/// Installs a host user suite with the given decimal separator into kyn::sUser for the life
/// of the object, and clears the pointer again afterwards.
class ScopedUserSuite {
public:
    explicit ScopedUserSuite(std::string separator = ".") {
        suite.setDecimalSeparator(std::move(separator));
        kyn::sUser = &suite;
    }
    ~ScopedUserSuite() { kyn::sUser = nullptr; }
    ScopedUserSuite(const ScopedUserSuite&) = delete;
    ScopedUserSuite& operator=(const ScopedUserSuite&) = delete;

private:
    host::UserSuiteImpl suite;
};

} // namespace kyn::test
