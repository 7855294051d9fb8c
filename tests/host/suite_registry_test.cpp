/*
 * Checks that the registry hands out a served suite only for a matching name and version,
 * withholds a refused name until it is allowed again, and counts holds per name.
 */
#include "host/served_suites.h"
#include "host/suite_registry.h"

#include <gtest/gtest.h>

namespace {

TEST(SuiteRegistryTest, ServesByNameAndVersionAndRefusesOnRequest) {
    host::SuiteRegistry registry;
    host::ServedSuites suites;
    suites.registerWith(registry);

    EXPECT_EQ(registry.acquireSuite("AI Undo Suite", 9), &suites.undo);
    EXPECT_EQ(registry.acquireSuite("AI Undo Suite", 8), nullptr) << "another version";
    EXPECT_EQ(registry.acquireSuite("AI User Suite", 16), &suites.user);
    EXPECT_EQ(registry.acquireSuite("AI Document Suite", 1), nullptr) << "not served";
    registry.refuse("AI Art Suite");
    EXPECT_EQ(registry.acquireSuite("AI Art Suite", 20), nullptr);
    registry.allow("AI Art Suite");
    EXPECT_EQ(registry.acquireSuite("AI Art Suite", 20), &suites.art);

    // Only the successful acquisition of version 9 counts as a hold; the failed request for
    // version 8 adds none.
    EXPECT_EQ(registry.holdCount("AI Undo Suite"), 1);
    registry.releaseSuite("AI Undo Suite", 9);
    EXPECT_EQ(registry.holdCount("AI Undo Suite"), 0);
    // Six acquisition attempts, failed and refused ones included, were made above, along with one
    // release.
    EXPECT_EQ(registry.requests().size(), 6U);
}

} // namespace
