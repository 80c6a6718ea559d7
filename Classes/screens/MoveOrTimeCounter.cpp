/*
 * Shows the moves left through two labels in one layout, of which the count picks the visible one.
 * init loads the layout and sets the first count; setCount then refreshes both labels. The bonus
 * effect is added to the same layout's holder and found again by its tag.
 */
#include "screens/MoveOrTimeCounter.h"

#include "engine/base/FinishCreate.h"
#include "screens/HudBody.h"
#include "zubCore/component/particle/ExtendParticleDataManager.h"
#include "zubCore/component/particle/ParticleGroup.h"
#include "zubCore/ui/controls/UILabelFNT.h"

using zub::HudBody;

namespace {
constexpr const char* FORM = HudBody::BATTLE_UI;
}

MoveOrTimeCounter* MoveOrTimeCounter::create(int level, MoveOrTimeCounterType type, int count) {
    auto* node = new MoveOrTimeCounter();
    return eng::finishCreate(node, node->init(level, type, count));
}

bool MoveOrTimeCounter::init(int /*level*/, MoveOrTimeCounterType type, int count) {
    if (!eng::Node::init()) return false;
    _type = type;
    _initialCount = count;
    // Another type is still a valid node, but without labels or holder, so the later calls do
    // nothing on it.
    if (type != MOVES) return true;
    qz::UIBase* body = HudBody::buildInto(this, FORM, "or34");
    _holder = HudBody::find<qz::UIBase>(body, FORM, "or34");
    _many = HudBody::find<qz::UILabelFNT>(body, FORM, "tb3");
    _few = HudBody::find<qz::UILabelFNT>(body, FORM, "tb1");
    if (body) body->setVisible(true);
    setCount(count);
    return true;
}

void MoveOrTimeCounter::setCount(int count) {
    if (_type != MOVES) return;
    if (_many) {
        // The two tests never overlap: 6 shows this label and 5 shows the other.
        _many->setVisible(count > 5);
        _many->setString(count);
    }
    if (_few) {
        _few->setVisible(count < 6);
        _few->setString(count);
    }
}

void MoveOrTimeCounter::setMoveEffect() {
    if (!_holder) return;
    qz::ParticleGroup* group = qz::ExtendParticleDataManager::getInstance()->createParticleGroupByName("add_moves");
    if (!group) return;
    group->setPosition(eng::Vec2(0, 0));
    _holder->addChild(group, 1, EFFECT_TAG);
}

void MoveOrTimeCounter::removeMoveEffect() {
    if (_holder) _holder->removeChildByTag(EFFECT_TAG, true);
}
