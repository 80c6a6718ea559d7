/*
 * Shows the skins as a carousel moved by two arrows, with the texts, unlock progress and booster
 * icon of the skin in the middle. Owned skins come first and locked ones after them, and _current
 * is a position in that joined order. The skeleton and list item maps are keyed by the same
 * position. initUI must follow initWith, since it builds the order, finds the controls, fills the
 * list and picks the starting skin. After that, each arrow tap goes through move, which updates
 * the position first and then everything drawn from it.
 */
#include "app/UIFormShowSkin.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

#include "app/CommonTools.h"
#include "board/GamePlayConfig.h"
#include "engine/ui/Layout.h"
#include "engine/actions/ScaleTo.h"
#include "engine/nodes/Director.h"
#include "engine/nodes/Scheduler.h"
#include "engine/ui/UIListView.h"
#include "player/ChangeSkinManager.h"
#include "player/Prop.h"
#include "player/UserManager.h"
#include "zubCore/UIManager.h"
#include "zubCore/component/action/QuarvActionDataManager.h"
#include "zubCore/component/animation/AniPlayer.h"
#include "zubCore/component/animation/Spine.h"
#include "zubCore/ui/controls/UIButton.h"
#include "zubCore/ui/controls/UILabelBase.h"
#include "zubCore/ui/controls/UIListView.h"
#include "zubCore/ui/controls/UIProgressBar.h"

namespace zub {

namespace {

ChangeSkinManager* skins() { return ChangeSkinManager::getInstance(); }
const eng::Vec2 CENTRE(0.5f, 0.5f);

void setShown(qz::UIBase* control, bool on) {
    if (control) control->setVisible(on);
}

// The holder needs its final size by now, because the centre is worked out once and not followed
// later.
void addCentred(eng::Node* holder, eng::Node* child) {
    const eng::Size size = holder->getContentSize();
    child->setPosition(eng::Vec2(size.width / 2, size.height / 2));
    holder->addChild(child);
}

// Null is accepted because a position in the order may have no skeleton.
void scaleTo(qz::Spine* skeleton, float scale) {
    if (skeleton) skeleton->runAction(eng::ScaleTo::create(UIFormShowSkin::SCALE_SECONDS, scale));
}

}  // namespace

bool UIFormShowSkin::initWith(const qz::CustomControlCreateFuncParameters& parameters) {
    return qz::UICustomBase::initWith(parameters);
}

// Joins the owned and locked list indices into _order and maps each skinIndex to its position
// there. With owned {3, 5} and locked {1}, _order is {3, 5, 1}: positions 0 and 1 are owned and 2
// is locked. refreshTb relies on this split. An entry without skin data keeps its position but
// gets no map entry.
void UIFormShowSkin::getListMap() {
    _owned = skins()->getListIndex(true);
    _locked = skins()->getListIndex(false);
    _order = _owned;
    _order.insert(_order.end(), _locked.begin(), _locked.end());
    _indexMap.clear();
    for (size_t i = 0; i < _order.size(); ++i)
        if (const SkinType* skin = skins()->getDataByListIndex(_order[i]))
            _indexMap.emplace(skin->skinIndex, static_cast<int>(i));
}

// Each of these may stay null when the layout lacks the control, so the code using them tests
// first.
void UIFormShowSkin::findElements() {
    _name = findChildByName<qz::UILabelBase>(FORM_NAME, "tb1");
    _ownedText = findChildByName<qz::UILabelBase>(FORM_NAME, "tb2");
    _lockedHint = findChildByName<qz::UILabelBase>(FORM_NAME, "tb3");
    _lockedText = findChildByName<qz::UILabelBase>(FORM_NAME, "tb4");
    _progress = findChildByName<qz::UIProgressBar>(FORM_NAME, "tb5");
    _percentText = findChildByName<qz::UILabelBase>(FORM_NAME, "tb6");
    _progressGroup = findChildByName(FORM_NAME, "or13");
    _lockedGroup = findChildByName(FORM_NAME, "or14");
    _skill = findChildByName(FORM_NAME, "or11");
    _previous = findChildByName<qz::UIButton>(FORM_NAME, "bt3");
    _next = findChildByName<qz::UIButton>(FORM_NAME, "bt4");
    _list = findChildByName<qz::UIListView>(FORM_NAME, "or4");
}

void UIFormShowSkin::initUI(int skinIndex) {
    if (auto* back = findChildByName<qz::UIButton>(FORM_NAME, "bt1"))
        back->setTouchEndCallback([](qz::UIBase*) { qz::UIManager::getInstance()->popUpFormByName(BOOK_FORM, false); });
    getListMap();
    findElements();
    buildCarousel();
    auto found = _indexMap.find(skinIndex);
    // A skin that is not in the order opens the carousel at position 0.
    if (found == _indexMap.end()) found = _indexMap.emplace(skinIndex, 0).first;
    _current = found->second;
    std::weak_ptr<qz::SelfWatcher> alive = getSelfWatcher();
    // Runs later in the game thread, when the form may already be gone, hence the watcher test
    // before members are used.
    eng::Director::getInstance()->getScheduler()->performFunctionInGameThread([this, alive] {
        if (alive.expired()) return;
        // Cells are built at SIDE_SCALE, so the starting skeleton is enlarged directly, without
        // the animation that move uses.
        if (qz::Spine* skeleton = skeletonAt(_current)) skeleton->setScale(CENTRE_SCALE);
        showListItem(false);
        refreshTb();
    });
    // Fills the name, text and icon at once instead of leaving them to the queued refreshTb. That
    // call later sets them again by ownership and clears the icon first, so two icons never pile
    // up.
    if (const SkinType* skin = skins()->getDataBySkinIndex(skinIndex)) {
        if (_name) _name->setString(skin->textC);
        if (_ownedText) {
            _ownedText->setVisible(true);
            _ownedText->setString(skin->textB);
        }
        const Prop* booster = skins()->getSkinPropData(skinIndex);
        if (_skill && booster)
            if (qz::AniPlayer* player = CommonTools::createAniPlayer(booster->icon)) addCentred(_skill, player);
    }
    if (_next) _next->setTouchEndCallback([this](qz::UIBase*) { move(1); });
    if (_previous) _previous->setTouchEndCallback([this](qz::UIBase*) { move(-1); });
    // refreshTb does not touch the arrows, so their first state is set here, once _current is
    // known.
    checkBtVisible();
}

// One cell per skin of the order; a skin without a cell or skeleton keeps its place in the order.
void UIFormShowSkin::buildCarousel() {
    if (!_list || _order.empty()) return;
    _list->onFormReady();  // its size first: the cells are laid out in it
    // Dragging is switched off on both the control and its inner list, so the view moves through
    // the arrows and stays in step with _current.
    _list->setEnableUserTouch(false);
    if (_list->getListView()) _list->getListView()->setTouchEnabled(false);
    float width = 0.0f;
    int items = 0;
    for (size_t i = 0; i < _order.size(); ++i) {
        const SkinType* skin = skins()->getDataByListIndex(_order[i]);
        qz::Spine* skeleton = skin ? qz::Spine::create(SKELETON) : nullptr;
        if (skeleton) {
            skeleton->setAnimation(0, STAND, true);
            // props[1] gives a locked skin its owned look in the carousel only; refreshTb still
            // decides ownership by position.
            const bool owned = skins()->getSkinState(skin->skinIndex).owned || GamePlayConfig::props[1];
            skeleton->setSkin(owned ? skin->skinName : skin->textA);
        }
        qz::UIBase* cell = qz::UIManager::getInstance()->createUIControlByName(FORM_NAME, "or7", true);
        if (cell) cell->onFormReady();  // placed by its blocks before it joins the list
        if (!cell) continue;
        if (qz::UIBase* holder = cell->findChildByName(FORM_NAME, "or8")) {
            qz::QuarvActionDataManager::getInstance()->runActionByNode(holder, CELL_ACTION, -1);
            if (skeleton) {
                skeleton->setScale(SIDE_SCALE);
                // Keyed by position in the order, not by item, so a skipped cell does not shift
                // the skeletons after it.
                _skeletons[static_cast<int>(i)] = skeleton;
                addCentred(holder, skeleton);
            }
        }
        _list->pushBackCustomItem(cell);
        // Item numbers count only cells that were added. If position 1 has no cell, position 2
        // becomes item 1.
        _listItems[static_cast<int>(i)] = items++;
        width += cell->getContentSize().width;
    }
    _list->forceDoLayout();
    const eng::Size size = _list->getContentSize();
    // The container is never narrower than the list. Three cells of 200 in a list 640 wide give
    // 640, and four give 800.
    _list->getInnerContainer()->setContentSize(eng::Size(std::max(width, size.width), size.height));
}

qz::Spine* UIFormShowSkin::skeletonAt(int index) const {
    auto found = _skeletons.find(index);
    return found == _skeletons.end() ? nullptr : found->second;
}

// Gives -1 for a position without a cell, which showListItem takes as a reason not to scroll.
int UIFormShowSkin::listItemOf(int index) const {
    auto found = _listItems.find(index);
    return found == _listItems.end() ? -1 : found->second;
}

// Without a cell of its own the skin leaves the list where it is.
void UIFormShowSkin::showListItem(bool animated) {
    const int item = listItemOf(_current);
    if (!_list || item < 0) return;
    // The two CENTRE arguments bring the middle of the item to the middle of the view.
    if (animated) _list->scrollToItem(static_cast<size_t>(item), SCROLL_SECONDS, CENTRE, CENTRE);
    else _list->jumpToItem(static_cast<size_t>(item), CENTRE, CENTRE);
}

void UIFormShowSkin::move(int step) {
    const int target = _current + step;
    if (target < 0 || target >= static_cast<int>(_order.size())) return;
    // Set before the calls below, which all read _current as the new position. A step past either
    // end has already returned, leaving everything as it was.
    _current = target;
    showListItem(true);
    checkBtVisible();
    refreshTb();
    doScaleAction(step < 0);
}

void UIFormShowSkin::checkBtVisible() {
    // The cast to int comes before the subtraction, so an empty order gives -1 rather than a huge
    // unsigned number. With no skin or a single one, both arrows are hidden.
    const int last = static_cast<int>(_order.size()) - 1;
    if (last < 1) {
        setShown(_previous, false);
        setShown(_next, false);
        return;
    }
    setShown(_next, _current != last);
    setShown(_previous, _current != 0);
}

void UIFormShowSkin::doScaleAction(bool backward) {
    // _current is already the new position, so the skin just left lies on the other side. Going
    // back from 3 to 2 shrinks 3, which is _current + 1.
    scaleTo(skeletonAt(backward ? _current + 1 : _current - 1), SIDE_SCALE);
    scaleTo(skeletonAt(_current), CENTRE_SCALE);
}

// For a path other than these two, both results stay 0, which the callers show as no progress.
void UIFormShowSkin::unlockProgress(int path, int levelThreshold, int dayThreshold, int& current, int& target) {
    current = target = 0;
    if (path == BY_LEVEL) {
        current = UserManager::getInstance()->getUserRef()->getTopLevelId();
        target = levelThreshold;
    } else if (path == BY_SIGN_DAYS) {
        current = skins()->signDayCount;
        target = dayThreshold;
    }
}

int UIFormShowSkin::wholePercent(int current, int target) {
    if (target == 0) return 0;
    // Widened to 64 bits because current * 100 would overflow an int above 21,474,836. The
    // division drops the fraction, so 2 of 3 gives 66, and there is no cap: 15 of 10 gives 150.
    return static_cast<int>(static_cast<int64_t>(current) * 100 / target);
}

void UIFormShowSkin::refreshTb() {
    if (_current < 0 || _current >= static_cast<int>(_order.size())) return;
    const SkinType* skin = skins()->getDataByListIndex(_order[static_cast<size_t>(_current)]);
    if (!skin) return;
    if (_name) _name->setString(skin->textC);
    // Owned skins fill the front of the order, so with two owned, positions 0 and 1 pass and 2 is
    // locked.
    const bool owned = _current < static_cast<int>(_owned.size());
    if (owned) {
        // These controls switch together or not at all, so a layout lacking one keeps the others
        // as they were.
        if (_ownedText && _lockedHint && _lockedGroup) {
            _ownedText->setVisible(true);
            _lockedHint->setVisible(false);
            _lockedGroup->setVisible(false);
            _ownedText->setString(skin->textB);
        }
        setShown(_progressGroup, false);
    } else {
        if (_ownedText && _lockedHint && _lockedText && _lockedGroup) {
            _ownedText->setVisible(false);
            _lockedHint->setVisible(true);
            _lockedGroup->setVisible(true);
            _lockedText->setString(skin->textD);
        }
        if (_progressGroup && _progress) {
            _progressGroup->setVisible(true);
            int current = 0, target = 0;
            unlockProgress(skin->getPath, skin->unlockLevel, skin->unlockSignDays, current, target);
            // The bar keeps the fraction that the label drops: 2 of 3 fills about 66.7 while the
            // text reads 66%. A zero target is caught before the division.
            _progress->setPercent(target == 0 ? 0.0f : 100.0f * static_cast<float>(current) / target, false);
            if (_percentText) _percentText->setString(std::to_string(wholePercent(current, target)) + "%");
        }
    }
    if (!_skill) return;
    // The previous skin's icon goes first, so a skin without booster data leaves the holder empty.
    _skill->removeAllChildren();
    const Prop* booster = skins()->getSkinPropData(skin->skinIndex);
    if (!booster) return;
    if (qz::AniPlayer* player = CommonTools::createAniPlayer(owned ? booster->icon : booster->lockIcon))
        addCentred(_skill, player);
}

}  // namespace zub
