#pragma once

#include "sprites/TileSprite.h"

// The ordinary coloured piece: the skeleton "gem" in the skin of its colour,
// or its plain image when that does not load. It loops "stand", pops in when
// shown ("special" on the skeleton), waits a moment when broken (a colour bomb
// adds its death effects), changes colour in place (the skin), and plays the
// base destroy look.
class TileAnimal : public TileSprite {
public:
    static constexpr int SHOW_ACTION_TAG = 2;

protected:
    void initialize() override;
    void playAnimation() override;
    bool mergeAnimation(const Animation& request) override;
    void standAnimation() override;
    void shineAnimation(int n) override;

private:
    void playShow();
    void playBrokenByColorBomb();
    void playColor(const Animation& request);
    void playTransform();

    // Counts the shows started and cut short, so that a show's completion that arrives after it was
    // cut short moves nothing on.
    int showTurn = 0;
};
