/*
 * Keeps the state both kinds of player share: the file, the identity of the current animation and
 * the listeners. The setters write the identity first and then call the subclass's restart, which
 * reads it back.
 */
#include "zubCore/component/animation/BaseAniPlayer.h"

namespace qz {

bool BaseAniPlayer::initPlayer(const std::string& file, const AnimationID& id) {
    if (!eng::Node::init()) return false;
    _file = file;
    _id = id;
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    scheduleUpdate();
    return true;
}

void BaseAniPlayer::setActionID(int actionId, bool restartPlay, int sequence) {
    if (!restartPlay && actionId == _id.actionId && sequence == _id.sequenceId) return;
    _id.actionId = actionId;
    _id.sequenceId = sequence;
    restart();
}

void BaseAniPlayer::setPlayState(AniPlayState state, bool reset) {
    // Compared before the state is overwritten; setting the same state again without reset leaves
    // the running play alone.
    const bool changed = state != _id.playState;
    _id.playState = state;
    if (changed || reset) restart();
}

void BaseAniPlayer::setCheckI18nFunc(I18nFunc f, const std::string& language) {
    _i18n = std::move(f);
    _language = language;
}

void BaseAniPlayer::playOver() {
    if (!_playOver) return;
    const PlayOverFunc f = _playOver;  // it may replace itself
    f(this);
}

void BaseAniPlayer::eventNamed(const std::string& name) {
    if (!_eventName) return;
    // Called through a copy, as the listener may set another one while it runs.
    const EventNameFunc f = _eventName;
    f(name);
}

}  // namespace qz
