// The standby form's skin list: one row per skin, the one in use drawn larger and framed.
#include "engine/actions/Actions.h"
#include "player/ChangeSkinManager.h"
#include "screens/HudBody.h"
#include "screens/LevelFormSteps.h"
#include "screens/UIFormStandby.h"
#include "zubCore/UIManager.h"
#include "zubCore/component/animation/AniPlayer.h"
#include "zubCore/ui/controls/UIButton.h"
#include "zubCore/ui/controls/UIListView.h"

namespace zub {

namespace {
constexpr float SELECTED_SCALE = 1.2f;
constexpr int ROW_ACTION = 242;
}  // namespace

void UIFormStandby::openChangeSkin() {
    ChangeSkinManager* skins = ChangeSkinManager::getInstance();
    std::vector<int> entries = skins->getListIndex(true);
    for (int index : skins->getListIndex(false)) entries.push_back(index);
    if (qz::UIBase* left = findChildByName(FORM_NAME, "or20")) left->setVisible(false);
    if (qz::UIBase* right = findChildByName(FORM_NAME, "or22")) right->setVisible(entries.size() > 3);
    auto* list = findChildByName<qz::UIListView>(FORM_NAME, "tb3");
    if (!list) return;
    int selected = -1;
    for (size_t i = 0; i < entries.size(); ++i) {
        const SkinType* skin = skins->getDataByListIndex(entries[i]);
        if (!skin) continue;
        const bool unlocked = skins->getSkinState(skin->skinIndex).owned;
        qz::AniPlayer* player = qz::AniPlayer::create(unlocked ? skin->animationA : skin->animationB);
        qz::UIBase* row = HudBody::build(FORM_NAME, "or18");
        if (!row) continue;
        const int position = static_cast<int>(i);
        _skinPlayers[position] = player;
        qz::UIBase* frame = row->findChildByName(FORM_NAME, "or23");
        if (frame) frame->setVisible(false);
        if (skin->skinIndex == skins->chosenSkin) {
            if (player) player->setScale(SELECTED_SCALE);
            _selectedSkinPlayer = player;
            _selectedSkinFrame = frame;
            if (frame) frame->setVisible(true);
            selected = position;
        }
        qz::UIBase* holder = row->findChildByName(FORM_NAME, "or19");
        levelforms::runGameAction(holder, ROW_ACTION);
        if (qz::UIBase* mark = row->findChildByName(FORM_NAME, "or26"))
            mark->setVisible(skins->isNeedStandbyShowTouch(skin->skinIndex));
        auto* button = row->findChildByName<qz::UIButton>(FORM_NAME, "bt8");
        eng::Node* playerHolder = unlocked ? static_cast<eng::Node*>(button) : holder;
        if (player && playerHolder) playerHolder->addChild(player);
        if (button) {
            const int skinIndex = skin->skinIndex;
            button->setTouchEndCallback([this, row, position, skinIndex, unlocked](qz::UIBase*) {
                if (unlocked) selectSkinRow(row, position, skinIndex);
            });
        }
        list->pushBackCustomItem(row);
    }
    list->forceDoLayout();
    if (selected >= 0)
        levelforms::nextFrame([list, selected] {
            list->jumpToItem(static_cast<size_t>(selected), eng::Vec2(0.5f, 0.5f), eng::Vec2(0.5f, 0.5f));
        });
}

void UIFormStandby::selectSkinRow(qz::UIBase* row, int position, int skinIndex) {
    ChangeSkinManager* skins = ChangeSkinManager::getInstance();
    if (qz::UIBase* mark = row->findChildByName(FORM_NAME, "or26"); mark && mark->isVisible()) {
        mark->setVisible(false);
        skins->removeStandbyNeedTouch(skinIndex);
    }
    if (skinIndex != skins->chosenSkin) {
        if (_selectedSkinFrame) _selectedSkinFrame->setVisible(false);
        _selectedSkinFrame = row->findChildByName(FORM_NAME, "or23");
        if (_selectedSkinFrame) _selectedSkinFrame->setVisible(true);
    }
    if (_selectedSkinPlayer) _selectedSkinPlayer->setScale(1.0f);
    _selectedSkinPlayer = _skinPlayers.count(position) ? _skinPlayers[position] : nullptr;
    if (_selectedSkinPlayer) _selectedSkinPlayer->setScale(SELECTED_SCALE);
    skins->chosenSkin = skinIndex;
    qz::UIManager::getInstance()->callUIRefreshFunctionsWithName("RefreshStandbyTopSkin", true);
}

}  // namespace zub
