#include "host/hit_test.h"

namespace host {

std::optional<HitResult> HitTester::hitTest(const Document&, Vec2, double) {
    return std::nullopt;
}

void HitTester::reset() noexcept {
    base.reset();
}

std::optional<HitResult> hitTestPath(const Document&, ArtHandle, Vec2, double) {
    return std::nullopt;
}

} // namespace host
