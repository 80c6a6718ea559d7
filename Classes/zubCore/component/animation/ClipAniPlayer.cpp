/*
 * Turns elapsed time into the steps of a clip action and shows each step's frame on one child
 * sprite. The update adds time to a clock counted in frames, each whole frame uses up one unit of
 * the current step's hold, and entering a step shows its frame and then reports its event. A
 * restart goes back to the first step and raises a counter, by which the end of a play notices
 * that its listener began another.
 */
#include "zubCore/component/animation/ClipAniPlayer.h"

#include "engine/base/FinishCreate.h"
#include "engine/files/FileUtils.h"
#include "engine/images/TextureCache.h"
#include "engine/nodes/Director.h"
#include "engine/sprites/Sprite.h"
#include "zubCore/GlobleConfig.h"

namespace qz {

namespace {
constexpr float kFramesPerSecond = 60.0f;
// Steps of 1/60 s in float fall a hair short of a whole frame.
constexpr float kFrameSlack = 1e-3f;
}  // namespace

ClipAniPlayer* ClipAniPlayer::create(const std::string& file, const AnimationID& id) {
    std::string path;
    if (!GlobleConfig::formatPath(GlobleConfig::getInstance()->clipPathPattern, file, path)) return nullptr;
    std::shared_ptr<ActorData> data = ActorData::createWithFile(path);
    return data ? createWithData(data, file, id) : nullptr;
}

ClipAniPlayer* ClipAniPlayer::createWithData(const std::shared_ptr<ActorData>& data, const std::string& file,
                                             const AnimationID& id) {
    auto* player = new ClipAniPlayer();
    return eng::finishCreate(player, player->initWithData(data, file, id));
}

bool ClipAniPlayer::initWithData(const std::shared_ptr<ActorData>& data, const std::string& file,
                                 const AnimationID& id) {
    if (!data || !initPlayer(file, id)) return false;
    _data = data;
    _sprite = eng::Sprite::create();
    _sprite->setVisible(false);
    addChild(_sprite);
    restart();
    return true;
}

bool ClipAniPlayer::resetAnimation(const std::string& file, const AnimationID& id) {
    if (file != _file) {
        std::string path;
        // The new clip is loaded before any member changes, so a failed load returns false with
        // the old animation still playing.
        if (!GlobleConfig::formatPath(GlobleConfig::getInstance()->clipPathPattern, file, path)) return false;
        std::shared_ptr<ActorData> data = ActorData::createWithFile(path);
        if (!data) return false;
        _data = data;
        _file = file;
    }
    _id = id;
    restart();
    return true;
}

BaseAniPlayer* ClipAniPlayer::clone() const {
    return createWithData(_data, _file, _id);
}

eng::Rect ClipAniPlayer::getCollisionBox() const {
    const ActorData::Action* action = _data->getAction(_id.actionId);
    return action ? action->collisionBox : eng::Rect();
}

eng::Rect ClipAniPlayer::getAttackBox() const {
    const ActorData::Action* action = _data->getAction(_id.actionId);
    return action ? action->attackBox : eng::Rect();
}

bool ClipAniPlayer::hasAction(int actionId) const {
    // Looks in the sequence now set, so the answer for one action can differ from sequence to
    // sequence.
    const auto* found = _data->getSequence(actionId, _id.sequenceId);
    return found && !found->empty();
}

const std::vector<ActorData::Step>* ClipAniPlayer::steps() const {
    const auto* found = _data->getSequence(_id.actionId, _id.sequenceId);
    return found && !found->empty() ? found : nullptr;
}

const ActorData::Step& ClipAniPlayer::stepAt(int index) const {
    const auto& all = *steps();
    // Needs a non-empty sequence and an index inside it. Indexes count in play order: with 5 steps
    // played backward, index 0 reads step 4 and index 4 reads step 0.
    return all[_id.playType == ANI_BACKWARD ? all.size() - 1 - index : index];
}

void ClipAniPlayer::restart() {
    ++_restarts;
    _clock = 0;
    _step = -1;
    // A held first frame is still entered below, but with playing off the update never moves past
    // it.
    _playing = steps() != nullptr && _id.playState != ANI_FIRST_FRAME;
    if (steps()) {
        enterStep(0);
    } else {
        _sprite->setVisible(false);
    }
}

void ClipAniPlayer::enterStep(int index) {
    _step = index;
    _held = 0;
    const ActorData::Step& step = stepAt(index);
    show(_data->frames[step.frame]);
    // Comes last because the listener may restart the player, and nothing here may then overwrite
    // the new play's step or hold.
    if (!step.event.empty()) eventNamed(step.event);
}

void ClipAniPlayer::show(const ActorData::Frame& frame) {
    eng::Texture2D* texture = nullptr;
    if (frame.image >= 0) {
        const std::string& image = _data->images[frame.image];
        if (eng::FileUtils::getInstance()->isFileExist(image))
            texture = eng::Director::getInstance()->getTextureCache()->addImage(image);
    }
    _sprite->setVisible(texture != nullptr);
    if (!texture) return;
    _sprite->setTexture(texture);
    _sprite->setTextureRect(frame.rect);
    _sprite->setPosition(frame.offset);
}

void ClipAniPlayer::update(float dt) {
    if (!_playing) return;
    _clock += dt * kFramesPerSecond;
    // One long update can play several frames: 0.05 s adds 3. A clock of 0.9995 counts as a whole
    // frame and drops to -0.0005, so the shortfall is carried over and not lost. Playing is tested
    // each round since a frame can end the play.
    while (_playing && _clock >= 1.0f - kFrameSlack) {
        _clock -= 1.0f;
        advanceFrame();
    }
}

// One frame on: the step's hold runs out, the next step shows; past the last one the play is over.
void ClipAniPlayer::advanceFrame() {
    // A hold of 3 returns at counts 1 and 2 and moves on at 3; a hold of 0 or 1 lasts one frame.
    if (++_held < stepAt(_step).hold) return;
    const int count = static_cast<int>(steps()->size());
    if (_step + 1 < count) {
        enterStep(_step + 1);
        return;
    }
    const bool again = _id.playState == ANI_PLAY && _id.loop;
    // Set before the listener is called, so that a play it starts is not switched off afterwards.
    _playing = again;
    const unsigned restarts = _restarts;
    playOver();
    if (again && restarts == _restarts) enterStep(0);  // unless the listener started a new play
}

}  // namespace qz
