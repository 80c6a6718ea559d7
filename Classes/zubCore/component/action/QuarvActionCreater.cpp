/*
 * Turns a record type number into a function that builds the matching action. A table holds one
 * factory per type, and init wraps them in closures and hands them to QuarvActionDataManager,
 * which calls them with a record and the child actions already built from its nested records.
 * Factories read their arguments by slot through Params and answer null when a child or spline
 * point they need is missing; the manager then leaves that null out of the parent's children. init
 * has to run before the first action is built, because a type without a creator yields null.
 */
#include "zubCore/component/action/QuarvActionCreater.h"

#include <algorithm>
#include <cstdint>

#include "engine/actions/Actions.h"
#include "zubCore/component/action/ActionParams.h"
#include "zubCore/component/action/CallbackActions.h"
#include "zubCore/component/action/QuarvActionDataManager.h"
#include "zubCore/component/action/ShaderUniformFloatChangeTo.h"
#include "zubCore/component/action/ShaderUniformVec4Change.h"
#include "zubCore/Tools.h"

namespace qz {

namespace {

using Children = QuarvActionDataManager::Children;
using Creator = QuarvActionDataManager::Creator;

using Params = ActionParams;

using Factory = eng::FiniteTimeAction* (*)(const Params&, const Children&);

// Looks at the front child alone: if that one is not an ActionInterval the answer is null, even
// when a later child would fit. Callers must test the result before passing it on.
eng::ActionInterval* firstInterval(const Children& children) {
    return children.empty() ? nullptr : dynamic_cast<eng::ActionInterval*>(children.front());
}

// Wraps the first child in the easing class. Further children are ignored, and without a usable
// first child the whole action is null.
template <class Ease>
eng::FiniteTimeAction* ease(const Params&, const Children& children) {
    eng::ActionInterval* inner = firstInterval(children);
    return inner ? Ease::create(inner) : nullptr;
}

// Differs from ease in the second argument, a fixed 0.3 that the record cannot change.
template <class Ease>
eng::FiniteTimeAction* elastic(const Params&, const Children& children) {
    eng::ActionInterval* inner = firstInterval(children);
    return inner ? Ease::create(inner, 0.3f) : nullptr;
}

// Ten point slots from `first`; a slot whose x or y is -1 is empty.
eng::PointArray splinePoints(const Params& in, size_t first) {
    eng::PointArray points;
    for (size_t k = first; k < first + 10; ++k) {
        const eng::Vec2& point = in.p(k);
        // The test skips a slot without ending the scan, so points after a gap move up: slots (5,
        // 5), (-1, -1), (9, 9) give the two points (5, 5) and (9, 9).
        if (point.x != -1.0f && point.y != -1.0f) points.addControlPoint(point);
    }
    return points;
}

template <class Spline>
eng::FiniteTimeAction* cardinal(const Params& in, const Children&) {
    // Slots 0 and 1 hold the two plain numbers passed to create, so the points take slots 2 to 11.
    const eng::PointArray points = splinePoints(in, 2);
    return points.count() ? Spline::create(in.f(0), points, in.f(1)) : nullptr;
}

template <class Spline>
eng::FiniteTimeAction* catmullRom(const Params& in, const Children&) {
    // One number fewer than in cardinal, so the points start a slot earlier and take 1 to 10.
    const eng::PointArray points = splinePoints(in, 1);
    return points.count() ? Spline::create(in.f(0), points) : nullptr;
}

// The type is a template argument so that each number gets a plain function of its own, which fits
// the table's function pointers; a lambda capturing the number would not convert to one.
template <int Type>
eng::FiniteTimeAction* callback(const Params& in, const Children&) {
    return createCallbackAction(Type, in);
}

// Four numbers joined by "|"; any other count of parts is the zero vector.
eng::Vec4 vec4FromText(const std::string& text) {
    // The parts keep their order: "1|0.5|0|1" becomes (1, 0.5, 0, 1).
    const std::vector<std::string> parts = Tools::split(text, "|");
    if (parts.size() != 4) return eng::Vec4();
    return eng::Vec4(Tools::toFloat(parts[0]), Tools::toFloat(parts[1]), Tools::toFloat(parts[2]),
                     Tools::toFloat(parts[3]));
}

// The position in the array is the record type, so an entry inserted or removed in the middle
// shifts the type of those after it. A list shorter than TYPE_COUNT would still compile and leave
// null pointers at the end, which init would register and the closure would then call.
const Factory kFactories[QuarvActionCreater::TYPE_COUNT] = {
    /* 0 */ [](const Params&, const Children& c) -> eng::FiniteTimeAction* {
        return c.empty() ? nullptr : eng::Sequence::create(c);
    },
    /* 1 */ [](const Params&, const Children& c) -> eng::FiniteTimeAction* {
        return c.empty() ? nullptr : eng::Spawn::create(c);
    },
    /* 2 */ [](const Params&, const Children& c) -> eng::FiniteTimeAction* {
        eng::ActionInterval* inner = firstInterval(c);
        return inner ? eng::RepeatForever::create(inner) : nullptr;
    },
    /* 3 */ [](const Params& in, const Children& c) -> eng::FiniteTimeAction* {
        // Clamped before the cast, because a count of -1 would otherwise turn into the largest
        // unsigned value instead of 0.
        return c.empty() ? nullptr : eng::Repeat::create(c.front(), static_cast<unsigned>(std::max(0, in.i(0))));
    },
    /* 4 */ [](const Params& in, const Children&) -> eng::FiniteTimeAction* { return eng::MoveTo::create(in.f(0), in.p(1)); },
    /* 5 */ [](const Params& in, const Children&) -> eng::FiniteTimeAction* { return eng::MoveBy::create(in.f(0), in.p(1)); },
    /* 6 */ [](const Params& in, const Children&) -> eng::FiniteTimeAction* { return eng::ScaleTo::create(in.f(0), in.f(1), in.f(2)); },
    /* 7 */ [](const Params& in, const Children&) -> eng::FiniteTimeAction* { return eng::ScaleBy::create(in.f(0), in.f(1), in.f(2)); },
    /* 8 */ [](const Params& in, const Children&) -> eng::FiniteTimeAction* { return eng::RotateTo::create(in.f(0), in.v(1)); },
    /* 9 */ [](const Params& in, const Children&) -> eng::FiniteTimeAction* { return eng::RotateBy::create(in.f(0), in.v(1)); },
    /* 10 */ [](const Params& in, const Children&) -> eng::FiniteTimeAction* { return eng::SkewTo::create(in.f(0), in.f(1), in.f(2)); },
    /* 11 */ [](const Params& in, const Children&) -> eng::FiniteTimeAction* { return eng::SkewBy::create(in.f(0), in.f(1), in.f(2)); },
    /* 12 */ [](const Params& in, const Children&) -> eng::FiniteTimeAction* {
        return eng::JumpTo::create(in.f(0), in.p(1), in.f(2), in.i(3));
    },
    /* 13 */ [](const Params& in, const Children&) -> eng::FiniteTimeAction* {
        return eng::JumpBy::create(in.f(0), in.p(1), in.f(2), in.i(3));
    },
    /* 14 */ [](const Params& in, const Children&) -> eng::FiniteTimeAction* {
        // Slots 1 to 3 fill BezierConfig in that order, so the role of each point follows from how
        // that type orders its parts.
        return eng::BezierTo::create(in.f(0), eng::BezierConfig{in.p(1), in.p(2), in.p(3)});
    },
    /* 15 */ [](const Params& in, const Children&) -> eng::FiniteTimeAction* {
        return eng::BezierBy::create(in.f(0), eng::BezierConfig{in.p(1), in.p(2), in.p(3)});
    },
    /* 16 */ [](const Params& in, const Children&) -> eng::FiniteTimeAction* { return eng::FadeIn::create(in.f(0)); },
    /* 17 */ [](const Params& in, const Children&) -> eng::FiniteTimeAction* { return eng::FadeOut::create(in.f(0)); },
    /* 18 */ [](const Params& in, const Children&) -> eng::FiniteTimeAction* {
        // Keeps the low eight bits and does not clamp: 255 stays 255, but 256 becomes 0 and -1
        // becomes 255.
        return eng::FadeTo::create(in.f(0), static_cast<uint8_t>(in.i(1) & 0xFF));
    },
    /* 19 */ [](const Params& in, const Children&) -> eng::FiniteTimeAction* {
        return eng::TintTo::create(in.f(0), static_cast<uint8_t>(in.i(1)), static_cast<uint8_t>(in.i(2)),
                                   static_cast<uint8_t>(in.i(3)));
    },
    /* 20 */ [](const Params& in, const Children&) -> eng::FiniteTimeAction* {
        // Signed 16-bit values, unlike the bytes of type 19, so that a negative change such as
        // -255 keeps its sign.
        return eng::TintBy::create(in.f(0), static_cast<int16_t>(in.i(1)), static_cast<int16_t>(in.i(2)),
                                   static_cast<int16_t>(in.i(3)));
    },
    /* 21 */ [](const Params& in, const Children&) -> eng::FiniteTimeAction* {
        return eng::Blink::create(in.f(0), static_cast<unsigned>(std::max(0, in.i(1))));
    },
    /* 22 */ [](const Params& in, const Children&) -> eng::FiniteTimeAction* { return eng::DelayTime::create(in.f(0)); },
    /* 23 */ [](const Params& in, const Children&) -> eng::FiniteTimeAction* {
        return eng::OrbitCamera::create(in.f(0), in.f(1), in.f(2), in.f(3), in.f(4), in.f(5), in.f(6));
    },
    /* 24 */ cardinal<eng::CardinalSplineTo>,
    /* 25 */ cardinal<eng::CardinalSplineBy>,
    /* 26 */ catmullRom<eng::CatmullRomTo>,
    /* 27 */ catmullRom<eng::CatmullRomBy>,
    /* 28 */ ease<eng::EaseBounceIn>,
    /* 29 */ ease<eng::EaseBounceOut>,
    /* 30 */ ease<eng::EaseBounceInOut>,
    /* 31 */ ease<eng::EaseBackIn>,
    /* 32 */ ease<eng::EaseBackOut>,
    /* 33 */ ease<eng::EaseBackInOut>,
    /* 34 */ elastic<eng::EaseElasticIn>,
    /* 35 */ elastic<eng::EaseElasticOut>,
    /* 36 */ elastic<eng::EaseElasticInOut>,
    /* 37 */ ease<eng::EaseExponentialIn>,
    /* 38 */ ease<eng::EaseExponentialOut>,
    /* 39 */ ease<eng::EaseExponentialInOut>,
    /* 40 */ ease<eng::EaseSineIn>,
    /* 41 */ ease<eng::EaseSineOut>,
    /* 42 */ ease<eng::EaseSineInOut>,
    /* 43 to 52: callbacks of the forms, sounds and effects */
    callback<43>, callback<44>, callback<45>, callback<46>, callback<47>,
    callback<48>, callback<49>, callback<50>, callback<51>, callback<52>,
    /* 53 */ [](const Params&, const Children&) -> eng::FiniteTimeAction* { return eng::RemoveSelf::create(true); },
    /* 54 to 61: callbacks */
    callback<54>, callback<55>, callback<56>, callback<57>, callback<58>, callback<59>, callback<60>, callback<61>,
    /* 62 */ [](const Params& in, const Children&) -> eng::FiniteTimeAction* {
        return ShaderUniformFloatChangeTo::create(in.f(0), in.f(1), in.f(2), in.s(3));
    },
    /* 63 */ [](const Params& in, const Children&) -> eng::FiniteTimeAction* {
        // The four components come as one text in slot 1, not as four float slots.
        return ShaderUniformVec4Change::create(in.s(0), vec4FromText(in.s(1)));
    },
};

}  // namespace

void QuarvActionCreater::callFunc(int value) const {
    if (_callFuncHandler) _callFuncHandler(value);
}

void QuarvActionCreater::init() {
    QuarvActionDataManager* manager = QuarvActionDataManager::getInstance();
    for (int type = 0; type < TYPE_COUNT; ++type) {
        const Factory factory = kFactories[type];
        // The closure keeps the factory pointer and the manager, and pairs the manager with a
        // record only when an action is built. Registration therefore needs no loaded file, and
        // init may run before or after initWithFile. Calling it again just replaces the same 64
        // entries.
        manager->registActionCreaterFunc(type, [factory, manager](const ActionData& record, const Children& children) {
            return factory(Params{record, *manager}, children);
        });
    }
}

}  // namespace qz
