/*
 * Plays actions through a skeleton child, whose record turns an action number into an animation
 * name. Loading a file swaps the child and ties its completion and event callbacks to the base
 * class's listeners; a restart then applies the current identity to track 0. A skeleton must
 * therefore be in place before the first restart.
 */
#include "zubCore/component/animation/SpineAniPlayer.h"

#include "engine/base/FinishCreate.h"
#include "zubCore/component/cache/SkeletonAnimation.h"
#include "zubCore/component/cache/SpineAnimationData.h"

namespace qz {

SpineAniPlayer* SpineAniPlayer::create(const std::string& file, const AnimationID& id) {
    auto* player = new SpineAniPlayer();
    return eng::finishCreate(player, player->initWithFile(file, id));
}

bool SpineAniPlayer::initWithFile(const std::string& file, const AnimationID& id) {
    if (!initPlayer(file, id) || !useSkeleton(file)) return false;
    restart();
    return true;
}

bool SpineAniPlayer::useSkeleton(const std::string& file) {
    SkeletonAnimation* skeleton = SkeletonAnimation::createWithFile(file);
    if (!skeleton) return false;
    // The old skeleton goes only after the new one has loaded, so a failure leaves the player as
    // it was.
    if (_skeleton) _skeleton->removeFromParent();
    _skeleton = skeleton;
    _file = file;
    addChild(skeleton);
    // Set on each new skeleton, since the callbacks belong to the skeleton and not to the player.
    skeleton->setCompleteListener([this](skel::TrackEntry*) { playOver(); });
    skeleton->setEventListener([this](skel::TrackEntry*, const skel::Event* event) {
        if (event && event->data) eventNamed(event->data->name);
    });
    return true;
}

bool SpineAniPlayer::resetAnimation(const std::string& file, const AnimationID& id) {
    if (file != _file && !useSkeleton(file)) return false;
    // Stored only once the file is in place, so a failed switch keeps the old identity too.
    _id = id;
    restart();
    return true;
}

BaseAniPlayer* SpineAniPlayer::clone() const {
    return create(_file, _id);
}

eng::Rect SpineAniPlayer::getCollisionBox() const {
    const SpineAnimationData::Action* action = _skeleton->getRecord()->getAction(_id.actionId);
    return action ? action->collisionBox : eng::Rect();
}

eng::Rect SpineAniPlayer::getAttackBox() const {
    const SpineAnimationData::Action* action = _skeleton->getRecord()->getAction(_id.actionId);
    return action ? action->attackBox : eng::Rect();
}

bool SpineAniPlayer::hasAction(int actionId) const {
    const std::string& name = _skeleton->getRecord()->getActionNameByIndex(actionId);
    return !name.empty() && _skeleton->getSkeletonData()->findAnimation(name) != nullptr;
}

void SpineAniPlayer::restart() {
    const std::string& name = _skeleton->getRecord()->getActionNameByIndex(_id.actionId);
    skel::TrackEntry* entry = _skeleton->setAnimation(0, name, _id.playState == ANI_PLAY && _id.loop);
    // Without an animation for the action, the track is cleared; otherwise the previous action
    // would go on playing under the new identity.
    if (!entry) {
        _skeleton->clearTrack(0);
        return;
    }
    if (_id.playType == ANI_BACKWARD) _skeleton->reverseAnimation(0);
    // Freezes the entry's time, which holds the frame while the animation stays set on the track.
    if (_id.playState == ANI_FIRST_FRAME) entry->timeScale = 0;
    _skeleton->update(0);
}

}  // namespace qz
