#pragma once

#include <vector>

#include "engine/base/Rect.h"
#include "engine/base/Vec2.h"

namespace eng {
class Node;
}
namespace qz {
class UITeachLayerBase;
}

namespace zub {

// What the game's step types draw on the tutorial layer, in world coordinates: the colour layer
// with a hole per taught area, the bubble (rich text, an animation, a nine-slice background and a
// skip button named "skip", placed from the centre of the visible screen) and the finger. A
// picture or animation that does not load leaves out only its node.
class TeachGameOverlay {
public:
    // Field positions of the overlay in a step type's data.
    struct Fields {
        int darken, opacity, cutOut, alphaThreshold, cutOutEnter, cutOutExit;
        int finger, fingerOffset, fingerEnter, fingerExit;
        int bubble, bubbleText, textBox, textPosition, background, bubbleAnimation, capInsetsOrigin,
            capInsetsSize, margin, lineSpacing, bubbleEnter, bubbleExit, skip, skipPosition;
        int form;
    };
    // Types 6 and 7.
    static constexpr Fields TAP_FIELDS{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 12, 13, 14, 15,
                                       16, 17, 18, 19, 20, 21, 22, 23, 26, 27, 28};
    // Type 8.
    static constexpr Fields SWAP_FIELDS{0, 1, 2, 3, 4, 5, 6, 9, 10, 11, 14, 15, 16, 17,
                                        18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28};
    static constexpr const char* SKIP_NAME = "skip";

    TeachGameOverlay(qz::UITeachLayerBase* layer, int tutorial, int step, const Fields& fields)
        : _layer(layer), _tutorial(tutorial), _step(step), _fields(fields) {}

    // Locks the touch and sets the clipping node's threshold: how every step begins.
    void begin() const;
    // With the darken field on: the colour layer at the step's opacity and one cut-out per area.
    void darken(const std::vector<eng::Rect>& holes) const;
    // With the bubble field on and a text.
    void addBubble() const;
    // The finger at a world point plus the step's offset; null when its animation is missing.
    eng::Node* addFinger(const eng::Vec2& at) const;
    // Whether a release at that world point lies on the bubble's skip button.
    bool onSkip(const eng::Vec2& world) const;
    // Sees the cut-outs, the bubble and the finger out with their exit actions.
    void remove() const;
    // remove(), then the next step from the game-thread queue.
    void clearAndAdvance() const;

    // The skip button's rect on screen: its bounding box's size from its origin's world position;
    // false when the layer shows none.
    static bool skipRect(const qz::UITeachLayerBase* layer, eng::Rect& rect);

private:
    eng::Vec2 onLayer(const eng::Vec2& world) const;

    qz::UITeachLayerBase* _layer;
    int _tutorial;
    int _step;
    Fields _fields;
};

}  // namespace zub
