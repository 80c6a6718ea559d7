/*
 * Builds a scrolling grid of cells while the form's layout is loading, then fills it from the
 * player's props. The grid builder records each cell in _cells, and initUI later walks the prop
 * ids and hands each held one to the next recorded cell. One tip control, a child of the form,
 * serves all cells: touching an icon moves it there and restarts its timed show and fade, and the
 * start of a scroll cuts that short.
 */
#include "app/UIFormBag.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/ui/UIListView.h"
#include "player/RDItemData.h"
#include "player/RunDataManager.h"
#include "player/UserManager.h"
#include "zubCore/UIManager.h"
#include "zubCore/component/animation/AniPlayer.h"
#include "zubCore/ui/controls/UIFlowLayoutPanel.h"
#include "zubCore/ui/controls/UILabelBase.h"
#include "zubCore/ui/controls/UIListView.h"

namespace zub {

namespace {

qz::UIManager* ui() {
    return qz::UIManager::getInstance();
}

// A free control built with its children and sized as the layout says.
template <class T = qz::UIBase>
T* freeControl(const char* form, const char* element, bool withChildren) {
    // onFormReady runs before the control is handed back, because the callers read its content
    // size straight away.
    T* control = ui()->createUIControlByName<T>(form, element, withChildren);
    if (control) control->onFormReady();
    return control;
}

}  // namespace

void UIFormBag::registerForm(const std::string& name) {
    ui()->registerUIFormCreateFunc(name, qz::CreateT<UIFormBag>::create);
}

bool UIFormBag::initWith(const qz::CustomControlCreateFuncParameters& parameters) {
    // The builder has to be filed before the base initWith, so that it is in place when the layout
    // asks for "tb1". initUI comes last because it needs the cells that the builder recorded.
    initListView();
    if (!qz::UICustomBase::initWith(parameters)) return false;
    initUI();
    return true;
}

void UIFormBag::initListView() {
    const qz::SelfWatcherRef alive = getSelfWatcher();
    ui()->registerCustomControlCreateFunc(FORM, "tb1", [this, alive](const qz::CustomControlCreateFuncParameters& p) {
        // The watcher is tested when the grid is built, not when the builder is filed. Once the
        // form is gone the builder still returns a grid, but records no cells and adds no scroll
        // listener.
        return buildGrid(p, alive.expired() ? nullptr : this);
    });
}

qz::UIBase* UIFormBag::buildGrid(const qz::CustomControlCreateFuncParameters& parameters, UIFormBag* owner) {
    static const qz::UISourceControlData none;
    qz::UIListView* list =
        qz::UIListView::create(parameters.formName, parameters.elementName, parameters.data ? *parameters.data : none);
    if (!list) return nullptr;
    if (parameters.parent) parameters.parent->addElement(list);
    list->onFormReady();
    float total = 0.0f;
    qz::UIFlowLayoutPanel* row = nullptr;
    for (int i = 0; i < CELLS; ++i) {
        // A row starts at i = 0, 3, 6, 9 and 12, which makes five rows for fifteen cells. If a row
        // cannot be created, row stays null and its three cells are skipped.
        if (i % PER_ROW == 0) {
            row = freeControl<qz::UIFlowLayoutPanel>(FORM, "tb2", false);
            if (row) {
                list->pushBackCustomItem(row);
                total += row->getContentSize().height;
            }
        }
        // A cell with no row to stand in is not part of the grid.
        qz::UIBase* cell = row ? freeControl(CELL_FORM, "or1", true) : nullptr;
        if (!cell) continue;
        if (owner) {
            owner->_cellHeight = cell->getContentSize().height;
            // Only cells that were really built are recorded, so an index into _cells counts built
            // cells, not grid positions.
            owner->_cells.push_back({cell, 0, -1});
        }
        // Cells start out looking empty; initItem shows "or2" again for those that receive an
        // item.
        if (qz::UIBase* filled = cell->findChildByName(CELL_FORM, "or2")) filled->setVisible(false);
        row->pushBack(cell);
    }
    list->forceDoLayout();
    const eng::Size view = list->getContentSize();
    // The scrolled area is never smaller than the view. With five rows of height 100, a view 400
    // high gets an inner height of 500, and a view 700 high keeps 700.
    list->getListView()->setInnerContainerSize(eng::Size(view.width, std::max(view.height, total)));
    if (owner)
        list->getListView()->addEventListener([owner](eng::Ref*, eng::UIScrollView::EventType type) {
            if (type == eng::UIScrollView::EventType::SCROLLING_BEGAN) owner->hideTipOnScroll();
        });
    return list;
}

void UIFormBag::hideTipOnScroll() {
    if (!_tip || !_tip->isVisible()) return;
    // Stopping the sequence matters as well as hiding, or its remaining fade and hide steps would
    // run on and could cut off a later tip.
    _tip->stopAllActions();
    _tip->setVisible(false);
}

void UIFormBag::initUI() {
    _tip = freeControl(TIP_FORM, "or1", true);
    if (_tip) {
        _tip->setVisible(false);
        addChild(_tip, TIP_Z);
        _tip->setPosition(eng::Vec2(0, 0));
    }
    UserManager* user = UserManager::getInstance();
    int index = 0;
    // index advances only when a prop is found, so the grid has no gaps: a player holding just ids
    // 3 and 10 sees them in cells 0 and 1. The presence of a record decides, not its count.
    for (int id = 0; id <= LAST_ID; ++id)
        if (const PropRef* prop = user->getUserProp(id)) initItem(index++, id, prop->count);
}

// Entries past the grid's cells are not shown.
void UIFormBag::initItem(int index, ItemType type, int count) {
    if (index < 0 || index >= static_cast<int>(_cells.size())) return;
    ItemInfo& info = _cells[index];
    qz::UIBase* cell = info.cell;
    if (qz::UIBase* filled = cell->findChildByName(CELL_FORM, "or2")) filled->setVisible(true);
    info.type = type;
    const RDItemData* items = RunDataManager::getInstance()->find<RDItemData>();
    const Item* item = items ? items->getItemById(type) : nullptr;
    qz::UIBase* iconButton = cell->findChildByName(CELL_FORM, "bt1");
    if (item && iconButton) {
        if (qz::AniPlayer* icon = qz::AniPlayer::create(item->icon)) {
            icon->setScale(ICON_SCALE);
            iconButton->addChild(icon);
        }
        // The text is copied into the callback, so a touch does not go back to the items table.
        const std::string text = item->secondText;  // column 2
        iconButton->setTouchEnterCallback([this, text, cell](qz::UIBase*) { showTip(text, cell); });
    }
    // The count is written even when the items table has no entry for the id; such a cell simply
    // has no icon and no tip.
    if (auto* label = cell->findChildByName<qz::UILabelBase>(CELL_FORM, "tb3")) label->setString(count);
}

void UIFormBag::showTip(const std::string& text, qz::UIBase* cell) {
    if (!_tip) return;
    if (qz::UIBase* cover = _tip->findChildByName(TIP_FORM, "or1"))
        if (cover->isVisible()) cover->setVisible(false);
    if (auto* label = _tip->findChildByName<qz::UILabelBase>(TIP_FORM, "tb1")) label->setString(text);
    _tip->stopAllActions();
    _tip->setVisible(false);
    // An earlier tip may have been stopped partway through its fade, so full opacity is restored
    // before it is shown again.
    _tip->setOpacity(255);
    // The tip is a child of the form, so the cell's origin goes through world space into the
    // form's space. It is then raised by half a cell: a cell height of 120 lifts it by 60.
    _tip->setPosition(convertToNodeSpace(cell->convertToWorldSpace(eng::Vec2(0, 0))) +
                      eng::Vec2(0, _cellHeight / 2));
    _tip->runAction(eng::Sequence::create({eng::Show::create(), eng::DelayTime::create(TIP_SECONDS),
                                           eng::FadeOut::create(TIP_FADE_SECONDS), eng::Hide::create()}));
}

}  // namespace zub
