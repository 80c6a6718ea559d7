#pragma once

#include <functional>
#include <string>

#include "zubCore/ui/UICustomBase.h"

namespace zub {

// The piggy-bank fill: adds gold to the bank (at most 60 in all), writes it at once, and plays the
// fill animation chosen by the stars, with the old and the new count; it closes 1 s after the
// animation, or 1 s after the fill when there is nothing to play.
class UIFormBankGet : public qz::UICustomBase {
public:
    // The layout name is the opener's choice; this is the name tests file it under.
    static constexpr const char* FORM = "bank_get";
    static constexpr const char* SKELETON = "bank_get";
    static constexpr const char* REPLAY_ANIMATION = "show_00";
    static constexpr int FULL = 60;
    static constexpr int FULL_STATE = 3;
    static constexpr float CLOSE_DELAY_SECONDS = 1.0f;

    // Files the creator under the form name; nothing in the game calls it.
    static void registerForm(const std::string& name = FORM);

    using qz::UICustomBase::UICustomBase;
    bool initWith(const qz::CustomControlCreateFuncParameters& parameters) override;

    void initStarNum(int stars, int gold, bool replayOnly);
    // Becomes the form's on-exit callback when the fill starts; empty unless the opener sets it.
    void setClosedCallback(std::function<void()> callback) { _closed = std::move(callback); }

private:
    qz::UIBase* element(const std::string& name) const { return findChildByName(getUIFormName(), name); }
    void showGold(int gold);
    void closeLater();

    std::function<void()> _closed;
};

}  // namespace zub
