#pragma once

// The kind of hint a suggestion search asks for, 0 to 4.
using InteractionSuggestType = int;

namespace SuggestType {
constexpr InteractionSuggestType Any = 0;  // any move the booster makes
constexpr InteractionSuggestType Special = 1;
constexpr InteractionSuggestType MatchableGoals = 2;
constexpr InteractionSuggestType UntouchedGoals = 3;
constexpr InteractionSuggestType Finishing = 4;  // the last moves of a level
}  // namespace SuggestType
