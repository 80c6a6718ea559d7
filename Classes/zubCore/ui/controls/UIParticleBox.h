#pragma once

#include "zubCore/ui/UIBase.h"

namespace eng {
class ParticleSystem;
}

namespace qz {

class ParticleGroup;

// A form control that shows a particle effect: the library's group of its effect name, else the
// engine's particle system from a list file of that name, else nothing. A delay hides the effect
// and starts it afresh once the delay is over.
class UIParticleBox : public UIBase {
public:
    // Fields after the enter and out actions.
    static constexpr size_t FIELD_DELAY = 2;
    static constexpr size_t FIELD_EFFECT = 3;
    static constexpr size_t FIELD_AUTO_REMOVE = 4;
    static constexpr size_t FIELD_POSITION_TYPE = 5;

    using UIBase::UIBase;
    ~UIParticleBox() override;
    static UIParticleBox* create(const std::string& formName, const std::string& elementName,
                                 const UISourceControlData& data);
    bool init() override;

    // Showing restarts the group.
    void setVisible(bool visible) override;
    // Restarts the list's particle system unless it removes itself when done.
    void reset();

    ParticleGroup* getParticleGroup() const { return _group; }
    eng::ParticleSystem* getParticleSystem() const { return _system; }
    float getDelay() const { return _delay; }
    const std::string& getEffectName() const { return _effectName; }
    bool isAutoRemove() const { return _autoRemove; }
    int getPositionType() const { return _positionType; }

private:
    void layOut();
    void showGroup();
    void showSystem();

    float _delay = 0.0f;
    std::string _effectName;
    bool _autoRemove = false;
    int _positionType = 0;
    // Held, so the delayed start never finds it gone.
    ParticleGroup* _group = nullptr;
    eng::ParticleSystem* _system = nullptr;
};

}  // namespace qz
