/*
 * Queues a break record for an add-step piece on a two by two board with a view, calls the view's
 * break handler directly, and reads the number shown from the form's call log.
 */
#include <gtest/gtest.h>

#include <vector>

#include "board/GameBoardActionDataSet.h"
#include "board/GameItemData.h"
#include "tests/view/ViewStage.h"
#include "view/BoardViewBlocker.h"

namespace {

using T = GameItemActionType;

// The fly effect of a broken add-step piece shows the moves its grade adds,
// not the number of its main kind.
TEST(AddStepBreak, FlyEffectShowsTheMovesOfTheGrade) {
    struct Case {
        TileConst grade;
        int moves;
    };
    for (const Case& c : {Case{65, 1}, Case{67, 3}, Case{69, 5}}) {
        ViewStage stage("1 2\n3 4", true);
        GameItemData* cell = stage.cell(0, 0);
        cell->kind = Tile::AddStep;
        // The grade sits in the cell's property while the record holds just the general kind, so a
        // number taken from the record would be the same in each case: 65 must give 1, 67 gives 3
        // and 69 gives 5.
        cell->property.tile = c.grade;
        GameBoardActionDataSet* record = stage.queue(GameBoardActionArray::Destroy, T::Break,
                                                     GameBoardActionDataSet::NO_TIMEOUT, IntCoord{0, 0, 0});
        record->kind = Tile::AddStep;
        record->broken = true;
        BoardViewBlocker::breakStarted(stage.view, record);
        ASSERT_EQ(stage.form->count("playAddMoveFlyEffect"), 1) << c.grade;
        EXPECT_EQ(stage.form->callsOf("playAddMoveFlyEffect")[0].ints, (std::vector<int>{c.moves}))
            << c.grade;
    }
}

}  // namespace
