/*
 * Draws a tutorial step's visuals from its data fields and takes them away again. The Fields table
 * given at construction maps each meaning to a position in the step's data, so step types with
 * different layouts share this drawing code. Callers work in world coordinates, and points are
 * converted just before a node is placed. Cut-outs, bubble and finger carry fixed tags and the
 * skip button a fixed name; remove and skipRect find them by these, so no node pointers are held
 * between calls.
 */
#include "tutorial/TeachGameOverlay.h"

#include "engine/base/FinishCreate.h"
#include "engine/nodes/Director.h"
#include "engine/render/ClippingNode.h"
#include "engine/sprites/Scale9Sprite.h"
#include "engine/sprites/Sprite.h"
#include "zubCore/component/teach/TeachDataManager.h"
#include "zubCore/component/teach/TeachManager.h"
#include "zubCore/component/teach/TeachStepTools.h"
#include "zubCore/component/teach/UITeachLayerBase.h"
#include "zubCore/ui/controls/UIRichTextSimple.h"

namespace zub {

namespace {

const qz::TeachDataManager* data() {
    return qz::TeachDataManager::getInstance();
}

// Lets a tint or fade run on a parent reach its children, so the bubble's actions affect its parts
// together.
void cascade(eng::Node* node) {
    node->setCascadeColorEnabled(true);
    node->setCascadeOpacityEnabled(true);
}

}  // namespace

// The constructor takes the table by const reference, which before C++17 requires these
// definitions outside the class.
constexpr TeachGameOverlay::Fields TeachGameOverlay::TAP_FIELDS;
constexpr TeachGameOverlay::Fields TeachGameOverlay::SWAP_FIELDS;

eng::Vec2 TeachGameOverlay::onLayer(const eng::Vec2& world) const {
    return _layer->convertToNodeSpace(world);
}

void TeachGameOverlay::begin() const {
    _layer->setTouchCallBackLocked(true);
    _layer->getClippingNode()->setAlphaThreshold(data()->getTeachFloatDataBy(_tutorial, _step, _fields.alphaThreshold));
}

void TeachGameOverlay::darken(const std::vector<eng::Rect>& holes) const {
    const int t = _tutorial, s = _step;
    // The field is a list choice: any value but 1 leaves the layer without colour and holes.
    if (data()->getTeachListDataBy(t, s, _fields.darken) != 1) return;
    qz::TeachStepTools::useColourLayer(_layer, data()->getTeachIntDataBy(t, s, _fields.opacity));
    const std::string& picture = data()->getTeachStringDataBy(t, s, _fields.cutOut);
    const int enter = data()->getTeachActionDataBy(t, s, _fields.cutOutEnter);
    eng::Node* stencil = _layer->getStencilNode();
    for (const eng::Rect& hole : holes) {
        // Cut-outs are placed in the stencil's space, not the layer's. Only the centre is
        // converted; the hole's size is passed on in world units.
        const eng::Vec2 centre = stencil->convertToNodeSpace(qz::TeachStepTools::centreOf(hole));
        eng::Node* cutOut =
            qz::TeachStepTools::addCutOut(_layer, picture, hole.size, centre, qz::UITeachLayerBase::CUT_OUT_TAG);
        qz::TeachStepTools::runAction(cutOut, enter);
    }
}

// Builds the bubble around one parent node, so that a single tag, position and action serve all
// its parts. The text comes first because the background is sized from it.
void TeachGameOverlay::addBubble() const {
    const int t = _tutorial, s = _step;
    const std::string& text = data()->getTeachStringDataBy(t, s, _fields.bubbleText);
    if (data()->getTeachListDataBy(t, s, _fields.bubble) != 1 || text.empty()) return;
    eng::Node* bubble = eng::Node::create();
    cascade(bubble);
    const eng::Rect& box = data()->getTeachRectDataBy(t, s, _fields.textBox);
    // If init fails there is no label and textSize stays zero, so a background would measure just
    // its margins.
    auto* made = new qz::UIRichTextSimple(text, box, false, data()->getTeachFloatDataBy(t, s, _fields.lineSpacing));
    eng::Size textSize;
    if (qz::UIRichTextSimple* label = eng::finishCreate(made, made->init())) {
        label->setPosition(data()->getTeachVec2DataBy(t, s, _fields.textPosition));
        bubble->addChild(label, 0);
        textSize = label->getRealSize();
    }
    if (eng::Node* animation = qz::TeachStepTools::makeFinger(data()->getTeachAniDataBy(t, s, _fields.bubbleAnimation))) {
        bubble->addChild(animation, -1);
        qz::TeachStepTools::runAction(animation, data()->getTeachActionDataBy(t, s, _fields.fingerEnter));
    }
    const std::string& background = data()->getTeachStringDataBy(t, s, _fields.background);
    if (eng::Scale9Sprite* back = background.empty() ? nullptr : eng::Scale9Sprite::create(background)) {
        const eng::Vec2& origin = data()->getTeachVec2DataBy(t, s, _fields.capInsetsOrigin);
        const eng::Vec2& size = data()->getTeachVec2DataBy(t, s, _fields.capInsetsSize);
        // Insets apply only when both origin coordinates are non-zero; (0, 8), for example, leaves
        // the sprite's own.
        if (origin.x != 0 && origin.y != 0) back->setCapInsets(eng::Rect(origin.x, origin.y, size.x, size.y));
        const eng::Vec2& margin = data()->getTeachVec2DataBy(t, s, _fields.margin);
        // The margin counts on both sides: text of 200 by 50 with a margin of (10, 5) gives a
        // background of 220 by 60.
        back->setContentSize(eng::Size(textSize.width + 2 * margin.x, textSize.height + 2 * margin.y));
        cascade(back);
        // Depth -1 keeps the background beneath the text and the skip button, which are at 0.
        bubble->addChild(back, -1);
    }
    const std::string& skip = data()->getTeachStringDataBy(t, s, _fields.skip);
    if (eng::Sprite* button = skip.empty() ? nullptr : eng::Sprite::create(skip)) {
        button->setPosition(data()->getTeachVec2DataBy(t, s, _fields.skipPosition));
        cascade(button);
        // skipRect looks the button up by this name; without it a release on the button would not
        // be recognised.
        button->setName(SKIP_NAME);
        bubble->addChild(button, 0);
    }
    const eng::Size visible = eng::Director::getInstance()->getVisibleSize();
    bubble->setTag(qz::UITeachLayerBase::BUBBLE_TAG);
    // The text box's origin doubles as the bubble's offset from the screen centre. With a visible
    // size of 960 by 640 and an origin of (0, 100), the bubble stands at world (480, 420).
    bubble->setPosition(onLayer(eng::Vec2(visible.width / 2, visible.height / 2) + box.origin));
    _layer->addChild(bubble);
    qz::TeachStepTools::runAction(bubble, data()->getTeachActionDataBy(t, s, _fields.bubbleEnter));
}

eng::Node* TeachGameOverlay::addFinger(const eng::Vec2& at) const {
    const int t = _tutorial, s = _step;
    eng::Node* finger = qz::TeachStepTools::makeFinger(data()->getTeachAniDataBy(t, s, _fields.finger));
    if (finger == nullptr) return nullptr;
    finger->setTag(qz::UITeachLayerBase::FINGER_TAG);
    // The offset is added before the conversion, so it is measured in world units.
    finger->setPosition(onLayer(at + data()->getTeachVec2DataBy(t, s, _fields.fingerOffset)));
    _layer->addChild(finger);
    qz::TeachStepTools::runAction(finger, data()->getTeachActionDataBy(t, s, _fields.fingerEnter));
    return finger;
}

// Leaves rect untouched when it returns false, so the result must be checked before the rect is
// used.
bool TeachGameOverlay::skipRect(const qz::UITeachLayerBase* layer, eng::Rect& rect) {
    const eng::Node* bubble = layer ? layer->getChildByTag(qz::UITeachLayerBase::BUBBLE_TAG) : nullptr;
    const eng::Node* skip = bubble ? bubble->getChildByName(SKIP_NAME) : nullptr;
    if (skip == nullptr) return false;
    rect = eng::Rect(skip->convertToWorldSpace(eng::Vec2::ZERO), skip->getBoundingBox().size);
    return true;
}

bool TeachGameOverlay::onSkip(const eng::Vec2& world) const {
    eng::Rect rect;
    return skipRect(_layer, rect) && qz::TeachStepTools::contains(rect, world);
}

void TeachGameOverlay::remove() const {
    const int t = _tutorial, s = _step;
    // Each entry gives parent, tag and exit action. The cut-outs hang on the stencil node, while
    // the bubble and the finger are direct children of the layer.
    qz::TeachStepTools::removeOwned(
        {{_layer->getStencilNode(), qz::UITeachLayerBase::CUT_OUT_TAG,
          data()->getTeachActionDataBy(t, s, _fields.cutOutExit)},
         {_layer, qz::UITeachLayerBase::BUBBLE_TAG, data()->getTeachActionDataBy(t, s, _fields.bubbleExit)},
         {_layer, qz::UITeachLayerBase::FINGER_TAG, data()->getTeachActionDataBy(t, s, _fields.fingerExit)}});
}

// The exit actions are started before the next step is posted, while this object still names the
// step whose fields they come from.
void TeachGameOverlay::clearAndAdvance() const {
    remove();
    qz::TeachManager::getInstance()->postNextTeachData();
}

}  // namespace zub
