/*
 * Connects the form with its booster panel and draws the dark mask shown while a booster or skin
 * skill is being aimed. drawBlackBottom and clearBlackBottom are a pair: the first changes the
 * board's z order, adds the mask and disables pause, and the second undoes all three. The panel is
 * optional, so the calls that hint at or suggest a prop do nothing without it.
 */
#include "screens/UIFormGame.h"

#include "engine/actions/Actions.h"
#include "engine/nodes/Director.h"
#include "engine/render/ClippingNode.h"
#include "engine/render/LayerColor.h"
#include "engine/sprites/Sprite.h"
#include "player/UserManager.h"
#include "screens/InteractionFlags.h"
#include "screens/PropItemPanel.h"
#include "view/GameBoardView.h"
#include "zubCore/UIManager.h"
#include "zubCore/Tools.h"
#include "zubCore/component/action/QuarvActionDataManager.h"

namespace zub {

namespace {
constexpr GamePropsType RETREAT = 10010;
constexpr int RETREAT_HINT_ACTION = 620;
constexpr const char* MASK_NAME = "BlackBottom";
}  // namespace

void UIFormGame::drawBlackBottom(int /*unused*/) {
    // The board keeps this order until clearBlackBottom puts BOARD_Z back.
    if (_boardView) _boardView->setLocalZOrder(BOARD_MASKED_Z);
    eng::Node* stencil = eng::Node::create();
    // The hole is laid over the skill button so that it stays bright. Without the picture the
    // stencil is empty and the dim layer has no hole.
    if (eng::Sprite* hole = eng::Sprite::createWithSpriteFrameName("img/item_mask.png")) {
        if (qz::UIBase* skill = element("bt5")) hole->setPosition(convertToNodeSpace(skill->getWorldPosition()));
        stencil->addChild(hole);
    }
    eng::ClippingNode* mask = eng::ClippingNode::create(stencil);
    // Inverted, the clipping draws the dim layer outside the stencil instead of inside it.
    mask->setInverted(true);
    mask->setAlphaThreshold(0.8f);
    eng::LayerColor* dim = eng::LayerColor::create(eng::Color4B(0, 0, 0, 150));
    dim->setContentSize(eng::Director::getInstance()->getVisibleSize());
    mask->addChild(dim);
    // clearBlackBottom finds the mask by this name; no pointer to it is kept.
    mask->setName(MASK_NAME);
    addChild(mask, MASK_Z);
    setPauseBtnEnable(false);
}

void UIFormGame::clearBlackBottom() {
    qz::UIManager::getInstance()->removePopUpFormByName("item_use");
    if (_boardView) _boardView->setLocalZOrder(BOARD_Z);
    // The loop removes all children of each name, since drawing the mask twice adds two of them.
    for (const char* name : {MASK_NAME, "partical"})
        while (getChildByName(name)) removeChildByName(name, true);
    // The pause button comes back the frame after, so the tap that closed the mask cannot open it.
    std::weak_ptr<qz::SelfWatcher> alive = getSelfWatcher();
    qz::Tools::pushFunctionToQuarvThread([this, alive] {
        if (!alive.expired()) setPauseBtnEnable(true);
    });
}

void UIFormGame::registerInteraction() {
    // Needs both the panel and the board view; if called before both are set, it registers
    // nothing.
    if (!_propPanel || !_boardView) return;
    for (GamePropsType prop : _propPanel->getPropIds())
        InteractionFlags::forBoosterBar(_boardView->getInteractionController(), prop);
}

void UIFormGame::setPropPanel(PropItemPanel* panel) {
    // Setting the same panel again must stop here, or it would be taken off the form and possibly
    // freed before being added back.
    if (_propPanel == panel) return;
    // The old panel leaves before the new one is added; null just removes it.
    if (_propPanel) _propPanel->removeFromParent();
    _propPanel = panel;
    if (_propPanel) addChild(_propPanel);
}

eng::Node* UIFormGame::getPropItemPanelNode() const {
    return _propPanel;
}

void UIFormGame::showPropTip(int prop) {
    if (_propPanel) _propPanel->showFinger(prop);
}

void UIFormGame::stopPropTip(int prop) {
    if (_propPanel) _propPanel->hideFinger(prop);
}

void UIFormGame::onShowSuggest(int prop) {
    if (_propPanel) _propPanel->playIconSuggestEffect(prop, -1);
}

void UIFormGame::onHideSuggest() {
    if (!_propPanel) return;
    _propPanel->stopIconSuggestEffects();
    _propPanel->hideFinger(0);
}

void UIFormGame::onShowSuggestTip(GamePropsType prop) {
    // Other props have no such hint.
    if (prop != RETREAT) return;
    qz::UIBase* hint = element("or58");
    if (!hint) return;
    hint->setVisible(true);
    // The action is optional: without it the hint is still shown, just not animated.
    if (eng::FiniteTimeAction* action = qz::QuarvActionDataManager::getInstance()->getGameActionBy(RETREAT_HINT_ACTION))
        hint->runAction(action);
}

bool UIFormGame::checkPropEnough(int kind, int prop) const {
    // Kind 1 needs no stock, kind 2 looks at the counted props and kind 3 at the timed ones; an
    // unknown kind is refused.
    switch (kind) {
        case 1: return true;
        case 2: return UserManager::getInstance()->getUserPropNumber(prop) > 0;
        case 3: return UserManager::getInstance()->getUserTimePropNumber(prop) > 0;
        default: return false;
    }
}

}  // namespace zub
