/*
 * Gives each ease curve a fixed number from 0 to 30.
 */
#pragma once

namespace qz {

// The eases of particle paths as the effect editor numbers them.
enum EaseType : int {
    EaseNone = 0,
    // Values follow from position, three to a family (in, in-out, out), so an entry inserted here
    // would renumber those after it.
    EaseBackIn,
    EaseBackInOut,
    EaseBackOut,
    EaseBounceIn,
    EaseBounceInOut,
    EaseBounceOut,
    EaseCircleIn,
    EaseCircleInOut,
    EaseCircleOut,
    EaseCubicIn,
    EaseCubicInOut,
    EaseCubicOut,
    EaseElasticIn,
    EaseElasticInOut,
    EaseElasticOut,
    EaseExponentialIn,
    EaseExponentialInOut,
    EaseExponentialOut,
    EaseQuadraticIn,
    EaseQuadraticInOut,
    EaseQuadraticOut,
    EaseQuarticIn,
    EaseQuarticInOut,
    EaseQuarticOut,
    EaseQuinticIn,
    EaseQuinticInOut,
    EaseQuinticOut,
    EaseSineIn,
    EaseSineInOut,
    EaseSineOut,
    // 31, one past the last ease.
    EaseTypeCount
};

}  // namespace qz
