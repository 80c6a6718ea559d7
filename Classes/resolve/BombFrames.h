#pragma once

// Countdown frames of the special bombs' records, the same whichever rule starts the bomb.
namespace BombFrames {
// A line or a column (BombSpecialLine, BombSpecialColumn).
constexpr int Line = 30;
// A bird's colour bomb or a butterfly's flight (BombSpecialColor, BombSpecialButterfly): its own
// steps end it long before.
constexpr int Color = 3000;
}  // namespace BombFrames
