#pragma once

#include "host/geometry.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kyn::test {

/// Near-equality with both values and the tolerance in the failure message.
inline ::testing::AssertionResult isNear(double actual, double expected, double tol) {
    if (std::abs(actual - expected) <= tol) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << actual << " is not within " << tol << " of " << expected;
}

inline ::testing::AssertionResult isNear(host::Vec2 actual, host::Vec2 expected, double tol) {
    if (std::abs(actual.x - expected.x) <= tol && std::abs(actual.y - expected.y) <= tol) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "(" << actual.x << ", " << actual.y << ") is not within " << tol << " of ("
           << expected.x << ", " << expected.y << ")";
}

} // namespace kyn::test
