#pragma once

#include "engine/nodes/Node.h"

namespace qz {
class UIBase;
class UILabelFNT;
}  // namespace qz

// What the counter counts; only moves build anything.
using MoveOrTimeCounterType = int;

// The moves left on the level screen: one label style above five moves, another at five and
// below; it carries the bonus effect while moves turn into pieces.
class MoveOrTimeCounter : public eng::Node {
public:
    static constexpr MoveOrTimeCounterType MOVES = 1;
    static constexpr int EFFECT_TAG = 999;

    static MoveOrTimeCounter* create(int level, MoveOrTimeCounterType type, int count);
    bool init(int level, MoveOrTimeCounterType type, int count);

    void setCount(int count);
    void setMoveEffect();
    void removeMoveEffect();

    int getInitialCount() const { return _initialCount; }
    MoveOrTimeCounterType getType() const { return _type; }
    qz::UIBase* getEffectHolder() const { return _holder; }
    qz::UILabelFNT* getManyLabel() const { return _many; }
    qz::UILabelFNT* getFewLabel() const { return _few; }

private:
    MoveOrTimeCounterType _type = 0;
    int _initialCount = 0;
    qz::UIBase* _holder = nullptr;
    qz::UILabelFNT* _many = nullptr;
    qz::UILabelFNT* _few = nullptr;
};
