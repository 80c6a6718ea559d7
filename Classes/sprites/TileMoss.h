#pragma once

#include "sprites/TileSprite.h"

// Moss (kind 301): neighbouring moss joins into one area with seamless borders. The first moss
// skeleton built decides for the whole run whether moss plays on its own skeleton (it has
// "stand") or draws the seamless pieces with one-shot effects.
class TileMoss : public TileSprite {
public:
    void refreshWithLogic(GameBoardLogic* logic, GameItemData* cell) override;
    bool hasBrotherAt(const IntCoord& c, GameBoardLogic* logic) override;

    // -1 until the first moss skeleton is built, then 1 (skeleton) or 0 (seamless pieces).
    static int usingspine;

protected:
    void initialize() override;
    bool initSpine() override;
    void playAnimation() override;
    void standAnimation() override;

private:
    // The effect skeleton plays the animation beside the sprite, then the borders around the
    // cell redraw (counting the listed cells as moss) and the queue goes on.
    void playEffect(const std::string& animation, const IntCoord& around, GameBoardLogic* logic,
                    const std::vector<IntCoord>& cells, bool hideMeanwhile);
};
