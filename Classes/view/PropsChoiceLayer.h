#pragma once

#include <functional>
#include <vector>

#include "board/GamePropsType.h"
#include "board/IntCoord.h"
#include "engine/nodes/Layer.h"

class GameBoardView;
namespace qz {
class ClippingNode;
}
namespace zub {
class PropItemPanel;
}

// The layer that offers one booster over the board after a swap. It lives on
// the board view's parent, darkens everything but the offered cells, hints
// the offered swap, shows the booster's button in a bar of its own and
// swallows every touch. It answers its callback once: with the booster the
// player chose, with 0 when the player touches elsewhere, or with 0 by itself
// a second after it was shown.
class PropsChoiceLayer : public eng::Layer {
public:
    using Callback = std::function<void(GamePropsType)>;
    static constexpr float ANSWER_DELAY = 1.0f;
    static constexpr float HOLE_SHRINK = 0.25f;
    static constexpr float HOLE_START_SCALE = 10.0f;
    // Where the bar stands when the form has no bar of its own to stand over.
    static constexpr float BAR_DEFAULT_Y = 110.0f;

    static PropsChoiceLayer* create(GameBoardView* view, GamePropsType prop, const Callback& callback,
                                    const std::vector<IntCoord>& cells);
    bool init(GameBoardView* view, GamePropsType prop, const Callback& callback,
              const std::vector<IntCoord>& cells);

    // The bar is placed once the layer stands on its parent.
    void onEnter() override;

    // The first answer wins; later ones do nothing, and the timer stops.
    void answer(GamePropsType chosen);
    bool isAnswered() const { return _answered; }
    GamePropsType getProp() const { return _prop; }
    const std::vector<IntCoord>& getCells() const { return _cells; }
    qz::ClippingNode* getDarkLayer() const { return _dark; }
    zub::PropItemPanel* getBar() const { return _bar; }
    // The board goes before its offer: the layer then only answers.
    void forgetView() { _view = nullptr; }

private:
    void showDark();
    void hintSwap();
    void answerByTimer();
    void listenToTouch();
    void showBar();
    void placeBar();
    void onBarUse(GamePropsType prop);
    void hideAdvice();

    GameBoardView* _view = nullptr;
    GamePropsType _prop = 0;
    Callback _callback;
    std::vector<IntCoord> _cells;
    qz::ClippingNode* _dark = nullptr;
    zub::PropItemPanel* _bar = nullptr;
    bool _answered = false;
};
