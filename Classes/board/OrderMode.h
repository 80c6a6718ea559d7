#pragma once

#include "board/MoveMode.h"

class GameItemData;

// A move-limited level with goals and ingredients.
class OrderMode : public MoveMode {
public:
    using MoveMode::MoveMode;

    // Attempts at placing the starting ingredients on producer cells.
    static constexpr int INGREDIENT_ATTEMPTS = 300;

    void initModeSpecial(Level* level) override;
    void afterSwap(const IntCoord& c) override;
    bool afterStable(const IntCoord& c) override;
    bool reachEndCondition() override;

    bool tryCollectIngredient(const IntCoord& c);

private:
    // Answers the ingredients counted after placing.
    int placeIngredients(int onScreen);
    static void turnIntoIngredient(GameItemData* cell);
};
