// The display step of the booster list: the booster's sprite on the board, and the frames after
// which a record that has no countdown is done. The frames are the same drawn or not; the
// sprites come only on a board that draws.
#include <map>
#include <vector>

#include "board/GameBoardActionArray.h"
#include "board/GameBoardActionDataSet.h"
#include "board/GameBoardLogic.h"
#include "board/GameItemActionType.h"
#include "board/GameItemData.h"
#include "board/TileConst.h"
#include "board/TileZOrder.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"
#include "engine/nodes/Director.h"
#include "sprites/TileSprite.h"
#include "turn/UsePropState.h"
#include "view/BoardViewAction.h"
#include "view/GameBoardView.h"
#include "view/RecordClock.h"

namespace {

using T = GameItemActionType;
using Record = GameBoardActionDataSet;
using Step = RecordSteps::Step;

constexpr int SPRITE_Z = 38;
constexpr int NEXT = 1;
// The forced swap's pieces glide this long after its sprite has shown.
constexpr int SWAP_GLIDE = 6;

enum class Place { Cell, ScreenCentre };
enum class Ending {
    Countdown,    // the record counts itself down
    NextUntimed,  // done on the next frame unless it counts down
    Next,         // done on the next frame
    Glide,        // the pieces glide, then it is done
    Transform,    // the piece changes; its callback runs at once
    Flight,       // a reshuffled piece flies to its new cell; done when it lands
};

struct PropsShow {
    TileConst sprite;  // 0: none of its own
    Place place;
    Ending ending;
};

const std::map<T, PropsShow>& shows() {
    static const std::map<T, PropsShow> table = {
        {T::PropsHammer, {10018, Place::Cell, Ending::NextUntimed}},
        {T::PropSwap, {10022, Place::Cell, Ending::Glide}},
        {T::PropsCross, {10019, Place::Cell, Ending::Countdown}},
        {T::PropsWrap, {10021, Place::Cell, Ending::Countdown}},
        {T::PropsColor, {10020, Place::Cell, Ending::Countdown}},
        {T::PrevPropsChange, {0, Place::Cell, Ending::Transform}},
        {T::RandomGenerateLine, {10026, Place::ScreenCentre, Ending::Next}},
        {T::RandomGenerateWrap, {10027, Place::ScreenCentre, Ending::Next}},
        {T::CrossHammerRandom, {10025, Place::Cell, Ending::Next}},
        {T::CrossHammer, {10018, Place::Cell, Ending::Next}},
        {T::BigHammer, {10018, Place::Cell, Ending::Next}},
        {T::PassRefreshItemFlying, {0, Place::Cell, Ending::Flight}},
    };
    return table;
}

eng::Vec2 placeOf(GameBoardView* view, const Record* record, Place place) {
    if (place == Place::Cell) return view->getGameItemPosInView(record->from);
    const eng::Size window = eng::Director::getInstance()->getWinSize();
    return view->getContainer()->convertToNodeSpace(eng::Vec2(window.width / 2, window.height / 2));
}

void showSprite(GameBoardView* view, Record* record, const PropsShow& show) {
    if (!view->isDrawing() || show.sprite == 0) return;
    TileSprite* sprite = TileSprite::create(show.sprite);
    if (!sprite) return;
    sprite->setPosition(placeOf(view, record, show.place));
    view->addChild(sprite, SPRITE_Z);
    if (record->type == T::PropsWrap && view->getLogic())
        sprite->refreshWithLogic(view->getLogic(), view->getLogic()->book.get(record->from));
    TileSprite::Animation request;
    request.setCleanup(true);
    if (record->type == T::PropSwap) request.setCoord(std::vector<IntCoord>{record->from, record->to});
    sprite->show(request);
}

void transformPiece(GameBoardView* view, Record* record) {
    TileSprite* piece = view->getTileSprite(record->from, TileLayer::Main);
    if (piece && piece->getKind() == Tile::Animal) piece->transform();
    if (record->callback) record->callback();
}

std::vector<Step> stepsOf(GameBoardView* view, Record* record, Ending ending) {
    switch (ending) {
        case Ending::NextUntimed:
            if (record->timed) return {};
            return {RecordSteps::done(NEXT)};
        case Ending::Next:
            return {RecordSteps::done(NEXT)};
        case Ending::Glide:
            return {RecordSteps::effect(NEXT,
                                        [](GameBoardView* board, Record* swapped) {
                                            UsePropState::runSwapItemAction(board, swapped, nullptr);
                                        }),
                    RecordSteps::done(SWAP_GLIDE)};
        case Ending::Transform:
            transformPiece(view, record);
            return {};
        case Ending::Flight:
            BoardViewAction::runGameItemActionPassRefreshItemFlying(view, record, true);
            return {};
        case Ending::Countdown:
            return {};
    }
    return {};
}

}  // namespace

bool UsePropState::displays(GameItemActionType type) {
    return shows().count(type) != 0;
}

void UsePropState::runPropsActionView(GameBoardView* view, Record* record) {
    if (record->state != Record::New || !view) return;
    auto found = shows().find(record->type);
    // Other types stay new.
    if (found == shows().end()) return;
    record->state = Record::Running;
    showSprite(view, record, found->second);
    RecordClock& player = view->getClock();
    player.begin(record);
    const std::vector<Step> steps = stepsOf(view, record, found->second.ending);
    if (!steps.empty()) player.run(record, steps);
}

// Each piece glides into the other's cell and belongs to it at once; done follows the glide's
// time, also when a cell has no piece sprite.
void UsePropState::runSwapItemAction(GameBoardView* view, Record* record, const std::function<void()>& done) {
    if (!view || !record) return;
    const float seconds = GameBoardView::getActionTime(SWAP_GLIDE);
    TileSprite* first = view->getTileSprite(record->from, TileLayer::Main);
    TileSprite* second = view->getTileSprite(record->to, TileLayer::Main);
    if (first) first->runAction(eng::MoveTo::create(seconds, view->getGameItemPosInView(record->to)));
    eng::Node* timer = second ? static_cast<eng::Node*>(second) : view;
    auto arrive = eng::CallFunc::create([done]() {
        if (done) done();
    });
    if (second)
        second->runAction(
            eng::Sequence::create({eng::MoveTo::create(seconds, view->getGameItemPosInView(record->from)), arrive}));
    else
        timer->runAction(eng::Sequence::create({eng::DelayTime::create(seconds), arrive}));
    view->swapItemSprites(record->from, record->to, {TileLayer::Main});
    // Until the record is done the cells show the pieces on their way, not the model's.
    if (first || second) view->holdCells(record, {record->from, record->to});
}
