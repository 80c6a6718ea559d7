#pragma once

#include "zubCore/ui/UICustomBase.h"

namespace zub {

// "rank_tips": how many places the player gained or lost since the last refresh.
class UIFormRankTip : public qz::UICustomBase {
public:
    static constexpr const char* FORM_NAME = "rank_tips";

    static void registerForm();
    bool initWith(const qz::CustomControlCreateFuncParameters& parameters) override;
};

}  // namespace zub
