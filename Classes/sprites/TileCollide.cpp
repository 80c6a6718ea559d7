#include "sprites/TileCollide.h"

#include "board/GameBoardLogic.h"
#include "engine/nodes/Director.h"
#include "view/GameBoardView.h"
#include "zubCore/component/animation/Spine.h"
#include "zubCore/component/particle/ParticleGroup.h"

namespace {

constexpr int EFFECT_Z = 38;

TileConst pieceKindAt(GameBoardLogic* logic, const IntCoord& c) {
    TileSprite* piece = logic && logic->view ? logic->view->getTileSprite(c, TileLayer::Main) : nullptr;
    return piece ? piece->getKind() : 0;
}

bool isLineOrColumn(TileConst kind) {
    return kind == Tile::Line || kind == Tile::Column;
}

std::string slotName(int k) {
    return "yuansu" + std::to_string(k);
}

}  // namespace

void TileCollide::initialize() {
    spineNames[Animation::State::stand] = "boom";
    shakeParams[0] = 0.5f;
}

std::string TileCollide::animationFor(const Animation& request, const qz::Spine* spine) {
    std::string name = request.coord.row == request.coord2.row ? "heng" : "shu";
    if (!spine) return "";
    if (spine->findAnimation(name)) return name;
    TileConst a = pieceKindAt(request.logic, request.coord);
    TileConst b = pieceKindAt(request.logic, request.coord2);
    if (a == Tile::Wrap && b == Tile::Wrap)
        name += "_bomb";
    else if ((a == Tile::Wrap && isLineOrColumn(b)) || (b == Tile::Wrap && isLineOrColumn(a)))
        name += "_special";
    else
        return "";
    // A name the skeleton cannot play would never complete.
    return spine->findAnimation(name) ? name : "";
}

void TileCollide::playAnimation() {
    Animation* front = playFront();
    if (!front) return;
    switch (front->state) {
    case Animation::State::bomb:
        playBurst();
        break;
    case Animation::State::broken:
        playCollision(*front);
        break;
    default:
        completeUnplayed(*front);
        break;
    }
}

void TileCollide::playBurst() {
    eng::Node* parent = getParent();
    if (qz::ParticleGroup* bubbles = addParticleEffect("hd_battle_qipao", parent, EFFECT_Z, nullptr, true)) {
        // At the bottom centre of the screen, in the parent's space.
        eng::Vec2 bottom(eng::Director::getInstance()->getVisibleSize().width / 2.0f, 0.0f);
        bubbles->setPosition(parent ? bottom - parent->getPosition() : bottom);
    }
    if (spine && spine->findAnimation("effect")) {
        skel::TrackEntry* entry = spine->setAnimation(0, "effect", false);
        shakeParams[0] = spine->getAnimationDuration(entry);
        spine->setCompleteListener([](skel::TrackEntry*) {}, [this](skel::TrackEntry*) { playAnimation(); });
        return;
    }
    addParticleEffect("hd_pengzhuang", parent, EFFECT_Z, nullptr, true);
    playAnimation();
}

void TileCollide::playCollision(const Animation& front) {
    const std::string name = animationFor(front, spine);
    if (name.empty()) {
        removePieces(front);
        delayPlayAnimation(0.0f);
        return;
    }
    spine->setAnimation(0, name, false);
    takeIntoSlot(1, front);
    takeIntoSlot(2, front);
    spine->setCompleteListener([](skel::TrackEntry*) {}, [this](skel::TrackEntry*) {
        for (int k : {1, 2})
            for (eng::Node* carried : spine->getSlotChildren(slotName(k))) {
                carried->setVisible(false);
                carried->release();
            }
        shake();
        playAnimation();
    });
}

void TileCollide::takeIntoSlot(int k, const Animation& front) {
    const IntCoord& c = k == 1 ? front.coord : front.coord2;
    auto* piece = dynamic_cast<TileSprite*>(pushSlotChild(slotName(k), front.logic, c, TileLayer::Main));
    if (!piece) return;
    piece->addParticleEffect("pengzhuang_gaoguang", piece, -1, nullptr, true);
    if (eng::Node* trail = piece->getChildByName("element_move")) trail->setVisible(false);
}

void TileCollide::removePieces(const Animation& front) {
    GameBoardView* view = front.logic ? front.logic->view : nullptr;
    if (!view) return;
    for (const IntCoord& c : {front.coord, front.coord2})
        if (TileSprite* piece = view->eraseTileSprite(c, TileLayer::Main)) piece->removeFromParent();
}
