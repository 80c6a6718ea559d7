/*
 * Builds the boosters of table 7 and files each through add of RDPropBook.
 */
#include "player/RDPrevPropData.h"

#include "player/RDTable.h"

namespace zub {

bool RDPrevPropData::init() {
    const RDTable t(7);
    for (int r = 0; r < t.rows(); ++r) {
        // Values follow the field order of Prop; the lock icon is column 11 here because no text C
        // comes before it.
        add({t.text(r, 0), t.integer(r, 1), t.animation(r, 2), t.animation(r, 3), t.text(r, 4), t.animation(r, 5),
             t.text(r, 6), t.integer(r, 7), t.animation(r, 8), t.integer(r, 9), t.integer(r, 10), std::string(),
             t.animation(r, 11), 0, t.integer(r, 1)});
    }
    return true;
}

}  // namespace zub
