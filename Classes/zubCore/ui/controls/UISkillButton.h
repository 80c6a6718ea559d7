#pragma once

#include <functional>

#include "zubCore/component/animation/AnimationID.h"
#include "zubCore/ui/UIBase.h"

namespace eng {
class Label;
}

namespace qz {
class AniPlayer;
class UIButton;
}  // namespace qz

namespace qz {

// A button with a cool-down mask, a count badge and an effect animation, driven each frame from
// the state an owner's function fills in. Without a state function it is its plain button.
// Fields: 0 anchor type, 1 and 2 enter and out actions, 9 the count's bitmap font, 11 the count's
// colour (0xAARRGGBB), 12 the skill id. Blocks 19 to 21: the mask's animation, action, sequence.
class UISkillButton : public UIBase {
public:
    struct State {
        AnimationID effect;
        bool ready = true;
        int count = 0;
    };
    using StateFunc = std::function<void(UISkillButton*, State&, int skillId)>;

    static constexpr size_t FIELD_ANCHOR = 0;
    static constexpr size_t FIELD_SKILL_ENTER = 1;
    static constexpr size_t FIELD_SKILL_OUT = 2;
    static constexpr size_t FIELD_FONT = 9;
    static constexpr size_t FIELD_COLOR = 11;
    static constexpr size_t FIELD_SKILL_ID = 12;

    using UIBase::UIBase;
    static UISkillButton* create(const std::string& formName, const std::string& elementName,
                                 const UISourceControlData& data);
    bool init() override;
    void update(float dt) override;

    void setStateFunc(StateFunc func) { _stateFunc = std::move(func); }
    int getSkillId() const { return _skillId; }
    UIButton* getButton() const { return _button; }
    AniPlayer* getMask() const { return _mask; }
    // Null when the bitmap font does not load.
    eng::Label* getCountLabel() const { return _countLabel; }
    AniPlayer* getEffectPlayer() const { return _effect; }
    const AnimationID& getAppliedEffect() const { return _lastEffect; }

    void setContentSize(const eng::Size& size) override;
    void setVisible(bool visible) override;
    void setTouchEnterCallback(TouchCallback callback) override;
    void setTouchingCallback(TouchCallback callback) override;
    void setTouchEndCallback(TouchCallback callback) override;
    void setTouchDoubleCallback(TouchCallback callback) override;
    void setTouchCancelCallback(TouchCallback callback) override;
    void setTouchEnable(bool enable) override;
    void setEnableUserTouch(bool enable) override;

private:
    void buildMask();
    void buildCountLabel();
    void applyEffect(const AnimationID& effect);
    void applyReady(bool ready);
    void applyCount(int count);

    UIButton* _button = nullptr;       // a child
    AniPlayer* _mask = nullptr;        // a child of the button
    eng::Label* _countLabel = nullptr; // a child of the button
    AniPlayer* _effect = nullptr;      // a child of the button once the queue has run
    int _skillId = 0;
    State _state;
    AnimationID _lastEffect;
    bool _lastReady = true;
    int _lastCount = 0;
    StateFunc _stateFunc;
};

}  // namespace qz
