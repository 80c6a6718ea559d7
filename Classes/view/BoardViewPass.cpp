#include "view/BoardViewPass.h"

#include "board/GameBoardActionArray.h"
#include "board/GameBoardLogic.h"
#include "view/GameBoardView.h"
#include "view/HeadlessTable.h"

void BoardViewPass::runAllAction(GameBoardView* view) {
    GameBoardLogic* logic = view ? view->getLogic() : nullptr;
    if (!logic) return;
    const GameBoardActionArray::Pass records(logic->actions, GameBoardActionArray::Falling);
    for (GameBoardActionDataSet* record : records) {
        if (!records.unchanged() && logic->actions.listOf(record) != GameBoardActionArray::Falling) continue;
        runGameItemActionPass(view, record);
    }
}

void BoardViewPass::runGameItemActionPass(GameBoardView* view, GameBoardActionDataSet* record) {
    if (view && record) HeadlessTable::play(view, GameBoardActionArray::Falling, record);
}
