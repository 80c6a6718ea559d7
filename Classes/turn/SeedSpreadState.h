#pragma once

#include <array>
#include <utility>
#include <vector>

#include "board/AnimalTypeConfig.h"
#include "board/GameItemActionType.h"
#include "board/TileConst.h"
#include "turn/OnMatchState.h"

// A source layer that has grown to its highest grade bursts and copies the
// animal on its cell onto up to the level's aim limit of other plain animals
// of the page. Dandelions and crystal bottles do this with their own kinds.
class SeedSpreadState : public OnMatchState {
public:
    // A source cell and the cells its copies go to.
    using Source = std::pair<GameItemData*, std::vector<GameItemData*>>;

    void onComplete() override;
    bool isMatched() override;
    int play() override;
    // The cells a source of that colour and special type copies itself to; marks them taken.
    void getAims(TileConst kind, AnimalTypeConfig color, int specialType, std::vector<GameItemData*>& aims);
    int getAimMaxSize(int, int) const;

    std::vector<Source> sources;

protected:
    struct Kinds {
        TileConst source;     // the growing layer
        TileConst preferred;  // aims carrying it go first
        std::array<TileConst, 3> excluded;
        GameItemActionType type;
    };
    explicit SeedSpreadState(const Kinds& kinds) : _kinds(kinds) {}

private:
    bool candidate(const GameItemData* cell) const;
    void copyTo(const GameItemData* source, GameItemData* aim);

    Kinds _kinds;
};
