#pragma once

#include <gtest/gtest.h>

#include <cmath>

namespace kyn::test {

/// Near-equality of two numbers; a failure prints both values and the tolerance.
inline ::testing::AssertionResult near(double actual, double expected, double tolerance) {
    if (std::fabs(actual - expected) <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << actual << " is not within " << tolerance << " of " << expected;
}

} // namespace kyn::test

#define KYN_EXPECT_NEAR(actual, expected, tolerance)                                               \
    EXPECT_TRUE(::kyn::test::near((actual), (expected), (tolerance)))
