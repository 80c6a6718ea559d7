#pragma once

#include "engine/nodes/Node.h"

namespace qz {
class UIBase;
class UIButton;
class UILabelBase;
}  // namespace qz

namespace zub {

// The player's diamonds and coins side by side with a button, from the map layout's "or20". It
// keeps no counts: every refresh reads the profile. The button gets no callback here; the owner
// attaches its own.
class GoldButtonGroup : public eng::Node {
public:
    static constexpr const char* FORM = "map";
    static constexpr const char* CONTROL = "or20";

    static GoldButtonGroup* create();
    bool init() override;

    void refreshDiamond();
    void refreshCoin();
    // Shows the coins plus the delta (a price about to be paid) when that is 0 or more; the stored
    // coins stay as they are.
    void showStandbyTempCoin(int delta);

    qz::UIButton* getButton() const { return _button; }
    qz::UIBase* getControl() const { return _control; }

private:
    void build();

    qz::UIButton* _button = nullptr;
    qz::UIBase* _control = nullptr;
    qz::UILabelBase* _diamonds = nullptr;
    qz::UILabelBase* _coins = nullptr;
};

}  // namespace zub
