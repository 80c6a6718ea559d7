/*
 * Shows a numbered hint that stands in a loop and, for each show request, plays once under a
 * particle placed on the sprite's parent. The sprite holds its own reference to that particle,
 * because the parent may drop it first; releaseTipParticle gives the reference back exactly once.
 */
#include "sprites/TilePropsTip.h"

#include <cstdio>
#include <string>

#include "board/GameBoardLogic.h"
#include "board/GameItemData.h"
#include "view/GameBoardView.h"
#include "zubCore/component/animation/Spine.h"
#include "zubCore/component/particle/ParticleGroup.h"

namespace {

constexpr int TIP_Z = 17;

// Names longer than 63 characters are cut.
std::string numbered(const char* pattern, int n) {
    char name[64];
    std::snprintf(name, sizeof name, pattern, n);
    return name;
}

}  // namespace

TilePropsTip::~TilePropsTip() {
    if (!standParticle) return;
    // The removal is posted and takes its own hold on the group, so the release that follows is in
    // order.
    performRemoveParticleEffect(standParticle);
    releaseTipParticle();
}

void TilePropsTip::initialize() {
    spineNames[Animation::State::stand] = "item_use_tips";
}

void TilePropsTip::standAnimation() {
    if (!spine) return;
    // popAnimation sets finishedState just before it calls this, so "item_%d_stand" follows a
    // finished request and "item_%d" is the look before one.
    spine->setAnimation(0, numbered(finishedState != 0 ? "item_%d_stand" : "item_%d", getItemNumber()), true);
}

void TilePropsTip::playAnimation() {
    Animation* front = playFront();
    if (!front) return;
    if (front->state != Animation::State::show) {
        delayPlayAnimation(UNPLAYED_DELAY);
        return;
    }
    if (spine) {
        spine->setAnimation(0, numbered("item_%d_show", getItemNumber()), false);
        spine->setCompleteListener([](skel::TrackEntry*) {}, [this](skel::TrackEntry*) { playAnimation(); });
    } else {
        delayPlayAnimation(UNPLAYED_DELAY);
    }
    addTipParticle(*front);
}

void TilePropsTip::addTipParticle(const Animation& front) {
    // A cell off the board gets the ordinary tip.
    GameItemData* cell = front.logic ? front.logic->book.get(front.coord) : nullptr;
    GameBoardView* view = front.logic ? front.logic->view : nullptr;
    if (cell && cell->kind == Tile::Rafflesia) {
        standParticle = addParticleEffect("tips_item3_2x", getParent(), TIP_Z, nullptr, true);
        const GameItemProperty& flower = cell->property;
        // A flower without a coordinate list is anchored at the asked cell itself.
        const IntCoord anchor = flower.coords.empty() ? cell->coord : flower.coords.front();
        if (standParticle && view)
            standParticle->setPosition(view->getGameItemPosInView(anchor) +
                                       eng::Vec2(getContentSize().width / 2.0f, -getContentSize().height / 2.0f));
    } else {
        standParticle = addParticleEffect("tips_item3", getParent(), TIP_Z, nullptr, true);
    }
    if (!standParticle) return;
    standParticle->retain();
    standParticle->finishedCallback = [this](qz::ParticleGroup*) { releaseTipParticle(); };
    // The particle takes the skeleton's place; the skeleton still runs unseen, and its end moves
    // the queue on.
    if (spine) spine->setVisible(false);
}

void TilePropsTip::releaseTipParticle() {
    if (!standParticle) return;
    qz::ParticleGroup* held = standParticle;
    // Cleared before the release, so a second call finds nothing to let go.
    standParticle = nullptr;
    held->finishedCallback = nullptr;
    held->release();
}
