#pragma once

#include "zubCore/ui/UICustomBase.h"

namespace zub {

// The skin unlock tip "skins_un": the unlocked skin's owned look in "tb1"; the rest, its closing
// included, is layout data.
class UIFormSkinTips : public qz::UICustomBase {
public:
    static constexpr const char* FORM_NAME = "skins_un";

    bool initWith(const qz::CustomControlCreateFuncParameters& parameters) override;
    // An unknown skin or a look that does not load leaves "tb1" empty.
    void setUnlockSkinIndex(int index);
    // 0 until given.
    int getUnlockSkinIndex() const { return _unlockSkinIndex; }

private:
    int _unlockSkinIndex = 0;
};

}  // namespace zub
