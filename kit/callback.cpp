#include "kit/callback.h"

namespace hdi::core {

Callback::~Callback() = default;

} // namespace hdi::core
