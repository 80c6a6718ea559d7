// The standby form's skin list: one row per skin, the one in use drawn larger and framed, arrows
// at the ends that show while more rows lie beyond them, and a hint for a locked skin.
#include <algorithm>

#include "engine/ui/UIListView.h"
#include "player/ChangeSkinManager.h"
#include "screens/HudBody.h"
#include "screens/LevelFormSteps.h"
#include "screens/UIFormStandby.h"
#include "zubCore/UIManager.h"
#include "zubCore/component/animation/AniPlayer.h"
#include "zubCore/ui/controls/UIButton.h"
#include "zubCore/ui/controls/UILabelBase.h"
#include "zubCore/ui/controls/UIListView.h"

namespace zub {

namespace {
constexpr float SELECTED_SCALE = 1.2f;
constexpr int ROW_ACTION = 242;
constexpr int HINT_ACTION = 247;
constexpr int HINT_Z = 10000;
constexpr float ROW_SCROLL_SECONDS = 1.0f;
constexpr const char* LEFT_ARROW = "or20";
constexpr const char* RIGHT_ARROW = "or22";
const eng::Vec2 CENTRE(0.5f, 0.5f);
}  // namespace

// Lists the entries of getListIndex(true) first and those of getListIndex(false) after them, then
// builds, measures and lays out the rows before scroll watching starts.
void UIFormStandby::openChangeSkin() {
    ChangeSkinManager* skins = ChangeSkinManager::getInstance();
    std::vector<int> entries = skins->getListIndex(true);
    for (int index : skins->getListIndex(false)) entries.push_back(index);
    setArrow(LEFT_ARROW, false);
    // Three rows count as one view, the same measure onListMoved uses for the right end.
    setArrow(RIGHT_ARROW, entries.size() > 3);
    _skinList = findChildByName<qz::UIListView>(FORM_NAME, "tb3");
    if (!_skinList) return;
    int selected = -1;
    _listWidth = 0.0f;
    for (size_t i = 0; i < entries.size(); ++i) {
        const SkinType* skin = skins->getDataByListIndex(entries[i]);
        bool isSelected = false;
        qz::UIBase* row = skin ? buildSkinRow(static_cast<int>(i), *skin, &isSelected) : nullptr;
        if (!row) continue;
        // The item index comes from the rows built, not from i, because an entry without data or
        // row is skipped: if entry 1 fails, entry 2 becomes item 1. The jump below needs that item
        // index.
        const size_t built = _skinList->getListView()->getItems().size();
        if (built == 0) _rowWidth = row->getContentSize().width;
        if (isSelected) selected = static_cast<int>(built);
        _skinList->pushBackCustomItem(row);
        _listWidth += row->getContentSize().width;
    }
    _skinList->forceDoLayout();
    eng::UIListView* list = _skinList->getListView();
    const eng::Size view = list->getContentSize();
    // Never narrower than the view: five rows of 120 in a view of 360 give 600, two rows give 360.
    list->setInnerContainerSize(eng::Size(std::max(_listWidth, view.width), view.height));
    watchListScroll();
    // The jump waits a frame, after this layout pass; -1 means that no built row has the chosen
    // skin.
    if (selected >= 0)
        levelforms::nextFrame([list, selected] { list->jumpToItem(static_cast<size_t>(selected), CENTRE, CENTRE); });
}

// The row of one skin; null when the layout has no row. Sets selected for the skin in use.
qz::UIBase* UIFormStandby::buildSkinRow(int position, const SkinType& skin, bool* selected) {
    ChangeSkinManager* skins = ChangeSkinManager::getInstance();
    qz::UIBase* row = HudBody::build(FORM_NAME, "or18");
    if (!row) return nullptr;
    const bool unlocked = skins->getSkinState(skin.skinIndex).owned;
    qz::AniPlayer* player = qz::AniPlayer::create(unlocked ? skin.animationA : skin.animationB);
    // Keyed by the entry's position, which may differ from its item index. A player that failed to
    // load is stored as null.
    _skinPlayers[position] = player;
    qz::UIBase* frame = row->findChildByName(FORM_NAME, "or23");
    if (frame) frame->setVisible(false);
    *selected = skin.skinIndex == skins->chosenSkin;
    // Remembers the enlarged player and the frame, so that the next choice can undo both.
    if (*selected) {
        if (player) player->setScale(SELECTED_SCALE);
        _selectedSkinPlayer = player;
        _selectedSkinFrame = frame;
        if (frame) frame->setVisible(true);
    }
    qz::UIBase* holder = row->findChildByName(FORM_NAME, "or19");
    levelforms::runGameAction(holder, ROW_ACTION);
    if (qz::UIBase* mark = row->findChildByName(FORM_NAME, "or26"))
        mark->setVisible(skins->isNeedStandbyShowTouch(skin.skinIndex));
    auto* button = row->findChildByName<qz::UIButton>(FORM_NAME, "bt8");
    // An unlocked skin's player hangs on the button, a locked one's on the holder or19.
    eng::Node* playerHolder = unlocked ? static_cast<eng::Node*>(button) : holder;
    if (player && playerHolder) playerHolder->addChild(player);
    // The skin is captured as a copy and unlocked as it was when the row was built, so a skin
    // gained later still counts as locked in this row.
    if (button)
        button->setTouchEndCallback([this, row, position, skin, unlocked](qz::UIBase*) {
            touchSkinRow(row, position, skin, unlocked);
        });
    return row;
}

void UIFormStandby::watchListScroll() {
    eng::UIListView* list = _skinList->getListView();
    // The resting x, taken after the layout, is the base for both ends in onListMoved.
    _listStartX = list->getInnerContainerPosition().x;
    list->addEventListener([this](eng::Ref*, eng::UIScrollView::EventType type) {
        if (type == eng::UIScrollView::EventType::CONTAINER_MOVED) onListMoved();
    });
}

// The arrows follow the container: both while rows lie beyond either end, none past an end.
void UIFormStandby::onListMoved() {
    // The container moves towards negative x, hence the sign. With a start of 0 and six rows of
    // 100, the ends are 100 and 300: at 200 both arrows show, at 100 the left one goes, at 300 the
    // right one.
    const float scrolled = -_skinList->getListView()->getInnerContainerPosition().x;
    const float leftEnd = _listStartX + _rowWidth;
    const float rightEnd = _listStartX + _listWidth - 3 * _rowWidth;
    if (scrolled > leftEnd && scrolled < rightEnd) {
        if (!isArrowShown(LEFT_ARROW) || !isArrowShown(RIGHT_ARROW)) {
            setArrow(LEFT_ARROW, true);
            setArrow(RIGHT_ARROW, true);
        }
    } else if (scrolled <= leftEnd) {
        if (isArrowShown(LEFT_ARROW)) setArrow(LEFT_ARROW, false);
    } else if (isArrowShown(RIGHT_ARROW)) {
        setArrow(RIGHT_ARROW, false);
    }
}

// The order matters: selectSkinRow compares with the old chosenSkin and shrinks the old player, so
// both are replaced only after it. The title's step comes last, when the new skin is already set.
void UIFormStandby::touchSkinRow(qz::UIBase* row, int position, const SkinType& skin, bool unlocked) {
    if (!unlocked) {
        showLockedHint(skin);
        return;
    }
    selectSkinRow(row, skin.skinIndex);
    scrollToRow(row);
    _selectedSkinPlayer = _skinPlayers.count(position) ? _skinPlayers[position] : nullptr;
    if (_selectedSkinPlayer) _selectedSkinPlayer->setScale(SELECTED_SCALE);
    ChangeSkinManager::getInstance()->chosenSkin = skin.skinIndex;
    qz::UIManager::getInstance()->callUIRefreshFunctionsWithName("RefreshStandbyTopSkin", true);
}

// One hint at a time; its action removes it.
void UIFormStandby::showLockedHint(const SkinType& skin) {
    // The tag marks a hint still on the form; further touches on locked rows do nothing until it
    // is gone.
    if (getChildByTag(SKIN_HINT_TAG)) return;
    qz::UIBase* hint = HudBody::build(FORM_NAME, "or25");
    if (!hint) return;
    if (auto* text = hint->findChildByName<qz::UILabelBase>(FORM_NAME, "tb5")) text->setString(skin.textD);
    levelforms::runGameAction(hint, HINT_ACTION);
    if (_skinList) hint->setPosition(_skinList->convertToWorldSpace(eng::Vec2(0, 0)));
    hint->setTag(SKIN_HINT_TAG);
    addChild(hint, HINT_Z);
}

void UIFormStandby::selectSkinRow(qz::UIBase* row, int skinIndex) {
    ChangeSkinManager* skins = ChangeSkinManager::getInstance();
    // The first touch of a marked skin clears the mark in the row and in the manager, so that it
    // does not return the next time the list is built.
    if (qz::UIBase* mark = row->findChildByName(FORM_NAME, "or26"); mark && mark->isVisible()) {
        mark->setVisible(false);
        skins->removeStandbyNeedTouch(skinIndex);
    }
    // Touching the skin already in use leaves its frame alone.
    if (skinIndex != skins->chosenSkin) {
        if (_selectedSkinFrame) _selectedSkinFrame->setVisible(false);
        _selectedSkinFrame = row->findChildByName(FORM_NAME, "or23");
        if (_selectedSkinFrame) _selectedSkinFrame->setVisible(true);
    }
    // Also shrinks the player when the same skin is touched; touchSkinRow enlarges it again right
    // afterwards.
    if (_selectedSkinPlayer) _selectedSkinPlayer->setScale(1.0f);
}

// Rows away from both ends scroll to the centre; the arrows say what lies beyond.
void UIFormStandby::scrollToRow(qz::UIBase* row) {
    if (!_skinList) return;
    eng::UIListView* list = _skinList->getListView();
    const int i = list->getIndex(row);
    const int n = static_cast<int>(list->getItems().size());
    if (i < 0) return;
    // With six rows, 1 to 4 are centred, while 0 and 5 cannot be and do not scroll.
    if (i >= 1 && i <= n - 2) _skinList->scrollToItem(static_cast<size_t>(i), ROW_SCROLL_SECONDS, CENTRE, CENTRE);
    // With both arrows showing and six rows, rows 0 and 1 hide the left arrow and 4 and 5 the
    // right one; rows 2 and 3 bring back whichever is missing.
    if (i <= 1 && isArrowShown(LEFT_ARROW)) {
        setArrow(LEFT_ARROW, false);
    } else if (i >= n - 2 && isArrowShown(RIGHT_ARROW)) {
        setArrow(RIGHT_ARROW, false);
    } else if (i > 1 && i < n - 2 && (!isArrowShown(LEFT_ARROW) || !isArrowShown(RIGHT_ARROW))) {
        setArrow(LEFT_ARROW, true);
        setArrow(RIGHT_ARROW, true);
    }
}

void UIFormStandby::setArrow(const char* element, bool shown) {
    if (qz::UIBase* arrow = findChildByName(FORM_NAME, element)) arrow->setVisible(shown);
}

bool UIFormStandby::isArrowShown(const char* element) const {
    // An arrow absent from the layout counts as not shown.
    const qz::UIBase* arrow = findChildByName(FORM_NAME, element);
    return arrow && arrow->isVisible();
}

}  // namespace zub
