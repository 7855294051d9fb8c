/*
 * Drives tool selection and destruction through a host test fixture. Each test makes tools whose
 * select, reselect and deselect callbacks append letters to a shared Log. It then asks the host to
 * select tools by number and compares the letter sequence and the host's tool table.
 */
#include "tests/support/plugin_host.h"

#include "kit/callback.h"
#include "kit/plugin.h"
#include "kit/tool.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Select and reselect both write S and deselect writes D, so a sequence such as SSDS records the
// order in which the host fired them.
struct Log {
    std::string events;
    void select() { events += "S"; }
    void deselect() { events += "D"; }
};

class ToolTest : public kyn::test::PluginHostTest {
protected:
    void SetUp() override {
        PluginHostTest::SetUp();
        ASSERT_TRUE(start());
    }

    // With no group tool given, the new tool starts its own toolbox group; otherwise it joins the
    // group of groupOf. All three callbacks point at the fixture's log.
    hdi::core::Tool makeTool(const char* title, const hdi::core::Tool& groupOf = {}) {
        hdi::core::Tool tool =
            groupOf.isEmpty()
                ? hdi::core::Tool(title, title, hdi::core::Tool::kNewToolboxGroup, 0, 1, 2, 10, 33)
                : hdi::core::Tool(title, title, groupOf, hdi::core::Tool(), 1, 2, 10, 33);
        tool.setSelectCallback(hdi::core::__Callback<Log>(&log, &Log::select));
        tool.setReselectCallback(hdi::core::__Callback<Log>(&log, &Log::select));
        tool.setDeselectCallback(hdi::core::__Callback<Log>(&log, &Log::deselect));
        return tool;
    }

    Log log;
};

TEST_F(ToolTest, SelectingDeselectsTheCurrentToolFirst) {
    hdi::core::Tool a = makeTool("A");
    hdi::core::Tool b = makeTool("B", a);
    EXPECT_EQ(app->tools().find(b.number())->group, a.number());
    EXPECT_TRUE(hdi::core::Plugin::instance()->currentTool().isEmpty());

    app->selectTool(a.number());
    // Selecting the tool that is already current fires the reselect callback, not a deselect
    // followed by a select.
    app->selectTool(a.number());
    app->selectTool(b.number());
    EXPECT_EQ(log.events, "SSDS") << "select, reselect, deselect A, select B";
    EXPECT_TRUE(b.isSelected());
    EXPECT_EQ(hdi::core::Plugin::instance()->currentTool().number(), b.number());
}

TEST_F(ToolTest, DestroyRemovesTheToolAndEmptiesEveryCopy) {
    hdi::core::Tool a = makeTool("A");
    const hdi::core::Tool copy = a;
    const std::uint16_t number = a.number();
    app->selectTool(number);
    // A second destroy is allowed. Afterwards the copy is empty too, the host forgets the number
    // and no current tool remains. No deselect is logged, so only the first S appears.
    a.destroy();
    a.destroy();
    EXPECT_TRUE(copy.isEmpty());
    EXPECT_EQ(app->tools().find(number), nullptr);
    EXPECT_EQ(app->tools().current(), 0);
    EXPECT_FALSE(app->sendToolEvent(number, host::sdk::ToolEvent::Select));
    EXPECT_EQ(log.events, "S");
}

} // namespace
