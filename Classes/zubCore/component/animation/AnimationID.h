#pragma once

namespace qz {

// How a player plays its action.
enum AniPlayState : int {
    ANI_PLAY = 0,         // plays, again and again while the loop flag is set
    ANI_PLAY_ONCE = 1,    // plays once and holds the last frame
    ANI_FIRST_FRAME = 2,  // holds the first frame
};

// Which way the steps run.
enum AniPlayType : int {
    ANI_FORWARD = 0,
    ANI_BACKWARD = 1,
};

// One animation as records hold it: the animation number (a row of editor table 0, which names
// the file), the action, the sequence within a clip action, and how it plays.
struct AnimationID {
    int animationId = -1;
    int actionId = 0;
    int sequenceId = 0;
    bool loop = true;
    AniPlayState playState = ANI_PLAY;
    AniPlayType playType = ANI_FORWARD;

    AnimationID() = default;
    AnimationID(int animation, int action, int sequence = 0, bool loops = true, AniPlayState state = ANI_PLAY,
                AniPlayType type = ANI_FORWARD)
        : animationId(animation), actionId(action), sequenceId(sequence), loop(loops), playState(state),
          playType(type) {}
};

}  // namespace qz
