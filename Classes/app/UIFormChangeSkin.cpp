/*
 * Lays out the player's skins as a list of title rows and rows of cells, and leads from a cell to
 * the detail form. ChangeSkinManager supplies the positions and the skin data; the list is built
 * once, during initWith. While it is built, a running height is passed by reference through the
 * title and section helpers, and it finally sets how far the list can scroll. The form leaves in
 * two ways: at once when a skin is opened, or behind the leaf animation when it is closed.
 */
#include "app/UIFormChangeSkin.h"

#include <algorithm>

#include "app/CommonTools.h"
#include "app/RuntimeConfigManager.h"
#include "app/UIFormShowSkin.h"
#include "engine/ui/Layout.h"
#include "player/ChangeSkinManager.h"
#include "zubCore/UIManager.h"
#include "zubCore/component/animation/AniPlayer.h"
#include "zubCore/ui/controls/UIButton.h"
#include "zubCore/ui/controls/UIFlowLayoutPanel.h"
#include "zubCore/ui/controls/UILabelBase.h"
#include "zubCore/ui/controls/UIListView.h"

namespace zub {

namespace {

qz::UIManager* ui() { return qz::UIManager::getInstance(); }
ChangeSkinManager* skins() { return ChangeSkinManager::getInstance(); }

}  // namespace

bool UIFormChangeSkin::initWith(const qz::CustomControlCreateFuncParameters& parameters) {
    if (!qz::UICustomBase::initWith(parameters)) return false;
    if (skins()->needSeeSkinIcon) skins()->setNeedSeeSkinUI(false);
    if (auto* close = findChildByName<qz::UIButton>(FORM_NAME, "bt1"))
        close->setTouchEndCallback([this](qz::UIBase*) { this->close(); });
    initListView();
    return true;
}

void UIFormChangeSkin::initListView() {
    auto* list = findChildByName<qz::UIListView>(FORM_NAME, "tb1");
    if (!list) return;
    list->onFormReady();  // its size first: the rows are laid out in it
    float rows = 0.0f;
    // The owned title is added even if no skin is owned, whereas the locked title appears only
    // when there are locked skins.
    addTitle(list, OWNED_TITLE, rows);
    addSection(list, true, rows);
    if (!skins()->lockedList.empty()) {
        addTitle(list, LOCKED_TITLE, rows);
        addSection(list, false, rows);
    }
    list->forceDoLayout();
    const eng::Size size = list->getContentSize();
    // The inner height covers all rows but is never below the list's own. Two titles of 50 and
    // three cell rows of 200 make 700, so a list 500 high scrolls over 700, and one 900 high keeps
    // 900.
    list->getInnerContainer()->setContentSize(eng::Size(size.width, std::max(size.height, rows)));
}

void UIFormChangeSkin::addTitle(qz::UIListView* list, const char* title, float& rows) {
    qz::UIBase* row = ui()->createUIControlByName(FORM_NAME, "or10", true);
    if (row) row->onFormReady();  // placed by its blocks before it joins the list
    if (!row) return;
    if (auto* label = row->findChildByName<qz::UILabelBase>(FORM_NAME, "tb2")) label->setString(title);
    // The height is added only for a title that was created, so a missing template leaves no blank
    // space at the end of the list.
    rows += row->getContentSize().height;
    list->pushBackCustomItem(row);
}

// A new section always starts a new row, whatever the last row of the one before holds.
void UIFormChangeSkin::addSection(qz::UIListView* list, bool owned, float& rows) {
    // These are list positions, not skin indexes; getDataByListIndex turns each one into its skin.
    const std::vector<int> positions = skins()->getListIndex(owned);
    qz::UIFlowLayoutPanel* row = nullptr;
    for (size_t k = 0; k < positions.size(); ++k) {
        // Four skins make two rows, started at k = 0 and k = 3, with a single cell in the second.
        if (k % ROW_CELLS == 0) {
            row = ui()->createUIControlByName<qz::UIFlowLayoutPanel>(FORM_NAME, "or9", false);
            if (row) row->onFormReady();  // placed by its blocks before it joins the list
            if (row) {
                list->pushBackCustomItem(row);
                rows += row->getContentSize().height;
            }
        }
        qz::UIBase* cell = ui()->createUIControlByName(FORM_NAME, "or7", true);
        if (cell) cell->onFormReady();  // placed by its blocks before it joins the list
        if (!cell) continue;
        const SkinType* skin = skins()->getDataByListIndex(positions[k]);
        auto* button = cell->findChildByName<qz::UIButton>(FORM_NAME, "bt2");
        if (button && skin) {
            // The index is copied out so that the touch callback holds a plain number and not a
            // pointer into the manager's data.
            const int skinIndex = skin->skinIndex;
            button->setTouchEndCallback([this, skinIndex](qz::UIBase*) { openDetail(skinIndex); });
            // Owned skins are drawn with animationA and locked ones with animationB; a touch opens
            // the detail form for either.
            if (qz::AniPlayer* look = CommonTools::createAniPlayer(owned ? skin->animationA : skin->animationB)) {
                const eng::Size size = button->getContentSize();
                // The look is centred on the button: a button of 200 by 100 places it at (100,
                // 50).
                look->setPosition(eng::Vec2(size.width / 2, size.height / 2));
                button->addChild(look);
            }
        }
        if (row) row->pushBack(cell);
    }
}

void UIFormChangeSkin::openDetail(int skinIndex) {
    runOutAction();
    qz::UIBase* opened = ui()->popUpFormByName(DETAIL_FORM, false);
    if (!opened) return;
    auto* detail = dynamic_cast<UIFormShowSkin*>(opened);
    // The opened control may be the detail form itself or a container holding it as its first
    // element, so both are tried. The empty check must precede front(), which is undefined on an
    // empty container.
    if (!detail && !opened->getElements().empty()) detail = dynamic_cast<UIFormShowSkin*>(opened->getElements().front());
    if (detail) detail->initUI(skinIndex);
}

// Covered by the leaves, the book goes; a missing leaf skeleton runs both steps at once.
void UIFormChangeSkin::close() {
    // Touch is turned off first so that a second press cannot start the leaves again while they
    // are closing.
    if (qz::UIBase* button = findChildByName(FORM_NAME, "bt1")) button->setEnableUserTouch(false);
    RuntimeConfigManager::addLeafByOpenOrClose(false, [] {
        // The callback names the form instead of capturing it, because this step removes the form
        // and the next one still has to run.
        ui()->removePopUpFormByName(FORM_NAME);
        RuntimeConfigManager::addLeafByOpenOrClose(true, nullptr);
    });
}

}  // namespace zub
