#pragma once

#include <gtest/gtest.h>

#include "board/GameBoardLogic.h"
#include "board/LevelManager.h"
#include "screens/UIFormGame.h"
#include "tests/screens/LevelFormStage.h"
#include "tests/support/ProcessState.h"

namespace m3test {

// The level screen form itself, with the forms around a level, an offline player and the
// scripted Java side: what a level's end runs on.
class LevelEndStage : public LevelFormStage {
protected:
    void SetUp() override {
        LevelFormStage::SetUp();
        zub::registerLevelScreenForms();
        ASSERT_TRUE(LevelManager::getInstance()->initialize());
        UserManager::getInstance()->getUserRef()->isFirstTimeEnterGame = false;
    }
    // For a case of a table: the process as it started, then SetUp again.
    void fresh() {
        resetProcessState();
        SetUp();
    }
    // The level's screen as the game opens it, once its opening has switched touch on.
    zub::UIFormGame* openLevel(int level) {
        GameData::getInstance()->levelId = level;
        levelScreen = ui()->runWithFormByName(zub::UIFormGame::FORM_NAME, 0);
        if (!levelScreen || levelScreen->getElements().empty()) return nullptr;
        auto* form = dynamic_cast<zub::UIFormGame*>(levelScreen->getElements().front());
        for (int i = 0; form && i < 300 && !form->isTouchOn(); ++i) frames(1);
        return form;
    }
    static void scriptJava(const jvm::ScriptedQuarv::Settings& settings) { jvm::ScriptedQuarv::get()->apply(settings); }
};

}  // namespace m3test
