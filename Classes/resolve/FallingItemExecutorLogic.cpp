/*
 * Moves falling pieces toward their cells, one step per frame. The view, or startRecords when
 * there is none, first starts new records; runAllAction then lowers each record's frames and runs
 * the step for its kind of fall. An item already belongs to its target cell while it falls, and
 * its offset shrinks to zero as it comes in. On arrival the item is put to rest or left moving for
 * a further fall, and the record is erased. Destroyed items and records out of frames leave early
 * by paths of their own.
 */
#include "resolve/FallingItemExecutorLogic.h"

#include <algorithm>
#include <vector>

#include "board/BoardChanges.h"

#include "board/GameBoardActionArray.h"
#include "board/GameBoardLogic.h"
#include "board/GameItemData.h"
#include "board/GameMode.h"
#include "engine/base/Log.h"
#include "os/Clock.h"
#include "resolve/FallingItemLogic.h"
#include "resolve/FallingSpeedConfig.h"
#include "view/BoardViewPass.h"
#include "view/GameBoardView.h"
#include "view/ItemView.h"

namespace {

using Record = GameBoardActionDataSet;
using Type = GameItemActionType;

// These kinds need an existing target cell; other types in the list only count down their frames.
bool isFallingType(Type type) {
    return type == Type::FallingUpDown || type == Type::FallingLeftRight || type == Type::FallingProduct ||
           type == Type::FallingPass;
}

// An item in one of these states is no longer moved; its fall is given up.
bool isBeingDestroyed(const GameItemData* item) {
    return item->status == ItemStatus::Matched || item->status == ItemStatus::Blasted ||
           item->status == ItemStatus::Hit;
}

// Both ends of the move are cleared together, since follow and finishOverdue read them to tell
// whether an item is still on its way.
void stopMotion(GameItemData* item) {
    item->moveTo = IntCoord::NPOS;
    item->moveFrom = IntCoord::NPOS;
    item->landedAt = sys::time();
    item->noteChange();
}

// The cell's drawing offsets moved: the view places its layers again.
void markMoved(GameItemData* cell) {
    cell->landed = true;
    cell->noteChange(1u << BoardChanges::Moved);
}

// Without a mode nothing is collected, and the landing goes on to the ordinary stop check.
bool collectedByMode(GameBoardLogic* logic, const IntCoord& c) {
    return logic->mode != nullptr && logic->mode->afterStable(c);
}

ItemView* itemViewAt(GameBoardLogic* logic, const IntCoord& c) {
    return logic->view != nullptr ? logic->view->getItemView(c) : nullptr;
}

// A piece that came out of a producer or through a portal leaves the clips for its layers.
void leaveClips(GameBoardLogic* logic, const Record* record) {
    if (record->type == Type::FallingPass) {
        if (ItemView* enter = itemViewAt(logic, record->from)) enter->cleanClipper(TileLayer::Leave);
    }
    bool fromAfar = record->type == Type::FallingPass || record->type == Type::FallingProduct;
    // A produced piece keeps its cell in from, the others in to; targetOf makes the same choice.
    const IntCoord& c = record->type == Type::FallingProduct ? record->from : record->to;
    if (ItemView* target = fromAfar ? itemViewAt(logic, c) : nullptr) target->takeClippingNodeToSprite();
}

float accelerated(float speed) {
    return std::min(speed + FallingSpeedConfig::acceleration, FallingSpeedConfig::topSpeed);
}

}  // namespace

// ---- the frame ----

bool FallingItemExecutorLogic::update(GameBoardLogic* logic) {
    if (logic == nullptr) return false;
    if (logic->view != nullptr) {
        BoardViewPass::runAllAction(logic->view);
    } else {
        startRecords(logic);
    }
    return runAllAction(logic);
}

void FallingItemExecutorLogic::startRecords(GameBoardLogic* logic) {
    // A logic without a board view starts the falls itself, as the view
    // would, so that it still settles.
    for (Record* record : GameBoardActionArray::Pass(logic->actions, GameBoardActionArray::Falling)) {
        // The view is null here, which is fine because runViewAction does not use it.
        runViewAction(logic->view, record);
    }
}

// Straight and sideways falls stand still while their status is empty, so they get "step" here.
// Produced and portal falls set their own first word.
void FallingItemExecutorLogic::runViewAction(GameBoardView* /*view*/, Record* record) {
    if (record == nullptr) return;
    if (record->state == Record::New) record->state = Record::Running;
    bool waitsForView = record->type == Type::FallingUpDown || record->type == Type::FallingLeftRight;
    if (waitsForView && record->status.empty()) record->status = "step";
}

bool FallingItemExecutorLogic::runAllAction(GameBoardLogic* logic) {
    if (logic == nullptr) return false;
    const GameBoardActionArray::Pass records(logic->actions, GameBoardActionArray::Falling);
    for (Record* record : records) {
        // An earlier record's step may have erased this one. The lookup is skipped as long as the
        // list is unchanged.
        if (records.unchanged() || logic->actions.contains(record)) runLogicAction(logic, record);
    }
    // Still true in the frame in which the last record lands, so the caller sees at least one more
    // busy frame.
    return !records.empty();
}

void FallingItemExecutorLogic::runLogicAction(GameBoardLogic* logic, Record* record) {
    if (record->state == Record::New) record->state = Record::Running;
    if (record->state != Record::Running) return;
    // Tested before the countdown, so a record with frames 2 gets three steps, leaving 1, 0 and
    // -1, and is finished by the fourth call.
    if (record->frames < 0) {
        finishOverdue(logic, record);
        return;
    }
    record->frames -= 1;
    runningGameItemAction(logic, record);
}

void FallingItemExecutorLogic::runningGameItemAction(GameBoardLogic* logic, Record* record) {
    if (isFallingType(record->type) && targetOf(logic, record) == nullptr) {
        // A move into a cell that is not on the board has nothing to animate.
        logic->actions.erase(record);
        return;
    }
    switch (record->type) {
        case Type::FallingUpDown:
            runningGameItemFallingUpDown(logic, record);
            break;
        case Type::FallingLeftRight:
            runningGameItemFallingLeftRight(logic, record);
            break;
        case Type::FallingProduct:
            runningGameItemFallingProduct(logic, record);
            break;
        case Type::FallingPass:
            runningGameItemFallingPass(logic, record);
            break;
        default:
            break;
    }
}

// Finds the cell the record's item falls into, or null when it is missing or does not exist.
GameItemData* FallingItemExecutorLogic::targetOf(GameBoardLogic* logic, const Record* record) {
    const IntCoord& c = record->type == Type::FallingProduct ? record->from : record->to;
    const std::vector<GameItemData*>& cells = logic->book.items;
    GameItemData* cell = nullptr;
    // The maker found the cell once; a record made elsewhere is looked up.
    size_t at = static_cast<size_t>(record->targetIndex);
    // The stored index is only a shortcut: it must be in range and its cell must still have the
    // expected coordinate, otherwise the book is searched. The sign is tested as well because a
    // negative index turns into a huge value in the cast.
    if (record->targetIndex >= 0 && at < cells.size() && cells[at] != nullptr && cells[at]->coord == c) {
        cell = cells[at];
    } else {
        cell = logic->book.get(c);
    }
    return (cell != nullptr && cell->exists) ? cell : nullptr;
}

// Left alone, an overdue record would keep the board from ever settling; its
// item is put to rest in its cell instead.
void FallingItemExecutorLogic::finishOverdue(GameBoardLogic* logic, Record* record) {
    GameItemData* item = isFallingType(record->type) ? targetOf(logic, record) : nullptr;
    // Only an item still bound for this cell is put to rest; one that has already stopped or has a
    // new goal is left alone.
    if (item != nullptr && item->moveTo == item->coord) {
        item->offset = eng::Vec2();
        item->fallDistance = eng::Vec2();
        item->fallSpeed = 0.0f;
        item->settled = true;
        item->incoming = false;
        markMoved(item);
        stopMotion(item);
        // A destroyed item keeps its status and does not count as landed.
        if (!isBeingDestroyed(item)) item->addItemStatus(ItemStatus::FallEnded);
    }
    if (record->type == Type::FallingPass) {
        if (GameItemData* enter = logic->book.get(record->from)) enter->passOffset.y = 0.0f;
    }
    // Must come before the erase, as it reads the record's type and cells.
    leaveClips(logic, record);
    eng::logWarn("falling record of type %d ran out of frames", static_cast<int>(record->type));
    logic->actions.erase(record);
}

// ---- shared steps ----

bool FallingItemExecutorLogic::abandonIfDestroyed(GameBoardLogic* logic, Record* record, GameItemData* item) {
    if (!isBeingDestroyed(item)) return false;
    stopMotion(item);
    if (record->type == Type::FallingUpDown || record->type == Type::FallingLeftRight) markMoved(item);
    leaveClips(logic, record);
    logic->actions.erase(record);
    return true;
}

// An item that catches up with the one it followed out of its cell takes
// over that one's speed and stays exactly one cell behind it.
void FallingItemExecutorLogic::follow(GameBoardLogic* /*logic*/, GameItemData* item, GameItemData* below) {
    if (below == nullptr || !below->exists || below->status != ItemStatus::Falling) return;
    float v = below->fallSpeed;
    // The piece ahead must have come out of this item's own cell; otherwise the two are not one
    // behind the other.
    if (!(v > 0.0f) || below->moveFrom != item->coord) return;
    float s = item->fallSpeed;
    // Offsets shrink toward zero, so this asks whether the next step would carry the item past the
    // one ahead.
    if (s > v && below->offset.y > item->offset.y - s) {
        float a = FallingSpeedConfig::acceleration;
        // The straight fall accelerates and moves right after this call, which is why one
        // acceleration is taken off the speed and added to the offset. With a piece ahead at
        // offset 30 and speed 10, and an acceleration of 1, the item gets speed 9 and offset 40;
        // the step then makes them 10 and 30, the same as the one ahead.
        item->fallSpeed = std::max(0.0f, v - a);
        item->offset.y = below->offset.y + item->fallSpeed + a;
    }
}

// Arrival of a straight, produced or portal fall.
void FallingItemExecutorLogic::arrive(GameBoardLogic* logic, Record* record, GameItemData* item) {
    bool fromAfar = record->type != Type::FallingUpDown;
    if (fromAfar) item->incoming = false;
    item->settled = true;
    item->moveTo = IntCoord::NPOS;
    item->moveFrom = IntCoord::NPOS;
    item->noteChange();
    leaveClips(logic, record);
    record->status = "over";
    // A collected item stops dead and gets no FallEnded status.
    if (collectedByMode(logic, item->coord)) {
        item->offset = eng::Vec2();
        item->fallSpeed = 0.0f;
        if (fromAfar) item->fallDistance.y = 0.0f;
    } else {
        int stop = FallingItemLogic::checkStopFallingDown(logic, item->coord);
        // An item that falls on keeps its speed and the little it overshot, so the next fall
        // continues without a jerk.
        if (stop != FallingItemLogic::StopFallOn) {
            item->offset = eng::Vec2();
            item->fallSpeed = 0.0f;
        }
        // Only a real landing reports FallEnded; another kind of stop just halts the item.
        if (stop == FallingItemLogic::StopLanded) {
            if (fromAfar) item->fallDistance.y = 0.0f;
            item->addItemStatus(ItemStatus::FallEnded);
        }
    }
    item->landedAt = sys::time();
    // Erased last, because the steps above still read and write the record.
    logic->actions.erase(record);
}

// ---- the four kinds of fall ----

void FallingItemExecutorLogic::runningGameItemFallingUpDown(GameBoardLogic* logic, Record* record) {
    GameItemData* item = targetOf(logic, record);
    if (item == nullptr || abandonIfDestroyed(logic, record, item)) return;
    // The fall has not been started by the view side yet.
    if (record->status.empty()) return;
    if (record->isStatus("step")) record->status = "falling";
    // The acceleration below applies in this same frame, so the first step is already faster than
    // startSpeed.
    if (item->fallSpeed == 0.0f) item->fallSpeed = FallingSpeedConfig::startSpeed;
    IntCoord below = item->coord;
    below.row += 1;
    follow(logic, item, logic->book.get(below));
    // At a portal entrance the piece ahead may have left through the exit, so that cell is checked
    // too.
    if (item->hasPortalEnter()) follow(logic, item, logic->book.get(item->getPortalExit()));
    item->fallSpeed = accelerated(item->fallSpeed);
    item->offset.y -= item->fallSpeed;
    markMoved(item);
    if (item->offset.y <= 0.0f) {
        arrive(logic, record, item);
    } else if (item->offset.y <= HALF_CELL) {
        // From half a cell on the item counts as settled, so line and wrap blasts, which skip
        // unsettled cells, can already hit it.
        item->settled = true;
        record->setStatus("halfover");
    }
}

// A slide moves at the fixed SLIDE_STEP on both axes, without acceleration.
void FallingItemExecutorLogic::runningGameItemFallingLeftRight(GameBoardLogic* logic, Record* record) {
    GameItemData* item = targetOf(logic, record);
    if (item == nullptr || abandonIfDestroyed(logic, record, item)) return;
    if (record->status.empty()) return;
    if (record->isStatus("step")) record->status = "falling";
    item->offset.y -= SLIDE_STEP;
    // Moves x toward zero from either side: from column 4 to 3 the difference is 1 and x drops by
    // SLIDE_STEP, from 2 to 3 it is -1 and x grows.
    item->offset.x += static_cast<float>(record->from.column - record->to.column) * -SLIDE_STEP;
    markMoved(item);
    if (GameItemData* source = logic->book.get(record->from)) markMoved(source);
    // Only the height decides arrival; whatever is left in x is zeroed with the offset at the end.
    if (item->offset.y > 0.0f) {
        if (item->offset.y <= HALF_CELL) {
            item->settled = true;
            record->setStatus("halfover");
        }
        return;
    }
    item->settled = true;
    stopMotion(item);
    record->status = "over";
    if (collectedByMode(logic, item->coord)) {
        item->fallSpeed = 0.0f;
    } else {
        if (FallingItemLogic::checkStopFallingDown(logic, item->coord) == FallingItemLogic::StopLanded)
            item->addItemStatus(ItemStatus::FallEnded);
        // Left as the starting speed, so a straight fall that follows does not begin again from
        // startSpeed.
        item->fallSpeed = SLIDE_STEP;
    }
    item->offset = eng::Vec2();
    logic->actions.erase(record);
}

void FallingItemExecutorLogic::runningGameItemFallingProduct(GameBoardLogic* logic, Record* record) {
    GameItemData* item = targetOf(logic, record);
    if (item == nullptr || abandonIfDestroyed(logic, record, item)) return;
    if (record->status.empty()) record->status = "falling";
    IntCoord belowAt = item->coord;
    belowAt.row += 1;
    GameItemData* below = logic->book.get(belowAt);
    // Taking over the speed of the piece below keeps the gap between them even. Without one, the
    // first frame uses startSpeed as it is and later frames accelerate.
    if (below != nullptr && below->status == ItemStatus::Falling && below->fallSpeed > 0.0f) {
        item->fallSpeed = below->fallSpeed;
    } else if (item->fallSpeed == 0.0f) {
        item->fallSpeed = FallingSpeedConfig::startSpeed;
    } else {
        item->fallSpeed = accelerated(item->fallSpeed);
    }
    // fallDistance holds the way still to go and the offset only copies it.
    item->fallDistance.y -= item->fallSpeed;
    item->offset.y = item->fallDistance.y;
    markMoved(item);
    if (item->fallDistance.y <= 0.0f) {
        arrive(logic, record, item);
    } else if (item->fallDistance.y <= HALF_CELL) {
        item->settled = true;
        record->setStatus("halfover");
    }
}

void FallingItemExecutorLogic::runningGameItemFallingPass(GameBoardLogic* logic, Record* record) {
    GameItemData* item = targetOf(logic, record);
    if (item == nullptr || abandonIfDestroyed(logic, record, item)) return;
    if (record->status.empty()) record->status = "falling";
    if (item->fallSpeed == 0.0f) item->fallSpeed = FallingSpeedConfig::startSpeed;
    IntCoord belowAt = item->coord;
    belowAt.row += 1;
    follow(logic, item, logic->book.get(belowAt));
    item->fallSpeed = accelerated(item->fallSpeed);
    item->fallDistance.y -= item->fallSpeed;
    item->offset.y = item->fallDistance.y;
    markMoved(item);
    GameItemData* enter = logic->book.get(record->from);
    if (enter != nullptr) {
        // The entrance shows the same piece sinking away while it appears at the exit. With a
        // height of 80 and 50 still to go, its offset is -30.
        enter->passOffset.y = item->fallDistance.y - static_cast<float>(enter->height);
        markMoved(enter);
    }
    if (item->fallDistance.y <= 0.0f) {
        arrive(logic, record, item);
    } else if (item->fallDistance.y <= HALF_CELL) {
        item->settled = true;
        record->setStatus("halfover");
    }
}
