/*
 * Keeps the window model's records: windows, widgets and flyouts all take ids from one counter, so
 * an id names at most one object across the three maps. Records sit in std::map keyed by id, so
 * iteration follows creation order and a record's pointer holds until that record is erased. A
 * widget is created in no window and joins one through addToWindow. removeWindow drops a window
 * together with its listed widgets and clears the focus if it pointed at one of them. Lookups go
 * by id, title, name, caption text or a "#N" place, and checkRadio keeps a radio group to one
 * checked member.
 */
#include "host/windows.h"

#include <algorithm>
#include <charconv>

namespace host {

std::string_view widgetKindName(WidgetKind kind) noexcept {
    switch (kind) {
    case WidgetKind::Label:
        return "label";
    case WidgetKind::ImageLabel:
        return "image label";
    case WidgetKind::TextField:
        return "text field";
    case WidgetKind::Button:
        return "button";
    case WidgetKind::ImageButton:
        return "image button";
    case WidgetKind::Checkbox:
        return "check box";
    case WidgetKind::RadioButton:
        return "radio button";
    case WidgetKind::Box:
        return "box";
    case WidgetKind::Divider:
        return "divider";
    case WidgetKind::ColorWell:
        return "colour well";
    case WidgetKind::Slider:
        return "slider";
    case WidgetKind::TextView:
        return "text view";
    case WidgetKind::ListView:
        return "list view";
    case WidgetKind::PopupMenu:
        return "popup menu";
    case WidgetKind::CustomWidget:
        return "custom widget";
    case WidgetKind::WebView:
        return "web view";
    }
    // Reached only for a value outside the enumerators.
    return "widget";
}

std::uint64_t WindowModel::addWindow(WindowKind kind, std::string title, double width,
                                     double height) {
    // The counter starts at 1, so 0 keeps meaning none.
    const std::uint64_t id = nextId++;
    WindowRecord& record = windowRecords[id];
    record.id = id;
    record.kind = kind;
    record.title = std::move(title);
    record.width = width;
    record.height = height;
    return id;
}

std::uint64_t WindowModel::addWidget(WidgetKind kind, UiFrame frame, std::string text) {
    const std::uint64_t id = nextId++;
    WidgetRecord& record = widgetRecords[id];
    record.id = id;
    record.kind = kind;
    record.frame = frame;
    record.text = std::move(text);
    return id;
}

bool WindowModel::addToWindow(std::uint64_t windowId, std::uint64_t widgetId) {
    WindowRecord* win = window(windowId);
    WidgetRecord* item = widget(widgetId);
    // Unknown ids fail, and so does a widget already placed, so each widget belongs to one window
    // and appears once in its list.
    if (win == nullptr || item == nullptr || item->window != 0) {
        return false;
    }
    item->window = windowId;
    win->widgets.push_back(widgetId);
    return true;
}

std::uint64_t WindowModel::addFlyout() {
    const std::uint64_t id = nextId++;
    flyoutRecords[id].id = id;
    return id;
}

void WindowModel::removeWindow(std::uint64_t id) {
    const auto it = windowRecords.find(id);
    if (it == windowRecords.end()) {
        return;
    }
    for (const std::uint64_t widgetId : it->second.widgets) {
        widgetRecords.erase(widgetId);
        // Clears the focus so it never names an erased widget.
        if (focus == widgetId) {
            focus = 0;
        }
    }
    windowRecords.erase(it);
}

WindowRecord* WindowModel::window(std::uint64_t id) {
    const auto it = windowRecords.find(id);
    return it == windowRecords.end() ? nullptr : &it->second;
}

WidgetRecord* WindowModel::widget(std::uint64_t id) {
    const auto it = widgetRecords.find(id);
    return it == widgetRecords.end() ? nullptr : &it->second;
}

FlyoutRecord* WindowModel::flyout(std::uint64_t id) {
    const auto it = flyoutRecords.find(id);
    return it == flyoutRecords.end() ? nullptr : &it->second;
}

std::vector<const WindowRecord*> WindowModel::windows() const {
    std::vector<const WindowRecord*> list;
    list.reserve(windowRecords.size());
    for (const auto& [id, record] : windowRecords) {
        list.push_back(&record);
    }
    return list;
}

namespace {

// "#N" with N from 1; nothing for any other text.
std::optional<std::size_t> placeNumber(std::string_view name) {
    // "#3" gives index 2, while "#", "#0", "#3x" and "#-1" give nothing.
    if (name.size() < 2 || name.front() != '#') {
        return std::nullopt;
    }
    std::size_t n = 0;
    const auto [end, ec] = std::from_chars(name.data() + 1, name.data() + name.size(), n);
    if (ec != std::errc() || end != name.data() + name.size() || n == 0) {
        return std::nullopt;
    }
    return n - 1;
}

} // namespace

WindowRecord* WindowModel::findWindow(std::string_view title) {
    // Titles are tried before places, so a window titled "#2" wins over the second window.
    for (auto& [id, record] : windowRecords) {
        if (record.title == title) {
            return &record;
        }
    }
    if (const auto place = placeNumber(title)) {
        std::size_t index = 0;
        // Counts windows in id order, which is creation order.
        for (auto& [id, record] : windowRecords) {
            if (index++ == *place) {
                return &record;
            }
        }
    }
    return nullptr;
}

WidgetRecord* WindowModel::findWidget(const WindowRecord& win, std::string_view name) {
    for (const std::uint64_t id : win.widgets) {
        if (WidgetRecord* item = widget(id); item != nullptr && item->name == name) {
            return item;
        }
    }
    // A caption linked to a field stands for the field.
    for (const std::uint64_t id : win.widgets) {
        // Text fields and text views are skipped because their text is the user's content. The
        // first match in list order wins, and a caption linked to a field yields the field.
        if (WidgetRecord* item = widget(id); item != nullptr && item->text == name &&
                                             item->kind != WidgetKind::TextField &&
                                             item->kind != WidgetKind::TextView) {
            WidgetRecord* field = item->linkedField != 0 ? widget(item->linkedField) : nullptr;
            return field != nullptr ? field : item;
        }
    }
    // A place past the end of the widget list gives null.
    if (const auto place = placeNumber(name); place && *place < win.widgets.size()) {
        return widget(win.widgets[*place]);
    }
    return nullptr;
}

void WindowModel::checkRadio(WidgetRecord& radio) {
    // Group 0 means no group, so only this button changes.
    if (radio.radioGroup != 0) {
        // Scans every widget in the model, clearing this button too, before it is set to 1.
        for (auto& [id, other] : widgetRecords) {
            if (other.radioGroup == radio.radioGroup) {
                other.state = 0;
            }
        }
    }
    radio.state = 1;
}

} // namespace host
