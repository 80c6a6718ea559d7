#pragma once

#include <functional>
#include <string>

namespace eng {
class Node;
}
namespace qz {
class AniPlayer;
class Spine;
}  // namespace qz

namespace zub {

// The steps the world map chains: each waits on a delay, a skeleton's completion or a clip's
// play-over and then runs the next. A wait on art that is missing ends on the next frame, so a
// chain never stalls for want of a skeleton, an animation or a clip action.
class MapSteps {
public:
    // The node runs a delay of that many seconds, then the step; 0 waits for the next frame.
    static void after(eng::Node* node, float seconds, std::function<void()> step);
    // Plays the animation once on track 0 and runs the step at its completion, the listener
    // then removed; without the skeleton or the animation, the step runs after a frame on clock.
    static void playOnce(qz::Spine* spine, const std::string& animation, eng::Node* clock,
                         std::function<void()> step);
    // Plays it looped on track 0 when the skeleton has it.
    static bool playLooped(qz::Spine* spine, const std::string& animation);
    // Whether the player's file has the action.
    static bool hasAction(qz::AniPlayer* player, int action);
};

}  // namespace zub
