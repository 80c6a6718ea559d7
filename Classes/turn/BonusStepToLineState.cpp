/*
 * Spends the moves left over by turning cells into line pieces at a steady pace. onEnter fixes the
 * number of flights, update calls step, and each changed cell sends a flight that ends in landed.
 * The state hands on only when endMark is set and pendingFlights is zero; step or landed does it,
 * depending on which condition is met last.
 */
#include "turn/BonusStepToLineState.h"

#include <algorithm>

#include "board/GameBoardLogic.h"
#include "board/GameItemData.h"
#include "board/GameMode.h"
#include "board/RandomObject.h"
#include "board/TileZOrder.h"
#include "resolve/BombItemLogic.h"
#include "screens/UIFormGame.h"
#include "view/GameBoardView.h"
#include "zubCore/component/sound/SoundManager.h"

namespace {
constexpr int EVERY = 9;
constexpr int LINE_POINTS = 1500;
const char* const FLY_END = "flyend";
}  // namespace

void BonusStepToLineState::onEnter() {
    BaseStableState::onEnter();
    next = nullptr;
    frameCount = 0;
    active = false;
    endMark.clear();
    if (logic->mode && logic->mode->canChangeMoveToStripe()) {
        BombItemLogic::initRandomAnimalChangeList(logic);
        // The smaller number wins: 7 moves with 4 candidates make 4 flights, and the 3 spare moves
        // are cleared when the steps end.
        pendingFlights = std::min(logic->movesLeft, static_cast<int>(logic->lineChangeCandidates.size()));
        if (pendingFlights >= 1) {
            active = true;
            if (logic->form) logic->form->setMoveEffect();
            return;
        }
    }
    nextState();
}

void BonusStepToLineState::onExit() {
    BaseStableState::onExit();
    next = nullptr;
}

void BonusStepToLineState::update(float) {
    if (!active) return;
    // The counter is compared before it grows, so eight updates return here and the ninth makes a
    // step.
    if (frameCount++ < EVERY - 1) return;
    frameCount = 0;
    step();
}

void BonusStepToLineState::step() {
    IntCoord c = BombItemLogic::getRandomAnimalChangeToLineSpecial(logic);
    if (logic->movesLeft != 0) {
        --logic->movesLeft;
        if (logic->form) logic->form->setMoveOrTimeCountCallback(logic->movesLeft);
    } else {
        // With no moves left the drawn cell is dropped, which leads to the end branch below.
        c = IntCoord::NPOS;
    }
    if (!c.isnpos()) {
        if (GameItemData* cell = logic->book.get(c)) {
            int column = logic->random ? logic->random->rand(0, 1) : 0;
            // Adds 0 or 1 to pick one of two neighbouring line types; without a random source it
            // is the first.
            cell->changeItemType(cell->property.color, SpecialType::Line + column);
            flyTo(c);
        }
        return;
    }
    endMark = FLY_END;
    // The moves left over are spent, with a screen or without.
    if (logic->movesLeft >= 1) {
        logic->movesLeft = 0;
        if (logic->form) logic->form->setMoveOrTimeCountCallback(0);
    }
    // active stays set, so if the board is not at rest yet, a later step comes back here and tries
    // again.
    if (pendingFlights == 0) handOn();
}

// Without a form nothing flies: the piece lands at once.
void BonusStepToLineState::flyTo(const IntCoord& c) {
    GameBoardLogic* owner = logic;
    // A flight may land after its level has been left. The logic is captured separately so that
    // the comparison comes first and does not read the state.
    std::function<void()> done = [this, owner, c]() {
        if (GameBoardLogic::getCurrentLogic() == owner) landed(c);
    };
    if (logic->form) {
        logic->form->playBonusStepAnimation(c, done);
    } else {
        done();
    }
}

void BonusStepToLineState::landed(const IntCoord& c) {
    if (logic->view) logic->view->updateTileSprite(c, TileLayer::Main, true);
    logic->addScoreAction(logic->book.get(c), LINE_POINTS, 1.0f);
    qz::SoundManager::getInstance()->playSound("sounds/battle_four_hit.mp3", false, 1.0f, nullptr);
    --pendingFlights;
    // While steps are still being made the count may touch zero between two flights; the mark
    // keeps that from ending the state early.
    if (endMark != FLY_END || pendingFlights != 0) return;
    if (logic->form) logic->form->removeMoveEffect();
    handOn();
}
