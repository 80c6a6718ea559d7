#include "sprites/TileFence.h"

#include "engine/sprites/Sprite.h"
#include "sprites/EdgePlacement.h"
#include "zubCore/component/animation/Spine.h"

namespace {

// The first (grade 1) kind of each side, top, bottom, left, right.
constexpr TileConst FIRST_KINDS[] = {170, 180, 190, 200};
constexpr int GRADES = 3;

}  // namespace

int TileFence::sideOf(TileConst kind) {
    // Grade 0 (one below the first kind) still belongs to its side.
    for (int i = 0; i < 4; ++i)
        if (kind >= FIRST_KINDS[i] - 1 && kind < FIRST_KINDS[i] + GRADES) return i + 1;
    return 0;
}

int TileFence::getLevel() const {
    int side = sideOf(property.kind);
    if (side == 0) return 0;
    int grade = property.kind - FIRST_KINDS[side - 1] + 1;
    return grade > 0 ? grade : 0;
}

void TileFence::initialize() {
    spineNames.emplace(Animation::State::stand, "movabledivide");
}

void TileFence::updateSkin() {
    skinName = numberedName("item_0%d", sideOf(property.kind));
    // A skeleton without the side's skin is turned into place instead.
    if (!spine->setSkin(skinName)) skinName.clear();
}

bool TileFence::initSprite() {
    if (spine) return false;
    if (getLevel() > 0) {
        if (eng::Sprite* made = createSprite()) image = made;
        return image != nullptr;
    }
    if (image) image->setVisible(false);
    return image != nullptr;
}

void TileFence::layout() {
    EdgePlacement place = EdgePlacement::forSide(sideOf(property.kind), getContentSize().height);
    eng::Node* shown = spine ? static_cast<eng::Node*>(spine) : image;
    if (!shown) return;
    // A skin drawn for the side is already turned.
    if (!spine || skinName.empty()) shown->setRotation(place.rotation);
    shown->setPosition(place.position);
}

void TileFence::playAnimation() {
    Animation* front = playFront();
    if (!front) return;
    if (front->state != Animation::State::broken) {
        playAnimation();
        return;
    }
    int grade = getLevel();
    if (grade == 0) {
        delayPlayAnimation(UNPLAYED_DELAY);
    } else if (spine) {
        playOnceThenNext(numberedName("dead_0%d", grade));
        --property.kind;
    } else {
        breakWithoutSkeleton();
    }
}

void TileFence::breakWithoutSkeleton() {
    --property.kind;
    initSprite();
    playAnimation();
}

void TileFence::standAnimation() {
    if (spine && getLevel() > 0) loopAnimation(numberedName("stand_0%d", getLevel()));
}
