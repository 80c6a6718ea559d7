#pragma once

#include "sprites/TilePropsTip.h"

// The powerful swap's hint ball in the skin of its colour: it flies to a cell ("004_fly" with a
// trail), suggests there ("001_tips") and is used ("003_use").
class TilePropsTipPowerful : public TilePropsTip {
protected:
    void initialize() override;
    void playAnimation() override;
    void standAnimation() override;

private:
    void playOnce(const char* animation);
};
