#pragma once

namespace eng {

// The easing curves, each mapping time 0..1 to progress with f(0) = 0 and f(1) = 1.
// Ordered family by family, each as in, out, in-out, so the reverse of a curve is at hand.
enum class EaseCurve {
    SineIn,
    SineOut,
    SineInOut,
    QuadraticIn,
    QuadraticOut,
    QuadraticInOut,
    CubicIn,
    CubicOut,
    CubicInOut,
    QuarticIn,
    QuarticOut,
    QuarticInOut,
    QuinticIn,
    QuinticOut,
    QuinticInOut,
    ExponentialIn,
    ExponentialOut,
    ExponentialInOut,
    CircleIn,
    CircleOut,
    CircleInOut,
    BackIn,
    BackOut,
    BackInOut,
    BounceIn,
    BounceOut,
    BounceInOut,
    ElasticIn,
    ElasticOut,
    ElasticInOut,
};

// The curve that plays this one backwards in time: in and out swap, in-out stays.
constexpr EaseCurve reversedCurve(EaseCurve curve) {
    int shape = static_cast<int>(curve) % 3;
    int family = static_cast<int>(curve) - shape;
    return static_cast<EaseCurve>(family + (shape == 2 ? 2 : 1 - shape));
}

namespace easing {

constexpr float kDefaultElasticPeriod = 0.3f;
// Overshoot of the back curves.
constexpr float kBackOvershoot = 1.70158f;

// The curve's value at t; period is read by the elastic curves only (0 or less: the default).
float value(EaseCurve curve, float t, float period = kDefaultElasticPeriod);

// The rate eases: in = t^rate, out = t^(1/rate), in-out joins the two halves. A rate of 0 (or
// less) makes in jump to the end at once and out hold the start until t = 1.
float rateIn(float t, float rate);
float rateOut(float t, float rate);
float rateInOut(float t, float rate);

}  // namespace easing

}  // namespace eng
