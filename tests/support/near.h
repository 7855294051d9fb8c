#pragma once

#include "kit/angle.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kyn::test {

/// Passes when |actual - expected| <= tol; the failure shows both values and the tolerance.
inline ::testing::AssertionResult isNear(double actual, double expected, double tol) {
    if (std::fabs(actual - expected) <= tol) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << ::testing::PrintToString(actual) << " is not within "
                                         << tol << " of " << ::testing::PrintToString(expected);
}

/// The same for an Angle against degrees, compared on the circle.
inline ::testing::AssertionResult isNearDegrees(hdi::core::Angle actual, double expectedDegrees,
                                                double tolDegrees) {
    const double diff =
        actual.absDifference(hdi::core::Angle::fromDegrees(expectedDegrees)).asDegrees();
    if (diff <= tolDegrees) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << actual.asDegrees() << " degrees is not within "
                                         << tolDegrees << " of " << expectedDegrees;
}

} // namespace kyn::test
