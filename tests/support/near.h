#pragma once

#include "kit/artboard_point.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kyn::test {

/// Passes when |actual - expected| <= tol; a failure prints both values and the tolerance.
inline ::testing::AssertionResult isNear(double actual, double expected, double tol) {
    if (std::fabs(actual - expected) <= tol) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "actual " << actual << ", expected " << expected << ", difference "
           << actual - expected << " exceeds tolerance " << tol;
}

/// Passes when both coordinates lie within tol of the expected point.
inline ::testing::AssertionResult isNear(hdi::core::ArtboardPoint actual,
                                         hdi::core::ArtboardPoint expected, double tol) {
    if (std::fabs(actual.x - expected.x) <= tol && std::fabs(actual.y - expected.y) <= tol) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "actual (" << actual.x << ", " << actual.y << "), expected (" << expected.x << ", "
           << expected.y << "), tolerance " << tol;
}

} // namespace kyn::test
