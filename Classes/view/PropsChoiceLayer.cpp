/*
 * Lays a dark layer with holes over the board, hints at a swap and offers a prop on a bar, then
 * reports one choice through a callback. The choice comes from the bar, from a touch elsewhere or
 * from a timer, and 0 stands for no prop. All three end in answer, whose flag lets just the first
 * one through. The callback may remove the layer, so the code around it keeps alive what it still
 * needs.
 */
#include "view/PropsChoiceLayer.h"

#include "board/GameBoardLogic.h"
#include "board/GameMode.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/nodes/Director.h"
#include "player/Prop.h"
#include "screens/PropItemPanel.h"
#include "screens/UIFormGame.h"
#include "view/GameBoardView.h"
#include "zubCore/component/cache/ClippingNode.h"
#include "zubCore/component/sound/SoundManager.h"

namespace {

constexpr GamePropsType RETREAT = 10010;
const char* const OFFER_SOUND = "sounds/back_hint.mp3";

}  // namespace

PropsChoiceLayer* PropsChoiceLayer::create(GameBoardView* view, GamePropsType prop, const Callback& callback,
                                           const std::vector<IntCoord>& cells) {
    return eng::createWithInit<PropsChoiceLayer>(view, prop, callback, cells);
}

bool PropsChoiceLayer::init(GameBoardView* view, GamePropsType prop, const Callback& callback,
                            const std::vector<IntCoord>& cells) {
    // Without a view creation fails; later methods such as showDark use the view unchecked.
    if (!eng::Layer::init() || !view) return false;
    _view = view;
    _prop = prop;
    _callback = callback;
    _cells = cells;
    showDark();
    // The hint and the timeout are one sequence on this layer, so stopAllActions in answer cancels
    // whatever part hasn't run.
    runAction(eng::Sequence::create({eng::CallFunc::create([this]() { hintSwap(); }),
                                     eng::DelayTime::create(ANSWER_DELAY),
                                     eng::CallFunc::create([this]() { answerByTimer(); })}));
    listenToTouch();
    showBar();
    qz::SoundManager::getInstance()->playSound(OFFER_SOUND, false, 1.0f, nullptr);
    return true;
}

// The dark lies over the board's content, scrolled and zoomed as it is, so that the holes copied
// from the content's floors fall on their cells; they shrink onto them.
void PropsChoiceLayer::showDark() {
    _dark = GameBoardView::createClippingLayer();
    addChild(_dark);
    eng::Node* content = _view->getContainer();
    eng::Node* parent = _view->getParent();
    const eng::Vec2 origin = content->convertToWorldSpace(eng::Vec2());
    _dark->setPosition(parent ? parent->convertToNodeSpace(origin) : _view->getPosition());
    // The dark isn't a child of the content, so both scales are multiplied: a view at 0.5 with
    // content at 1.5 gives 0.75.
    _dark->setScaleX(_view->getScaleX() * content->getScaleX());
    _dark->setScaleY(_view->getScaleY() * content->getScaleY());
    // The holes are added here, so the stencil's children can be animated only after this call.
    _view->addHighlight(_dark, _cells);
    eng::Node* stencil = _dark->getStencil();
    if (!stencil) return;
    for (eng::Node* hole : stencil->getChildren()) {
        hole->setScale(HOLE_START_SCALE);
        hole->runAction(eng::ScaleTo::create(HOLE_SHRINK, 1.0f));
    }
}

void PropsChoiceLayer::hintSwap() {
    GameBoardLogic* logic = _view ? _view->getLogic() : nullptr;
    // An empty list has no front or back to subtract.
    if (!logic || _cells.empty()) return;
    logic->adviseCells = _cells;
    // The step from the last cell to the first: columns 4 and then 5 in one row give a column step
    // of -1. A single cell gives a zero step.
    logic->adviseDirection = _cells.front() - _cells.back();
    logic->showEliminateAdvise();
}

void PropsChoiceLayer::hideAdvice() {
    if (GameBoardLogic* logic = _view ? _view->getLogic() : nullptr) logic->hideEliminateAdvise();
}

void PropsChoiceLayer::answerByTimer() {
    if (_answered) return;
    hideAdvice();
    // The tip goes first, while this layer is certain to exist; the callback in answer may remove
    // it.
    if (zub::UIFormGame* form = _view ? _view->getForm() : nullptr) form->onShowSuggestTip(RETREAT);
    answer(0);
}

void PropsChoiceLayer::listenToTouch() {
    auto* listener = eng::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    // Returning true claims the touch, so its end is delivered here and, being swallowed, it
    // doesn't reach the board below.
    listener->onTouchBegan = [](eng::Touch*, eng::Event*) { return true; };
    listener->onTouchEnded = [this](eng::Touch*, eng::Event*) { answer(0); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}

void PropsChoiceLayer::showBar() {
    GameBoardLogic* logic = _view->getLogic();
    _bar = zub::PropItemPanel::create(logic && logic->mode ? logic->mode->name : std::string());
    // Without a bar the layer still works: a touch or the timer answers with 0.
    if (!_bar) return;
    addChild(_bar);
    // Hiding all items before showing one leaves the offered prop alone on the bar.
    _bar->hideAll();
    _bar->show(_prop);
    _bar->playIconSuggestEffect(_prop, -1);
    _bar->registerUsePropCallback([this](const zub::Prop* prop, zub::UsePropsType) {
        if (prop) onBarUse(prop->propId);
    });
}

void PropsChoiceLayer::onEnter() {
    eng::Layer::onEnter();
    // Placed on entering and not in init, because the conversion to this layer's space depends on
    // the parents it has by then.
    if (_bar && _view) placeBar();
}

// Over the form's own bar when it has one, else at a fixed spot low on the screen.
void PropsChoiceLayer::placeBar() {
    zub::UIFormGame* form = _view->getForm();
    eng::Node* formBar = form ? form->getPropItemPanelNode() : nullptr;
    if (formBar) {
        // A node's position counts in its parent's space, so the parent does the conversion to
        // world coordinates.
        eng::Node* holder = formBar->getParent() ? formBar->getParent() : formBar;
        _bar->setPosition(convertToNodeSpace(holder->convertToWorldSpace(formBar->getPosition())));
        return;
    }
    const eng::Size window = eng::Director::getInstance()->getWinSize();
    _bar->setPosition(convertToNodeSpace(eng::Vec2(window.width / 2, BAR_DEFAULT_Y)));
}

void PropsChoiceLayer::onBarUse(GamePropsType prop) {
    if (_answered) return;
    _bar->setAllTouchEnable(false);
    // The form's bookkeeping may outlive this layer, which the answer can remove.
    zub::UIFormGame* form = _view ? _view->getForm() : nullptr;
    // Held through a local pointer, so after answer neither the form nor a member of this layer is
    // needed to finish the bookkeeping.
    if (form) form->retain();
    answer(prop);
    if (form) {
        form->usePropCallBack(prop);
        form->release();
    }
}

void PropsChoiceLayer::answer(GamePropsType chosen) {
    if (_answered) return;
    // Set before the callback runs, so a further answer triggered from inside it returns at once.
    _answered = true;
    stopAllActions();
    hideAdvice();
    // The callback may remove this layer; it must not go before the call returns.
    retain();
    // A local copy keeps the function alive during the call, whatever happens to the member.
    Callback callback = _callback;
    if (callback) callback(chosen);
    // This may destroy the layer, so no member may be touched after it.
    release();
}
