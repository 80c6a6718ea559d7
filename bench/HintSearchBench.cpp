// The booster advice's hint search over every booster of the bar, as the
// level logic asks for it, on a 9 by 9 board whose ice goal is scattered so
// that no blow finishes it, with four moves left: the finishing hints work out
// a blow for every aimable cell before the search goes on to the other types.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "board/BoardNotation.h"
#include "board/GameBoardLogic.h"
#include "board/GameItemData.h"
#include "board/GameTarget.h"
#include "engine/nodes/Director.h"
#include "engine/nodes/Scene.h"
#include "os/ProcessRegistry.h"
#include "screens/InteractionFlags.h"
#include "turn/HammerInteraction.h"
#include "turn/InteractionController.h"
#include "view/GameBoardView.h"

namespace {

constexpr int SIZE = 9;
const GamePropsType BAR[] = {10001, 10002, 10004, 10005, 10006, 10007, 10009, 10010};
const GamePropsType HAMMERS[] = {10004, 10005, 10006, 10007};

// No swap makes a line and no repaint makes one (each row is the one above
// shifted by a colour); ice under one piece of every row, two columns apart.
std::string boardText() {
    std::string text;
    for (int r = 0; r < SIZE; ++r) {
        for (int c = 0; c < SIZE; ++c) {
            text += std::to_string((r + c) % 6 + 1);
            if (c == (2 * r + 1) % SIZE) text += "[ice1]";
            text += c + 1 < SIZE ? " " : "\n";
        }
    }
    return text;
}

void BM_BoosterHintSearch(benchmark::State& state) {
    eng::Director* director = eng::Director::getInstance();
    eng::Scene* scene = eng::Scene::create();
    director->runWithScene(scene);
    director->mainLoop();
    BoardNotation::ParseResult parsed = BoardNotation::parse(boardText());
    if (!parsed.ok()) return state.SkipWithError("board does not parse");
    auto logic = std::make_unique<GameBoardLogic>();
    logic->book = std::move(*parsed.book);
    logic->targets.targets = {GameTarget("4_10", SIZE)};
    logic->movesLeft = 4;
    GameBoardView* view = GameBoardView::create(logic.get(), nullptr);
    if (!view) return state.SkipWithError("no board view");
    scene->addChild(view);
    InteractionController* controller = view->getInteractionController();
    for (GamePropsType id : BAR) zub::InteractionFlags::forBoosterBar(controller, id);
    GamePropsType shown = 0;
    for (auto _ : state) {
        // Each search starts as the first of the level.
        for (GamePropsType id : HAMMERS)
            static_cast<HammerInteraction*>(controller->getInteraction(id))->targetHintOnce = true;
        shown = controller->showSuggest({4, 3, 1, 0}, {});
        controller->hideSuggest();
    }
    benchmark::DoNotOptimize(shown);
    state.counters["shown"] = shown;
    view->removeFromParent();
    sys::ProcessRegistry::resetAll();
}
BENCHMARK(BM_BoosterHintSearch)->Unit(benchmark::kMicrosecond);

}  // namespace
