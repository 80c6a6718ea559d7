/*
 * Builds the boosters of table 4 and files each through add of RDPropBook.
 */
#include "player/RDPropData.h"

#include "player/RDTable.h"

namespace zub {

bool RDPropData::init() {
    const RDTable t(4);
    for (int r = 0; r < t.rows(); ++r) {
        // Columns 0 to 14 match the field order of Prop one to one, so a change to either must
        // keep them aligned.
        add({t.text(r, 0), t.integer(r, 1), t.animation(r, 2), t.animation(r, 3), t.text(r, 4), t.animation(r, 5),
             t.text(r, 6), t.integer(r, 7), t.animation(r, 8), t.integer(r, 9), t.integer(r, 10), t.text(r, 11),
             t.animation(r, 12), t.integer(r, 13), t.integer(r, 14)});
    }
    return true;
}

}  // namespace zub
