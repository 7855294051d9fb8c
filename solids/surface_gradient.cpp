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
using hdi::core::ArtPath;
using host::sdk::ColorRecord;
using host::sdk::GradientStopRecord;

// A curved segment is read at t = 0, 0.01, ..., 0.99; a straight one at t = 0 only.
constexpr double kSampleStep = 0.01;
// A sample whose ramp position lies less than this from a stop of the ramp takes that stop.
constexpr double kRampStopSnap = 1.0;
// The ramp-stop distance of a key stop that took no stop of the ramp.
constexpr double kNoStopDistance = 100.0;
// Two key stops are close when the later one lies less than this much further from the run's
// start: in points, and in percent of the run's height.
constexpr double kCloseRise = 2.0;
constexpr double kClosePercent = 5.0;
// Two turning points nearer than this are one.
constexpr double kTurningRise = 1.0;
constexpr double kTurningPercent = 2.5;
constexpr double kFullHeightPercent = 100.0;
// A run less high than this has no height to lay shades along.
constexpr double kMinHeight = 1e-9;
// The wall stands on the run's plane: turned a quarter about X from it, then about Y by minus
// the run's direction.
constexpr double kWallTurnAboutX = -90.0;
constexpr int kLinearGradient = 0;
constexpr double kStopMidpoint = 50.0;
constexpr double kStopOpacity = 1.0;

// Where the run lies on the page: the y of its first anchor and the height of its bounds.
struct RunExtent {
    hdi::core::ArtboardRect bounds;
    double startY = 0.0;
    double height = 0.0;
};

// The shade of the wall at one point of the run.
struct ShadeSample {
    ColorRecord color;
    double rampPosition = 0.0;
    double inclination = 0.0;
    // Vertical distance from the run's start (points), and that in percent of the run's height.
    double rise = 0.0;
    double heightPercent = 0.0;
    // -1 when the run's direction grew since the sample before, +1 otherwise.
    int turnSign = 0;
};

// A shade kept for the gradient: the run's ends, its turning points and its ramp-stop crossings.
struct KeyStop {
    ColorRecord color;
    double rise = 0.0;
    double heightPercent = 0.0;
    bool turningPoint = false;
    // The stop of the ramp the shade was snapped to, or -1, and how far its ramp position lay.
    int rampStop = -1;
    double rampStopDistance = kNoStopDistance;
};

bool sameColor(const ColorRecord& a, const ColorRecord& b) {
    return sColor != nullptr ? sColor->sameColor(a, b) : a == b;
}

FaceShade wallShade(const FaceLight& light, double directionDegrees) {
    return shadeForRotation(light, kWallTurnAboutX, -directionDegrees, 0.0);
}

// The shade of the wall where the run starts or ends, in the direction it leaves or arrives.
KeyStop endStop(const FaceLight& light, Angle direction, double rise, double heightPercent,
                double rampStopDistance) {
    KeyStop stop;
    stop.color = wallShade(light, direction.asDegrees()).color;
    stop.rise = rise;
    stop.heightPercent = heightPercent;
    stop.turningPoint = true;
    stop.rampStopDistance = rampStopDistance;
    return stop;
}

// The run as it lies on its plane, where its tangent is the wall's direction; the caller
// disposes of it. Empty when the run could not be copied.
Art flatRun(const Art& art, const ProjectionRecord& working) {
    Art flat = art.duplicate(hdi::core::PaintOrder::AboveAll, Art());
    if (!flat.isEmpty()) {
        flat.rotate(working.zAxisAngle, ArtboardPoint{0.0, 0.0});
        projectArt(flat, FaceCode::FlattenLeft, working, kUnsetPoint, false);
    }
    return flat;
}

// The wall's shades along the run: the direction comes from the flat run, the height from the
// source run, segment by segment. Segments of no length are skipped.
std::vector<ShadeSample> sampleShades(const ArtPath& source, const ArtPath& flat,
                                      Angle startDirection, const RunExtent& extent,
                                      const FaceLight& light) {
    std::vector<ShadeSample> samples;
    double previousDirection = startDirection.asDegrees();
    const std::size_t segments = flat.bezierCount();
    for (std::size_t i = 0; i < segments; ++i) {
        const hdi::core::Bezier flatSegment = flat.bezier(i);
        if (flatSegment.length() == 0.0) {
            continue;
        }
        const hdi::core::Bezier sourceSegment = source.bezier(i);
        const int count = flatSegment.isCurved() ? static_cast<int>(1.0 / kSampleStep) : 1;
        for (int n = 0; n < count; ++n) {
            const double t = n * kSampleStep;
            const double direction = flatSegment.tangentAt(t).asDegrees();
            ShadeSample s;
            s.turnSign = direction > previousDirection ? -1 : 1;
            previousDirection = direction;
            s.rise = std::fabs(sourceSegment.pointAt(t).y - extent.startY);
            s.heightPercent = std::fabs(s.rise / extent.height) * kFullHeightPercent;
            const FaceShade shade = wallShade(light, direction);
            s.color = shade.color;
            s.rampPosition = shade.rampPosition;
            s.inclination = shade.inclination;
            samples.push_back(s);
        }
    }
    return samples;
}

std::vector<GradientStopRecord> rampStopsOf(host::sdk::GradientHandle ramp) {
    std::vector<GradientStopRecord> stops(sGradient->stopCount(ramp));
    for (std::size_t i = 0; i < stops.size(); ++i) {
        sGradient->getStop(ramp, i, stops[i]);
    }
    return stops;
}

// The key stops between the run's ends: every inner sample where the light turns (the size of
// the inclination changes its trend, or the direction its turn) or that lies on a stop of the
// ramp, whose colour it then takes.
std::vector<KeyStop> keyStops(const std::vector<ShadeSample>& samples,
                              const std::vector<GradientStopRecord>& rampStops,
                              const KeyStop& start, const KeyStop& end) {
    std::vector<KeyStop> keys{start};
    int previousTrend = 0;
    for (std::size_t i = 1; i + 1 < samples.size(); ++i) {
        const ShadeSample& sample = samples[i];
        const ShadeSample& before = samples[i - 1];
        const double steepness = std::fabs(sample.inclination);
        const double steepnessBefore = std::fabs(before.inclination);
        const int trend = steepness > steepnessBefore ? 1 : (steepness == steepnessBefore ? 0 : -1);
        KeyStop key;
        key.color = sample.color;
        key.rise = sample.rise;
        key.heightPercent = sample.heightPercent;
        key.turningPoint = trend != previousTrend || sample.turnSign != before.turnSign;
        previousTrend = trend;
        for (std::size_t j = 0; j < rampStops.size(); ++j) {
            const double distance = std::fabs(rampStops[j].rampPosition - sample.rampPosition);
            if (distance < kRampStopSnap) {
                key.color = rampStops[j].color;
                key.rampStop = static_cast<int>(j);
                key.rampStopDistance = distance;
                break;
            }
        }
        if (key.turningPoint || key.rampStop >= 0) {
            keys.push_back(key);
        }
    }
    keys.push_back(end);
    return keys;
}

bool close(const KeyStop& earlier, const KeyStop& later) {
    return later.rise - earlier.rise < kCloseRise &&
           later.heightPercent - earlier.heightPercent < kClosePercent;
}

// Removes near neighbours that say the same thing; the first and last entries stay.
void removeNearNeighbours(std::vector<KeyStop>& keys, double height) {
    std::size_t i = 1;
    while (keys.size() > 2 && i + 1 < keys.size()) {
        const KeyStop& before = keys[i - 1];
        const KeyStop& key = keys[i];
        const KeyStop& next = keys[i + 1];
        const bool sameAsNext = key.rampStop == next.rampStop && close(key, next);
        const bool sameAsBefore = before.rampStop == key.rampStop && close(before, key);
        std::size_t remove = 0;
        if (key.turningPoint && !next.turningPoint && sameAsNext) {
            remove = i + 1;
        } else if (!key.turningPoint && sameAsNext &&
                   key.rampStopDistance > next.rampStopDistance) {
            remove = i;
        } else if (!key.turningPoint && sameAsBefore) {
            remove = i;
        } else if (!next.turningPoint && sameAsNext &&
                   next.rampStopDistance > key.rampStopDistance) {
            remove = i + 1;
        } else if (!key.turningPoint && next.turningPoint && sameAsNext) {
            remove = i;
        } else if (before.turningPoint && key.turningPoint &&
                   key.rise - before.rise < kTurningRise &&
                   key.heightPercent - before.heightPercent < kTurningPercent) {
            remove = i;
        } else if (key.rise < kCloseRise && key.heightPercent < kClosePercent) {
            remove = i;
        } else if (key.rise > height - kCloseRise &&
                   key.heightPercent > kFullHeightPercent - kClosePercent) {
            remove = i;
        }
        // The last entry is never removed.
        if (remove == 0 || remove + 1 == keys.size()) {
            ++i;
            continue;
        }
        keys.erase(keys.begin() + static_cast<std::ptrdiff_t>(remove));
    }
}

// Of three neighbours in one colour the middle one goes, unless only the two ends are left.
void mergeEqualRuns(std::vector<KeyStop>& keys) {
    if (keys.size() == 2) {
        return;
    }
    std::size_t i = 0;
    while (i + 2 < keys.size()) {
        if (sameColor(keys[i].color, keys[i + 1].color) &&
            sameColor(keys[i].color, keys[i + 2].color)) {
            keys.erase(keys.begin() + static_cast<std::ptrdiff_t>(i + 1));
        } else {
            ++i;
        }
    }
}

// Thins the key stops to the ones the gradient shows. The end shade only guides the thinning:
// the gradient closes on the start shade at full height, so it is dropped last.
void thinKeyStops(std::vector<KeyStop>& keys, double height) {
    removeNearNeighbours(keys, height);
    mergeEqualRuns(keys);
    keys.pop_back();
}

// The paint of the thinned key stops: one flat colour when they hold one, else a new linear
// gradient laid along the run's height.
ColorRecord buildSurfacePaint(const std::vector<KeyStop>& keys, const ArtPath& source,
                              const RunExtent& extent) {
    if (keys.size() == 1 || (keys.size() == 2 && sameColor(keys[0].color, keys[1].color))) {
        return keys[0].color;
    }

    const host::sdk::GradientHandle gradient = sGradient->newGradient();
    if (gradient == 0) {
        return keys[0].color;
    }
    sGradient->setGradientName(gradient, sGradient->uniqueGradientName(kSurfaceGradientName));
    sGradient->setGradientType(gradient, kLinearGradient);
    GradientStopRecord stop;
    stop.midpoint = kStopMidpoint;
    stop.opacity = kStopOpacity;
    stop.color = keys[0].color;
    stop.rampPosition = 0.0;
    sGradient->setStop(gradient, 0, stop);
    stop.rampPosition = kFullHeightPercent;
    sGradient->setStop(gradient, 1, stop);
    for (std::size_t j = 1; j < keys.size(); ++j) {
        stop.color = keys[j].color;
        stop.rampPosition = keys[j].heightPercent;
        if (!sGradient->insertStop(gradient, j, stop)) {
            hdi::core::alerts::beep();
        }
    }

    // Laid from the run's start level towards its far end, so that each stop lands at the
    // height its shade was sampled at.
    const hdi::core::Bezier last = source.bezier(source.bezierCount() - 1);
    const bool endsBelow = last.end().y > extent.startY;
    const hdi::core::ArtboardRect& bounds = extent.bounds;
    const auto [originX, originY] =
        toFlippedRealPoint(ArtboardPoint{(bounds.left() + bounds.right()) / 2.0, extent.startY});
    ColorRecord paint;
    paint.kind = host::sdk::kGradientColor;
    paint.gradient.gradient = gradient;
    paint.gradient.originX = originX;
    paint.gradient.originY = originY;
    paint.gradient.angle = endsBelow ? -90.0 : 90.0;
    paint.gradient.length = extent.height;
    return paint;
}

} // namespace

ColorRecord extrudedSurfaceGradient(const Art& art, const ProjectionRecord& working,
                                    const FaceLight& light) {
    const ColorRecord lightGray = toHostColor(hdi::core::ArtColor::lightGray());
    if (art.artType() != hdi::core::ArtType::Path || sGradient == nullptr) {
        return lightGray;
    }
    Art flat = flatRun(art, working);
    if (flat.isEmpty()) {
        return lightGray;
    }
    Angle startDirection;
    Angle endDirection;
    pathEndSegments(flat.artHandle(), startDirection, endDirection);

    const ArtPath source = art.path();
    RunExtent extent;
    extent.bounds = art.bounds();
    extent.height = extent.bounds.bottom() - extent.bounds.top();
    extent.startY = source.bezier(0).start().y;

    const KeyStop start = endStop(light, startDirection, 0.0, 0.0, 0.0);
    if (extent.height < kMinHeight) {
        flat.dispose();
        return start.color;
    }
    const std::vector<ShadeSample> samples =
        sampleShades(source, flat.path(), startDirection, extent, light);
    flat.dispose();

    const KeyStop end =
        endStop(light, endDirection, extent.height, kFullHeightPercent, kNoStopDistance);
    std::vector<KeyStop> keys = keyStops(samples, rampStopsOf(light.ramp), start, end);
    thinKeyStops(keys, extent.height);
    return buildSurfacePaint(keys, source, extent);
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
