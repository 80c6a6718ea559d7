/*
 * Examines level data in stages, from the raw text grid to the converted tiles and the portals and
 * routes laid over them, and describes what it finds as short texts naming the cell. The functions
 * hold no state and leave their arguments untouched. Checks of rows, cell texts, tile kinds,
 * colours and grids stop at the first finding, while those of routes, portals, worm holes and
 * producers gather several. Portal checks run in both directions: from each pair to its tiles, and
 * from worm-hole tiles back to a pair.
 */
#include "board/LevelCheck.h"

#include <algorithm>
#include <set>

#include "board/AnimalTypeConfig.h"
#include "board/GameTile.h"
#include "resolve/ProductItemLogic.h"

namespace {

// Also the stride used below to turn a flat tile index into a cell, whatever tiles.width is: index
// 13 becomes row 1, column 4.
constexpr size_t BOARD_COLUMNS = 9;
constexpr int LEAST_COLOURS = 3;
constexpr int RULE_PRODUCERS = 9;

std::string cellText(long long row, long long column) {
    return "{r:" + std::to_string(row) + ",c:" + std::to_string(column) + "}";
}

// Kind and cell must match at the same end of one pair, so a pair of another kind on that cell
// does not count.
bool hasPair(const std::vector<GamePortal>& portals, TileConst kind, const IntCoord& cell, bool entrance) {
    return std::any_of(portals.begin(), portals.end(), [&](const GamePortal& p) {
        return entrance ? p.enterKind == kind && p.enter == cell : p.exitKind == kind && p.exit == cell;
    });
}

}  // namespace

// Limits are half-open: on a board 9 wide, column 8 passes and column 9 fails. The signed
// parameters let a negative coordinate fail here instead of wrapping to a large one.
bool LevelCheck::inside(long long row, long long column, const GameTileBook& tiles) {
    return row >= 0 && column >= 0 && row < tiles.height && column < tiles.width;
}

// Width is judged before the rows are compared, so a grid with a first row of ten cells is
// reported as too wide even when its rows also differ.
LevelCheck::Errors LevelCheck::tileRows(const TextGrid& rows) {
    if (rows.empty()) return {"tileMap:no row;"};
    const size_t width = rows[0].size();
    if (width > BOARD_COLUMNS) return {"tileMap:" + std::to_string(width) + " columns;"};
    for (size_t r = 1; r < rows.size(); ++r) {
        if (rows[r].size() != width) {
            return {"tileMap:row " + std::to_string(r) + " has " + std::to_string(rows[r].size()) +
                    " cells;"};
        }
    }
    return {};
}

LevelCheck::Errors LevelCheck::cellTexts(const TextGrid& rows) {
    for (size_t r = 0; r < rows.size(); ++r) {
        for (size_t c = 0; c < rows[r].size(); ++c) {
            const std::string& text = rows[r][c];
            if (!GameTile::fitsDigits(text)) {
                return {"tileMap:" + cellText(r, c) + " " + std::to_string(text.size()) + " digits;"};
            }
        }
    }
    return {};
}

// The list is flat, so the cell in the message is worked out from the index.
LevelCheck::Errors LevelCheck::tileKinds(const GameTileBook& tiles) {
    for (size_t i = 0; i < tiles.tiles.size(); ++i) {
        if (!tiles.tiles[i].isReadable()) {
            return {"tileMap:" + cellText(i / BOARD_COLUMNS, i % BOARD_COLUMNS) + " kinds above " +
                    std::to_string(Tile::LastLevelKind) + ";"};
        }
    }
    return {};
}

LevelCheck::Errors LevelCheck::colours(int numberOfColours) {
    if (numberOfColours >= LEAST_COLOURS) return {};
    return {"numberOfColours:" + std::to_string(numberOfColours) + " fewer than " +
            std::to_string(LEAST_COLOURS) + ";"};
}

LevelCheck::Errors LevelCheck::producerColours(const std::map<int, Level::CannonRule>& rules,
                                               const GameTileBook& tiles) {
    Errors warnings;
    for (const auto& [number, rule] : rules) {
        // Rule numbers 1 to 9 stand for consecutive kinds starting at Tile::RuleProducer, so rule
        // 3 is RuleProducer + 2. The range test comes first to keep other numbers from reaching an
        // unrelated kind.
        if (number < 1 || number > RULE_PRODUCERS || !tiles.hasAny(Tile::RuleProducer + number - 1)) continue;
        std::set<int> colours;
        for (const ProductItemLogic::Pair& pair : ProductItemLogic::pool(rule)) {
            colours.insert(ProductItemLogic::colourOf(pair));
        }
        // A dealt colour is any of the level's, of which there are enough.
        if (colours.count(ProductItemLogic::DEALT_COLOUR) != 0) continue;
        // None is not a colour to match; a pool of None and one real colour counts as one and is
        // warned about.
        colours.erase(AnimalColor::None);
        // A pool without any colour is no concern here, so just sizes 1 and 2 go on to the
        // warning.
        if (colours.empty() || colours.size() >= static_cast<size_t>(LEAST_COLOURS)) continue;
        warnings.push_back("cannonRules:" + std::to_string(number) + " gives only " +
                           std::to_string(colours.size()) + (colours.size() == 1 ? " colour;" : " colours;"));
    }
    return warnings;
}

// Testing the last entry of a row is enough, since its columns run on from 0. A row of ten entries
// on a board 9 wide is reported at column 9. Empty rows pass even below the board.
LevelCheck::Errors LevelCheck::gridInside(const IntGrid& grid, const char* name, const GameTileBook& tiles) {
    for (size_t r = 0; r < grid.size(); ++r) {
        if (grid[r].empty()) continue;
        const size_t lastColumn = grid[r].size() - 1;
        if (!inside(static_cast<long long>(r), static_cast<long long>(lastColumn), tiles)) {
            return {std::string(name) + ":" + cellText(r, lastColumn) + " outside the board;"};
        }
    }
    return {};
}

LevelCheck::Errors LevelCheck::routes(const std::map<int, Level::Route>& routes, const GameTileBook& tiles) {
    Errors errors;
    for (const auto& [number, route] : routes) {
        for (const IntCoord& origin : route.originList) {
            // Widened before adding, so that large int offsets cannot overflow the running sum.
            long long row = origin.row;
            long long column = origin.column;
            bool ok = inside(row, column, tiles);
            // Each offset counts from the cell before it, not from the origin. The walk stops on
            // the first cell outside, leaving row and column there for the message: from column 7,
            // two steps of +1 end at column 9.
            for (size_t i = 0; ok && i < route.offsetList.size(); ++i) {
                row += route.offsetList[i].row;
                column += route.offsetList[i].column;
                ok = inside(row, column, tiles);
            }
            if (!ok) {
                errors.push_back("routes:" + std::to_string(number) + " " + cellText(row, column) +
                                 " outside the board;");
                // One error per route is enough; its other origins are not walked.
                break;
            }
        }
    }
    return errors;
}

LevelCheck::Errors LevelCheck::portals(const std::vector<GamePortal>& portals, const GameTileBook& tiles) {
    Errors errors;
    auto check = [&](const IntCoord& cell, TileConst kind) {
        std::string where = "portal " + std::to_string(kind) + ":" + cellText(cell.row, cell.column);
        if (!inside(cell.row, cell.column, tiles)) {
            errors.push_back(where + " outside the board;");
            return;
        }
        // Looked up after the bounds test, so the layer is sought just for cells on the board.
        const GameTile* tile = tiles.at(cell.row, cell.column);
        if (tile == nullptr || !tile->hasAny(kind)) errors.push_back(where + " lacks its layer;");
    };
    for (const GamePortal& portal : portals) {
        check(portal.enter, portal.enterKind);
        check(portal.exit, portal.exitKind);
    }
    return errors;
}

// Complements portals(), which starts from the pairs and cannot notice a worm-hole tile that no
// pair mentions. A tile with both layers is tested once for each.
LevelCheck::Errors LevelCheck::wormHolePartners(const std::vector<GamePortal>& portals,
                                                const GameTileBook& tiles) {
    Errors errors;
    for (size_t i = 0; i < tiles.tiles.size(); ++i) {
        const GameTile& tile = tiles.tiles[i];
        IntCoord cell{static_cast<int>(i / BOARD_COLUMNS), static_cast<int>(i % BOARD_COLUMNS)};
        if (tile.hasAny(Tile::WormHoleEnter) && !hasPair(portals, Tile::WormHoleEnter, cell, true)) {
            errors.push_back("wormHole:" + cellText(cell.row, cell.column) + " has no exit;");
        }
        if (tile.hasAny(Tile::WormHoleExit) && !hasPair(portals, Tile::WormHoleExit, cell, false)) {
            errors.push_back("wormHole:" + cellText(cell.row, cell.column) + " has no entrance;");
        }
    }
    return errors;
}
