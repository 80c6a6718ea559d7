#include "zubCore/ui/controls/UIAniBox.h"

#include "engine/base/FinishCreate.h"
#include "zubCore/UIManager.h"
#include "zubCore/component/animation/AniPlayer.h"
#include "zubCore/component/cache/SkeletonAnimation.h"
#include "zubCore/component/animation/SpineAniPlayer.h"

namespace qz {

namespace {

// The player and the nodes under it each step on their own schedule.
void pauseTree(eng::Node* node, bool paused) {
    if (paused)
        node->pause();
    else
        node->resume();
    for (eng::Node* child : node->getChildren()) pauseTree(child, paused);
}

}  // namespace

UIAniBox* UIAniBox::create(const std::string& formName, const std::string& elementName,
                           const UISourceControlData& data) {
    auto* control = new UIAniBox(formName, elementName, data);
    return eng::finishCreate(control, control->init());
}

bool UIAniBox::init() {
    if (!UIBase::init()) return false;
    setPicture(fieldText(FIELD_PICTURE));
    const int animation = fieldInt(FIELD_ANIMATION, -1);
    if (animation >= 0) _animationFile = UIManager::getInstance()->getAniFileNameByUIAniID(animation);
    _actionNumber = fieldInt(FIELD_ACTION, 0);
    _loop = fieldInt(FIELD_LOOP, 1) == 1;
    if (_animationFile.empty()) return true;
    _player = AniPlayer::create(_animationFile, _actionNumber, 0, _loop, _loop ? ANI_PLAY : ANI_PLAY_ONCE, ANI_FORWARD);
    if (_player == nullptr) return true;  // a missing animation shows nothing
    addChild(_player);
    setContentSize(getContentSize());
    return true;
}

void UIAniBox::setContentSize(const eng::Size& size) {
    UIBase::setContentSize(size);
    if (_player) _player->setPosition(eng::Vec2(size.width / 2, size.height / 2));
}

void UIAniBox::setVisible(bool visible) {
    UIBase::setVisible(visible);
    if (_player) pauseTree(_player, !visible);
}

void UIAniBox::reset() {
    if (_player && _player->getPlayer()) _player->getPlayer()->setActionID(_actionNumber, true, 0);
}

eng::GLProgramState* UIAniBox::getBaseGLProgramState() {
    if (_player == nullptr || _player->getPlayer() == nullptr) return nullptr;
    auto* skeleton = dynamic_cast<SpineAniPlayer*>(_player->getPlayer());
    if (skeleton == nullptr || skeleton->getSkeletonAnimation() == nullptr) return nullptr;
    return skeleton->getSkeletonAnimation()->getGLProgramState();
}

}  // namespace qz
