#include "screens/LevelOpeningHost.h"

namespace zub {

void LevelOpeningHost::runOpeningChain(LevelOpeningHost* host) {
    if (!host) return;
    host->setGameBoardViewVisibleTrue([host] {
        host->showOpening([host] {
            host->doGuide([host] {
                host->skinSkillTeach([host] { host->usePrevProp([host] { host->setAllTouchEnable(true); }); });
            });
        });
    });
}

}  // namespace zub
