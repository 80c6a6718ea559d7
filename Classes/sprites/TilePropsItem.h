#pragma once

#include <string>

#include "board/GamePropsType.h"
#include "sprites/TileSprite.h"

namespace skel {
struct TrackEntry;
}

// A booster being used on a cell: its use animation starts as soon as the sprite is made, and a
// show request completes when it ends. Where the class has a hit event, the booster takes effect
// there: the callbacks run and the screen shakes (once per sprite). Without a skeleton the show
// completes after the short wait.
class TilePropsItem : public TileSprite {
public:
    GamePropsType getPropsType() const;

protected:
    // What a member of the family looks like.
    struct Looks {
        const char* skeleton;
        const char* use;
        const char* hit;
        const char* sound;
        const char* particle;
        float shakeDuration;
        float shakeDelay;
    };
    void useLooks(const Looks& looks);

    bool initSpine() override;
    void playAnimation() override;

    std::string hitEventName;
    std::string useAnimationName;

private:
    void shakeNowOrAtTheHit(skel::TrackEntry* current);
};
