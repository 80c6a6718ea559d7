/*
 * Builds what tutorial steps show, sees it out again, moves the tutorial on and taps for the
 * player. Nothing is kept here between calls: the nodes live on the layer and are found again by
 * tag, while the run number and the next step come from the runner. A step ends by retagging its
 * nodes, starting their exit actions and asking the runner for the next step. An automatic tap is
 * pressed within the call and released from the game-thread queue, so the press has returned
 * before the release arrives.
 */
#include "zubCore/component/teach/TeachStepTools.h"

#include <cmath>
#include <cstdint>
#include <functional>

#include "engine/actions/Actions.h"
#include "engine/base/FinishCreate.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/InputInjector.h"
#include "engine/events/Touch.h"
#include "engine/nodes/Director.h"
#include "engine/nodes/GLView.h"
#include "engine/nodes/Scheduler.h"
#include "engine/render/ClippingNode.h"
#include "engine/render/LayerColor.h"
#include "engine/sprites/Scale9Sprite.h"
#include "engine/sprites/Sprite.h"
#include "zubCore/GlobleConfig.h"
#include "zubCore/UIManager.h"
#include "zubCore/component/action/QuarvActionDataManager.h"
#include "zubCore/component/animation/AniPlayer.h"
#include "zubCore/component/teach/TeachManager.h"
#include "zubCore/component/teach/UITeachLayerBase.h"
#include "zubCore/ui/controls/UIRichTextSimple.h"

namespace qz {

namespace {

// Press and release use the same touch id, so the release ends the touch that the press began.
const intptr_t TAP_ID[] = {0};

void post(std::function<void()> task) {
    eng::Director::getInstance()->getScheduler()->performFunctionInGameThread(std::move(task));
}

// The posted half of a tap does nothing once the tutorial that pressed is over.
bool stillRuns(unsigned run) {
    // The instance is tested first, so asking does not bring a runner into being. The number is
    // compared as well, because another tutorial may be running by the time the posted task comes
    // up.
    return TeachManager::hasInstance() && TeachManager::getInstance()->isTeaching() &&
           TeachManager::getInstance()->getRunNumber() == run;
}

// Falls back to the director's design height when the configured one is 0 or less.
float designHeight() {
    const float height = GlobleConfig::getInstance()->getDesignSize().height;
    return height > 0 ? height : eng::Director::getInstance()->getDesignResolutionSize().height;
}

// Runs the action wrapped; false when the index names no action, so nothing ran.
bool runWrapped(eng::Node* node, int action,
                const std::function<eng::FiniteTimeAction*(eng::FiniteTimeAction*)>& then) {
    // A negative index means no action, and the manager is not asked. The wrapper below holds
    // references to locals, so it counts on being called before runActionByNodeBy returns.
    if (node == nullptr || action < 0) return false;
    bool ran = false;
    QuarvActionDataManager::getInstance()->runActionByNodeBy(
        node, action,
        [&ran, &then](eng::FiniteTimeAction* built) -> eng::FiniteTimeAction* {
            if (built == nullptr) return nullptr;
            ran = true;
            return then(built);
        },
        -1);
    return ran;
}

// The extra reference keeps the node alive until the task runs, even if its parent drops it
// earlier; the release in the task gives that reference back.
void postRemoval(eng::Node* node) {
    node->retain();
    post([node] {
        node->removeFromParent();
        node->release();
    });
}

// The frame pixel whose touch the dispatch reads back at the view point: the view's scale and
// viewport undone.
eng::Vec2 framePixelOf(const eng::GLView* view, const eng::Vec2& viewPoint) {
    // With a scale of 2 and a viewport origin of (0, 60), the view point (100, 50) becomes the
    // pixel (200, 160).
    const eng::Rect port = view->getViewPortRect();
    return {viewPoint.x * view->getScaleX() + port.origin.x, viewPoint.y * view->getScaleY() + port.origin.y};
}

// The pixel nudged by the float steps the conversion may lose, so the touch is never read back
// before the point in the callbacks' space: no smaller x, and no smaller y in view space (y down)
// or in world space (y up), as the space asks. A tap on a taught area's corner stays on it.
eng::Vec2 nudged(const eng::GLView* view, eng::Vec2 pixel, const eng::Vec2& point, bool world) {
    // Converts a pixel the way back to the space being compared, so the loops test the value a
    // callback would see.
    const auto readBack = [view, world](const eng::Vec2& p) {
        const eng::Vec2 at = view->frameToWorld(p.x, p.y);
        return world ? at : eng::Touch::toView(at);
    };
    // Stops at the first value that is not too small. The bound of 8 keeps the loop finite when
    // the point cannot be reached.
    for (int i = 0; i < 8 && readBack(pixel).x < point.x; ++i) pixel.x = std::nextafter(pixel.x, INFINITY);
    // Frame pixels run down the screen: world y grows as the pixel's y shrinks.
    const float towards = world ? -INFINITY : INFINITY;
    for (int i = 0; i < 8 && readBack(pixel).y < point.y; ++i) pixel.y = std::nextafter(pixel.y, towards);
    return pixel;
}

// Presses touch 0 at the pixel through the view's touch entry and posts its release there.
void tapAtPixel(eng::GLView* view, const eng::Vec2& pixel) {
    // Read before the press, because the callbacks the press runs may already change the tutorial.
    const unsigned run = TeachManager::getInstance()->getRunNumber();
    const float xs[] = {pixel.x}, ys[] = {pixel.y};
    view->handleTouchesBegin(1, TAP_ID, xs, ys);
    post([run, pixel] {
        // The view is fetched again rather than captured, since it may have gone by the time the
        // task runs.
        eng::GLView* now = eng::Director::getInstance()->getOpenGLView();
        if (!stillRuns(run) || now == nullptr) return;
        const float x[] = {pixel.x}, y[] = {pixel.y};
        now->handleTouchesEnd(1, TAP_ID, x, y);
    });
}

// Without a view, the dispatcher's own entry at the world point.
void tapAtWorld(const eng::Vec2& world) {
    const unsigned run = TeachManager::getInstance()->getRunNumber();
    eng::Director::getInstance()->getEventDispatcher()->getInputInjector()->touchBegan(static_cast<int>(TAP_ID[0]),
                                                                                       world);
    post([run, world] {
        if (!stillRuns(run)) return;
        eng::Director::getInstance()->getEventDispatcher()->getInputInjector()->touchEnded(
            static_cast<int>(TAP_ID[0]), world);
    });
}

}  // namespace

// With a design height of 640, (100, 40) becomes (100, 600). Applying it twice gives the first
// point back.
eng::Vec2 TeachStepTools::placeInView(const eng::Vec2& viewPoint) {
    return {viewPoint.x, designHeight() - viewPoint.y};
}

eng::Vec2 TeachStepTools::centreOf(const eng::Rect& rect) {
    return {rect.getMidX(), rect.getMidY()};
}

bool TeachStepTools::contains(const eng::Rect& rect, const eng::Vec2& point) {
    return point.x >= rect.getMinX() && point.x <= rect.getMaxX() && point.y >= rect.getMinY() &&
           point.y <= rect.getMaxY();
}

// Opacity is clamped before the narrowing cast: 300 gives 255 and -5 gives 0. An existing layer is
// reused, so successive steps do not stack one darkness on another.
eng::Node* TeachStepTools::useColourLayer(UITeachLayerBase* layer, int opacity) {
    const auto alpha = static_cast<uint8_t>(opacity < 0 ? 0 : opacity > 255 ? 255 : opacity);
    if (eng::Node* colour = layer->getColourLayer()) {
        colour->setOpacity(alpha);
        return colour;
    }
    eng::LayerColor* colour = eng::LayerColor::create(eng::Color4B(0, 0, 0, 255));
    if (colour == nullptr) return nullptr;
    colour->setOpacity(alpha);
    colour->setTag(UITeachLayerBase::COLOUR_LAYER_TAG);
    layer->getClippingNode()->addChild(colour);
    return colour;
}

// The scale goes on the picture and not on the holder: a 50 x 50 texture asked to be 100 x 50 gets
// (2, 1), while the holder stays at scale 1 for whatever action is run on it. Without a picture
// nothing is added and null is returned.
eng::Node* TeachStepTools::addCutOut(UITeachLayerBase* layer, const std::string& file, const eng::Size& size,
                                     const eng::Vec2& at, int tag) {
    eng::Sprite* picture = file.empty() ? nullptr : eng::Sprite::create(file);
    if (picture == nullptr) return nullptr;
    const eng::Size texture = picture->getTextureRect().size;
    // An empty texture keeps its own scale, which avoids a division by zero.
    if (texture.width > 0 && texture.height > 0)
        picture->setScale(size.width / texture.width, size.height / texture.height);
    eng::Node* holder = eng::Node::create();
    holder->addChild(picture);
    holder->setPosition(at);
    holder->setTag(tag);
    layer->getStencilNode()->addChild(holder);
    return holder;
}

eng::Node* TeachStepTools::makeBubble(const Bubble& bubble) {
    eng::Node* node = eng::Node::create();
    // Colour and opacity must cascade at each level, or a fade run on the outer node would not
    // reach the text and background.
    node->setCascadeColorEnabled(true);
    node->setCascadeOpacityEnabled(true);
    auto* made = new UIRichTextSimple(bubble.text, bubble.rect, false, bubble.lineSpacing);
    UIRichTextSimple* text = eng::finishCreate(made, made->init());
    eng::Size size;
    // When the text cannot be made, the size stays zero and the background is only as large as its
    // margins.
    if (text != nullptr) {
        text->setPosition(eng::Vec2::ZERO);
        node->addChild(text);
        size = text->getRealSize();
    }
    eng::Scale9Sprite* back =
        bubble.background.empty() ? nullptr : eng::Scale9Sprite::create(bubble.background);
    if (back != nullptr) {
        // The insets are applied only when both origin coordinates are non-zero; an origin such as
        // (0, 12) leaves the sprite's own insets in place.
        if (bubble.capInsetsOrigin.x != 0 && bubble.capInsetsOrigin.y != 0)
            back->setCapInsets(eng::Rect(bubble.capInsetsOrigin.x, bubble.capInsetsOrigin.y,
                                         bubble.capInsetsSize.x, bubble.capInsetsSize.y));
        // The margin counts on both sides: a text of 200 x 60 with a margin of (10, 8) gets a
        // background of 220 x 76.
        back->setContentSize(eng::Size(size.width + 2 * bubble.margin.x, size.height + 2 * bubble.margin.y));
        back->setPosition(eng::Vec2::ZERO);
        back->setCascadeColorEnabled(true);
        back->setCascadeOpacityEnabled(true);
        // The order of -1 draws the background behind the text although it is added later.
        node->addChild(back, -1);
    }
    return node;
}

// Needs two entries, the animation id and the clip index. Further entries are ignored, and a
// shorter list gives null just as a negative entry does.
eng::Node* TeachStepTools::makeFinger(const std::vector<int>& ani) {
    if (ani.size() < 2 || ani[0] < 0 || ani[1] < 0) return nullptr;
    const std::string file = UIManager::getInstance()->getAniFileNameByUIAniID(ani[0]);
    AniPlayer* player =
        file.empty() ? nullptr : AniPlayer::create(file, ani[1], 0, true, ANI_PLAY, ANI_FORWARD);
    if (player == nullptr) return nullptr;
    player->setCascadeColorEnabled(true);
    player->setCascadeOpacityEnabled(true);
    eng::Node* node = eng::Node::create();
    node->setCascadeColorEnabled(true);
    node->setCascadeOpacityEnabled(true);
    node->addChild(player);
    return node;
}

void TeachStepTools::runAction(eng::Node* node, int action) {
    if (node != nullptr && action >= 0)
        QuarvActionDataManager::getInstance()->runActionByNode(node, action, -1);
}

// The call that moves the tutorial on is put behind the action in one sequence, so it comes after
// the action's last frame. When nothing ran, the runner is moved on within this call instead of
// from the queue.
void TeachStepTools::runActionThenAdvance(eng::Node* node, int action) {
    TeachManager* runner = TeachManager::getInstance();
    const std::function<void()> advance = runner->nextTeachDataCall();
    const bool ran = runWrapped(node, action, [&advance](eng::FiniteTimeAction* built) {
        return eng::Sequence::create({built, eng::CallFunc::create(advance)});
    });
    // No step of the colour layer may hold the screen for an action that never comes.
    if (!ran) runner->runNextTeachData();
}

// An exit action that names no action still sees its node out.
void TeachStepTools::removeOwned(const std::vector<Owned>& nodes) {
    for (const Owned& owned : nodes) {
        if (owned.parent == nullptr) continue;
        // A node stays on its parent while its exit action runs, so the retagging is what ends
        // this loop. It also frees the tag at once: the next step can add a node under it without
        // confusing it with the leaving one. Several nodes sharing a tag are all seen out.
        while (eng::Node* node = owned.parent->getChildByTag(owned.tag)) {
            node->setTag(-1);
            const bool ran = runWrapped(node, owned.exitAction, [](eng::FiniteTimeAction* built) {
                return eng::Sequence::create({built, eng::RemoveSelf::create()});
            });
            if (!ran) postRemoval(node);
        }
    }
}

// The nodes are retagged before the next step is even queued, so that step finds none of them by
// their old tags. Exit actions may still be playing when it is entered.
void TeachStepTools::clearAndAdvance(const std::vector<Owned>& nodes) {
    removeOwned(nodes);
    TeachManager::getInstance()->postNextTeachData();
}

void TeachStepTools::autoTapInView(const eng::Vec2& viewPoint) {
    eng::GLView* view = eng::Director::getInstance()->getOpenGLView();
    if (view == nullptr) {
        tapAtWorld(eng::Touch::fromView(viewPoint));
        return;
    }
    tapAtPixel(view, nudged(view, framePixelOf(view, viewPoint), viewPoint, false));
}

// The pixel is worked out from the view point, but the nudge compares against the world point,
// because that is the space in which these callbacks test the touch.
void TeachStepTools::autoTapInWorld(const eng::Vec2& worldPoint) {
    eng::GLView* view = eng::Director::getInstance()->getOpenGLView();
    if (view == nullptr) {
        tapAtWorld(worldPoint);
        return;
    }
    const eng::Vec2 viewPoint = eng::Touch::toView(worldPoint);
    tapAtPixel(view, nudged(view, framePixelOf(view, viewPoint), worldPoint, true));
}

}  // namespace qz
