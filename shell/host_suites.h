#pragma once

namespace host::sdk {
class UserSuite;
} // namespace host::sdk

namespace kyn {

// The host suites the plug-in's own code calls directly. Filled by acquireHostSuites at
// start-up and cleared by releaseHostSuites; a suite the host refused stays null.
extern host::sdk::UserSuite* sUser;

} // namespace kyn
