#pragma once

#include <string>
#include <vector>

#include "engine/base/Rect.h"
#include "engine/base/Vec2.h"

namespace eng {
class Node;
}  // namespace eng

namespace qz {

class UITeachLayerBase;

// What the step types share: placing for the framework steps' view space, the colour layer, the
// cut-outs, the bubble and the finger, clear and advance, and the automatic tap. A picture or an
// animation that does not load leaves out only its node.
class TeachStepTools {
public:
    // A node the step owns, found on its parent by tag, with the action that sees it out (-1 none).
    struct Owned {
        eng::Node* parent;
        int tag;
        int exitAction;
    };
    struct Bubble {
        std::string text;
        eng::Rect rect;
        std::string background;
        eng::Vec2 capInsetsOrigin;
        eng::Vec2 capInsetsSize;
        eng::Vec2 margin;
        float lineSpacing = 0.0f;
    };

    // A point of view space (design units, y down) on the layer: (x, H - y), H the design height.
    static eng::Vec2 placeInView(const eng::Vec2& viewPoint);
    static eng::Vec2 centreOf(const eng::Rect& rect);
    // Edges included.
    static bool contains(const eng::Rect& rect, const eng::Vec2& point);

    // The colour layer at that opacity: the clipping node's own, or a new black one covering the
    // screen.
    static eng::Node* useColourLayer(UITeachLayerBase* layer, int opacity);
    // The picture scaled to the size in a holder at a layer point, tagged, on the stencil node.
    static eng::Node* addCutOut(UITeachLayerBase* layer, const std::string& file, const eng::Size& size,
                                const eng::Vec2& at, int tag);
    // The rich text at (0, 0) on its nine-slice background; not yet placed, tagged or added.
    static eng::Node* makeBubble(const Bubble& bubble);
    // A node holding a looping player of a UI animation (id, clip index); null when either is
    // below 0 or the animation does not load.
    static eng::Node* makeFinger(const std::vector<int>& ani);

    // Runs a game action on the node; nothing for none.
    static void runAction(eng::Node* node, int action);
    // Runs a game action on the node and then moves the tutorial on; at once when it names none.
    static void runActionThenAdvance(eng::Node* node, int action);
    // Retags each owned node -1 and sees it out: its exit action then its removal, or its removal
    // from the game-thread queue.
    static void removeOwned(const std::vector<Owned>& nodes);
    // The nodes seen out, then the next step entered from the game-thread queue.
    static void clearAndAdvance(const std::vector<Owned>& nodes);

    // Presses touch 0 at a point of the callbacks' touch space through the host view's touch
    // entry (the dispatcher's own entry without a view) and posts its release at the same point.
    static void autoTapInView(const eng::Vec2& viewPoint);
    static void autoTapInWorld(const eng::Vec2& worldPoint);
};

}  // namespace qz
