/*
 * Ties the counters record to its settings keys through one table, which save() and load() both
 * use, so a field is read back under the key it was written to.
 */
#include "player/UserCounterRef.h"

#include "player/StoredFields.h"

namespace {

const zub::StoredFields<UserCounterRef>& fields() {
    using F = zub::StoredFields<UserCounterRef>::Field;
    using R = UserCounterRef;
    // Built on the first call, then shared by later ones.
    static const zub::StoredFields<R> table({
        F{"UserDefault_PayCash", &R::payCash, 0, ""},
        F{"UserDefault_AllRewardAdSuccess", &R::allRewardAdSuccess, 0, ""},
        F{"UserDefault_AllRewardAdShow", &R::allRewardAdShow, 0, ""},
        F{"UserDefault_FirstEnterGameDay", &R::firstEnterGameDay, 0, ""},
        F{"UserDefault_AllEnterGameDay", &R::allEnterGameDay, 0, ""},
    });
    return table;
}

}  // namespace

void UserCounterRef::save() {
    fields().save(*this);
}

void UserCounterRef::load() {
    fields().load(*this);
}
