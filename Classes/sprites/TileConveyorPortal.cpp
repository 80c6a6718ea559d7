/*
 * Turns a portal to its cell's belt, gives both ends of a pair one animation number, and plays
 * that number's loop or its pass. refreshWithLogic does the turning and pairing and has to come
 * before the loop, because number 0 means "not numbered yet". The counter behind the numbers is
 * shared by all portals, and playAnimation uses the number to name the pass.
 */
#include "sprites/TileConveyorPortal.h"

#include <string>

#include "board/GameBoardLogic.h"
#include "board/GameItemData.h"
#include "engine/actions/Actions.h"
#include "os/ProcessRegistry.h"
#include "view/GameBoardView.h"
#include "zubCore/component/animation/Spine.h"

int TileConveyorPortal::ANIMATION_INDEX = 0;
// Registers a callback that puts the shared counter back to 0, after which numbering starts from 1
// again.
static const bool indexEnlisted =
    sys::ProcessRegistry::enlistValue("TileConveyorPortal::ANIMATION_INDEX", [] { TileConveyorPortal::ANIMATION_INDEX = 0; });

namespace {

// An entrance looks for its partner on the exit layer and an exit on the entrance layer.
constexpr TileZOrder ENTRANCE_LAYER = 35;
constexpr TileZOrder EXIT_LAYER = 36;
// Pairs numbered by a counter wrap at half the skeleton's animations, or at this without one.
constexpr int ANIMATIONS_WITHOUT_SKELETON = 4;
constexpr float PASS_WITHOUT_SKELETON = 0.05f;

// Quarter turns by belt piece 130 to 141: entrance, exit.
constexpr int TURNS[12][2] = {{0, 2},  {2, 0},  {-1, 1}, {1, -1}, {-1, 2}, {2, 1},
                              {1, 0},  {0, -1}, {-1, 0}, {0, 1},  {1, 2},  {2, -1}};

}  // namespace

int TileConveyorPortal::quarterTurns(TileConst portal, TileConst floor) {
    int i = floor - Tile::ConveyorFloor;
    // Piece 132 gives i = 2 and the row {-1, 1}: the entrance turns by -90 degrees, the exit by
    // 90.
    if (i < 0 || i >= 12 || (portal != Tile::ConveyorPortalEnter && portal != Tile::ConveyorPortalExit)) return 0;
    return TURNS[i][portal == Tile::ConveyorPortalEnter ? 0 : 1];
}

int TileConveyorPortal::getRotationWithConveyorFloor(TileConst floor) const {
    return 90 * quarterTurns(property.kind, floor);
}

void TileConveyorPortal::initialize() {
    spineNames.emplace(Animation::State::stand, "portal_belt");
}

void TileConveyorPortal::refreshWithLogic(GameBoardLogic* logic, GameItemData* cell) {
    if (!logic || !cell) return;
    if (spine) {
        const GameItemProperty* belt = cell->layer(Tile::ConveyorFloor);
        // Without a belt the kind passed is 0, which is off the table and so leaves the portal
        // unturned.
        spine->setRotation(static_cast<float>(getRotationWithConveyorFloor(belt ? belt->tile : 0)));
    }
    // A portal that already has a number keeps it over later refreshes.
    if (animationIndex == 0) pairUp(logic, cell);
    standAnimation();
}

void TileConveyorPortal::pairUp(GameBoardLogic* logic, GameItemData* cell) {
    // The portal may be the cell's main piece or lie in one of its layers; its first coordinate
    // names the partner's cell.
    const GameItemProperty* own = cell->kind == property.kind ? &cell->property : cell->layer(property.kind);
    TileConveyorPortal* partner = nullptr;
    if (own && !own->coords.empty() && logic->view) {
        TileZOrder layer = property.kind == Tile::ConveyorPortalEnter ? EXIT_LAYER : ENTRANCE_LAYER;
        partner = dynamic_cast<TileConveyorPortal*>(logic->view->getTileSprite(own->coords.front(), layer));
    }
    if (partner) {
        // Whichever end is refreshed first numbers both, so the other finds its number already
        // set.
        if (partner->animationIndex == 0) partner->animationIndex = ++ANIMATION_INDEX;
        animationIndex = partner->animationIndex;
    } else {
        animationIndex = ++ANIMATION_INDEX;
    }
    // Each number has a loop and a pass, hence the half. With 8 animations n is 4: pairs get 1, 2,
    // 3, 4, then the counter is 0 and the next pair gets 1 again. A single animation gives n = 0,
    // which must not reach the modulo.
    int n = (spine ? spine->getAnimationsCount() : ANIMATIONS_WITHOUT_SKELETON) / 2;
    if (n != 0) ANIMATION_INDEX %= n;
}

void TileConveyorPortal::play(const std::string& name, bool loop) {
    spine->setAnimation(0, name, loop);
    // The entrance shows its pair's animation backwards.
    if (property.kind == Tile::ConveyorPortalEnter) spine->reverseAnimation(0);
}

void TileConveyorPortal::standAnimation() {
    if (spine && animationIndex != 0) play("t_" + std::to_string(animationIndex), true);
}

void TileConveyorPortal::playAnimation() {
    Animation* front = playFront();
    if (!front) return;
    if (front->state != Animation::State::active) {
        playAnimation();
        return;
    }
    if (!spine) {
        // With no skeleton to wait for, a short timed action stands in for the pass.
        runAction(eng::Sequence::create(
            {eng::DelayTime::create(PASS_WITHOUT_SKELETON), eng::CallFunc::create([this] { playAnimation(); })}));
        return;
    }
    play("t_" + std::to_string(animationIndex) + "_pass", false);
    if (skel::TrackEntry* entry = spine->getCurrent(0))
        spine->setTrackCompleteListener(entry, [this](skel::TrackEntry*) { playAnimation(); });
    else
        playAnimation();
}
