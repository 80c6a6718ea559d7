/*
 * Plays the looks of the special pieces: butterfly flights, mixes, the colour bomb's beam, and
 * changes of kind or colour. Each step gets the view and a record, finds or creates a sprite, and
 * starts an animation whose callbacks finish the work later. Those callbacks look pieces up again
 * by coordinate, because the cell may have changed in between. Steps that change a cell's piece
 * keep a shared hold on that cell, which lasts as long as some callback still owns a copy.
 */
#include "view/BoardViewSpecial.h"

#include <cmath>
#include <memory>
#include <random>
#include <vector>

#include "board/GameBoardActionDataSet.h"
#include "board/GameBoardLogic.h"
#include "board/GameItemData.h"
#include "board/TileConst.h"
#include "board/TileZOrder.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateTo.h"
#include "engine/actions/Sequence.h"
#include "resolve/ButterflyAimLogic.h"
#include "screens/UIFormGame.h"
#include "sprites/TileSprite.h"
#include "view/GameBoardView.h"
#include "view/ItemView.h"
#include "view/RecordSteps.h"
#include "zubCore/component/animation/AniPlayer.h"
#include "zubCore/component/sound/SoundManager.h"

namespace {

using Animation = TileSprite::Animation;

constexpr int BUTTERFLY_Z = 39;
constexpr int MIX_Z = 17;
constexpr int COLOR_EFFECT_Z = 39;
constexpr int BIRD_Z = 45;
constexpr int STRUCK_Z = 44;
constexpr int NEXT = 1;
constexpr float DEGREES = 57.29578f;
constexpr float STRIKE_DELAY = 0.5f;
constexpr float SHAKE_TURN = 0.08f;

bool drawing(GameBoardView* view, GameBoardActionDataSet* record) {
    return view && record && view->isDrawing();
}

// A record with too few numbers reads as 0 instead of running past the end.
int intAt(const GameBoardActionDataSet* record, size_t i) {
    return i < record->ints.size() ? record->ints[i] : 0;
}

// The struck piece rocks for as long as it stays: the sign and the size are looks.
void shakeForever(eng::Node* piece) {
    std::mt19937& looks = TileSprite::looksRandom();
    const float sign = looks() % 2 == 1 ? 1.0f : -1.0f;
    // The remainder is 0 to 99, so the amplitude runs from 6 to just under 9 degrees; 50 gives
    // about 7.5.
    const float amplitude = static_cast<float>(looks() % 100) / 101.0f * 3.0f + 6.0f;
    // RotateTo takes absolute angles, so an amplitude of 6 with a positive sign swings between 6
    // and -12 degrees, 0.08 s each way, and does not drift.
    piece->runAction(eng::RepeatForever::create(
        eng::Sequence::create({eng::RotateTo::create(SHAKE_TURN, amplitude * sign),
                               eng::RotateTo::create(SHAKE_TURN, -2.0f * amplitude * sign)})));
}

// Half a second into the beam the struck cell's front node (locker, furball, else the piece) flares.
void strike(ItemView* struck) {
    eng::Node* front = nullptr;
    // The first layer that holds a node wins, and front stays null when all three are empty.
    for (TileZOrder layer : {TileLayer::Locker, TileLayer::Furball, TileLayer::Main}) {
        if ((front = struck->getItemSprite(layer))) break;
    }
    if (!front) return;
    if (auto* sprite = dynamic_cast<TileSprite*>(front)) {
        const TileConst kind = sprite->getKind();
        sprite->addAniPlayerEffect("wuxiao_2", nullptr, 1, [sprite, kind] {
            // For these two kinds the callback also ends the endless rocking, so the rotation has
            // to be put back by hand; the piece then drops from the raised depth to its normal
            // layer. Other kinds are left as they are.
            if (kind != 81 && kind != 82) return;
            sprite->stopAllActions();
            sprite->setRotation(0.0f);
            sprite->setLocalZOrder(TileLayer::Main);
        });
    }
    // The raise applies to a front node of any class, while the flare above needs a TileSprite.
    front->setLocalZOrder(STRUCK_Z);
}

// The butterfly that flies: the cell's own while it still holds one, else a new one.
TileSprite* flyingButterfly(GameBoardView* view, GameBoardActionDataSet* record, eng::Vec2& start) {
    GameBoardLogic* logic = view->getLogic();
    // A record without a source cell brings its own start point.
    start = record->from.isnpos() ? record->point : view->getGameItemPosInView(record->from);
    if (!record->from.isnpos()) {
        TileSprite* own = view->getTileSprite(record->from, TileLayer::Main);
        if (own && own->getKind() == Tile::Butterfly) {
            // The sprite is taken over only if the model still has a butterfly in the cell.
            // Otherwise the leftover sprite is removed here and a new butterfly is made at the
            // same start, so that two are not shown.
            const GameItemData* cell = logic ? logic->book.get(record->from) : nullptr;
            if (cell && cell->kind == Tile::Butterfly) return view->eraseTileSprite(record->from, TileLayer::Main);
            if (ItemView* item = view->getItemView(record->from)) item->removeItemSprite(TileLayer::Main, true);
        }
    }
    TileSprite* made = TileSprite::create(Tile::Butterfly, record->color);
    if (made) {
        made->setPosition(start);
        view->addChild(made, BUTTERFLY_Z);
    }
    return made;
}

}  // namespace

const int BoardViewSpecial::BUTTERFLY_FLIGHT_FRAMES = GameBoardView::getActionFrames(ButterflyAimLogic::FLIGHT_TIME);

void BoardViewSpecial::butterflyTakesOff(GameBoardView* view, GameBoardActionDataSet* record) {
    if (!view || !record) return;
    // The aim comes before the drawing check because it concerns the model, and an undrawn board
    // needs it too. It also comes before the flight, so the record handed to the animation has
    // already been through the aiming.
    ButterflyAimLogic::takeAim(view->getLogic(), record);
    if (!view->isDrawing()) return;
    eng::Vec2 start;
    TileSprite* butterfly = flyingButterfly(view, record, start);
    if (!butterfly) return;
    butterfly->setLocalZOrder(BUTTERFLY_Z);
    butterfly->broken(Animation().setAction(record).setLogic(view).setCleanup(true));
}

void BoardViewSpecial::butterflyBreakAim(GameBoardView* view, GameBoardActionDataSet* record) {
    if (view && record && record->kind == Tile::Butterfly) ButterflyAimLogic::takeAim(view->getLogic(), record);
}

// ---- main list ----

void BoardViewSpecial::specialMix(GameBoardView* view, GameBoardActionDataSet* record) {
    if (!drawing(view, record)) return;
    TileSprite* mix = TileSprite::create(10017);
    if (!mix) return;
    mix->setPosition(view->getGameItemPosInView(record->from));
    view->addChild(mix, MIX_Z);
    mix->active(Animation().setLogic(view).setAction(record).setCleanup(true));
}

void BoardViewSpecial::colorSpread(GameBoardView* view, GameBoardActionDataSet* record) {
    if (!drawing(view, record)) return;
    // The record's source is the struck cell and its target is the bird's cell; flagB decides
    // whether the struck piece rocks.
    playBirdSpread(view, view->getItemView(record->from), view->getItemView(record->to), record->flagB, nullptr);
}

void BoardViewSpecial::playBirdSpread(GameBoardView* view, ItemView* struck, ItemView* bird, bool shake,
                                      const std::function<void()>& done) {
    // Captures done by value, because the beam's callback runs after this call has returned. The
    // dark layer is let go after done has run.
    auto finish = [view, done] {
        if (done) done();
        view->hideDarkLayer();
    };
    TileSprite* birdSprite = bird ? bird->getTileSprite(TileLayer::Main) : nullptr;
    if (!struck || !birdSprite) {
        finish();
        return;
    }
    // Kept only for comparing addresses when the beam ends.
    eng::Node* remembered = struck->getItemSprite(TileLayer::Main);
    birdSprite->setLocalZOrder(BIRD_Z);
    // The struck cell's position goes from board content to world and then into the bird sprite's
    // own space, where the beam's length and angle are measured from the sprite's centre.
    const eng::Vec2 target =
        birdSprite->convertToNodeSpace(view->convertToWorld(view->getGameItemPosInView(struck->getCoord())));
    qz::AniPlayer* beam = birdSprite->addAniPlayerEffect("wuxiao", nullptr, -1, [struck, remembered, shake, finish] {
        eng::Node* now = struck->getItemSprite(TileLayer::Main);
        // A piece put there meanwhile is not the one struck.
        if (now && now == remembered && shake) shakeForever(now);
        finish();
    });
    if (!beam) return;
    const eng::Size size = birdSprite->getContentSize();
    const eng::Vec2 centre(size.width / 2, size.height / 2);
    const eng::Vec2 along = target - centre;
    const float width = beam->getCollisionBox().size.width;
    // Stretches the beam to the distance: artwork 100 wide and a target 250 away give a scale of
    // 2.5. A width of zero would divide by zero, so the scale is then left alone.
    if (width > 0.0f) beam->setScale(along.length() / width);
    // The minus on y turns atan2's counter-clockwise angle into a clockwise one: a target straight
    // above the centre gives -90 degrees.
    beam->setRotation(std::atan2(-along.y, along.x) * DEGREES);
    qz::SoundManager::getInstance()->playSound("sounds/battle_rainbow_hit.mp3", false, 1.0f, nullptr);
    // The delayed strike is an action of the beam itself, so it depends on the beam still being
    // there half a second later.
    beam->runAction(eng::Sequence::create(
        {eng::DelayTime::create(STRIKE_DELAY), eng::CallFunc::create([struck] { strike(struck); })}));
}

void BoardViewSpecial::itemTransform(GameBoardView* view, GameBoardActionDataSet* record) {
    GameBoardLogic* logic = view->getLogic();
    const IntCoord c = record->from;
    // There is no drawing check here, since the record must move on in either case. Without a
    // model cell or an old sprite, turn stays the plain continuation.
    TileSprite* old = logic && logic->book.get(c) ? view->eraseTileSprite(c, TileLayer::Main) : nullptr;
    std::function<void()> landed =
        view->getClock().continuation(record, {RecordSteps::wordAfterConsumed(NEXT, "over")}, "step");
    std::function<void()> turn = landed;
    if (old) {
        // The new piece comes out of the old one's change; the model's is not built meanwhile.
        std::shared_ptr<int> hold = view->holdCellsForLook({c});
        // The old sprite has already left its cell, so the callback has to keep it alive until the
        // fly effect lands. The record is moved on first, then the change of look starts.
        turn = old->keptAlive([view, old, c, hold, landed] {
            landed();
            old->transform(Animation().setCleanup(true).setCallback([view, c, hold]() mutable {
                // The logic and the cell are asked for again because both may have gone while the
                // change played. This callback's share of the hold is dropped before the null
                // check, so it is given up on either path.
                GameBoardLogic* now = view->getLogic();
                GameItemData* cell = now ? now->book.get(c) : nullptr;
                hold.reset();
                if (!cell) return;
                // Clears whatever main sprite the cell has by now, so the new one does not land on
                // top of it.
                if (ItemView* item = view->getItemView(c)) item->removeItemSprite(TileLayer::Main, true);
                view->setTileSprite(c, TileLayer::Main, TileSprite::create(cell, TileLayer::Main, false), eng::Vec2());
            }));
        });
    }
    zub::UIFormGame* form = view->getForm();
    if (!form) {
        // Without a form there is no fly effect to wait for, so the landing happens at once.
        turn();
        return;
    }
    const eng::Vec2 centre = view->convertToWorld(view->getGameItemPosInView(c));
    form->playItemChangeFlyEffect(intAt(record, 0), intAt(record, 1), nullptr, centre, turn);
}

void BoardViewSpecial::itemColor(GameBoardView* view, GameBoardActionDataSet* record) {
    if (!drawing(view, record)) return;
    const IntCoord c = record->from;
    const AnimalTypeConfig color = record->color;
    std::shared_ptr<int> hold = view->holdCellsForLook({c});
    auto recolour = [view, c, color, hold] {
        TileSprite* piece = view->getTileSprite(c, TileLayer::Main);
        // The empty callback is there for its capture: it owns the hold until the colour animation
        // lets go of it.
        if (piece) piece->color(Animation().setColor(color).setCallback([hold] {}));
    };
    TileSprite* effect = TileSprite::create(10037, color);
    if (!effect) {
        // If the effect sprite cannot be made, the piece still gets its colour, just without the
        // wait.
        recolour();
        return;
    }
    effect->setPosition(view->getGameItemPosInView(c));
    view->addChild(effect, COLOR_EFFECT_Z);
    effect->broken(Animation().setCleanup(true).setCallback(recolour));
}
