#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/actions/EaseCurves.h"
#include "engine/base/FinishCreate.h"

namespace eng {

// An ease runs an interval action on a reshaped clock: update(t) hands it ease(t). A sequence
// inside fires its instant calls when the eased time crosses them (once each, see Sequence).
class ActionEase : public ActionInterval {
public:
    bool initWithAction(ActionInterval* action);
    ~ActionEase() override;

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    ActionEase* clone() const override = 0;
    // The reversed action on the time-reversed curve; null when the action cannot be reversed.
    ActionEase* reverse() const override = 0;

    ActionInterval* getInnerAction() const { return _inner; }
    virtual float ease(float t) const = 0;

protected:
    ActionInterval* _inner = nullptr;
};

// The rate eases (t^rate and its kin, see easing::rateIn).
class EaseRateAction : public ActionEase {
public:
    bool initWithAction(ActionInterval* action, float rate);
    float getRate() const { return _rate; }
    void setRate(float rate) { _rate = rate; }

protected:
    float _rate = 1.0f;
};

// t^rate.
class EaseIn : public EaseRateAction {
public:
    static EaseIn* create(ActionInterval* action, float rate);
    float ease(float t) const override { return easing::rateIn(t, _rate); }
    EaseIn* clone() const override;
    EaseRateAction* reverse() const override;  // an EaseOut of the same rate
};

// t^(1/rate); rate 0 holds the start until t = 1.
class EaseOut : public EaseRateAction {
public:
    static EaseOut* create(ActionInterval* action, float rate);
    float ease(float t) const override { return easing::rateOut(t, _rate); }
    EaseOut* clone() const override;
    EaseRateAction* reverse() const override;  // an EaseIn of the same rate
};

class EaseInOut : public EaseRateAction {
public:
    static EaseInOut* create(ActionInterval* action, float rate);
    float ease(float t) const override { return easing::rateInOut(t, _rate); }
    EaseInOut* clone() const override;
    EaseInOut* reverse() const override;
};

// An ease on one of the named curves; the period counts for the elastic curves only.
class EaseCurveAction : public ActionEase {
public:
    static EaseCurveAction* create(EaseCurve curve, ActionInterval* action,
                                   float period = easing::kDefaultElasticPeriod);
    bool initWithCurve(EaseCurve curve, ActionInterval* action, float period);

    float ease(float t) const override { return easing::value(_curve, t, _period); }
    EaseCurveAction* clone() const override;
    EaseCurveAction* reverse() const override;

    EaseCurve getCurve() const { return _curve; }
    float getPeriod() const { return _period; }

protected:
    EaseCurve _curve = EaseCurve::SineIn;
    float _period = easing::kDefaultElasticPeriod;
};

// The named ease classes (EaseSineIn and the rest below) are this template on their curve.
template <EaseCurve Curve>
class EaseCurveOf : public EaseCurveAction {
public:
    static EaseCurveOf* create(ActionInterval* action, float period = easing::kDefaultElasticPeriod) {
        auto* ease = new EaseCurveOf();
        return finishCreate(ease, ease->initWithCurve(Curve, action, period));
    }
    EaseCurveOf* clone() const override { return create(_inner->clone(), _period); }
    EaseCurveAction* reverse() const override {
        ActionInterval* back = _inner->reverse();
        return back ? EaseCurveOf<reversedCurve(Curve)>::create(back, _period) : nullptr;
    }
};

using EaseSineIn = EaseCurveOf<EaseCurve::SineIn>;
using EaseSineOut = EaseCurveOf<EaseCurve::SineOut>;
using EaseSineInOut = EaseCurveOf<EaseCurve::SineInOut>;
using EaseQuadraticIn = EaseCurveOf<EaseCurve::QuadraticIn>;
using EaseQuadraticOut = EaseCurveOf<EaseCurve::QuadraticOut>;
using EaseQuadraticInOut = EaseCurveOf<EaseCurve::QuadraticInOut>;
using EaseCubicIn = EaseCurveOf<EaseCurve::CubicIn>;
using EaseCubicOut = EaseCurveOf<EaseCurve::CubicOut>;
using EaseCubicInOut = EaseCurveOf<EaseCurve::CubicInOut>;
using EaseQuarticIn = EaseCurveOf<EaseCurve::QuarticIn>;
using EaseQuarticOut = EaseCurveOf<EaseCurve::QuarticOut>;
using EaseQuarticInOut = EaseCurveOf<EaseCurve::QuarticInOut>;
using EaseQuinticIn = EaseCurveOf<EaseCurve::QuinticIn>;
using EaseQuinticOut = EaseCurveOf<EaseCurve::QuinticOut>;
using EaseQuinticInOut = EaseCurveOf<EaseCurve::QuinticInOut>;
using EaseExponentialIn = EaseCurveOf<EaseCurve::ExponentialIn>;
using EaseExponentialOut = EaseCurveOf<EaseCurve::ExponentialOut>;
using EaseExponentialInOut = EaseCurveOf<EaseCurve::ExponentialInOut>;
using EaseCircleIn = EaseCurveOf<EaseCurve::CircleIn>;
using EaseCircleOut = EaseCurveOf<EaseCurve::CircleOut>;
using EaseCircleInOut = EaseCurveOf<EaseCurve::CircleInOut>;
using EaseBackIn = EaseCurveOf<EaseCurve::BackIn>;
using EaseBackOut = EaseCurveOf<EaseCurve::BackOut>;
using EaseBackInOut = EaseCurveOf<EaseCurve::BackInOut>;
using EaseBounceIn = EaseCurveOf<EaseCurve::BounceIn>;
using EaseBounceOut = EaseCurveOf<EaseCurve::BounceOut>;
using EaseBounceInOut = EaseCurveOf<EaseCurve::BounceInOut>;
using EaseElasticIn = EaseCurveOf<EaseCurve::ElasticIn>;
using EaseElasticOut = EaseCurveOf<EaseCurve::ElasticOut>;
using EaseElasticInOut = EaseCurveOf<EaseCurve::ElasticInOut>;

}  // namespace eng
