#pragma once

#include "host/geometry.h"
#include "kit/angle.h"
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

/// The same for host points.
inline ::testing::AssertionResult isNear(host::Vec2 actual, host::Vec2 expected, double tol) {
    if (std::fabs(actual.x - expected.x) <= tol && std::fabs(actual.y - expected.y) <= tol) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "(" << actual.x << ", " << actual.y << ") is not within " << tol << " of ("
           << expected.x << ", " << expected.y << ")";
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
