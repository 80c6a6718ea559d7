/*
 * Picks one of two element sets while the form is being built, depending on whether the player's
 * rank rose.
 */
#include "online/UIFormRankTip.h"

#include "online/DataServerManager.h"
#include "online/RankingItem.h"
#include "zubCore/UIManager.h"

namespace zub {

void UIFormRankTip::registerForm() {
    qz::UIManager::getInstance()->registerUIFormCreateFunc(FORM_NAME, qz::CreateSimpleT<UIFormRankTip>::create);
}

bool UIFormRankTip::initWith(const qz::CustomControlCreateFuncParameters& parameters) {
    if (!UICustomBase::initWith(parameters)) return false;
    const int up = DataServerManager::getInstance()->getHowManyRankUP();
    // A rise of 3 shows the gained set with "3" in "tb3". A change of -2 shows the other set with
    // "2" in "tb4", the sign being turned for display; 0 counts as not gained.
    const bool gained = up >= 1;
    for (const char* name : {"or8", "tb2", "tb4"}) RankingItem::show(this, FORM_NAME, name, !gained);
    for (const char* name : {"or3", "or9", "tb1", "or6", "or7", "tb3"}) RankingItem::show(this, FORM_NAME, name, gained);
    if (gained) RankingItem::setText(this, FORM_NAME, "tb3", std::to_string(up));
    else RankingItem::setText(this, FORM_NAME, "tb4", std::to_string(-up));
    return true;
}

}  // namespace zub
