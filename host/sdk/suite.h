#pragma once

#include <string_view>

namespace host::sdk {

/// Base of every suite the host serves. The plug-in holds suites as pointers obtained from
/// the basic suite by name and version; a suite the host does not serve is a null pointer.
class Suite {
public:
    virtual ~Suite();
};

/// The host's basic suite: hands out the other suites by name and version.
class BasicSuite {
public:
    virtual ~BasicSuite();
    /// The suite of that name and version, or null when the host refuses it.
    [[nodiscard]] virtual Suite* acquireSuite(std::string_view name, int version) = 0;
    virtual void releaseSuite(std::string_view name, int version) = 0;
};

} // namespace host::sdk
