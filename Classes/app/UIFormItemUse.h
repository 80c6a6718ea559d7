#pragma once

#include <functional>

#include "zubCore/ui/UICustomBase.h"

namespace zub {

struct Prop;

// How a skin's skill is used (its level row's fourth number): 1 on the board at once, 0 through
// this form.
enum SkinSkillUseWay { SKILL_THROUGH_FORM = 0, SKILL_AT_ONCE = 1 };

// The skill use form "item_use": the booster's two texts ("tb1", "tb2"). Way 1 shows "bt1" (the
// use callback) and "bt2" ("ClearBlackBottom"); any other way shows "or5". The three start hidden.
class UIFormItemUse : public qz::UICustomBase {
public:
    static constexpr const char* FORM_NAME = "item_use";
    static constexpr const char* CLEAR_EVENT = "ClearBlackBottom";

    ~UIFormItemUse() override = default;
    bool initWith(const qz::CustomControlCreateFuncParameters& parameters) override;
    // The booster is not owned: it belongs to the booster table.
    void initWithProp(const Prop* booster, int way);
    void setUseCallback(std::function<void()> callback) { _useCallback = std::move(callback); }
    const Prop* getProp() const { return _prop; }

private:
    const Prop* _prop = nullptr;
    std::function<void()> _useCallback;
};

}  // namespace zub
