/*
 * Checks that TransformMatrix composes in append order. A matrix built by appending translate,
 * rotate, scale, rotate, translate must move each sample point exactly as applying those steps one
 * at a time does. A left-to-right product of factory matrices must agree with the appended build.
 * Every chain in kChains is tried on every point in kSamples within 1e-9.
 */
#include "tests/support/near.h"

#include "kit/transform_matrix.h"

#include <gtest/gtest.h>

namespace {

using hdi::core::Angle;
using hdi::core::AngleUnit;
using hdi::core::ArtboardPoint;
using hdi::core::TransformMatrix;
using kyn::test::isNear;

// Tolerance for the hand-worked cases; the loops pass the same 1e-9 directly.
constexpr double kTol = 1e-9;

Angle deg(double d) {
    return Angle(d, AngleUnit::Degrees);
}

// The origin, unit axes, negative, fractional and large coordinates are all included, so both sign
// and magnitude errors show up.
const ArtboardPoint kSamples[] = {{0, 0},       {1, 0},          {0, 1},        {-37.5, 120.25},
                                  {2048, 2048}, {-1000, -0.001}, {333.3, -77.7}};

// The chain a projection builds about a reference point r: translate(-r), rotate a1, scale,
// rotate a2, translate(+r).
struct Chain {
    const char* name;
    ArtboardPoint r;
    double a1;
    double sx;
    double sy;
    double a2;
};

// The chains cover zero angles, a projection-like turn and squash, a negative scale that mirrors,
// a reference point at 2048, 2048, and turns beyond a full circle such as -330 and 720 degrees.
const Chain kChains[] = {
    {"identity-like", {0, 0}, 0, 1, 1, 0},
    {"isometric-like", {100, 200}, 45, 1, 0.57735, -30},
    {"negative angles and mirror", {-50, 10}, -120, -1, 0.5, 210},
    {"unset reference", {2048, 2048}, 30, 0.8, 1.2, 90},
    {"large turns", {7, -7}, -330, 2, 3, 720},
};

// Each append must act after what is already in the matrix, so the call order here is the order in
// which the point sees the steps.
TransformMatrix buildByAppends(const Chain& ch) {
    TransformMatrix m;
    m.appendTranslate(-ch.r.x, -ch.r.y);
    m.appendRotate(deg(ch.a1));
    m.appendScale(ch.sx, ch.sy);
    m.appendRotate(deg(ch.a2));
    m.appendTranslate(ch.r.x, ch.r.y);
    return m;
}

// Builds the expected result without matrices. Every step maps the point directly, and rotations
// are about the origin because the point was first moved by -r.
ArtboardPoint applyOneByOne(const Chain& ch, ArtboardPoint p) {
    const ArtboardPoint origin{};
    p = p.offset(-ch.r.x, -ch.r.y);
    p = p.rotated(origin, deg(ch.a1));
    p = {p.x * ch.sx, p.y * ch.sy};
    p = p.rotated(origin, deg(ch.a2));
    return p.offset(ch.r.x, ch.r.y);
}

TEST(TransformMatrixTest, AppendsApplyInOrder) {
    for (const Chain& ch : kChains) {
        SCOPED_TRACE(ch.name);
        const TransformMatrix m = buildByAppends(ch);
        for (const ArtboardPoint& p : kSamples) {
            EXPECT_TRUE(isNear(m.apply(p), applyOneByOne(ch, p), 1e-9));
        }
    }
}

TEST(TransformMatrixTest, ProductAppliesLeftFirst) {
    const TransformMatrix move = TransformMatrix::translation(10, 0);
    const TransformMatrix turn = TransformMatrix::rotation(deg(90));
    // Move then turn about the origin: (0, 0) -> (10, 0) -> (0, -10), up on screen.
    EXPECT_TRUE(isNear((move * turn).apply({0, 0}), {0, -10}, kTol));
    // Turn then move: (0, 0) stays, then -> (10, 0).
    EXPECT_TRUE(isNear((turn * move).apply({0, 0}), {10, 0}, kTol));
    // The same five factors multiplied left to right must equal the appended build, which ties
    // product order to append order.
    for (const Chain& ch : kChains) {
        SCOPED_TRACE(ch.name);
        const TransformMatrix general =
            TransformMatrix::translation(-ch.r.x, -ch.r.y) * TransformMatrix::rotation(deg(ch.a1)) *
            TransformMatrix::scaling(ch.sx, ch.sy) * TransformMatrix::rotation(deg(ch.a2)) *
            TransformMatrix::translation(ch.r.x, ch.r.y);
        const TransformMatrix appended = buildByAppends(ch);
        for (const ArtboardPoint& p : kSamples) {
            EXPECT_TRUE(isNear(general.apply(p), appended.apply(p), 1e-9));
        }
    }
}

// Matrix rotation and point rotation about the origin must agree for zero, positive and negative
// angles and for turns past 180 degrees, such as 271.
TEST(TransformMatrixTest, RotationMatchesPointRotation) {
    for (double d : {0.0, 30.0, 90.0, -45.0, 180.0, 271.0}) {
        SCOPED_TRACE(d);
        const TransformMatrix m = TransformMatrix::rotation(deg(d));
        for (const ArtboardPoint& p : kSamples) {
            EXPECT_TRUE(isNear(m.apply(p), p.rotated({0, 0}, deg(d)), 1e-9));
        }
    }
}

// setIdentity discards both the rotation and the later translation. The result must equal the
// identity factory and map (3, 4) to itself.
TEST(TransformMatrixTest, SetIdentityClears) {
    TransformMatrix m = TransformMatrix::rotation(deg(33));
    m.appendTranslate(4, 5);
    m.setIdentity();
    EXPECT_EQ(m, TransformMatrix::identity());
    EXPECT_EQ(m.apply({3, 4}), ArtboardPoint(3, 4));
}

} // namespace
