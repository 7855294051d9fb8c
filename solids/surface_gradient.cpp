#include "solids/surface_gradient.h"

#include "projection/face_code.h"
#include "projection/path_operations.h"
#include "projection/project_art.h"
#include "projection/unset_point.h"
#include "shell/host_suites.h"
#include "solids/shading.h"

#include "host/sdk/color_suite.h"
#include "host/sdk/gradient_suite.h"
#include "kit/alerts.h"
#include "kit/art_path.h"

#include <cmath>
#include <cstdlib>
#include <vector>

namespace kyn {

namespace {

using hdi::core::Angle;
using hdi::core::Art;
using hdi::core::ArtboardPoint;
using host::sdk::ColorRecord;

constexpr double kSampleStep = 0.01;
constexpr double kStopSnapRamp = 1.0;
constexpr double kNoStopDistance = 100.0;
constexpr double kCloseDy = 2.0;
constexpr double kClosePos = 5.0;
constexpr double kTurningDy = 1.0;
constexpr double kTurningPos = 2.5;
// A run less high than this has no height to lay shades along.
constexpr double kMinHeight = 1e-9;

struct Sample {
    ColorRecord color;
    double pos = 0.0;
    double dy = 0.0;
    bool turning = false;
    int stop = -1;
    double stopDistance = kNoStopDistance;
    // Working values of the sampling.
    double ramp = 0.0;
    double inclination = 0.0;
    int dir = 0;
};

bool sameColor(const ColorRecord& a, const ColorRecord& b) {
    return sColor != nullptr ? sColor->sameColor(a, b) : a == b;
}

bool close(const Sample& p, const Sample& q) {
    return q.dy - p.dy < kCloseDy && q.pos - p.pos < kClosePos;
}

// Removes near neighbours that say the same thing; the first and last entries stay.
void thin(std::vector<Sample>& k, double height) {
    std::size_t i = 1;
    while (k.size() > 2 && i + 1 < k.size()) {
        const Sample& a = k[i];
        const Sample& b = k[i + 1];
        const Sample& before = k[i - 1];
        const bool sameNext = a.stop == b.stop && close(a, b);
        const bool samePrev = before.stop == a.stop && close(before, a);
        std::size_t remove = 0;
        if (a.turning && !b.turning && sameNext) {
            remove = i + 1;
        } else if (!a.turning && sameNext && a.stopDistance > b.stopDistance) {
            remove = i;
        } else if (!a.turning && samePrev) {
            remove = i;
        } else if (!b.turning && sameNext && b.stopDistance > a.stopDistance) {
            remove = i + 1;
        } else if (!a.turning && b.turning && sameNext) {
            remove = i;
        } else if (before.turning && a.turning && a.dy - before.dy < kTurningDy &&
                   a.pos - before.pos < kTurningPos) {
            remove = i;
        } else if (a.dy < kCloseDy && a.pos < kClosePos) {
            remove = i;
        } else if (a.dy > height - kCloseDy && a.pos > 100.0 - kClosePos) {
            remove = i;
        }
        // The last entry is never removed.
        if (remove == 0 || remove + 1 == k.size()) {
            ++i;
            continue;
        }
        k.erase(k.begin() + static_cast<std::ptrdiff_t>(remove));
    }
}

} // namespace

ColorRecord extrudedSurfaceGradient(const Art& art, const ProjectionRecord& working,
                                    const FaceLight& light) {
    ColorRecord result = toHostColor(hdi::core::ArtColor::lightGray());
    if (art.artType() != hdi::core::ArtType::Path || sGradient == nullptr) {
        return result;
    }

    // The run as it lies on its plane, where its tangent is the wall's direction.
    Art flat = art.duplicate(hdi::core::PaintOrder::AboveAll, Art());
    if (flat.isEmpty()) {
        return result;
    }
    flat.rotate(working.zAxisAngle, ArtboardPoint{0.0, 0.0});
    projectArt(flat, FaceCode::FlattenLeft, working, kUnsetPoint, false);
    Angle startDirection;
    Angle endDirection;
    pathEndSegments(flat.artHandle(), startDirection, endDirection);

    const hdi::core::ArtPath source = art.path();
    const hdi::core::ArtPath d = flat.path();
    const hdi::core::ArtboardRect bounds = art.bounds();
    const double height = bounds.bottom() - bounds.top();
    const double y0 = source.bezier(0).start().y;

    const auto entry = [&light](Angle direction, double pos, double dy, double distance) {
        const FaceShade shade = shadeForRotation(light, -90.0, -direction.asDegrees(), 0.0);
        Sample s;
        s.color = shade.color;
        s.pos = pos;
        s.dy = dy;
        s.turning = true;
        s.stopDistance = distance;
        return s;
    };
    const Sample first = entry(startDirection, 0.0, 0.0, 0.0);
    if (height < kMinHeight) {
        flat.dispose();
        return first.color;
    }

    // Shades along the run.
    std::vector<Sample> samples;
    double previousTheta = startDirection.asDegrees();
    const std::size_t curves = d.bezierCount();
    for (std::size_t i = 0; i < curves; ++i) {
        const hdi::core::Bezier di = d.bezier(i);
        if (di.length() == 0.0) {
            continue;
        }
        const hdi::core::Bezier pi = source.bezier(i);
        const int count = di.isCurved() ? static_cast<int>(1.0 / kSampleStep) : 1;
        for (int n = 0; n < count; ++n) {
            const double t = n * kSampleStep;
            const double theta = di.tangentAt(t).asDegrees();
            Sample s;
            s.dir = theta > previousTheta ? -1 : 1;
            previousTheta = theta;
            s.dy = std::fabs(pi.pointAt(t).y - y0);
            s.pos = std::fabs(s.dy / height) * 100.0;
            const FaceShade shade = shadeForRotation(light, -90.0, -theta, 0.0);
            s.color = shade.color;
            s.ramp = shade.rampPosition;
            s.inclination = shade.inclination;
            samples.push_back(s);
        }
    }
    flat.dispose();

    // Stops of the ramp that samples snap to.
    std::vector<host::sdk::GradientStopRecord> rampStops(sGradient->stopCount(light.ramp));
    for (std::size_t i = 0; i < rampStops.size(); ++i) {
        sGradient->getStop(light.ramp, i, rampStops[i]);
    }

    // Turning points and stop crossings.
    std::vector<Sample> k{first};
    int previousTrend = 0;
    for (std::size_t i = 1; i + 1 < samples.size(); ++i) {
        Sample s = samples[i];
        const double now = std::fabs(s.inclination);
        const double before = std::fabs(samples[i - 1].inclination);
        const int trend = now > before ? 1 : (now == before ? 0 : -1);
        s.turning = trend != previousTrend || s.dir != samples[i - 1].dir;
        previousTrend = trend;
        for (std::size_t j = 0; j < rampStops.size(); ++j) {
            const double distance = std::fabs(rampStops[j].rampPosition - s.ramp);
            if (distance < kStopSnapRamp) {
                s.color = rampStops[j].color;
                s.stop = static_cast<int>(j);
                s.stopDistance = distance;
                break;
            }
        }
        if (s.turning || s.stop >= 0) {
            k.push_back(s);
        }
    }
    k.push_back(entry(endDirection, 100.0, height, kNoStopDistance));

    thin(k, height);
    if (k.size() != 2) {
        std::size_t b = 0;
        while (b + 2 < k.size()) {
            if (sameColor(k[b].color, k[b + 1].color) && sameColor(k[b].color, k[b + 2].color)) {
                k.erase(k.begin() + static_cast<std::ptrdiff_t>(b + 1));
            } else {
                ++b;
            }
        }
    }
    k.pop_back();

    // A flat result needs no gradient.
    if (k.size() == 1 || (k.size() == 2 && sameColor(k[0].color, k[1].color))) {
        return k[0].color;
    }

    const host::sdk::GradientHandle g = sGradient->newGradient();
    if (g == 0) {
        return k[0].color;
    }
    sGradient->setGradientName(g, sGradient->uniqueGradientName(kSurfaceGradientName));
    sGradient->setGradientType(g, 0);
    host::sdk::GradientStopRecord stop;
    stop.midpoint = 50.0;
    stop.opacity = 1.0;
    stop.color = k[0].color;
    stop.rampPosition = 0.0;
    sGradient->setStop(g, 0, stop);
    stop.rampPosition = 100.0;
    sGradient->setStop(g, 1, stop);
    for (std::size_t j = 1; j < k.size(); ++j) {
        stop.color = k[j].color;
        stop.rampPosition = k[j].pos;
        stop.midpoint = 50.0;
        stop.opacity = 1.0;
        if (!sGradient->insertStop(g, j, stop)) {
            hdi::core::alerts::beep();
        }
    }

    // Laid from the run's start level towards its far end, so that each stop lands at the
    // height its shade was sampled at.
    const hdi::core::Bezier last = source.bezier(source.bezierCount() - 1);
    const bool endsBelow = last.end().y > y0;
    const auto [hx, hy] =
        toFlippedRealPoint(ArtboardPoint{(bounds.left() + bounds.right()) / 2.0, y0});
    result = {};
    result.kind = host::sdk::kGradientColor;
    result.gradient.gradient = g;
    result.gradient.originX = hx;
    result.gradient.originY = hy;
    result.gradient.angle = endsBelow ? -90.0 : 90.0;
    result.gradient.length = height;
    return result;
}

hdi::core::ArtColor paintFromHostColor(const ColorRecord& record) {
    if (record.kind != host::sdk::kGradientColor) {
        return fromHostColor(record);
    }
    const host::sdk::GradientPaint& p = record.gradient;
    hdi::core::GradientStyle style;
    style.gradient = p.gradient;
    style.origin = ArtboardPoint{p.originX, -p.originY};
    style.angle = Angle::fromDegrees(p.angle);
    style.length = p.length;
    // Host coordinates have y up: the artboard matrix is F M F with F = diag(1, -1).
    style.matrix = {p.matrix.a, -p.matrix.b, -p.matrix.c, p.matrix.d, p.matrix.tx, -p.matrix.ty};
    style.highlightAngle = Angle::fromDegrees(p.highlightAngle);
    style.highlightLength = p.highlightLength;
    return hdi::core::ArtColor::fromGradient(style);
}

} // namespace kyn
