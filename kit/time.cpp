/*
 * Reads the host application's clock for Time::current, giving 0 without a host and rounding down
 * to whole seconds unless subSecond is set.
 */
#include "kit/time.h"

#include "host/application.h"
#include "kit/kit_p.h"

#include <cmath>

namespace hdi::core {

Time Time::current(bool subSecond) noexcept {
    const host::Application* app = internal::hostApp();
    const double now = app != nullptr ? app->now() : 0.0;
    return Time(subSecond ? now : std::floor(now));
}

} // namespace hdi::core
