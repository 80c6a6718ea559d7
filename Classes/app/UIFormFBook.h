#pragma once

#include <string>

#include "zubCore/ui/UICustomBase.h"

namespace zub {

// An invitation to follow the product's social page: "bt2" records the follow, opens the page
// in the system's browser and closes.
class UIFormFBook : public qz::UICustomBase {
public:
    // The layout name is the opener's choice; this is the name tests file it under.
    static constexpr const char* FORM = "fbook";

    // Files the creator under the form name; nothing in the game calls it.
    static void registerForm(const std::string& name = FORM);

    using qz::UICustomBase::UICustomBase;
    bool initWith(const qz::CustomControlCreateFuncParameters& parameters) override;

    void initUI();
};

}  // namespace zub
