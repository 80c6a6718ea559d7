#pragma once

#include <functional>
#include <string>
#include <vector>

#include "zubCore/ui/UICustomBase.h"

namespace zub {

class PluginTitle;
class RewardItem;

// The gift pack standing on the map at a level: a closed gift that "bt2" opens, then the pack's
// rewards in a row and "bt1", which flies each reward to the form's own currency bar, grants it as
// its icon arrives, and closes the form once every reward has been accounted for.
class UIFormMapGift : public qz::UICustomBase {
public:
    // The layout name is the opener's choice; this is the name tests file it under.
    static constexpr const char* FORM = "map_gift";
    static constexpr const char* LEFT_EFFECT = "test_payment_left";
    static constexpr const char* RIGHT_EFFECT = "test_payment_right";
    static constexpr int TITLE_Z = 100;
    static constexpr float ICON_GAP = 40.0f;

    // Files the creator under the form name; nothing in the game calls it.
    static void registerForm(const std::string& name = FORM);

    using qz::UICustomBase::UICustomBase;
    bool initWith(const qz::CustomControlCreateFuncParameters& parameters) override;

    // The pack of the gift that stands at the level.
    void initRewardPanel(int level);
    // onEnd runs once, when every reward has reported: at its first arrival or done report, or at
    // once for a flight that reports nothing (a negative count).
    void fly(std::function<void()> onEnd);

    PluginTitle* getTitle() const { return _title; }
    const std::vector<RewardItem*>& getIcons() const { return _icons; }
    qz::UIBase* getRewardPanel() const { return _rewardPanel; }

private:
    qz::UIBase* element(const std::string& name) const { return findChildByName(getUIFormName(), name); }
    void open(qz::UIBase* button);
    void opened();
    void collect(qz::UIBase* button);

    PluginTitle* _title = nullptr;
    std::vector<RewardItem*> _icons;
    qz::UIBase* _rewardPanel = nullptr;
};

}  // namespace zub
