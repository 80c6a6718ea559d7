#pragma once

#include <functional>
#include <string>

#include "zubCore/ui/UICustomBase.h"

class GameBoardLogic;
namespace eng {
class Node;
}

namespace zub {

// The revive gift offered when the moves have run out: the goals still open, and a paid pack that
// continues the level with five moves and adds pre-level boosters. The purchase itself grants
// currency and unlimited lives; this form answers its "RevialGiftCallBack".
class UIFormReGift : public qz::UICustomBase {
public:
    static constexpr const char* PURCHASE_EVENT = "RevialGiftCallBack";
    static constexpr int FIRST_PAY_ID = 104;
    static constexpr int AGAIN_PAY_ID = 105;
    static constexpr int REVIVE_MOVES = 5;
    // Pre-level boosters the pack adds: both sure ones, then one of the two drawn.
    static constexpr int SURE_BOOSTERS[2] = {10020, 10022};
    static constexpr int DRAWN_ON_ONE = 10021;
    static constexpr int DRAWN_ON_ZERO = 10023;

    // Files the creator under the form name; nothing in the game calls it.
    static void registerForm(const std::string& name);

    using qz::UICustomBase::UICustomBase;
    bool initWith(const qz::CustomControlCreateFuncParameters& parameters) override;

    // The level's goal panel and its logic (not owned).
    void initWithPanel(eng::Node* panel, GameBoardLogic* logic);
    void setRevialGiftUIType();
    // The opener's path when the form closes without a purchase.
    void setOnReGiftExit(std::function<void()> callback);

    GameBoardLogic* getLogic() const { return _logic; }

private:
    void onPurchase();

    GameBoardLogic* _logic = nullptr;
};

}  // namespace zub
