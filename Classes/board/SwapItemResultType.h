#pragma once

// The rating of a swap. -1 a fence between the cells, 0 no swap, 1 allowed
// without effect, 2 to 16 the matches made on the two sides, 17 to 27 a pair
// of specials brought together. A higher value is a better swap.
using SwapItemResultType = int;

namespace SwapResult {
constexpr SwapItemResultType Fence = -1;
constexpr SwapItemResultType None = 0;
constexpr SwapItemResultType Allowed = 1;
constexpr SwapItemResultType FirstMatch = 2;
constexpr SwapItemResultType LastMatch = 16;
constexpr SwapItemResultType FirstPair = 17;
constexpr SwapItemResultType LastPair = 27;
}  // namespace SwapResult
