/*
 * Computes the easing curves as plain functions without state. value() pins both ends and looks
 * the curve up in a table indexed by EaseCurve, while the three rate functions stand apart and go
 * through power(). Many out and in-out forms are derived from the in form by templates; the rest
 * have formulas of their own. Times outside 0..1 are let through, because one ease may be nested
 * in another that overshoots.
 */
#include "engine/actions/EaseCurves.h"

#include <algorithm>
#include <cmath>

namespace eng::easing {

namespace {

constexpr float kPi = 3.14159265358979323846f;

// Powers of a time that a nested overshooting ease may push below 0 keep their sign.
float power(float t, float exponent) {
    // std::pow of a negative base with a fractional exponent is NaN, so the magnitude is raised
    // and the sign put back: t = -0.04 with exponent 0.5 gives -0.2.
    return t < 0.0f ? -std::pow(-t, exponent) : std::pow(t, exponent);
}

// The in, out and in-out forms of a curve given by its in form.
template <float (*In)(float)>
float outOf(float t) {
    // Turns the in curve by half a turn: for quadraticIn, t = 0.25 gives 1 - 0.75 * 0.75 = 0.4375.
    return 1.0f - In(1.0f - t);
}
template <float (*In)(float)>
float inOutOf(float t) {
    // Each half is a half-size copy of the curve, and the two meet at 0.5 because In(1) is 1.
    return t < 0.5f ? In(t * 2.0f) / 2.0f : 1.0f - In(2.0f - t * 2.0f) / 2.0f;
}

float sineIn(float t) {
    return 1.0f - std::cos(t * kPi / 2.0f);
}
float sineOut(float t) {
    return std::sin(t * kPi / 2.0f);
}
float sineInOut(float t) {
    return -(std::cos(kPi * t) - 1.0f) / 2.0f;
}
float quadraticIn(float t) {
    return t * t;
}
float cubicIn(float t) {
    return t * t * t;
}
float quarticIn(float t) {
    return t * t * t * t;
}
float quinticIn(float t) {
    return t * t * t * t * t;
}
float exponentialIn(float t) {
    // The formula alone would give 2^-10, about 0.001, at t = 0 instead of 0; exponentialOut has
    // the mirrored case at t = 1.
    return t == 0.0f ? 0.0f : std::exp2(10.0f * (t - 1.0f));
}
float exponentialOut(float t) {
    return t == 1.0f ? 1.0f : 1.0f - std::exp2(-10.0f * t);
}
float circleIn(float t) {
    // The max keeps the root real when a nested ease passes a time beyond 1.
    return 1.0f - std::sqrt(std::max(0.0f, 1.0f - t * t));
}

// Negative until t = s / (s + 1), about 0.63, with its lowest value near -0.1 at t = 0.42: the
// motion first pulls back, then goes forward.
float backIn(float t) {
    const float s = kBackOvershoot;
    return t * t * ((s + 1.0f) * t - s);
}
float backInOut(float t) {
    const float s = kBackOvershoot * 1.525f;  // the in-out form overshoots a little more
    if (t < 0.5f) {
        float u = t * 2.0f;
        return u * u * ((s + 1.0f) * u - s) / 2.0f;
    }
    // Here u runs from -1 to 0; at -1 the result is 0.5, where the first half ends.
    float u = t * 2.0f - 2.0f;
    return (u * u * ((s + 1.0f) * u + s) + 2.0f) / 2.0f;
}

// Four parabolas of the same steepness. As n is d squared, the first reaches 1 at t = 1/d; the
// later ones are centred between their limits, dip to 0.75, 0.9375 and 0.984375, and meet at 1.
// Changing one constant alone breaks the joins.
float bounceOut(float t) {
    const float n = 7.5625f, d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}
float bounceIn(float t) {
    return 1.0f - bounceOut(1.0f - t);
}

// The period is a divisor in the elastic formulas, so 0 or less must be replaced.
float elasticPeriod(float period) {
    return period > 0.0f ? period : kDefaultElasticPeriod;
}
// A sine wave under an exponential envelope. The shift by p / 4 puts the sine at -1 when t = 1,
// which makes the result exactly the end value there, up to rounding.
float elasticIn(float t, float period) {
    float p = elasticPeriod(period), u = t - 1.0f;
    return -std::exp2(10.0f * u) * std::sin((u - p / 4.0f) * 2.0f * kPi / p);
}
float elasticOut(float t, float period) {
    float p = elasticPeriod(period);
    return std::exp2(-10.0f * t) * std::sin((t - p / 4.0f) * 2.0f * kPi / p) + 1.0f;
}
float elasticInOut(float t, float period) {
    float p = elasticPeriod(period), u = t * 2.0f - 1.0f;
    float wave = std::sin((u - p / 4.0f) * 2.0f * kPi / p);
    // At u = 0 the wave is -1 and both branches give 0.5, so the halves join.
    return u < 0.0f ? -0.5f * std::exp2(10.0f * u) * wave : 0.5f * std::exp2(-10.0f * u) * wave + 1.0f;
}

using Plain = float (*)(float);
using WithPeriod = float (*)(float, float);

// Exactly one of the two pointers is set in each row; value() takes plain when it is there and
// otherwise calls withPeriod.
struct CurveEntry {
    Plain plain;
    WithPeriod withPeriod;
};

// Indexed by EaseCurve.
constexpr CurveEntry kCurves[] = {
    {sineIn, nullptr},
    {sineOut, nullptr},
    {sineInOut, nullptr},
    {quadraticIn, nullptr},
    {outOf<quadraticIn>, nullptr},
    {inOutOf<quadraticIn>, nullptr},
    {cubicIn, nullptr},
    {outOf<cubicIn>, nullptr},
    {inOutOf<cubicIn>, nullptr},
    {quarticIn, nullptr},
    {outOf<quarticIn>, nullptr},
    {inOutOf<quarticIn>, nullptr},
    {quinticIn, nullptr},
    {outOf<quinticIn>, nullptr},
    {inOutOf<quinticIn>, nullptr},
    {exponentialIn, nullptr},
    {exponentialOut, nullptr},
    {inOutOf<exponentialIn>, nullptr},
    {circleIn, nullptr},
    {outOf<circleIn>, nullptr},
    {inOutOf<circleIn>, nullptr},
    {backIn, nullptr},
    {outOf<backIn>, nullptr},
    {backInOut, nullptr},
    {bounceIn, nullptr},
    {bounceOut, nullptr},
    {inOutOf<bounceIn>, nullptr},
    {nullptr, elasticIn},
    {nullptr, elasticOut},
    {nullptr, elasticInOut},
};
// Checks the number of rows only. Their order must follow the enum by hand, as two swapped rows
// would still compile.
static_assert(sizeof(kCurves) / sizeof(kCurves[0]) == static_cast<size_t>(EaseCurve::ElasticInOut) + 1);

}  // namespace

float value(EaseCurve curve, float t, float period) {
    // Some formulas only come close to 0 or 1 at the ends, elasticOut at t = 1 for instance, so
    // exact ends are returned directly.
    if (t == 0.0f || t == 1.0f) return t;
    const CurveEntry& entry = kCurves[static_cast<size_t>(curve)];
    return entry.plain ? entry.plain(t) : entry.withPeriod(t, period);
}

float rateIn(float t, float rate) {
    return power(t, std::max(0.0f, rate));
}

float rateOut(float t, float rate) {
    // A rate of 0 would divide by zero below, so it becomes a step at t = 1.
    if (rate <= 0.0f) return t >= 1.0f ? 1.0f : 0.0f;
    return power(t, 1.0f / rate);
}

float rateInOut(float t, float rate) {
    // Needed for rate 0, where the formula below would stay at 0.5 even at the end.
    if (t >= 1.0f) return 1.0f;
    float r = std::max(0.0f, rate), u = t * 2.0f;
    // With rate 2, t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
    return u < 1.0f ? 0.5f * power(u, r) : 1.0f - 0.5f * power(2.0f - u, r);
}

}  // namespace eng::easing
