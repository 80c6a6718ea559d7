#pragma once

#include <string>

#include "player/ExtraManager.h"
#include "zubCore/ui/UICustomBase.h"

namespace zub {

// The special-offer pop-up "seasonal": the first offer, by pay id, that can be bought today,
// shown as its picture (the file the offers manager wrote, else its cached texture) with a buy
// button. Without a picture the button stays inert and the pop-up closes after three seconds.
class UIFormExtraPayment : public qz::UICustomBase {
public:
    static constexpr const char* FORM = "seasonal";
    static constexpr const char* BOUGHT_EVENT = "ExtraPayAbout";
    static constexpr const char* PICTURE = "payImg";
    static constexpr float PICTURE_CHECK_SECONDS = 3.0f;

    // Files the creator under the form name; nothing in the game calls it.
    static void registerForm(const std::string& name = FORM);

    using qz::UICustomBase::UICustomBase;
    bool initWith(const qz::CustomControlCreateFuncParameters& parameters) override;

    void initUI();
    void initBtn(const std::string& buttonName, const std::string& holderName, ExtraManager::PayInfo offer);

    // Of the offers with both days set, in ascending pay id, the first the manager can sell now;
    // null when none can be.
    static const ExtraManager::PayInfo* chooseOffer();
    // The pay id of the offer set up, 0 before.
    int getPayId() const { return _payId; }

private:
    // The picture of the offer, or null: the file directly in the writable folder, else the
    // cached texture; sells tells whether the button may buy.
    static eng::Node* makePicture(const ExtraManager::PayInfo& offer, bool& sells);

    int _payId = 0;
};

}  // namespace zub
