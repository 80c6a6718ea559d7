/*
 * Small helpers that run a step after a delay or an animation. When the art is absent the step
 * goes through a zero delay on a node, so it still runs, and not inside the caller's own call.
 */
#include "worldmap/MapSteps.h"

#include "engine/actions/Actions.h"
#include "zubCore/component/animation/AniPlayer.h"
#include "zubCore/component/animation/Spine.h"

namespace zub {

// Without a node there is nothing to time the step, so it is dropped.
void MapSteps::after(eng::Node* node, float seconds, std::function<void()> step) {
    if (!node || !step) return;
    node->runAction(eng::Sequence::create({eng::DelayTime::create(seconds), eng::CallFunc::create(std::move(step))}));
}

void MapSteps::playOnce(qz::Spine* spine, const std::string& animation, eng::Node* clock,
                        std::function<void()> step) {
    if (!spine || !spine->findAnimation(animation)) {
        // The clock is preferred, since the skeleton may be the very thing that is null.
        after(clock ? clock : spine, 0, std::move(step));
        return;
    }
    spine->setAnimation(0, animation, false);
    spine->setCompleteListener([](skel::TrackEntry*) {}, [spine, step = std::move(step)](skel::TrackEntry*) {
        // Copied first: clearing the listener lets go of this function.
        std::function<void()> next = step;
        qz::Spine* owner = spine;
        owner->setCompleteListener(nullptr, nullptr);
        if (next) next();
    });
}

bool MapSteps::playLooped(qz::Spine* spine, const std::string& animation) {
    if (!spine || !spine->findAnimation(animation)) return false;
    spine->setAnimation(0, animation, true);
    return true;
}

// A true result also proves that the player and its inner player exist, so callers may use
// getPlayer() without another check.
bool MapSteps::hasAction(qz::AniPlayer* player, int action) {
    return player && player->getPlayer() && player->getPlayer()->hasAction(action);
}

}  // namespace zub
