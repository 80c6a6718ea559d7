#pragma once

#include <string>

#include "zubCore/ui/UICustomBase.h"

namespace zub {

// The boosters chosen for the next level as a centred row of icons in "tb1", one per chosen
// booster type in ascending type, each with a glow behind it.
class UIFormPrevProp : public qz::UICustomBase {
public:
    // The layout name is the opener's choice; this is the name tests file it under.
    static constexpr const char* FORM = "prev_prop";
    static constexpr const char* GLOW = "usebeforeitem";
    static constexpr const char* GLOW_ANIMATION = "beforeitem";
    static constexpr const char* SIZE_FRAME = "img/item_10020.png";
    // This type shows the picture of the other.
    static constexpr int SHOWN_AS_OTHER = 10023;
    static constexpr int OTHER = 10021;

    // Files the creator under the form name; nothing in the game calls it.
    static void registerForm(const std::string& name = FORM);

    using qz::UICustomBase::UICustomBase;
    bool initWith(const qz::CustomControlCreateFuncParameters& parameters) override;

    // The sprite frame of a booster type's icon.
    static std::string iconFrame(int type);

private:
    void fillRow();
};

}  // namespace zub
