/*
 * Stores a built-in cursor code or three image ids with a hot spot; apply() sends them to the host
 * as one record.
 */
#include "kit/cursor.h"

#include "host/application.h"
#include "kit/kit_p.h"

namespace hdi::core {

Cursor::Cursor(std::int32_t builtinCode) noexcept
    : code(builtinCode) {}

Cursor::Cursor(std::int32_t normalImage, std::int32_t largerImage, std::int32_t largestImage,
               std::int32_t hotSpotX, std::int32_t hotSpotY) noexcept
    : images{normalImage, largerImage, largestImage}
    , hotX(hotSpotX)
    , hotY(hotSpotY) {}

void Cursor::apply() const {
    host::Application* app = internal::hostApp();
    // Nothing is sent without a host or for an empty cursor, so the current cursor stays.
    if (app == nullptr || isEmpty()) {
        return;
    }
    app->setCursor(host::CursorRecord{code, {images[0], images[1], images[2]}, hotX, hotY});
}

} // namespace hdi::core
