/*
 * Checks the drag hot keys: the letter key codes, each toggle on the qvGlobals options, and the
 * control each toggle asks to refresh. applyDragHotKey changes the options and returns a
 * HotKeyEffect naming a refresh target and a value. optionLetters turns the same options back into
 * the column of letters shown during a drag. The help key is the exception: it cycles through
 * three modes instead of flipping one flag.
 */
#include "tools/drag_hot_keys.h"

#include <gtest/gtest.h>

namespace {

using kyn::DragHotKey;
using kyn::HotKeyRefresh;

TEST(DragHotKeys, KeyCodesAreTheKitsLetterCodes) {
    // The letters must follow the order of kDragHotKeys, because the loop walks the table's size
    // and indexes this string with the same index.
    const char letters[] = "ARCEWHJ";
    for (std::size_t i = 0; i < kyn::kDragHotKeys.size(); ++i) {
        SCOPED_TRACE(letters[i]);
        // Each code is 2110 plus 10 per letter after A, so R gives 2110 + 170 = 2280.
        EXPECT_EQ(kyn::kDragHotKeys[i].keyCode, 2110 + 10 * (letters[i] - 'A'));
        EXPECT_EQ(kyn::dragHotKeyFromKeyCode(kyn::kDragHotKeys[i].keyCode),
                  kyn::kDragHotKeys[i].key);
    }
    // 2120 fits the pattern but belongs to no table letter, so the lookup yields no key.
    EXPECT_FALSE(kyn::dragHotKeyFromKeyCode(2120));
    EXPECT_FALSE(kyn::dragHotKeyFromKeyCode(300));
}

TEST(DragHotKeys, EachToggleFlipsItsOptionAndNamesTheControlToRefresh) {
    struct Row {
        const char* name;
        DragHotKey key;
        // A pointer to a member lets one row name the qvGlobals flag its key toggles.
        bool qvGlobals::*option;
        HotKeyRefresh refresh;
    };
    const Row rows[] = {
        {"A", DragHotKey::AuxProjection, &qvGlobals::useAuxForTools,
         HotKeyRefresh::AuxProjectionCheckBox},
        {"R", DragHotKey::RefPoints, &qvGlobals::useRefPts, HotKeyRefresh::RefPointsIcon},
        {"C", DragHotKey::AlwaysCopy, &qvGlobals::copyArt, HotKeyRefresh::AlwaysCopyIcon},
        {"E", DragHotKey::RotateEllipses, &qvGlobals::rotateEllipses,
         HotKeyRefresh::RotateEllipsesIcon},
        {"J", DragHotKey::AutoConcat, &qvGlobals::autoConcatLines, HotKeyRefresh::None},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        qvGlobals g;
        // The copy taken here shows whether a toggle also changed the help and stroke-weight
        // flags.
        const qvGlobals before = g;
        const bool start = g.*row.option;
        const kyn::HotKeyEffect first = kyn::applyDragHotKey(g, row.key);
        EXPECT_EQ(g.*row.option, !start);
        EXPECT_EQ(first.refresh, row.refresh);
        // The J row refreshes nothing, so its value is checked only when there is a control to
        // update.
        if (row.refresh != HotKeyRefresh::None) {
            EXPECT_EQ(first.value, !start);
        }
        // A second press must restore the starting value, which proves the key flips its flag
        // rather than setting it.
        kyn::applyDragHotKey(g, row.key);
        EXPECT_EQ(g.*row.option, start);
        EXPECT_EQ(g.useHelpText, before.useHelpText);
        EXPECT_EQ(g.extrudeApplyWt, before.extrudeApplyWt);
    }
}

// W flips extrudeApplyWt and reports it through the draw-settings icon, yet stylizeProjection is
// left as it was.
TEST(DragHotKeys, StrokeWeightsKeyLeavesTheIconShowingStylizeProjection) {
    qvGlobals g;
    g.extrudeApplyWt = false;
    g.stylizeProjection = true;
    const kyn::HotKeyEffect effect = kyn::applyDragHotKey(g, DragHotKey::StrokeWeights);
    EXPECT_TRUE(g.extrudeApplyWt);
    EXPECT_TRUE(g.stylizeProjection);
    EXPECT_EQ(effect.refresh, HotKeyRefresh::DrawSettingsIcon);
    EXPECT_TRUE(effect.value);
    // With W on, only W is listed, and an empty string means no option is on.
    EXPECT_EQ(kyn::optionLetters(g, false), "W\n");
    kyn::applyDragHotKey(g, DragHotKey::StrokeWeights);
    EXPECT_EQ(kyn::optionLetters(g, false), "");
}

TEST(DragHotKeys, HelpKeyCyclesThreeModes) {
    qvGlobals g;
    g.useHelpText = true;
    g.useHelpTextPanel = false;
    // Starting from help on and panel off, the presses give help in the panel, then help off, then
    // help next to the cursor again.
    const std::pair<bool, bool> want[] = {{true, true}, {false, false}, {true, false}};
    for (const auto& [help, panel] : want) {
        kyn::applyDragHotKey(g, DragHotKey::HelpText);
        EXPECT_EQ(g.useHelpText, help);
        EXPECT_EQ(g.useHelpTextPanel, panel);
    }
    // Off with the panel flag left on still goes to "next to the cursor".
    g.useHelpText = false;
    g.useHelpTextPanel = true;
    kyn::applyDragHotKey(g, DragHotKey::HelpText);
    EXPECT_TRUE(g.useHelpText);
    EXPECT_FALSE(g.useHelpTextPanel);
}

// The letters come in the order A, R, C, E, W, J, each followed by a newline. J appears only when
// the second argument marks a line tool.
TEST(DragHotKeys, OptionLettersInOrderWithJOnlyForLineTools) {
    qvGlobals g;
    g.useAuxForTools = true;
    g.useRefPts = false;
    g.copyArt = true;
    g.rotateEllipses = false;
    g.extrudeApplyWt = false;
    g.autoConcatLines = true;
    EXPECT_EQ(kyn::optionLetters(g, false), "A\nC\n");
    EXPECT_EQ(kyn::optionLetters(g, true), "A\nC\nJ\n");
    g.useRefPts = g.rotateEllipses = g.extrudeApplyWt = true;
    EXPECT_EQ(kyn::optionLetters(g, true), "A\nR\nC\nE\nW\nJ\n");
}

} // namespace
