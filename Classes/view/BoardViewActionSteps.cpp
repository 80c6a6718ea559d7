// The main list's own records on the frame clock, drawn or not: the score, the reshuffle's
// flight, the worm holes' swap, the add-step fly effect, the back word and the board's scroll.
#include <vector>

#include "board/GameBoardActionDataSet.h"
#include "board/GameBoardLogic.h"
#include "screens/UIFormGame.h"
#include "sprites/TileWormHole.h"
#include "turn/BoardBoostState.h"
#include "view/BoardViewAction.h"
#include "view/GameBoardView.h"
#include "view/ItemView.h"

namespace {

using T = GameItemActionType;
using E = RecordSteps::Entry;
using S = RecordSteps::Start;
using R = RecordSteps;

// Frames between the arrival of the add-step effect and the word "over".
constexpr int NEXT = 1;
// Each half of a worm hole swap takes 0.6 s.
constexpr int WORMHOLE_SWAP = GameBoardView::getActionFrames(2 * TileWormHole::HALF_SWAP_TIME);

// A record with fewer numbers than expected reads as 0 instead of reaching past the end.
int intAt(const GameBoardActionDataSet* record, size_t i) {
    return i < record->ints.size() ? record->ints[i] : 0;
}

void refreshScore(GameBoardView* view, GameBoardActionDataSet*) {
    if (zub::UIFormGame* form = view->getForm()) form->refreshScore();
}

void reshuffleFlight(GameBoardView* view, GameBoardActionDataSet* record) {
    BoardViewAction::runGameItemActionPassRefreshItemFlying(view, record, false);
}

void addStepFly(GameBoardView* view, GameBoardActionDataSet* record) {
    // Built before the form is looked up, because either path must call it: the record gets its
    // "over" only through this continuation.
    std::function<void()> arrived = view->getClock().continuation(record, {R::word(NEXT, "over")});
    zub::UIFormGame* form = view->getForm();
    if (!form) {
        arrived();
        return;
    }
    form->playAddMoveFlyEffect(intAt(record, 0), intAt(record, 1), record->count, arrived);
}

void boardScroll(GameBoardView* view, GameBoardActionDataSet* record) {
    GameBoardLogic* logic = view->getLogic();
    if (!logic) return;
    // The window's origin, height and cells are read before scrollPage changes them; afterwards
    // the rows that left could no longer be told from the rest.
    const IntCoord origin = logic->book.view.origin;
    const int height = logic->book.view.size.height;
    std::vector<IntCoord> leaving;
    for (GameItemData* cell : logic->book.view.items)
        if (cell) leaving.push_back(cell->coord);
    int rows = BoardBoostState::scrollPage(logic, record->value);
    // No row has moved, so neither cells nor offset are touched.
    if (rows <= 0) return;
    // The cells of the rows that left fade out, those of the rows that came in are built.
    for (const IntCoord& c : leaving) {
        ItemView* item = view->getItemView(c);
        // With origin row 0, height 9 and 3 rows scrolled, rows 0 to 2 are hidden here and the
        // loop below builds the cells from row 9 on.
        if (item && c.row < origin.row + rows) item->hide();
    }
    for (GameItemData* cell : logic->book.view.items) {
        ItemView* item =
            cell && cell->coord.row >= origin.row + height ? view->getItemView(cell->coord) : nullptr;
        if (!item) continue;
        item->initView(cell);
        item->show();
    }
    view->refreshItemView();
    // The content shifts by as many cell heights as rows were scrolled, 3 rows giving 3 * CELL.
    view->setContentOffset(view->getContentOffset() + eng::Vec2(0.0f, rows * GameBoardView::CELL), true);
}

}  // namespace

// The table is built on the first call and kept for good, so the returned pointer stays valid.
// Entries with a single effect and no word, such as the reshuffle flight and the add-step fly,
// schedule the rest of their record inside that effect. The worm hole swap instead lists its words
// here: "1" after the swap's frames, then "over" without a further wait.
const RecordSteps::Entry* BoardViewAction::actionEntry(GameItemActionType type) {
    static const RecordSteps::Table ENTRIES = [] {
        RecordSteps::Table table;
        table.put(T::Score, E{S::NewThenZero, {R::effect(0, &refreshScore)}});
        table.put(T::PassRefreshItemFlying, E{S::New, {R::effect(0, &reshuffleFlight)}});
        table.put(T::WormHoleSwap, E{S::New,
                                     {R::effect(0, &runGameItemActionWormHoleSwap),
                                      R::word(WORMHOLE_SWAP, "1"), R::word(0, "over")}});
        table.put(T::AddStep, E{S::New, {R::effect(0, &addStepFly)}});
        table.put(T::Back, E{S::New, {R::word(0, "step")}});
        table.put(T::BoardBoost, E{S::New, {R::effect(0, &boardScroll, "over")}});
        return table;
    }();
    return ENTRIES.find(type);
}
