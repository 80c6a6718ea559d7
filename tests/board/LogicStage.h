#pragma once

#include <memory>
#include <string>

#include "board/BoardNotation.h"
#include "board/GameBoardLogic.h"
#include "board/GameMapInitialLogic.h"
#include "board/GamePlayConfig.h"
#include "board/Level.h"
#include "engine/base/Log.h"
#include "engine/nodes/Director.h"
#include "engine/nodes/Scene.h"
#include "engine/ui/MessageBox.h"
#include "os/Seam.h"
#include "player/GameData.h"
#include "player/UserManager.h"
#include "support/ProcessState.h"
#include "support/RecordingForm.h"
#include "view/GameBoardView.h"
#include "zubCore/TeachManager.h"
#include "zubCore/UIManager.h"

// A running scene with a recording in-level form, and a level logic with
// its board view built either from a level element or from board notation.
// Everything process-wide the logic touches is put back afterwards.
class LogicStage {
public:
    LogicStage() {
        scene = m3test::startFreshScene();
        form = m3test::RecordingForm::create();
        scene->addChild(form);
    }

    ~LogicStage() {
        delete logic;
        m3test::resetProcessState();
    }

    // From a level element; false when the logic refuses the level.
    bool build(const std::string& element) {
        level = std::make_unique<Level>(element);
        logic = GameBoardLogic::create(level.get(), 0);
        if (!logic) return false;
        attach();
        return true;
    }

    // A logic around a board written in notation, without a level record and
    // without a turn machine; the game mode is left out.
    void board(const std::string& notation) {
        BoardNotation::ParseResult parsed = BoardNotation::parse(notation);
        ASSERT_TRUE(parsed.ok()) << parsed.error;
        logic = new GameBoardLogic();
        logic->book = std::move(*parsed.book);
        attach();
    }

    void attach() {
        view = GameBoardView::create(logic, form);
        form->addChild(view);
        logic->form = form;
    }

    // Engine frames: actions and timers on the form and the view advance.
    static void frames(int n) {
        for (int i = 0; i < n; ++i) eng::Director::getInstance()->mainLoop();
    }

    GameItemData* cell(int row, int column) const { return logic->book.get(IntCoord{row, column, 0}); }

    eng::Scene* scene = nullptr;
    m3test::RecordingForm* form = nullptr;
    GameBoardView* view = nullptr;
    GameBoardLogic* logic = nullptr;
    std::unique_ptr<Level> level;
};
