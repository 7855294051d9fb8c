/*
 * Checks how the plugin acquires and releases the host's suites. It covers the order of the
 * eighteen requests made at start, and that a suite the host refuses leaves its pointer null. Only
 * such a null suite is requested again by the next acquireHostSuites. Release nulls every pointer
 * and leaves no hold behind, and the releases made at shut-down leave out a suite never obtained.
 * The test host records each request and release by suite name and can refuse or allow a name
 * before start.
 */
#include "shell/host_suites.h"
#include "tests/support/plugin_host.h"

#include "host/sdk/art_suite.h"
#include "host/sdk/undo_suite.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

class HostSuitesTest : public kyn::test::PluginHostTest {};

TEST_F(HostSuitesTest, AcquiresTheEighteenSuitesInOrder) {
    ASSERT_TRUE(start());
    // Order matters: the host's request log must match this list exactly.
    const std::vector<std::string> expected{"AI Transform Again Suite",
                                            "AI Undo Suite",
                                            "AI User Suite",
                                            "AI Unicode String Suite",
                                            "AI Gradient Suite",
                                            "AI Swatch List Suite",
                                            "AI Swatch Group Suite",
                                            "AI Color Suite",
                                            "AI Path Style Suite",
                                            "AI Art Style Suite",
                                            "AI Art Style Parser Suite",
                                            "AI Action Manager Suite",
                                            "AI Beautiful Strokes Suite",
                                            "AI Art Suite",
                                            "AI Plugin Group Suite",
                                            "AI Preference Suite",
                                            "AI Tag Suite",
                                            "AI Mask Suite"};
    EXPECT_EQ(app->suites().requests(), expected);
    EXPECT_EQ(kyn::sUndo, &app->servedSuites().undo);
    EXPECT_EQ(kyn::sArt, &app->servedSuites().art);
}

TEST_F(HostSuitesTest, ARefusedSuiteStaysNullAndIsAskedForAgain) {
    // The refusal is set before start so that the start-up acquisition meets it.
    app->suites().refuse("AI Art Suite");
    ASSERT_TRUE(start());
    EXPECT_EQ(kyn::sArt, nullptr);
    ASSERT_NE(kyn::sUndo, nullptr);

    const std::size_t before = app->suites().requests().size();
    app->suites().allow("AI Art Suite");
    kyn::acquireHostSuites();
    // Only the null suite is asked for again.
    const std::vector<std::string> again(app->suites().requests().begin() +
                                             static_cast<std::ptrdiff_t>(before),
                                         app->suites().requests().end());
    EXPECT_EQ(again, (std::vector<std::string>{"AI Art Suite"}));
    EXPECT_EQ(kyn::sArt, &app->servedSuites().art);

    kyn::releaseHostSuites();
    EXPECT_EQ(kyn::sArt, nullptr);
    EXPECT_EQ(kyn::sUndo, nullptr);
    // A hold count of zero shows that the suite acquired on the second pass was given back as
    // well.
    EXPECT_EQ(app->suites().holdCount("AI Art Suite"), 0);
    EXPECT_EQ(app->suites().holdCount("AI Undo Suite"), 0);
}

TEST_F(HostSuitesTest, ReleaseSkipsRefusedSuites) {
    app->suites().refuse("AI Undo Suite");
    ASSERT_TRUE(start());
    ASSERT_TRUE(app->preShutdown());
    ASSERT_TRUE(app->shutdown());
    const auto& released = app->suites().releases();
    // Eighteen suites less the one refused gives 17 releases.
    EXPECT_EQ(released.size(), 17U) << "the undo suite was refused";
    EXPECT_EQ(std::count(released.begin(), released.end(), "AI Undo Suite"), 0);
}

} // namespace
