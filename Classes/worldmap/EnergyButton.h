#pragma once

#include <string>

#include "engine/nodes/Node.h"

namespace qz {
class UIBase;
class UIButton;
class UILabelBase;
}  // namespace qz

namespace zub {

// The lives counter of the top bar: the lives held, the time to the next life or "Full", the
// unlimited-lives sign while that window is open, and the lives shop for a touch with fewer than
// five lives. Its frame step runs on the scheduler from init until the counter is destroyed.
class EnergyButton : public eng::Node {
public:
    static constexpr const char* FORM = "map";
    static constexpr const char* CONTROL = "or19";
    static constexpr const char* FRAME_KEY = "perFrameCheckEnergyChange";
    static constexpr float FRAME_SECONDS = 0.016666668f;
    static constexpr const char* SHOP_FORM = "life_shop";
    static constexpr const char* FULL_TEXT = "Full";
    // The shop opens for this many lives or fewer.
    static constexpr int SHOP_LIVES = 4;

    static EnergyButton* create();
    ~EnergyButton() override;
    bool init() override;

    void setCurEnergy(int lives) { _shownLives = lives; }
    int getCurEnergy() const { return _shownLives; }
    void updateView();
    eng::Node* getLifeAniNode() const;
    void changeToShowEnergyStateInfinite();
    void changeToShowEnergyStateCountdownToRecover();
    void setLeftSecondToRecover(int seconds);
    void perFrameCheckEnergyChange();

    // What a lives widget shows for the seconds left: "01:15", "2 h", or "Full" at 0.
    static std::string countdownText(int seconds);

    qz::UIBase* getControl() const { return _control; }

private:
    void build();
    void readLives();

    qz::UIBase* _control = nullptr;
    int _shownLives = 0;
    qz::UILabelBase* _count = nullptr;
    qz::UILabelBase* _countdown = nullptr;
    qz::UIBase* _unlimitedSign = nullptr;
    qz::UIBase* _refillMark = nullptr;
    qz::UIButton* _shopButton = nullptr;
};

}  // namespace zub
