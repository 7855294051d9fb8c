#pragma once

#include "kit/angle.h"
#include "kit/artboard_point.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kyn::test {

// The one near-equality check of the tests; failures print both values and the tolerance.

inline ::testing::AssertionResult near(double got, double want, double tol) {
    if (std::abs(got - want) <= tol) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "got " << got << ", want " << want << " (within " << tol << ")";
}

inline ::testing::AssertionResult near(hdi::core::ArtboardPoint got, hdi::core::ArtboardPoint want,
                                       double tol) {
    if (std::abs(got.x - want.x) <= tol && std::abs(got.y - want.y) <= tol) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "got (" << got.x << ", " << got.y << "), want ("
                                         << want.x << ", " << want.y << ") (within " << tol << ")";
}

/// Angles compare on the circle: 380 degrees is near 20 degrees.
inline ::testing::AssertionResult nearDegrees(hdi::core::Angle got, double wantDegrees,
                                              double tol) {
    const double off = got.absDifference(hdi::core::Angle::fromDegrees(wantDegrees)).asDegrees();
    if (off <= tol) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "got " << got.asDegrees() << " degrees, want "
                                         << wantDegrees << " (within " << tol << ", modulo 360)";
}

#define KYN_EXPECT_NEAR(got, want, tol) EXPECT_TRUE(::kyn::test::near((got), (want), (tol)))

} // namespace kyn::test
