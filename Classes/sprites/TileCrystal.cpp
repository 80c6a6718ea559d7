#include "sprites/TileCrystal.h"

#include "zubCore/component/animation/Spine.h"

void TileCrystal::updateSkin() {
    skinName = numberedName("item%d", property.color);
    // A skeleton that refuses the skin draws each colour with animations of its own.
    if (spine && !spine->setSkin(skinName)) skinName.clear();
}

void TileCrystal::standAnimation() {
    if (!spine) return;
    if (!skinName.empty())
        spine->setAnimation(0, "stand", true);
    else
        spine->setAnimation(0, numberedName("item0%d_stand", property.color), true);
}

void TileCrystal::shineAnimation(int) {
    if (!spine) return;
    if (!skinName.empty()) {
        spine->setAnimation(0, "special", false);
        spine->addAnimation(0, "stand", true, 0.0f);
    } else {
        spine->setAnimation(1, numberedName("item0%d_special", property.color), false);
    }
}

void TileCrystal::playAnimation() {
    Animation* front = playFront();
    if (!front) return;
    if (front->state == Animation::State::destroy) {
        playDestroyAnimation();
        return;
    }
    // Without its look a request still ends, so that the queue and its caller go on.
    if (front->state != Animation::State::color || !playColor(*front)) completeUnplayed(*front);
}

bool TileCrystal::playColor(const Animation& request) {
    if (!spine) return false;
    auto next = [this] { playAnimation(); };
    if (!skinName.empty()) {
        const std::string oldSkin = skinName;
        spine->setVisible(false);
        // The own skeleton shows again at the effect's "yuansu", or at its end at the latest.
        qz::Spine* effect = addSpineEffect("discolor", "show", this, 1,
                                           [this] {
                                               spine->setVisible(true);
                                               playAnimation();
                                           },
                                           0.0f);
        if (effect) {
            effect->setSkin(oldSkin);
            effect->setEventNameListener([this](skel::TrackEntry*, const std::string& name) {
                if (name == "yuansu") spine->setVisible(true);
            });
        }
        property.color = request.color;
        updateSkin();
        return true;
    }
    if (request.color == property.color) {
        addSpineEffect("discolor", "changecolor", this, 1, next, 0.0f);
        return true;
    }
    if (!playOnce(1, "changecolor", next)) return false;
    property.color = request.color;
    standAnimation();
    return true;
}
