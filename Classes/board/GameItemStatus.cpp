/*
 * Decides status changes by one linear table look-up: accepts finds the row of the current status,
 * and next keeps the current status when that row refuses the request.
 */
#include "board/GameItemStatus.h"

#include <initializer_list>

namespace {

struct Transition {
    GameItemStatusType current;
    bool acceptsAny;
    std::initializer_list<GameItemStatusType> accepted;
};

using namespace ItemStatus;

// A status missing from the table (7, 8, unknown values) accepts nothing.
const Transition TRANSITIONS[] = {
    {None, true, {}},
    {Matched, false, {Hit}},
    {Blasted, false, {Hit}},
    {Reserved, false, {}},
    {Falling, false, {Matched, Blasted, Covered, FallEnded, Hit}},
    {Covered, false, {Matched, Blasted, FallEnded, Hit}},
    {FallEnded, false, {Matched, Blasted, Hit}},
};

}  // namespace

bool GameItemStatus::accepts(GameItemStatusType current, GameItemStatusType requested) {
    for (const Transition& t : TRANSITIONS) {
        if (t.current != current) continue;
        // None takes whatever is asked, even a status without a row of its own, such as
        // ColorMarked or Hit, which the cell then cannot leave through next.
        if (t.acceptsAny) return true;
        for (GameItemStatusType a : t.accepted) {
            if (a == requested) return true;
        }
        return false;
    }
    return false;
}

GameItemStatusType GameItemStatus::next(GameItemStatusType current, GameItemStatusType requested) {
    return accepts(current, requested) ? requested : current;
}
