#pragma once

// Resolution status of a cell. Changed only through GameItemStatus::next.
using GameItemStatusType = int;

namespace ItemStatus {
constexpr GameItemStatusType None = 0;
constexpr GameItemStatusType Matched = 1;
constexpr GameItemStatusType Blasted = 2;
constexpr GameItemStatusType Reserved = 3;  // nothing sets it; a cell in it accepts no change
constexpr GameItemStatusType Falling = 4;
constexpr GameItemStatusType Covered = 5;
constexpr GameItemStatusType FallEnded = 6;
constexpr GameItemStatusType ColorMarked = 7;
constexpr GameItemStatusType Hit = 8;
}  // namespace ItemStatus
