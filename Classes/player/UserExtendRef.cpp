/*
 * Moves the extras record between memory and the settings store through one key table. The sound
 * manager owns the live music and sound switches: save() pulls them into the record before
 * writing, and load() pushes the stored ones back after reading. The record's own two fields are
 * therefore only copies.
 */
#include "player/UserExtendRef.h"

#include "player/StoredFields.h"
#include "zubCore/component/sound/SoundManager.h"

namespace {

const zub::StoredFields<UserExtendRef>& fields() {
    using F = zub::StoredFields<UserExtendRef>::Field;
    using R = UserExtendRef;
    // The number in each row is what load() gives a key that has no stored value, so after a load
    // these numbers, not the member initialisers, decide how a fresh install starts.
    static const zub::StoredFields<R> table({
        F{"UserDefault_NotConsumeEnergyBuff", &R::notConsumeEnergyBuff, 0, ""},
        F{"UserDefault_Signlv", &R::signLv, 1, ""},
        F{"UserDefault_NextSignIndate", &R::nextSignInDate, 0, ""},
        F{"UserDefault_isCanGetDailySignInGift", &R::isCanGetDailySignInGift, 1, ""},
        F{"UserDefault_ShopCount", &R::shopCount, 1, ""},
        F{"UserDefault_ShopTime", &R::shopTime, 0, ""},
        F{"UserDefault_IsTouchedFllow", &R::isTouchedFllow, 0, ""},
        F{"UserDefault_IsPopFllowThisDay", &R::isPopFllowThisDay, 0, ""},
        F{"UserDefault_Music", &R::music, 1, ""},
        F{"UserDefault_Sound", &R::sound, 1, ""},
        F{"UserDefault_Day", &R::day, 0, ""},
        F{"UserDefault_DoubleCoin", &R::doubleCoin, 0, ""},
        F{"UserDefault_RevivalGiftValueHasBuy", &R::revivalGiftValueHasBuy, 0, ""},
        F{"UserDefault_ReviveCount", &R::reviveCount, 0, ""},
        F{"UserDefault_IsPopUpFreeLife", &R::isPopUpFreeLife, 0, ""},
        F{"UserDefault_IsPopExtraUI", &R::isPopExtraUI, 0, ""},
        F{"UserDefault_IsPopUpOpenScene", &R::isPopUpOpenScene, 1, ""},
        F{"UserDefault_isRemoveAd", &R::isRemoveAd, 0, ""},
        F{"UserDefault_removeAdIsPop", &R::removeAdIsPop, 0, ""},
        F{"UserDefault_hasNetWorkPop", &R::hasNetWorkPop, 0, ""},
        F{"UserDefault_nickName", &R::nickName, 0, ""},
        F{"UserDefault_iconName", &R::iconName, 0, ""},
        F{"UserDefault_isLoginInFBFirstTime", &R::isLoginInFBFirstTime, 1, ""},
        F{"UserDefault_userUUID", &R::userUUID, 0, ""},
        F{"UserDefault_isPresentCoinNext_FB", &R::isPresentCoinNext_FB, 0, ""},
    });
    return table;
}

}  // namespace

void UserExtendRef::save() {
    qz::SoundManager* sounds = qz::SoundManager::getInstance();
    // Must come before the write. A value assigned straight to music or sound is overwritten here,
    // so change a switch through the sound manager.
    music = sounds->isMusicCanPlay();
    sound = sounds->isSoundCanPlay();
    fields().save(*this);
}

void UserExtendRef::load() {
    fields().load(*this);
    qz::SoundManager* sounds = qz::SoundManager::getInstance();
    // Only valid after the fields are loaded; earlier, the manager would get the record's old
    // switches.
    sounds->setMusicCanPlay(music);
    sounds->setSoundCanPlay(sound);
}
