/*
 * Shows a named particle effect inside a form. The init method lays the control out, reads the
 * fields and then picks a source: a group known to the data manager wins over a particle file of
 * the same name. At most one of _group and _system is therefore set, and both stay null when
 * neither source fits, with init still succeeding. Each one is retained when made and released in
 * the destructor.
 */
#include "zubCore/ui/controls/UIParticleBox.h"

#include <cmath>

#include "engine/actions/DelayTime.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/Sequence.h"
#include "engine/base/FinishCreate.h"
#include "engine/files/FileUtils.h"
#include "engine/particles/ParticleSystem.h"
#include "zubCore/GlobleConfig.h"
#include "zubCore/UIManager.h"
#include "zubCore/component/particle/ExtendParticleDataManager.h"
#include "zubCore/component/particle/ParticleGroup.h"

namespace qz {

UIParticleBox* UIParticleBox::create(const std::string& formName, const std::string& elementName,
                                     const UISourceControlData& data) {
    auto* control = new UIParticleBox(formName, elementName, data);
    return eng::finishCreate(control, control->init());
}

UIParticleBox::~UIParticleBox() {
    if (_group) _group->release();
    if (_system) _system->release();
}

bool UIParticleBox::init() {
    if (!UIBase::init()) return false;
    layOut();
    // The fields must be read before showGroup or showSystem runs, since both use _delay and
    // showSystem also needs the position type and auto-remove flag.
    _delay = fieldFloat(FIELD_DELAY, 0.0f);
    _effectName = fieldText(FIELD_EFFECT);
    _autoRemove = fieldInt(FIELD_AUTO_REMOVE, 0) != 0;
    _positionType = fieldInt(FIELD_POSITION_TYPE, 0);
    if (ExtendParticleDataManager::getInstance()->isParticleGroup(_effectName))
        showGroup();
    else if (!_effectName.empty() && eng::FileUtils::getInstance()->isFileExist(_effectName))
        showSystem();
    if (getBlockValue(7) == 1) UIBase::setVisible(false);
    return true;
}

void UIParticleBox::layOut() {
    setLocalZOrder(getBlockValue(1));
    UIManager* manager = UIManager::getInstance();
    const float x = std::trunc(getBlockValue(9) * manager->getLayoutScaleX());
    const float y = std::trunc(getBlockValue(10) * manager->getLayoutScaleY());
    const float width = std::trunc(getBlockValue(11) * manager->getLayoutScaleX());
    const float height = std::trunc(getBlockValue(12) * manager->getLayoutScaleY());
    const float designHeight = GlobleConfig::getInstance()->getDesignSize().height;
    // The block measures from the top left while the engine's y grows upwards, so the centre is
    // flipped against the design height. At scale 1 and design height 640, x 10, y 20, width 100
    // and height 40 give the centre (60, 600).
    place(eng::Vec2(x + width / 2, designHeight - (y + height / 2)), eng::Size(width, height));
}

void UIParticleBox::showGroup() {
    _group = ExtendParticleDataManager::getInstance()->createParticleGroupByName(_effectName);
    if (_group == nullptr) return;
    _group->retain();
    addChild(_group);
    _group->setPosition(0.0f, 0.0f);
    if (_delay <= 0.0f) return;
    // The qualified call goes straight to the ParticleNode version, past any override in
    // ParticleGroup.
    _group->ParticleNode::setVisible(false);
    ParticleGroup* group = _group;
    // The delay runs as an action on this control; when it ends, the group is shown and then
    // reset, so the effect plays from its start.
    runAction(eng::Sequence::create({eng::DelayTime::create(_delay), eng::CallFunc::create([group] {
                                         group->setVisible(true);
                                         group->reset();
                                     })}));
}

void UIParticleBox::showSystem() {
    _system = eng::ParticleSystem::create(_effectName);
    if (_system == nullptr) return;
    _system->retain();
    const eng::ParticleSystem::PositionType types[] = {eng::ParticleSystem::PositionType::FREE,
                                                       eng::ParticleSystem::PositionType::RELATIVE,
                                                       eng::ParticleSystem::PositionType::GROUPED};
    // Values outside 0 to 2 fall back to FREE, which also keeps the array index in range.
    _system->setPositionType(_positionType >= 0 && _positionType <= 2 ? types[_positionType] : types[0]);
    addChild(_system);
    _system->setPosition(0.0f, 0.0f);
    _system->setAutoRemoveOnFinish(_autoRemove);
    if (_delay <= 0.0f) return;
    // Emission is stopped for the length of the delay, and resetSystem then starts it afresh.
    _system->stopSystem();
    eng::ParticleSystem* system = _system;
    runAction(eng::Sequence::create(
        {eng::DelayTime::create(_delay), eng::CallFunc::create([system] { system->resetSystem(); })}));
}

void UIParticleBox::setVisible(bool visible) {
    UIBase::setVisible(visible);
    // Passing true restarts the group even if the control was already visible. A plain particle
    // system is not restarted here; reset does that.
    if (visible && _group) _group->reset();
}

void UIParticleBox::reset() {
    if (_system && !_autoRemove) _system->resetSystem();
}

}  // namespace qz
