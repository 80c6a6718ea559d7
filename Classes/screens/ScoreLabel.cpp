/*
 * Floats a score number and then takes itself off its parent. init builds the label from the
 * layout and colours its outline by piece; the caller sets the text and then starts show, which
 * runs done after the delay. A missing label is tolerated throughout: text and colour are dropped,
 * but done is still called.
 */
#include "screens/ScoreLabel.h"

#include "engine/actions/Actions.h"
#include "engine/base/FinishCreate.h"
#include "engine/base/Log.h"
#include "engine/labels/Label.h"
#include "screens/HudBody.h"
#include "zubCore/component/action/QuarvActionDataManager.h"
#include "zubCore/ui/controls/UILabelTTF.h"

using zub::HudBody;

namespace {

constexpr const char* FORM = HudBody::BATTLE_UI;
const eng::Color4B PLAIN_OUTLINE(238, 207, 133, 255);
// Animal colours 1 to 6.
const eng::Color4B ANIMAL_OUTLINES[6] = {
    {47, 162, 243, 255}, {47, 232, 53, 255}, {255, 78, 0, 255},
    {157, 60, 255, 255}, {246, 80, 80, 255}, {255, 180, 0, 255},
};

}  // namespace

ScoreLabel* ScoreLabel::create(TileConst kind, AnimalTypeConfig color) {
    auto* node = new ScoreLabel();
    return eng::finishCreate(node, node->init(kind, color));
}

bool ScoreLabel::init(TileConst kind, AnimalTypeConfig color) {
    if (!eng::Node::init()) return false;
    qz::UIBase* body = HudBody::buildInto(this, FORM, "tb6");
    _label = HudBody::find<qz::UILabelTTF>(body, FORM, "tb6");
    setOutlineColor(getColorbyItemType(kind, color));
    return true;
}

// Colours count from 1 and the table from 0, so colour 3 takes entry 2, (255, 78, 0). The range
// test keeps the index inside the table.
eng::Color4B ScoreLabel::getColorbyItemType(TileConst kind, AnimalTypeConfig color) {
    if (kind != Tile::Animal || color < 1 || color > 6) return PLAIN_OUTLINE;
    return ANIMAL_OUTLINES[color - 1];
}

void ScoreLabel::setString(const std::string& text) {
    if (_label) _label->setString(text);
}

// The outline keeps the width it already has.
void ScoreLabel::setOutlineColor(const eng::Color4B& color) {
    eng::Label* label = _label ? _label->getLabel() : nullptr;
    if (label) label->enableOutline(color, label->getOutlineSize());
}

void ScoreLabel::show(float delay, const std::function<void()>& done) {
    if (!_label) {
        // Nothing to float: done still runs, and the node goes.
        runAction(eng::Sequence::create({eng::DelayTime::create(delay), eng::CallFunc::create([done] {
        if (done) done();
    }),
                                         eng::DelayTime::create(NO_ACTION_SECONDS), eng::RemoveSelf::create()}));
        return;
    }
    const int id = _label->getEnterActionId();
    if (id == -1) eng::logWarn("InvalidValue Used");
    eng::FiniteTimeAction* floatAction = id >= 0 ? qz::QuarvActionDataManager::getInstance()->getGameActionBy(id) : nullptr;
    // An id below 0, or one without an action, falls back to a short wait so that the node still
    // goes: with a delay of 0.5 s, done runs at 0.5 s and the removal follows at 0.6 s.
    if (!floatAction) floatAction = eng::DelayTime::create(NO_ACTION_SECONDS);
    // The actions run on the label, so a RemoveSelf there would leave this node behind; the last
    // step removes the node itself.
    eng::Node* self = this;
    _label->runAction(eng::Sequence::create({eng::DelayTime::create(delay), eng::CallFunc::create([done] {
        if (done) done();
    }), floatAction,
                                             eng::CallFunc::create([self] { self->removeFromParent(); })}));
}
