#include "sprites/TileChest.h"

#include "board/GameBoardLogic.h"
#include "board/GameItemData.h"
#include "view/GameBoardView.h"
#include "view/ItemView.h"
#include "zubCore/component/animation/Spine.h"

void TileChest::initialize() {
    spineNames.emplace(Animation::State::stand, "box");
    particleNames.emplace(Animation::State::broken, "hd_chest_dead");
}

int TileChest::getLevel() const {
    if (property.kind >= 281 && property.kind <= 284) return property.kind - 280;
    if (property.kind >= 331 && property.kind <= 334) return property.kind - 330;
    return 0;
}

skel::EventData* TileChest::findEventData(int state) const {
    if (state != Animation::State::broken || !spine) return nullptr;
    return spine->findEventData("close");
}

void TileChest::standAnimation() {
    if (spine && getLevel() != 0) spine->setAnimation(0, numberedName("box_0%d_stand", getLevel()), true);
}

void TileChest::playAnimation() {
    playOneState(Animation::State::broken, [this] { playBroken(); });
}

void TileChest::playBroken() {
    --property.kind;
    if (spine) standAnimation();
    bool looks = playOnce(1, numberedName("box_0%d_dead", getLevel() + 1), [this] {
        if (!animations.empty() && animations.front().cleanup) _pullSlot(animations.front());
        playAnimation();
    });
    if (looks) {
        // Events arrive inside the skeleton's update; what they start may take the chest away.
        spine->setEventNameListener([this](skel::TrackEntry*, const std::string& name) {
            performLater([this, name] { onEvent(name); });
        });
    } else {
        // No skeleton, or one without this grade's look: the image of the new grade.
        delayPlayAnimation([this] { initSprite(); }, 0.2f);
    }
    addParticleEffect(Animation::State::broken, nullptr, 1, nullptr, true);
}

void TileChest::onEvent(const std::string& name) {
    if (animations.empty()) return;
    const Animation& front = animations.front();
    if (name == "close") {
        _pullSlot(front);
    } else if (name == "drop") {
        const GameItemData* cell = front.logic ? front.logic->book.get(front.coord) : nullptr;
        if (!cell || !cell->has(Tile::Crown)) return;
        _pullSlot(front);
        reportFront();
    }
}

void TileChest::_pullSlot(const Animation& request) {
    if (slotPulled) return;
    slotPulled = true;
    GameBoardLogic* logic = request.logic;
    GameBoardView* view = logic ? logic->view : nullptr;
    ItemView* item = view ? view->getItemView(request.coord) : nullptr;
    if (!item) return;
    if (item->getItemSprite(TileLayer::Main)) {
        // The cell has a new item already: what the chest held goes.
        removeAllSlotChildren(DEFAULT_SLOT_NAME, true);
        return;
    }
    TileSprite* back = pullSlotChild(DEFAULT_SLOT_NAME, logic, request.coord, TileLayer::Main);
    pullSlotChild(DEFAULT_SLOT_NAME, logic, request.coord, TileLayer::Furball);
    if (back && back->getKind() == Tile::Crown) {
        view->eraseTileSprite(request.coord, TileLayer::Main);
        back->removeFromParent();
    }
}
