/*
 * Finds the tarot cards whose whole rectangle is free of ice and reveals them. isMatched rebuilds
 * the list of such cards each time it is asked, and play works through that list, so it must
 * follow a match on the same board.
 */
#include "turn/TarotState.h"

#include <string>

#include "board/GameBoardActionDataSet.h"
#include "board/GameBoardLogic.h"
#include "board/GameItemData.h"
#include "engine/base/Log.h"

namespace {
constexpr int CARD_POINTS = 2000;
}

bool TarotState::iceFree(const IntCoord& card, const IntCoord& corner) const {
    for (GameItemData* cell : logic->book.slice_rectangle(card, corner)) {
        if (cell && cell->has(Tile::Ice)) return false;
    }
    return true;
}

bool TarotState::isMatched() {
    cells.clear();
    for (GameItemData* cell : logic->book.view.items) {
        const GameItemProperty* card = kindOf(cell, Tile::Tarot);
        if (!card) continue;
        // A downloaded level may carry a card without its size.
        if (card->coords.empty()) {
            // insert reports true only for a new coordinate, which limits the warning to one per
            // cell although isMatched runs again and again.
            if (_reported.insert(cell->coord).second)
                eng::logWarn("level %d: tarot card at %s has no far corner; it stays hidden", logic->levelNumber,
                             std::string(cell->coord).c_str());
            continue;
        }
        if (iceFree(cell->coord, card->coords.front())) cells.push_back(cell);
    }
    return !cells.empty();
}

int TarotState::play() {
    for (GameItemData* cell : cells) {
        const GameItemProperty* card = kindOf(cell, Tile::Tarot);
        // Grade and corner are copied because the card's data is removed from the cell further
        // down.
        const TileConst grade = card->tile;
        const IntCoord corner = card->coords.front();
        // The last number counts grades from one: Tile::Tarot gives 1 and Tile::Tarot + 4 gives 5.
        // Points are added for these five grades only.
        logic->tryDoOrderList(cell->coord, {Tile::Tarot, 0}, 1, grade - (Tile::Tarot - 1), ItemStatus::None);
        if (grade >= Tile::Tarot && grade <= Tile::Tarot + 4) logic->addScoreAction(cell, CARD_POINTS, 1.0f);
        queue(GameItemActionType::DestroyArea, {cell->coord, corner});
        // The card is revealed once: without its layer the cell no longer qualifies.
        if (cell->kind == Tile::Tarot) {
            cell->cleanAnimalLikeData();
        } else {
            cell->layers.erase(Tile::Tarot);
        }
    }
    return static_cast<int>(cells.size());
}
