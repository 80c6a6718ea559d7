#pragma once

// The four falling speeds of the play configuration, in pixels per frame of a
// board with 70-pixel cells. The editor table that normally carries them is
// not read yet, so these defaults stand in; tests may change them and reset.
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

    static void reset();
};
