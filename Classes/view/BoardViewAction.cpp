#include "view/BoardViewAction.h"

#include <memory>

#include "board/GameBoardActionArray.h"
#include "board/GameBoardLogic.h"
#include "sprites/TileSprite.h"
#include "view/GameBoardView.h"

namespace {

// The arc takes 0.9166667 s; the blinking jump scales for 0.825 s.
constexpr int ARC_FLIGHT_FRAMES = 55;
constexpr int BLINK_FLIGHT_FRAMES = 50;

// Keeps a flying sprite alive until it lands or its record goes.
struct HeldSprite {
    explicit HeldSprite(TileSprite* held) : sprite(held) {
        if (sprite) sprite->retain();
    }
    ~HeldSprite() {
        if (sprite) sprite->release();
    }
    HeldSprite(const HeldSprite&) = delete;
    HeldSprite& operator=(const HeldSprite&) = delete;
    TileSprite* sprite;
};

void land(GameBoardView* view, GameBoardActionDataSet* record, TileSprite* sprite) {
    ItemView* target = view->getItemView(record->to);
    if (!sprite || !target) return;
    target->storeItemSprite(TileLayer::Main, sprite);
    sprite->setLocalZOrder(TileLayer::Main);
    sprite->setPosition(target->getPosition());
}

}  // namespace

void BoardViewAction::runAllAction(GameBoardView* view) {
    GameBoardLogic* logic = view ? view->getLogic() : nullptr;
    if (!logic) return;
    // Records the logic makes meanwhile wait for the next frame.
    const GameBoardActionArray::Pass records(logic->actions, GameBoardActionArray::Main);
    for (GameBoardActionDataSet* record : records) {
        if (!records.unchanged() && logic->actions.listOf(record) != GameBoardActionArray::Main) continue;
        runGameItemAction(view, record);
    }
}

void BoardViewAction::runGameItemAction(GameBoardView* view, GameBoardActionDataSet* record) {
    if (view && record) view->getHeadless().play(GameBoardActionArray::Main, record);
}

void BoardViewAction::runGameItemActionPassRefreshItemFlying(GameBoardView* view,
                                                             GameBoardActionDataSet* record,
                                                             bool forBooster) {
    if (!view || !record) return;
    auto held = std::make_shared<HeldSprite>(view->eraseTileSprite(record->from, TileLayer::Main));
    if (held->sprite) held->sprite->setLocalZOrder(TileLayer::Flying);
    HeadlessTable::Step landing;
    landing.frames = record->special != 0 ? BLINK_FLIGHT_FRAMES : ARC_FLIGHT_FRAMES;
    landing.effect = [held](GameBoardView* board, GameBoardActionDataSet* flown) {
        land(board, flown, held->sprite);
    };
    landing.word = forBooster ? nullptr : "over";
    landing.done = forBooster;
    HeadlessPlayer& player = view->getHeadless();
    player.begin(record);
    player.run(record, {landing});
}
