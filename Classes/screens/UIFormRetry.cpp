/*
 * Reports a lost level and offers to replay it or go back to the map. initWith stops the music,
 * uploads the result and settles _pastTeaching; initUI, which popUp calls afterwards, relies on
 * that flag to choose between two sets of buttons. Replay is passed on through a refresh event, so
 * this form doesn't restart the level itself, while going back changes the scene.
 */
#include "screens/UIFormRetry.h"

#include "app/RuntimeConfigManager.h"
#include "engine/actions/Actions.h"
#include "online/LevelInfo.h"
#include "player/ChangeSkinManager.h"
#include "player/GameData.h"
#include "screens/LevelFormSteps.h"
#include "screens/PrePropNode.h"
#include "worldmap/ScrollMap.h"
#include "zubCore/UIManager.h"
#include "zubCore/component/animation/Spine.h"
#include "zubCore/component/particle/ExtendParticleDataManager.h"
#include "zubCore/component/particle/ParticleGroup.h"
#include "zubCore/component/sound/SoundManager.h"
#include "zubCore/ui/controls/UIButton.h"
#include "zubCore/ui/controls/UILabelBase.h"

namespace zub {

namespace {
constexpr const char* REPLAY_SOUND = "sounds/replay.mp3";
}

UIFormRetry* UIFormRetry::popUp(int level) {
    UIFormRetry* form = levelforms::popUpAs<UIFormRetry>(FORM_NAME);
    if (form) form->initUI(level);
    return form;
}

bool UIFormRetry::initWith(const qz::CustomControlCreateFuncParameters& parameters) {
    if (!qz::UICustomBase::initWith(parameters)) return false;
    qz::SoundManager::getInstance()->setMusicStop();
    // The loss is uploaded only while a level screen is open, so opening this form elsewhere
    // records nothing.
    if (levelforms::levelScreenOpen()) levelforms::uploadLevelResult(LevelInfo::LOST);
    // Fixed once here, so the visible part, the gift node and the wired buttons all follow the
    // same answer.
    _pastTeaching = !ScrollMap::withinTeachingLevels(levelforms::topLevel());
    if (qz::UIBase* past = findChildByName(FORM_NAME, "or3")) past->setVisible(_pastTeaching);
    if (qz::UIBase* teaching = findChildByName(FORM_NAME, "or8")) teaching->setVisible(!_pastTeaching);
    return true;
}

void UIFormRetry::initUI(int level) {
    if (qz::ParticleGroup* effect = qz::ExtendParticleDataManager::getInstance()->createParticleGroupByName("holm_fail")) {
        effect->setPosition(eng::Vec2(0, 0));
        addChild(effect);
    }
    // A separate check from _pastTeaching, with an extra argument, so the two can differ. The bark
    // is an action on this form, half a second after it is set up.
    if (!ScrollMap::withinTeachingLevels(levelforms::topLevel(), 1))
        runAction(eng::Sequence::create({eng::DelayTime::create(0.5f), eng::CallFunc::create([] {
                                             qz::SoundManager::getInstance()->playSound("sounds/ui_dog1.mp3");
                                         })}));
    // The gift node exists only past the teaching levels; otherwise the pointer is left alone and
    // replay is called without a gift.
    if (qz::UIBase* holder = findChildByName(FORM_NAME, "or7"); holder && _pastTeaching) {
        _prePropNode = PrePropNode::create();
        if (_prePropNode) holder->addChild(_prePropNode);
    }
    // Before the skin system is unlocked the title uses the fixed "skins_01" instead of the
    // current skin.
    if (qz::Spine* title = levelforms::addTitle(findChildByName(FORM_NAME, "or6"), "fail_show", "fail_stand"))
        title->setSkin(ChangeSkinManager::getInstance()->skinSystemUnlocked ? levelforms::currentSkinName() : "skins_01");
    const std::string text = "Level " + std::to_string(level);
    for (const char* name : {"tb1", "tb2"})
        if (auto* label = findChildByName<qz::UILabelBase>(FORM_NAME, name)) label->setString(text);
    if (_pastTeaching)
        wirePastTeaching();
    else
        wireTeaching();
}

void UIFormRetry::wirePastTeaching() {
    // "bt4" belongs to the teaching set, which is hidden here, so its touch is switched off too;
    // wireTeaching does the reverse with "bt3".
    levelforms::setUserTouch(this, "bt4", false);
    if (auto* again = findChildByName<qz::UIButton>(FORM_NAME, "bt3"))
        again->setTouchEndCallback([this](qz::UIBase* button) { replay(button, true); });
    wireBack("bt2");
}

void UIFormRetry::wireTeaching() {
    levelforms::setUserTouch(this, "bt3", false);
    if (qz::UIBase* hint = findChildByName(FORM_NAME, "or15")) GameData::getInstance()->addClickSpine(hint, 1.0f, true);
    if (auto* again = findChildByName<qz::UIButton>(FORM_NAME, "bt4"))
        again->setTouchEndCallback([this](qz::UIBase* button) { replay(button, false); });
    wireBack("bt5");
}

void UIFormRetry::wireBack(const char* element) {
    auto* back = findChildByName<qz::UIButton>(FORM_NAME, element);
    if (!back) return;
    // On level 1 there is no way back to the map, so replay is the one choice wired here. The
    // check reads GameData's level, not the number given to initUI.
    if (GameData::getInstance()->levelId == 1) {
        back->setVisible(false);
        back->setEnableUserTouch(false);
        return;
    }
    back->setTouchEndCallback([this](qz::UIBase* button) { backToMap(button); });
}

void UIFormRetry::replay(qz::UIBase* button, bool withGift) {
    // Switched off first so a second tap during the exit cannot add the gift or send the replay
    // event again.
    button->setEnableUserTouch(false);
    qz::SoundManager::getInstance()->playSound(REPLAY_SOUND);
    // A gift of 0 means none. Otherwise its count goes up before the replay event is sent, so
    // listeners already find it in prevProps: a type at 0 becomes 1.
    if (withGift && _prePropNode && _prePropNode->getGift() != 0)
        GameData::getInstance()->prevProps[_prePropNode->getGift()] += 1;
    qz::UIManager::getInstance()->callUIRefreshFunctionsWithName("Refresh_replayGame", true);
    runOutAction();
}

void UIFormRetry::backToMap(qz::UIBase* button) {
    button->setEnableUserTouch(false);
    // Single gifts are dropped at once, ahead of the scene change, which waits for the next frame
    // and captures nothing from this form.
    levelforms::dropSingleGifts();
    levelforms::nextFrame([] { RuntimeConfigManager::enterToNextScene(3, true); });
}

}  // namespace zub
