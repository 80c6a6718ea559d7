#pragma once

// The four falling speeds of the play configuration, in pixels per frame of a
// board with 70-pixel cells. They come from the play-settings record once the
// records are built (applyPlayConfig); until then, and when the table has no
// row, these defaults hold. Tests may change them and reset.
class FallingSpeedConfig {
public:
    static constexpr float DEFAULT_START = 4.0f;
    static constexpr float DEFAULT_ACCELERATION = 0.8f;
    static constexpr float DEFAULT_TOP = 20.0f;
    static constexpr float DEFAULT_PASS = 4.0f;

    static float startSpeed;
    static float acceleration;
    static float topSpeed;
    static float passSpeed;

    // Takes the speeds of the play-settings record. Without one (or with an
    // empty table, whose speeds of 0 would stall every fall) the defaults stay
    // and this is logged once; answers whether the record's speeds were taken.
    static bool applyPlayConfig();
    static void reset();

private:
    static bool loggedMissing;
};
