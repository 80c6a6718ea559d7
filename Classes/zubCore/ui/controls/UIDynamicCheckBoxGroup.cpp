#include "zubCore/ui/controls/UIDynamicCheckBoxGroup.h"

#include <cmath>

#include "engine/actions/EaseActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/base/FinishCreate.h"
#include "engine/base/Log.h"
#include "engine/events/Event.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/events/Touch.h"
#include "engine/images/Texture2D.h"
#include "engine/images/TextureCache.h"
#include "engine/nodes/Director.h"
#include "engine/sprites/Sprite.h"
#include "zubCore/GlobleConfig.h"
#include "zubCore/MultiLanguageManager.h"
#include "zubCore/Tools.h"
#include "zubCore/UIManager.h"
#include "zubCore/component/action/QuarvActionDataManager.h"
#include "zubCore/component/animation/AniPlayer.h"
#include "zubCore/component/animation/BaseAniPlayer.h"
#include "zubCore/ui/controls/CustomListView.h"
#include "zubCore/ui/controls/UILabelBase.h"

namespace qz {

bool UIDynamicCheckBoxGroup::bTouchScroll = true;
int UIDynamicCheckBoxGroup::designItemWidth = 960;
float UIDynamicCheckBoxGroup::tipNodeOffsetXInSelect = 0.0f;

namespace {

eng::Texture2D* loadPicture(const std::string& file) {
    if (file.empty()) return nullptr;
    return eng::Director::getInstance()->getTextureCache()->addImage(file);
}

float widthOf(const eng::Texture2D* texture) { return texture ? static_cast<float>(texture->getPixelsWide()) : 0.0f; }

float ratio(float wanted, const eng::Texture2D* texture) {
    const float own = widthOf(texture);
    return own > 0.0f ? wanted / own : 1.0f;
}

void setPictureOf(eng::Sprite* sprite, eng::Texture2D* texture) {
    if (sprite == nullptr || texture == nullptr) return;
    sprite->setTexture(texture);
    sprite->setTextureRect(eng::Rect(eng::Vec2::ZERO, texture->getContentSize()));
}

void runTagged(eng::Node* node, eng::FiniteTimeAction* action) {
    node->stopAllActionsByTag(UIDynamicCheckBoxGroup::ANIMATION_TAG);
    action->setTag(UIDynamicCheckBoxGroup::ANIMATION_TAG);
    node->runAction(action);
}

}  // namespace

UIDynamicCheckBoxGroup::DynamicControlNode* UIDynamicCheckBoxGroup::DynamicControlNode::create() {
    return eng::createWithInit<DynamicControlNode>();
}

UIDynamicCheckBoxGroup::~UIDynamicCheckBoxGroup() {
    for (UIBase* page : _pages)
        if (page) page->release();
}

UIDynamicCheckBoxGroup* UIDynamicCheckBoxGroup::create(const std::string& formName, const std::string& elementName,
                                                       const UISourceControlData& data) {
    auto* control = new UIDynamicCheckBoxGroup(formName, elementName, data);
    return eng::finishCreate(control, control->init());
}

float UIDynamicCheckBoxGroup::tabCentre(int i, int selected, float selectedWidth, float normalWidth) {
    if (i < selected) return normalWidth * i + normalWidth / 2;
    if (i == selected) return selectedWidth / 2 + normalWidth * selected;
    return selectedWidth + normalWidth * (i - 1) + normalWidth / 2;
}

void UIDynamicCheckBoxGroup::computeWidths(float width) {
    _selectedWidth = width * _selectedPercent / 100.0f;
    // One tab takes no room from others: nothing to divide.
    _normalWidth = _count > 1 ? (width - _selectedWidth) / (_count - 1) : 0.0f;
}

bool UIDynamicCheckBoxGroup::init() {
    if (!UIBase::init()) return false;
    _count = fieldInt(F_COUNT, 0);
    if (_count < 1) {
        eng::logWarn("tab group \"%s\" of form \"%s\": %d tabs; not built", getUIElementName().c_str(),
                     getUIFormName().c_str(), _count);
        return false;
    }
    _iconFile = UIManager::getInstance()->getAniFileNameByUIAniID(getBlockValue(2));
    _width = getBlockValue(11);
    _height = getBlockValue(12);
    const float designHeight = GlobleConfig::getInstance()->getDesignSize().height;
    place(eng::Vec2(getBlockValue(9) + _width / 2, designHeight - (getBlockValue(10) + _height / 2)),
          eng::Size(_width, _height));
    readFields();

    _content = eng::Node::create();
    // The strip's origin is the control's left edge at mid height.
    _content->setPosition(eng::Vec2(0, _height / 2));
    addChild(_content, getBlockValue(1));
    computeWidths(_width);
    if (_marker) {
        _content->addChild(_marker, -1);
        _marker->setScaleX(ratio(_selectedWidth, _marker->getTexture()));
    }
    for (int i = 0; i < _count; ++i) buildTab(i);

    auto* listener = eng::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [this](eng::Touch* touch, eng::Event* event) { return onTouchBeganAt(touch, event); };
    listener->onTouchEnded = [this](eng::Touch* touch, eng::Event*) { onTouchEndedAt(touch); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    initScrollBase();
    scheduleUpdate();
    return true;
}

void UIDynamicCheckBoxGroup::readFields() {
    _normalPicture = loadPicture(fieldText(F_NORMAL_PICTURE));
    _selectedPicture = loadPicture(fieldText(F_SELECTED_PICTURE));
    _lockedPicture = loadPicture(fieldText(F_LOCKED_PICTURE));
    if (eng::Texture2D* marker = loadPicture(fieldText(F_MARKER))) _marker = eng::Sprite::createWithTexture(marker);
    _initial = _selected = fieldInt(F_INITIAL, 0);
    _selectedPercent = fieldInt(F_SELECTED_PERCENT, 0);
    const int iconBase = getBlockValue(3);
    const std::string icons = fieldText(F_ICONS);
    if (!icons.empty())
        for (const std::string& part : Tools::split(icons, "|"))
            _iconIndexes.push_back(part.empty() ? -1 : Tools::toInt(part) + iconBase);
    _iconNormal = eng::Vec2(fieldFloat(F_ICON_NORMAL_X, 0), fieldFloat(F_ICON_NORMAL_Y, 0));
    _iconSelected = eng::Vec2(fieldFloat(F_ICON_SELECTED_X, 0), fieldFloat(F_ICON_SELECTED_Y, 0));
    _iconLocked = eng::Vec2(fieldFloat(F_ICON_LOCKED_X, 0), fieldFloat(F_ICON_LOCKED_Y, 0));
    _iconSeconds = fieldFloat(F_ICON_SECONDS, 0);
    _iconEase = fieldInt(F_ICON_EASE, -1);
    _iconMovesAnimated = _iconNormal != _iconSelected || _iconSeconds > 0;

    const std::string titleKey = fieldText(F_TITLE_KEY);
    const std::vector<std::string> source = Tools::split(fieldText(F_TITLE_SOURCE), "|");
    _hasTitles = !titleKey.empty() && source.size() >= 2 && !source[0].empty();
    if (_hasTitles) {
        // An unknown key gives no text and so no titles.
        const std::string text = MultiLanguageManager::getInstance()->getString(titleKey, 1, true);
        if (!text.empty()) _titles = Tools::split(text, "|");
        _titleForm = source[0];
        _titleElement = source[1];
    }
    _titlePosition = eng::Vec2(fieldFloat(F_TITLE_X, 0), fieldFloat(F_TITLE_Y, 0));
    _titleShow = fieldInt(F_TITLE_SHOW, TITLE_ALWAYS);
    _tabSeconds = fieldFloat(F_TAB_SECONDS, 0);
    _tabEase = fieldInt(F_TAB_EASE, -1);
    _pageDrop = fieldInt(F_PAGE_DROP, 0);
    _pageZ = fieldInt(F_PAGE_Z, 0);
    _touchWhileMoving = fieldInt(F_TOUCH_WHILE_MOVING, 0) == 1;
    _selectAction = fieldInt(F_SELECT_ACTION, -1);
    _markerEase = fieldInt(F_MARKER_EASE, -1);

    const std::string locked = fieldText(F_LOCKED);
    if (!locked.empty())
        for (const std::string& part : Tools::split(locked, "|"))
            if (!part.empty()) _locked.insert(Tools::toInt(part));
    const std::string pages = fieldText(F_PAGES);
    _hasPages = !pages.empty();
    if (_hasPages) {
        _pageNames = Tools::split(pages, "|");
        for (size_t i = 0; i < _pageNames.size(); ++i) {
            if (_pageNames[i].empty()) continue;  // that tab has no page
            _pageOfName.emplace(_pageNames[i], static_cast<int>(i));
            _nameOfTab[static_cast<int>(i)] = _pageNames[i];
        }
        _pages.assign(_pageNames.size(), nullptr);
    }
    if (getControlData().fieldIndexes.size() > F_SWITCH_ACTIONS) {
        const std::string actions = fieldText(F_SWITCH_ACTIONS);
        const std::vector<std::string> parts = Tools::split(actions, "|");
        if (actions.size() > 7 && parts.size() == 4)
            for (int k = 0; k < 4; ++k) _switchActions[k] = Tools::toInt(parts[k]);
    }
}

// ---- tabs ----

UIDynamicCheckBoxGroup::TabState UIDynamicCheckBoxGroup::stateOf(int i) const {
    if (_locked.count(i)) return TabState::Locked;
    return i == _selected ? TabState::Selected : TabState::Normal;
}

eng::Texture2D* UIDynamicCheckBoxGroup::pictureOf(TabState state) const {
    switch (state) {
        case TabState::Locked: return _lockedPicture;
        case TabState::Selected: return _selectedPicture;
        case TabState::Normal: break;
    }
    return _normalPicture;
}

float UIDynamicCheckBoxGroup::scaleOf(const DynamicControlNode* tab, TabState state) const {
    switch (state) {
        case TabState::Locked: return tab->lockedScale;
        case TabState::Selected: return tab->selectedScale;
        case TabState::Normal: break;
    }
    return tab->normalScale;
}

eng::Vec2 UIDynamicCheckBoxGroup::iconOffsetOf(TabState state) const {
    switch (state) {
        case TabState::Locked: return _iconLocked;
        case TabState::Selected: return _iconSelected;
        case TabState::Normal: break;
    }
    return _iconNormal;
}

int UIDynamicCheckBoxGroup::iconIndexOf(int i, TabState state) const {
    const int offset = state == TabState::Locked ? 2 : state == TabState::Selected ? 1 : 0;
    const size_t at = static_cast<size_t>(3 * i + offset);
    return at < _iconIndexes.size() ? _iconIndexes[at] : -1;
}

bool UIDynamicCheckBoxGroup::titleShown(bool selected) const {
    switch (_titleShow) {
        case TITLE_NEVER: return false;
        case TITLE_SELECTED: return selected;
        case TITLE_OTHERS: return !selected;
        default: return true;
    }
}

float UIDynamicCheckBoxGroup::tipX(int i) const {
    return std::trunc(tabCentre(i, _selected, _selectedWidth, _normalWidth)) +
           (i == _selected ? tipNodeOffsetXInSelect : 0.0f);
}

eng::ActionInterval* UIDynamicCheckBoxGroup::eased(int ease, eng::ActionInterval* action) const {
    return createUIEaseAction(ease, action);
}

void UIDynamicCheckBoxGroup::placeTabAt(DynamicControlNode* tab, int i) {
    const float x = std::trunc(tabCentre(i, _selected, _selectedWidth, _normalWidth));
    const float w = i == _selected ? _selectedWidth : _normalWidth;
    tab->touchRect = eng::Rect(x - w / 2, -_height / 2, w, _height);
}

void UIDynamicCheckBoxGroup::buildTab(int i) {
    const TabState state = stateOf(i);
    auto* tab = DynamicControlNode::create();
    tab->index = i;
    tab->selectedScale = ratio(_selectedWidth, _selectedPicture);
    tab->normalScale = ratio(_normalWidth, _normalPicture);
    tab->lockedScale = _lockedPicture ? ratio(_normalWidth, _lockedPicture) : tab->normalScale;
    _content->addChild(tab);
    _tabs.push_back(tab);
    if (eng::Texture2D* picture = pictureOf(state)) {
        tab->background = eng::Sprite::createWithTexture(picture);
        tab->background->setScaleX(scaleOf(tab, state));
        tab->addChild(tab->background);
    }
    placeTabAt(tab, i);
    tab->setPosition(eng::Vec2(std::trunc(tabCentre(i, _selected, _selectedWidth, _normalWidth)), 0));
    if (_hasTitles) buildTitle(tab, i);
    buildIcon(tab, i);
    if (i == _selected && _marker) _marker->setPosition(tab->getPosition());
    eng::Node* tip = eng::Node::create();
    tip->setPosition(eng::Vec2(tipX(i), 0));
    _content->addChild(tip, TIP_Z);
    _tipNodes.push_back(tip);
}

void UIDynamicCheckBoxGroup::buildTitle(DynamicControlNode* tab, int i) {
    if (static_cast<size_t>(i) >= _titles.size()) return;
    UIBase* title = UIManager::getInstance()->createUIControlByName(_titleForm, _titleElement, false);
    if (title == nullptr) return;
    if (auto* label = dynamic_cast<UILabelBase*>(title)) label->setString(_titles[static_cast<size_t>(i)]);
    title->setPosition(_titlePosition);
    title->setVisible(titleShown(i == _selected));
    tab->addChild(title, 1);
    tab->title = title;
}

void UIDynamicCheckBoxGroup::buildIcon(DynamicControlNode* tab, int i) {
    const TabState state = stateOf(i);
    const int index = iconIndexOf(i, state);
    if (_iconFile.empty() || index < 0) return;
    tab->icon = AniPlayer::create(_iconFile, index, 0, true, ANI_PLAY, ANI_FORWARD);
    if (tab->icon == nullptr) return;
    tab->icon->setPosition(iconOffsetOf(state));
    tab->addChild(tab->icon, 2);
}

void UIDynamicCheckBoxGroup::setCurLayerIndex(int tab) {
    if (tab == -1 || tab == _selected) return;
    _selected = tab;
    _relayoutPending = true;
}

void UIDynamicCheckBoxGroup::update(float dt) {
    UIBase::update(dt);
    if (!_relayoutPending) return;
    _relayoutPending = false;
    for (int i = 0; i < _count; ++i) relayoutTab(i);
}

void UIDynamicCheckBoxGroup::relayoutTab(int i) {
    DynamicControlNode* tab = _tabs[static_cast<size_t>(i)];
    const TabState state = stateOf(i);
    const bool selected = i == _selected;
    if (tab->background) {
        eng::FiniteTimeAction* scale =
            eased(_tabEase, eng::ScaleTo::create(_tabSeconds, scaleOf(tab, state), 1.0f));
        if (i == 0 && !_touchWhileMoving) {
            SelfWatcherRef watcher = getSelfWatcher();
            scale = eng::Sequence::create({scale, eng::CallFunc::create([this, watcher] {
                                               if (!watcher.expired()) setEnableUserTouch(true);
                                           })});
        }
        runTagged(tab->background, scale);
        setPictureOf(tab->background, pictureOf(state));
    } else if (i == 0 && !_touchWhileMoving) {
        setEnableUserTouch(true);  // nothing animates to wait for
    }
    placeTabAt(tab, i);
    const float x = std::trunc(tabCentre(i, _selected, _selectedWidth, _normalWidth));
    runTagged(tab, eased(_tabEase, eng::MoveTo::create(_tabSeconds, eng::Vec2(x, 0))));
    eng::Node* tip = _tipNodes[static_cast<size_t>(i)];
    runTagged(tip, eased(_tabEase, eng::MoveTo::create(_tabSeconds, eng::Vec2(tipX(i), 0))));
    if (tab->icon) {
        const int index = iconIndexOf(i, state);
        if (index >= 0 && tab->icon->getPlayer()) tab->icon->getPlayer()->setActionID(index);
        if (_iconMovesAnimated)
            runTagged(tab->icon, eased(_iconEase, eng::MoveTo::create(_iconSeconds, iconOffsetOf(state))));
        else
            tab->icon->setPosition(iconOffsetOf(state));
    }
    if (tab->title) tab->title->setVisible(titleShown(selected));
    if (!selected) return;
    if (_hasPages) setCurrentLayerByIndex(i, false);
    if (_selectAction != -1) QuarvActionDataManager::getInstance()->runActionByNode(this, _selectAction, -1);
    if (_onSelect) _onSelect(i);
    if (_marker) runTagged(_marker, eased(_markerEase, eng::MoveTo::create(_tabSeconds, eng::Vec2(x, 0))));
}

void UIDynamicCheckBoxGroup::applyGeometryNow() {
    computeWidths(_width);
    _content->setPosition(eng::Vec2(0, _height / 2));
    if (_marker) _marker->setScaleX(ratio(_selectedWidth, _marker->getTexture()));
    for (int i = 0; i < _count; ++i) {
        DynamicControlNode* tab = _tabs[static_cast<size_t>(i)];
        tab->selectedScale = ratio(_selectedWidth, _selectedPicture);
        tab->normalScale = ratio(_normalWidth, _normalPicture);
        tab->lockedScale = _lockedPicture ? ratio(_normalWidth, _lockedPicture) : tab->normalScale;
        placeTabAt(tab, i);
        tab->setPosition(eng::Vec2(std::trunc(tabCentre(i, _selected, _selectedWidth, _normalWidth)), 0));
        if (tab->background) tab->background->setScaleX(scaleOf(tab, stateOf(i)));
        _tipNodes[static_cast<size_t>(i)]->setPosition(eng::Vec2(tipX(i), 0));
        if (i == _selected && _marker) _marker->setPosition(tab->getPosition());
    }
}

void UIDynamicCheckBoxGroup::onFormReadyLogic() {
    UIManager* manager = UIManager::getInstance();
    const float sx = manager->getLayoutScaleX();
    const float sy = manager->getLayoutScaleY();
    switch (getBlockValue(17)) {
        case 1: {
            const float x = getBlockValue(9), y = getBlockValue(10), w = getBlockValue(11), h = getBlockValue(12);
            const float designHeight = GlobleConfig::getInstance()->getDesignSize().height;
            const float cx = std::trunc(sx * x) + std::trunc(std::trunc(sx * w) / 2);
            const float cy = std::trunc(sy * y) + std::trunc(std::trunc(sy * h) / 2);
            place(eng::Vec2(cx, designHeight - cy), eng::Size(w, h));
            break;
        }
        case 2:
            placeFromBlock();
            if (getBlockValue(15) * sx != 100 || getBlockValue(16) * sy != 100) {
                _width = getContentSize().width;
                _height = getContentSize().height;
                applyGeometryNow();
            }
            break;
        case 3: placeFromBlock(); break;
        default: break;
    }
}

// ---- touches ----

bool UIDynamicCheckBoxGroup::onTouchBeganAt(eng::Touch* touch, eng::Event* event) {
    const eng::Vec2 local = convertToNodeSpace(touch->getLocation());
    if (!eng::Rect(eng::Vec2::ZERO, getContentSize()).containsPoint(local)) return false;
    event->stopPropagation();
    return getEnableUserTouch();
}

void UIDynamicCheckBoxGroup::onTouchEndedAt(eng::Touch* touch) {
    if (!getEnableUserTouch()) return;
    const eng::Vec2 local = _content->convertToNodeSpace(touch->getLocation());
    for (DynamicControlNode* tab : _tabs) {
        if (!tab->touchRect.containsPoint(local)) continue;
        const int t = tab->index;
        if (_locked.count(t)) {
            if (_onLockedTouch) _onLockedTouch(t);
        } else if (t != _selected) {
            if (!_touchWhileMoving) setEnableUserTouch(false);
            _selected = t;
            _relayoutPending = true;
        }
        return;
    }
}

// ---- locking and tips ----

void UIDynamicCheckBoxGroup::setControlUnOpen(int tab) {
    if (!_locked.insert(tab).second) return;
    _relayoutPending = true;
    if (_list == nullptr) return;
    const int item = itemHolding(getPageForm(tab));
    if (item >= 0) {
        getPageForm(tab)->removeFromParent();  // the group still holds it
        _list->removeItem(static_cast<size_t>(item));
    }
    refreshFormLvMapInfo();
}

void UIDynamicCheckBoxGroup::removeControlUnOpen(int tab) {
    if (_locked.erase(tab) == 0) return;
    _relayoutPending = true;
    if (_list == nullptr) return;
    UIBase* form = getPageForm(tab);
    if (form != nullptr && itemHolding(form) < 0) {
        int after = -1;
        for (int lower = tab - 1; lower >= 0; --lower) {
            if (_locked.count(lower)) continue;
            after = getItemOfTab(lower);
            break;
        }
        if (eng::Node* item = makePageItem(tab)) _list->insertCustomItem(item, static_cast<size_t>(after + 1));
    }
    refreshFormLvMapInfo();
}

void UIDynamicCheckBoxGroup::setNodeTipIcon(UIBase* icon, int tab, int tag, TipNodePosType type) {
    if (icon == nullptr || tab < 0 || tab >= static_cast<int>(_tipNodes.size())) return;
    const float third = _width / _count / 4;
    const float xs[] = {-third, 0.0f, third};
    const float ys[] = {0.0f, _height / 2, -_height / 2};
    const int t = type < LEFT_CENTER || type > RIGHT_BOTTOM ? MIDDLE_CENTER : type;
    icon->setVisible(false);
    icon->removeFromParent();
    icon->setPosition(eng::Vec2(xs[t / 3], ys[t % 3]));
    _tipNodes[static_cast<size_t>(tab)]->addChild(icon, TIP_Z, tag);
}

UIBase* UIDynamicCheckBoxGroup::getTipIcon(int tab, int tag) const {
    if (tab < 0 || tab >= static_cast<int>(_tipNodes.size())) return nullptr;
    return dynamic_cast<UIBase*>(_tipNodes[static_cast<size_t>(tab)]->getChildByTag(tag));
}

void UIDynamicCheckBoxGroup::setNodeTipIconPosOffset(int tab, int tag, const eng::Vec2& offset) {
    if (UIBase* icon = getTipIcon(tab, tag)) icon->setPosition(icon->getPosition() + offset);
}

void UIDynamicCheckBoxGroup::showNodeTipIcon(int tab, int tag, bool shown) {
    if (UIBase* icon = getTipIcon(tab, tag)) icon->setVisible(shown);
}

UIDynamicCheckBoxGroup::DynamicControlNode* UIDynamicCheckBoxGroup::getTab(int tab) const {
    return tab >= 0 && tab < static_cast<int>(_tabs.size()) ? _tabs[static_cast<size_t>(tab)] : nullptr;
}

}  // namespace qz
