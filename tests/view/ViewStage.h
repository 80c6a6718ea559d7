#pragma once

#include <gtest/gtest.h>

#include <string>

#include "board/BoardNotation.h"
#include "board/GameBoardActionArray.h"
#include "board/GameBoardLogic.h"
#include "engine/base/Log.h"
#include "engine/nodes/Director.h"
#include "engine/nodes/Scene.h"
#include "os/Seam.h"
#include "support/RecordingForm.h"
#include "view/GameBoardView.h"

// A board view on stage over a logic read from board notation, with no turn
// machine: nothing consumes the records but the test. The view's per-frame
// update runs as after the opening.
class ViewStage {
public:
    explicit ViewStage(const std::string& notation, bool withForm = false, int pageRows = 0) {
        eng::Director::getInstance()->reset();
        eng::Log::clear();
        sys::Seam::seedAll(7);
        scene = eng::Scene::create();
        eng::Director::getInstance()->runWithScene(scene);
        BoardNotation::ParseResult parsed = BoardNotation::parse(notation);
        EXPECT_TRUE(parsed.ok()) << parsed.error;
        logic = new GameBoardLogic();
        if (parsed.ok()) logic->book = std::move(*parsed.book);
        if (pageRows > 0) {
            logic->book.view.size.height = pageRows;
            logic->book.make_view(IntCoord::ZERO);
        }
        if (withForm) {
            form = m3test::RecordingForm::create();
            scene->addChild(form);
        }
        view = GameBoardView::create(logic, form);
        if (form) {
            form->addChild(view, 67);
            logic->form = form;
        } else {
            scene->addChild(view);
        }
        view->scheduleUpdate();
    }

    ~ViewStage() {
        delete logic;
        eng::Director::getInstance()->reset();
        sys::Seam::reset();
    }

    GameBoardActionDataSet* queue(int list, GameItemActionType type, float frames, const IntCoord& from,
                                  const IntCoord& to = IntCoord::NPOS) {
        std::vector<IntCoord> cells{from};
        if (!to.isnpos()) cells.push_back(to);
        GameBoardActionDataSet* record = GameBoardActionDataSet::create(type, frames, cells);
        logic->actions.append(list, record);
        return record;
    }

    static void frames(int n) {
        for (int i = 0; i < n; ++i) eng::Director::getInstance()->mainLoop();
    }

    GameItemData* cell(int row, int column) const { return logic->book.get(IntCoord{row, column, 0}); }

    eng::Scene* scene = nullptr;
    m3test::RecordingForm* form = nullptr;
    GameBoardLogic* logic = nullptr;
    GameBoardView* view = nullptr;
};
