#include "shell/host_suites.h"

namespace kyn {

host::sdk::UserSuite* sUser = nullptr;

} // namespace kyn
