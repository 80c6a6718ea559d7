/*
 * Wraps a UIButton made from the same control data and puts a mask, a count label and an effect on
 * it. Each frame, update passes _state by reference to the owner's function and then applies its
 * effect, readiness and count, each only when it differs from the last one seen. _state lives on
 * between frames, so a field the function leaves alone keeps its value. Size, visibility and touch
 * calls are passed on to the button once it exists.
 */
#include "zubCore/ui/controls/UISkillButton.h"

#include <string>

#include "engine/base/FinishCreate.h"
#include "engine/labels/Label.h"
#include "engine/nodes/Director.h"
#include "engine/nodes/Scheduler.h"
#include "zubCore/UIManager.h"
#include "zubCore/component/animation/AniPlayer.h"
#include "zubCore/ui/controls/UIButton.h"

namespace qz {

namespace {

bool sameAnimation(const AnimationID& a, const AnimationID& b) {
    return a.animationId == b.animationId && a.actionId == b.actionId && a.sequenceId == b.sequenceId &&
           a.loop == b.loop && a.playState == b.playState && a.playType == b.playType;
}

}  // namespace

UISkillButton* UISkillButton::create(const std::string& formName, const std::string& elementName,
                                     const UISourceControlData& data) {
    auto* control = new UISkillButton(formName, elementName, data);
    return eng::finishCreate(control, control->init());
}

bool UISkillButton::init() {
    if (!UIBase::init()) return false;
    setAnchorType(fieldInt(FIELD_ANCHOR, 0));
    setEnterActionId(fieldInt(FIELD_SKILL_ENTER, -1));
    setOutActionId(fieldInt(FIELD_SKILL_OUT, -1));
    _skillId = fieldInt(FIELD_SKILL_ID, 0);
    _button = UIButton::create(getUIFormName(), getUIElementName(), getControlData());
    // buildMask and buildCountLabel use the button without a check, so a failure here has to fail
    // the whole control.
    if (_button == nullptr) return false;
    addChild(_button);
    _button->setPosition(eng::Vec2(0, 0));
    buildMask();
    buildCountLabel();
    scheduleUpdate();
    return true;
}

void UISkillButton::buildMask() {
    const int file = getBlockValue(19);
    const int sequence = getBlockValue(21);
    const std::string name = UIManager::getInstance()->getAniFileNameByUIAniID(file);
    if (name.empty()) return;
    // A sequence of -1 gives a still mask, sequence 0 on its first frame; a 2 there plays sequence
    // 2 forward.
    _mask = AniPlayer::create(name, getBlockValue(20), sequence == -1 ? 0 : sequence, true,
                              sequence == -1 ? ANI_FIRST_FRAME : ANI_PLAY, ANI_FORWARD);
    if (_mask == nullptr) return;
    _button->addChild(_mask, 1);
    // Has to match the initial _lastReady of true, because applyReady acts only on a change.
    _mask->setVisible(false);
}

void UISkillButton::buildCountLabel() {
    _countLabel = eng::Label::createWithBMFont(fieldText(FIELD_FONT), "");
    if (_countLabel == nullptr) return;  // no font, no count; the button works without it
    // The default of -1 becomes 0xFFFFFFFF, opaque white. 0x80FF4000 gives opacity 128 and the
    // colour (255, 64, 0).
    const auto color = static_cast<uint32_t>(fieldInt(FIELD_COLOR, -1));
    _countLabel->setColor(eng::Color3B((color >> 16) & 0xff, (color >> 8) & 0xff, color & 0xff));
    _countLabel->setOpacity(static_cast<uint8_t>(color >> 24));
    _button->addChild(_countLabel, 1);
    _countLabel->setVisible(false);
}

void UISkillButton::update(float dt) {
    UIBase::update(dt);
    if (_stateFunc) _stateFunc(this, _state, _skillId);
    applyEffect(_state.effect);
    applyReady(_state.ready);
    applyCount(_state.count);
}

void UISkillButton::applyEffect(const AnimationID& effect) {
    // A negative animation or action id means no effect is asked for.
    if (effect.animationId < 0 || effect.actionId < 0 || sameAnimation(effect, _lastEffect)) return;
    _lastEffect = effect;
    if (_effect != nullptr) return;  // the first effect keeps playing
    _effect = AniPlayer::create(effect);
    if (_effect == nullptr) return;
    // The player has no parent until the task below runs, so this retain keeps it alive. The
    // button is retained as well, and the task captures the two pointers instead of this, so it
    // can still run after the control has gone. It releases both once the player is a child.
    _effect->retain();
    UIButton* button = _button;
    AniPlayer* player = _effect;
    button->retain();
    eng::Director::getInstance()->getScheduler()->performFunctionInGameThread([button, player] {
        button->addChild(player);
        player->release();
        button->release();
    });
}

void UISkillButton::applyReady(bool ready) {
    if (ready == _lastReady) return;
    _lastReady = ready;
    if (_mask) _mask->setVisible(!ready);
}

void UISkillButton::applyCount(int count) {
    if (count == _lastCount) return;
    _lastCount = count;
    if (_countLabel == nullptr) return;
    _countLabel->setString(std::to_string(count));
    // A count of 3 shows "3"; zero or less hides the label.
    _countLabel->setVisible(count > 0);
}

void UISkillButton::setContentSize(const eng::Size& size) {
    UIBase::setContentSize(size);
    if (_button) _button->setContentSize(size);
}

void UISkillButton::setVisible(bool visible) {
    UIBase::setVisible(visible);
    if (_button) _button->setVisible(visible);
}

// The callback is kept by the button alone, so one set before init has made the button is dropped.
// The four setters below work the same way.
void UISkillButton::setTouchEnterCallback(TouchCallback callback) {
    if (_button) _button->setTouchEnterCallback(std::move(callback));
}
void UISkillButton::setTouchingCallback(TouchCallback callback) {
    if (_button) _button->setTouchingCallback(std::move(callback));
}
void UISkillButton::setTouchEndCallback(TouchCallback callback) {
    if (_button) _button->setTouchEndCallback(std::move(callback));
}
void UISkillButton::setTouchDoubleCallback(TouchCallback callback) {
    if (_button) _button->setTouchDoubleCallback(std::move(callback));
}
void UISkillButton::setTouchCancelCallback(TouchCallback callback) {
    if (_button) _button->setTouchCancelCallback(std::move(callback));
}
// Unlike setVisible, this and setEnableUserTouch do not call the base, so only the button's touch
// state changes.
void UISkillButton::setTouchEnable(bool enable) {
    if (_button) _button->setTouchEnable(enable);
}
void UISkillButton::setEnableUserTouch(bool enable) {
    if (_button) _button->setEnableUserTouch(enable);
}

}  // namespace qz
