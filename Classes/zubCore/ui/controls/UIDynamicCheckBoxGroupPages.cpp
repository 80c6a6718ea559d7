// The pages of the tab group: one form per tab, in a list paged by swipes or, with bTouchScroll
// off, switched by game actions.
#include <cmath>

#include "engine/nodes/Director.h"
#include "engine/sprites/Sprite.h"
#include "engine/ui/Widget.h"
#include "zubCore/GlobleConfig.h"
#include "zubCore/UIManager.h"
#include "zubCore/component/action/QuarvActionDataManager.h"
#include "zubCore/ui/controls/CustomListView.h"
#include "zubCore/ui/controls/UIDynamicCheckBoxGroup.h"

namespace qz {

namespace {

// A test or a desktop run may leave the screen size unset: the design size stands in.
eng::Size screenSize() {
    const GlobleConfig* config = GlobleConfig::getInstance();
    const eng::Size& screen = config->getScreenSize();
    return screen.width > 0 && screen.height > 0 ? screen : config->getDesignSize();
}

const eng::Vec2 kMiddle = eng::Vec2::ANCHOR_MIDDLE;
const eng::Vec2 kNearCentreAnchor(0.2f, 0.2f);
// Destinations closer than this are one place: no marker move between them.
const float kSamePlace = std::ldexp(1.0f, -23);

}  // namespace

UIBase* UIDynamicCheckBoxGroup::getPageForm(int slot) const {
    // The range check comes before the cast, so -1, the value of _shownPage until a page is shown,
    // gives null and not a huge index.
    return slot >= 0 && slot < static_cast<int>(_pages.size()) ? _pages[static_cast<size_t>(slot)] : nullptr;
}

// Tab and item numbers differ once a tab has no page in the list: with tabs 0 to 3 and 1 locked,
// items 0, 1, 2 hold tabs 0, 2, 3. The result is -1 for a tab out of range or without an item.
int UIDynamicCheckBoxGroup::getItemOfTab(int tab) const {
    return tab >= 0 && tab < static_cast<int>(_tabToItem.size()) ? _tabToItem[static_cast<size_t>(tab)] : -1;
}

int UIDynamicCheckBoxGroup::getTabOfItem(int item) const {
    return item >= 0 && item < static_cast<int>(_itemToTab.size()) ? _itemToTab[static_cast<size_t>(item)] : -1;
}

int UIDynamicCheckBoxGroup::itemHolding(const UIBase* form) const {
    if (_list == nullptr || form == nullptr) return -1;
    const auto& items = _list->getItems();
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i]->getChildByTag(PAGE_TAG) == form) return static_cast<int>(i);
    return -1;
}

// Makes the list once, builds the forms that are still null, wraps the unlocked ones as list items
// and then maps tabs to items. Does nothing when pages are switched by actions.
void UIDynamicCheckBoxGroup::initScrollBase() {
    if (!bTouchScroll || !_hasPages) return;
    const eng::Size design = GlobleConfig::getInstance()->getDesignSize();
    const eng::Size screen = screenSize();
    if (_list == nullptr) {
        _list = CustomListView::create();
        _list->setDirection(eng::UIScrollView::Direction::HORIZONTAL);
        _list->setClippingEnabled(false);
        _list->setScrollBarEnabled(false);
        _list->setScrollDuration(LIST_SCROLL_SECONDS);
        _list->setSwallowTouches(false);
        _list->setTouchEnabled(true);
        _list->setMagneticType(eng::UIListView::Magnetic::CENTER);
        _list->setMagneticAllowedOutOfBoundary(true);
        _list->setBounceEnabled(false);
        _list->setContentSize(design);
        // The callback captures this, so it first asks the watcher whether the control still
        // exists; a later event is dropped.
        SelfWatcherRef watcher = getSelfWatcher();
        _list->addEventListener([this, watcher](eng::Ref*, eng::UIScrollView::EventType type) {
            if (!watcher.expired()) onListEvent(static_cast<int>(type));
        });
        const eng::Vec2 origin = convertToNodeSpace(eng::Vec2::ZERO);
        _list->setPosition(eng::Vec2(origin.x - (design.width - screen.width),
                                     origin.y + (design.height - screen.height) / 2));
        addChild(_list, _pageZ);
    }
    for (const auto& entry : _pageOfName) {
        UIBase*& slot = _pages[static_cast<size_t>(entry.second)];
        // Forms already built are kept and not retained again; a failed creation leaves the slot
        // null, and the loop below passes it over.
        if (slot != nullptr) continue;
        slot = UIManager::getInstance()->createFormByName(entry.first, false);
        if (slot) slot->retain();
    }
    for (size_t i = 0; i < _pages.size(); ++i) {
        if (_pages[i] == nullptr || _locked.count(static_cast<int>(i))) continue;
        if (eng::Node* item = makePageItem(static_cast<int>(i))) _list->pushBackCustomItem(item);
    }
    refreshFormLvMapInfo();
}

eng::Node* UIDynamicCheckBoxGroup::makePageItem(int slot) {
    UIBase* form = getPageForm(slot);
    if (form == nullptr || _list == nullptr) return nullptr;
    const eng::Size screen = screenSize();
    const eng::Size size(static_cast<float>(designItemWidth), _list->getContentSize().height);
    eng::Widget* item = eng::Widget::create();
    item->setContentSize(size);
    item->setCascadeColorEnabled(true);
    item->setCascadeOpacityEnabled(true);
    item->setTouchEnabled(true);
    // The tab strip lies over the pages and takes its touches after them.
    item->setSwallowTouches(false);
    // The form's own children sit from its bottom-left corner.
    form->setAnchorPoint(eng::Vec2::ZERO);
    form->setContentSize(screen);
    form->setTag(PAGE_TAG);
    item->addChild(form);
    item->setLocalZOrder(slot);
    // Centres the screen-sized form in the item: an item 1280 wide on a screen 1136 wide gives x =
    // 72, and a screen wider than the item gives a negative x.
    form->setPosition(eng::Vec2((size.width - screen.width) / 2, (size.height - screen.height) / 2));
    return item;
}

// Rebuilds both maps from the items the list holds now, then jumps to the selected tab's page. It
// must run after items are added or removed, or the maps point at the wrong pages.
void UIDynamicCheckBoxGroup::refreshFormLvMapInfo() {
    if (_list == nullptr) return;
    _list->forceDoLayout();
    const auto& items = _list->getItems();
    _tabToItem.assign(_pages.size(), -1);
    _itemToTab.assign(items.size(), -1);
    for (size_t item = 0; item < items.size(); ++item) {
        eng::Node* child = items[item]->getChildByTag(PAGE_TAG);
        for (size_t slot = 0; slot < _pages.size(); ++slot) {
            // The null test matters: an item without a tagged child gives a null child, which
            // would otherwise match an unbuilt slot.
            if (_pages[slot] == nullptr || _pages[slot] != child) continue;
            _tabToItem[slot] = static_cast<int>(item);
            _itemToTab[item] = static_cast<int>(slot);
        }
    }
    const int item = getItemOfTab(_selected);
    if (item < 0) return;
    _list->jumpToItem(static_cast<size_t>(item), kMiddle, kMiddle);
    _shownPage = _selected;
}

void UIDynamicCheckBoxGroup::jumpToIndex(int tab) {
    if (_list == nullptr) return;
    const int item = getItemOfTab(tab);
    if (item < 0) return;
    _list->jumpToItem(static_cast<size_t>(item), kMiddle, kMiddle);
    _shownPage = tab;
}

// Takes an item number, not a tab; setCurrentLayerByIndex converts it first. An item already at
// the centre is not scrolled to.
void UIDynamicCheckBoxGroup::setCurrentListViewIndex(int item) {
    if (_list == nullptr || item < 0 || item >= static_cast<int>(_list->getItems().size())) return;
    if (_list->getCenterItemInCurrentView() == _list->getItem(static_cast<size_t>(item))) return;
    _list->scrollToItem(static_cast<size_t>(item), PAGE_SCROLL_SECONDS, kMiddle, kMiddle);
}

// With a list this scrolls to the tab's item; without one it switches forms if bTouchScroll is
// off. keepStill gets past the first test for the tab already shown and, when switching, leaves
// out the incoming page's action.
void UIDynamicCheckBoxGroup::setCurrentLayerByIndex(int tab, bool keepStill) {
    if (tab == _shownPage && !keepStill) return;
    if (_list != nullptr) {
        const int item = getItemOfTab(tab);
        if (item < 0) return;
        setCurrentListViewIndex(item);
        _shownPage = tab;
        return;
    }
    if (!bTouchScroll) switchPage(tab, keepStill);
}

// Finds the slot through the page's name, so tabs with the same name share one form and switching
// between them changes nothing.
void UIDynamicCheckBoxGroup::switchPage(int tab, bool keepStill) {
    auto name = _nameOfTab.find(tab);
    if (name == _nameOfTab.end()) return;
    const int slot = _pageOfName[name->second];
    if (slot == _shownPage) return;
    // a, b going to a lower tab; c, d going to a higher one.
    const bool lower = slot < _shownPage;
    // Going from page 2 to 0 uses actions 0 and 1, from 0 to 2 actions 2 and 3. The first page
    // shown counts as higher, since _shownPage is -1, and has no outgoing form.
    const int incomingAction = _switchActions[lower ? 0 : 2];
    const int outgoingAction = _switchActions[lower ? 1 : 3];
    QuarvActionDataManager* actions = QuarvActionDataManager::getInstance();
    if (UIBase* outgoing = getPageForm(_shownPage)) {
        // With _pageZ 5 the outgoing page goes to -995 when _pageDrop is 1, else to 1005, so it
        // leaves under or over the new one.
        outgoing->setLocalZOrder(_pageZ + (_pageDrop == 1 ? -1000 : 1000));
        outgoing->runOutAction();
        if (outgoingAction != -1) actions->runActionByNodeBy(outgoing, outgoingAction, ActionWrapper(), -1);
    }
    _shownPage = slot;
    UIManager* manager = UIManager::getInstance();
    for (size_t k = 0; k < _pages.size(); ++k) {
        if (_pages[k] == nullptr) continue;
        if (static_cast<int>(k) == slot)
            manager->unRegisterSkipEnterActionElement(_pages[k]->getUIFormName(), _pages[k]->getUIElementName());
        else
            manager->registerSkipEnterActionElement(_pages[k]->getUIFormName(), _pages[k]->getUIElementName());
    }
    UIBase*& page = _pages[static_cast<size_t>(slot)];
    if (page == nullptr) {
        page = manager->createFormByName(name->second, false);
        if (page == nullptr) return;
        page->retain();
        addElement(page);
        // Shifts a new page by the distance the group has moved from its remembered position: a
        // group gone from (0, 0) to (30, 0) moves the page by 30 in x.
        page->setPosition(page->getPosition() + (getPosition() - getRememberedPosition()));
    }
    page->runEnterAction();
    // Restores the normal order, which an earlier exit of this page changed by 1000.
    page->setLocalZOrder(_pageZ);
    if (incomingAction != -1 && !keepStill) actions->runActionByNodeBy(page, incomingAction, ActionWrapper(), -1);
}

void UIDynamicCheckBoxGroup::onListEvent(int type) {
    if (type == static_cast<int>(eng::UIScrollView::EventType::AUTOSCROLL_ENDED)) {
        eng::Node* item = _list->getClosestItemToPositionInCurrentView(kMiddle, kNearCentreAnchor);
        const int tab = getTabOfItem(_list->getIndex(item));
        // A scroll that ends on the selected tab's page changes nothing. Otherwise the selection
        // and a flag are set; the tabs are not laid out inside this event.
        if (tab != -1 && tab != _selected) {
            _selected = tab;
            _relayoutPending = true;
        }
    } else if (type == static_cast<int>(eng::UIScrollView::EventType::CONTAINER_MOVED)) {
        markerFollowsContainer();
    }
}

// Slides the marker between the centres of the selected tab and its neighbour in step with the
// list. With _selectedWidth 400, _normalWidth 200, tab 1 selected and destinations -1000 and
// -2000, a container at -1250 gives t = 0.25, and the marker stands at 0.25 * 600 + 0.75 * 400 =
// 450.
void UIDynamicCheckBoxGroup::markerFollowsContainer() {
    const int c = _selected;
    const int itemC = getItemOfTab(c);
    if (_marker == nullptr || itemC < 0) return;
    const float x = _list->getInnerContainerPosition().x;
    const float destC = _list->getItemDestination(static_cast<size_t>(itemC), kMiddle, kMiddle).x;
    // The container moves to smaller x as later pages come in.
    const int n = x < destC ? c + 1 : c - 1;
    const int itemN = getItemOfTab(n);
    // No page on that side, past either end or locked: the marker stays where it is.
    if (itemN < 0) return;
    const float destN = _list->getItemDestination(static_cast<size_t>(itemN), kMiddle, kMiddle).x;
    if (std::fabs(destC - destN) <= kSamePlace) return;
    const float t = (destC - x) / (destC - destN);
    // A tab's centre while it is selected: the tabs before it have normal width.
    const float from = _selectedWidth / 2 + _normalWidth * c;
    const float to = _selectedWidth / 2 + _normalWidth * n;
    // The list drives the marker now; a move still running would add this step to its own.
    _marker->stopAllActionsByTag(ANIMATION_TAG);
    _marker->setPosition(eng::Vec2(t * to + (1 - t) * from, 0));
}

void UIDynamicCheckBoxGroup::onChildCreateComplete() {
    if (_hasPages) setCurrentLayerByIndex(_initial, true);
}

void UIDynamicCheckBoxGroup::onExit() {
    // The test keeps a late exit from reaching for a manager that no longer exists. The forms stay
    // retained here.
    if (UIManager::hasInstance())
        for (UIBase* page : _pages)
            if (page)
                UIManager::getInstance()->unRegisterSkipEnterActionElement(page->getUIFormName(),
                                                                           page->getUIElementName());
    UIBase::onExit();
}

}  // namespace qz
