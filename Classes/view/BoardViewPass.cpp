#include "view/BoardViewPass.h"

#include "board/GameBoardActionArray.h"
#include "board/GameBoardLogic.h"
#include "view/GameBoardView.h"

void BoardViewPass::runAllAction(GameBoardView* view) {
    GameBoardLogic* logic = view ? view->getLogic() : nullptr;
    if (!logic) return;
    for (GameBoardActionDataSet* record :
         GameBoardActionArray::Pass(logic->actions, GameBoardActionArray::Falling)) {
        if (logic->actions.listOf(record) != GameBoardActionArray::Falling) continue;
        runGameItemActionPass(view, record);
    }
}

void BoardViewPass::runGameItemActionPass(GameBoardView* view, GameBoardActionDataSet* record) {
    if (view && record) view->getHeadless().play(GameBoardActionArray::Falling, record);
}
