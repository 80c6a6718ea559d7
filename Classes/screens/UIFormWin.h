#pragma once

#include "zubCore/ui/UICustomBase.h"

namespace qz {
class UIButton;
}

namespace zub {

// The pop-up "win" of a won level: the title's win animation, the stars the best score earns
// (sent with the level statistics) and, once they have played, the continue button to the map.
class UIFormWin : public qz::UICustomBase {
public:
    static constexpr const char* FORM_NAME = "win";

    bool initWith(const qz::CustomControlCreateFuncParameters& parameters) override;
    void initUI();
    void showContinueButton(bool show);
    void playStarAniCallback(int) {}

    // The stars shown for stars earned: 0 and 1 show one.
    static int shownStars(int stars);
    // The star clip's next action when `ended` has just played for s shown stars; -1 to stop,
    // 0 for an action that does not belong to the sequence.
    static int nextStarAction(int shown, int ended, bool* last);
    int getShownStars() const { return _shown; }

private:
    void onStarPlayed(int ended);
    void onContinue();

    int _level = 0;
    int _bestScore = 0;
    int _shown = 1;
    qz::UIButton* _continueButton = nullptr;
};

}  // namespace zub
