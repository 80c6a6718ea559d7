#pragma once

#include "sprites/TileSprite.h"

// The line special (kind 54), and the base of the column and the wrap: a skeleton in the skin of
// its colour that loops "special", pops in with "show" and fires with "bomb". The moment it fires
// ("boom", or the start of "bomb" without that event) reaches the caller as value 1, before the
// request completes with 0. Without a skeleton it shows its plain image and still fires and
// completes, so that the queue and the caller go on.
class TileLine : public TileSprite {
public:
    static constexpr int SHOW_ACTION_TAG = 2;
    // How long the looks without artwork take.
    static constexpr float PLAIN_DELAY = UNPLAYED_DELAY;

protected:
    void initialize() override;
    void playAnimation() override;
    bool mergeAnimation(const Animation& request) override;
    void standAnimation() override;
    void shineAnimation(int) override {}

private:
    void playShow();
    void playBroken(Animation& front);
    void playColor(const Animation& front);
};
