#include "host/draw_list.h"

#include "host/view.h"

namespace host {

const char* primitiveName(DrawPrimitive primitive) noexcept {
    switch (primitive) {
    case DrawPrimitive::Line:
        return "line";
    case DrawPrimitive::Rectangle:
        return "rectangle";
    case DrawPrimitive::Ellipse:
        return "ellipse";
    case DrawPrimitive::Polygon:
        return "polygon";
    case DrawPrimitive::Curves:
        return "curves";
    case DrawPrimitive::Image:
        return "image";
    case DrawPrimitive::Text:
        return "text";
    }
    return "?";
}

std::string describe(const DrawRecord& record) {
    return primitiveName(record.primitive);
}

Vec2 annotationTextSize(const std::string& text, std::int32_t, double textSize) noexcept {
    return {double(text.size()) * (textSize > 0 ? textSize : 12.0) * 0.6, textSize};
}

SvgOverlay overlayFromDrawList(const DrawList&, const View&) {
    return {};
}

} // namespace host
