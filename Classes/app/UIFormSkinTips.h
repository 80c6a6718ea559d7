#pragma once

#include "zubCore/ui/UICustomBase.h"

namespace zub {

// The skin unlock tip "skins_un": for now it builds its layout and binds nothing but the skin it
// is to show, which the map form's queue gives it.
class UIFormSkinTips : public qz::UICustomBase {
public:
    static constexpr const char* FORM_NAME = "skins_un";

    bool initWith(const qz::CustomControlCreateFuncParameters& parameters) override;
    void setUnlockSkinIndex(int index) { _unlockSkinIndex = index; }
    // 0 until given.
    int getUnlockSkinIndex() const { return _unlockSkinIndex; }

private:
    int _unlockSkinIndex = 0;
};

}  // namespace zub
