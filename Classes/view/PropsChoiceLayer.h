#pragma once

#include <functional>
#include <vector>

#include "board/GamePropsType.h"
#include "board/IntCoord.h"
#include "engine/nodes/Node.h"

// The layer that offers one booster over the board after a swap. It lives on
// the board view's parent and answers its callback once: with the booster
// the player chose, with 0 when the player declines, or with 0 by itself a
// second after it was shown. Until the level screens draw it, it shows
// nothing and is answered through answer().
class PropsChoiceLayer : public eng::Node {
public:
    using Callback = std::function<void(GamePropsType)>;
    static constexpr float ANSWER_DELAY = 1.0f;

    static PropsChoiceLayer* create(GamePropsType prop, const Callback& callback,
                                    const std::vector<IntCoord>& cells);
    bool init(GamePropsType prop, const Callback& callback, const std::vector<IntCoord>& cells);

    // The first answer wins; later ones do nothing.
    void answer(GamePropsType chosen);
    bool isAnswered() const { return _answered; }
    GamePropsType getProp() const { return _prop; }
    const std::vector<IntCoord>& getCells() const { return _cells; }

private:
    GamePropsType _prop = 0;
    Callback _callback;
    std::vector<IntCoord> _cells;
    bool _answered = false;
};
