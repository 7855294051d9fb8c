/*
 * Out-of-line virtual destructors for the suite base and the basic suite.
 */
#include "host/sdk/suite.h"

namespace host::sdk {

Suite::~Suite() = default;
BasicSuite::~BasicSuite() = default;

} // namespace host::sdk
