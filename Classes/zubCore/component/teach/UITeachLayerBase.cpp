/*
 * Puts a full-screen layer over the game and passes its touches and frames to the runner, which
 * picks the step that handles them. The layer keeps what a step needs between calls: the clipping
 * and stencil nodes, the frame count, the lock and a table of named numbers. When it leaves the
 * stage or is freed, it tells the runner, so that no pointer to it is left behind.
 */
#include "zubCore/component/teach/UITeachLayerBase.h"

#include "engine/nodes/Director.h"
#include "engine/render/ClippingNode.h"
#include "zubCore/component/teach/TeachManager.h"

namespace qz {

UITeachLayerBase::UITeachLayerBase() = default;

// A layer freed while the runner still points at it (never on stage) is forgotten too.
UITeachLayerBase::~UITeachLayerBase() {
    if (TeachManager::hasInstance()) TeachManager::getInstance()->layerLeft(this);
}

UITeachLayerBase* UITeachLayerBase::create() {
    CustomControlCreateFuncParameters parameters;
    parameters.formName = ELEMENT_NAME;
    parameters.elementName = ELEMENT_NAME;
    return static_cast<UITeachLayerBase*>(CreateSimpleT<UITeachLayerBase>::create(parameters));
}

bool UITeachLayerBase::initWith(const CustomControlCreateFuncParameters& parameters) {
    if (!init()) return false;
    setUIElementName(parameters.formName, parameters.elementName);
    // The screen from its bottom-left corner: the layer's own space is the world's.
    setAnchorPoint(eng::Vec2::ZERO);
    setPosition(eng::Vec2::ZERO);
    setContentSize(eng::Director::getInstance()->getVisibleSize());
    _stencil = eng::Node::create();
    _clipping = eng::ClippingNode::create(_stencil);
    if (!_stencil || !_clipping) return false;
    // Inverted, the clipping node draws its children only where the stencil does not, so each
    // cut-out becomes a hole in the darkness.
    _clipping->setInverted(true);
    _clipping->setAlphaThreshold(ALPHA_THRESHOLD);
    addChild(_clipping);
    setTouchEnabled(true);
    setSwallowTouches(true);
    scheduleUpdate();
    return true;
}

bool UITeachLayerBase::onTouchBegan(eng::Touch* touch, eng::Event* event) {
    return TeachManager::getInstance()->doTouchBegan(this, touch, event);
}

void UITeachLayerBase::onTouchMoved(eng::Touch* touch, eng::Event* event) {
    TeachManager::getInstance()->doTouchMoved(this, touch, event);
}

void UITeachLayerBase::onTouchEnded(eng::Touch* touch, eng::Event* event) {
    TeachManager::getInstance()->doTouchEnded(this, touch, event);
}

// A touch the engine cancels reaches no step.
void UITeachLayerBase::onTouchCancelled(eng::Touch*, eng::Event*) {}

void UITeachLayerBase::update(float seconds) {
    // A step entered inside the update below calls setStepFrame, which sets the flag and so skips
    // the increment: a count set to 0 there is still 0 on the next frame. Clearing the flag after
    // the update would lose that.
    _stepFrameSet = false;
    TeachManager::getInstance()->update(this, seconds);
    if (!_stepFrameSet) ++_stepFrame;
}

void UITeachLayerBase::onExit() {
    UIBase::onExit();
    // May run for a layer whose destructor reports it again later, so layerLeft can be called
    // twice for the same layer.
    if (TeachManager::hasInstance()) TeachManager::getInstance()->layerLeft(this);
}

eng::Node* UITeachLayerBase::getColourLayer() const {
    return _clipping ? _clipping->getChildByTag(COLOUR_LAYER_TAG) : nullptr;
}

// A name not stored reads as 0, the same as a stored 0.
float UITeachLayerBase::getDataValueByName(const std::string& name) const {
    const auto found = _values.find(name);
    return found == _values.end() ? 0.0f : found->second;
}

void UITeachLayerBase::setDataValueByName(const std::string& name, float value) {
    _values[name] = value;
}

void UITeachLayerBase::changeDataValueByName(const std::string& name, float delta) {
    const auto found = _values.find(name);
    if (found != _values.end()) found->second += delta;
}

}  // namespace qz
