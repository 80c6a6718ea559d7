#include "sprites/TilePortal.h"

#include <vector>

#include "zubCore/component/animation/Spine.h"

void TilePortal::initialize() {
    spineNames.emplace(Animation::State::stand, "portal");
    particleNames.emplace(Animation::State::stand, isEntrance() ? "portal_entrance" : "portal_exit");
}

void TilePortal::layout() {
    if (!spine) return;
    const eng::Size& size = getContentSize();
    // The entrance sits on the cell's bottom edge, the exit on its top edge.
    spine->setPosition(size.width * 0.5f, isEntrance() ? 0.0f : size.height);
}

void TilePortal::standAnimation() {
    if (spine) spine->setAnimation(0, isEntrance() ? "portal_in" : "portal_out", true);
}

void TilePortal::playAnimation() {
    int plays = animations.empty() ? 0 : animations.front().times;
    Animation* front = playFront();
    if (!front) return;
    if (front->state != Animation::State::active || !spine) {
        playAnimation();
        return;
    }
    // All the plays left go at once, n times as fast.
    const char* look = isEntrance() ? "in_show" : "out_show";
    skel::TrackEntry* last = spine->setAnimation(0, look, false);
    for (int i = 1; i < plays; ++i) last = spine->addAnimation(0, look, false, 0.0f);
    front->times = 0;
    spine->setTimeScale(static_cast<float>(plays > 0 ? plays : 1));
    if (!last) {
        spine->setTimeScale(1.0f);
        playAnimation();
        return;
    }
    spine->setTrackCompleteListener(last, [this](skel::TrackEntry*) {
        spine->setTimeScale(1.0f);
        playAnimation();
    });
}

bool TilePortal::mergeAnimation(const Animation& request) {
    if (animations.empty() || animations.back().state != request.state) return false;
    animations.back().merge(request);
    if (animations.front().state != Animation::State::active) return true;
    // A callback may drop the portal's last owner.
    retain();
    if (animations.front().times == 0) {
        // The playing request is in its last run and the new one waits behind it: it ends now.
        std::vector<Animation::Callback> callbacks;
        callbacks.swap(animations.front().callbacks);
        for (const Animation::Callback& callback : callbacks) callback(Animation::State::active, 0);
        if (spine) spine->setTimeScale(1.0f);
    }
    playAnimation();
    release();
    return true;
}
