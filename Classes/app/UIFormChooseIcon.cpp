/*
 * Builds a grid of avatar pictures, marks the stored choice and saves a new one when a cell is
 * touched. The grid builder is filed before the layout loads and collects the cells in _cells;
 * initIcon then relies on their order, since a cell's position decides its picture. The frame name
 * is both the picture's key and the value stored for the user, so comparing names is enough to
 * find the current choice.
 */
#include "app/UIFormChooseIcon.h"

#include <algorithm>
#include <cstdio>

#include "app/GridListBuilder.h"
#include "engine/ui/Layout.h"
#include "engine/sprites/Sprite.h"
#include "engine/sprites/SpriteFrameCache.h"
#include "player/UserManager.h"
#include "zubCore/UIManager.h"
#include "zubCore/ui/controls/UIButton.h"
#include "zubCore/ui/controls/UIFlowLayoutPanel.h"
#include "zubCore/ui/controls/UIListView.h"

namespace zub {

namespace {

qz::UIManager* ui() { return qz::UIManager::getInstance(); }

}  // namespace

bool UIFormChooseIcon::initWith(const qz::CustomControlCreateFuncParameters& parameters) {
    // Filing the builder has to precede the base initWith, which needs it for "tb1"; initIcon has
    // to follow, once _cells is filled.
    initListView();
    if (!qz::UICustomBase::initWith(parameters)) return false;
    initIcon();
    return true;
}

std::string UIFormChooseIcon::frameName(int number) {
    char name[32];
    // The buffer holds any int: the longest number takes 11 characters, making 24 with the rest of
    // the name, plus the terminator.
    std::snprintf(name, sizeof name, AVATAR_FRAME, number);
    return name;
}

// The builder holds the form it fills only while that form lives; a later picker installs its own.
void UIFormChooseIcon::initListView() {
    std::weak_ptr<qz::SelfWatcher> alive = getSelfWatcher();
    ui()->registerCustomControlCreateFunc(FORM_NAME, "tb1", [this, alive](const qz::CustomControlCreateFuncParameters& p) {
        // The watcher is checked before buildList touches the form, so a call after the form has
        // gone yields no list.
        return alive.expired() ? nullptr : buildList(p);
    });
}

qz::UIBase* UIFormChooseIcon::buildList(const qz::CustomControlCreateFuncParameters& parameters) {
    return GridListBuilder::build(parameters, {FORM_NAME, "tb2", FORM_NAME, "or2", CELL_COUNT, ROW_CELLS},
                                  [this](qz::UIBase* cell) {
                                      // Each cell overwrites the height, so the last one built
                                      // sets it, with any fraction dropped.
                                      _cellHeight = static_cast<int>(cell->getContentSize().height);
                                      _cells.push_back(cell);
                                  });
}

void UIFormChooseIcon::initIcon() {
    const std::string& stored = UserManager::getInstance()->getUserExtendRef()->iconName;
    for (size_t i = 0; i < _cells.size(); ++i) {
        qz::UIBase* cell = _cells[i];
        // Pictures count from 1: the cell at index 0 shows "avatar/tx1.png" and the one at index 8
        // shows "avatar/tx9.png".
        const std::string frame = frameName(static_cast<int>(i) + 1);
        if (eng::SpriteFrame* picture = eng::SpriteFrameCache::getInstance()->getSpriteFrameByName(frame))
            if (eng::Sprite* sprite = eng::Sprite::createWithSpriteFrame(picture)) {
                const eng::Size size = cell->getContentSize();
                sprite->setPosition(eng::Vec2(size.width / 2, size.height / 2));
                cell->addChild(sprite);
            }
        qz::UIBase* mark = cell->findChildByName(FORM_NAME, "or3");
        // The layout cannot start a node hidden: every mark but the stored choice's goes here.
        if (mark) mark->setVisible(frame == stored);
        auto* button = cell->findChildByName<qz::UIButton>(FORM_NAME, "bt2");
        // The button is armed only when the cell has a mark, because choose uses the mark without
        // a null check. The frame name is captured by value and so outlives this loop.
        if (button && mark) button->setTouchEndCallback([this, mark, frame](qz::UIBase*) { choose(mark, frame); });
    }
}

void UIFormChooseIcon::choose(qz::UIBase* mark, const std::string& frame) {
    // All marks are cleared first, which leaves exactly one visible whichever was shown before.
    for (qz::UIBase* cell : _cells)
        if (qz::UIBase* other = cell->findChildByName(FORM_NAME, "or3")) other->setVisible(false);
    mark->setVisible(true);
    // The name is stored before the two refreshes, so functions that read it back find the new
    // choice.
    UserManager::getInstance()->setIconPath(frame);
    ui()->callUIRefreshFunctionsWithName("Refresh_SelfIcon_Change", true);
    ui()->callUIRefreshFunctionsWithName("Refresh_SelfIcon_Change_Map", true);
    runOutAction();
}

}  // namespace zub
