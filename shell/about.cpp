#include "shell/about.h"

#include "kit/callback.h"
#include "kit/host_app.h"

#include <string>

namespace qv {

About* gAbout = nullptr;

About::About() = default;

void About::addAboutMenu(std::string_view productName) {
    const std::size_t count = hdi::core::app->menuGroupCount();
    for (std::size_t i = 0; i < count && aboutMenuGroup.isEmpty(); ++i) {
        hdi::core::MenuGroup group = hdi::core::app->menuGroupAtIndex(i);
        if (!group.isEmpty() && group.name() == kAboutGroupName) {
            aboutMenuGroup = group;
        }
    }
    if (aboutMenuGroup.isEmpty()) {
        aboutMenuGroup = hdi::core::MenuGroup(hdi::core::BuiltinMenuGroup::About, kAboutGroupName,
                                              true, false, false, false);
    }
    aboutMenuItem =
        hdi::core::MenuItem(aboutMenuGroup, std::string(productName) + "...",
                            hdi::core::__Callback<About>(this, &About::aboutMenuChosen));
}

void About::aboutMenuChosen() {}

} // namespace qv
