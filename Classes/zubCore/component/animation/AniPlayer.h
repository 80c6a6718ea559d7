#pragma once

#include <string>

#include "engine/base/Rect.h"
#include "engine/nodes/Node.h"
#include "zubCore/component/animation/AnimationID.h"
#include "zubCore/component/animation/BaseAniPlayer.h"
#include "zubCore/component/animation/PostGuarded.h"

namespace qz {

// The node that shows an animation by its file: a clip player when "ANIMATION/<file>.actor"
// exists, else a skeleton player when "ANIMATION/<file>.sp" does.
class AniPlayer : public eng::Node {
public:
    // The file is the one editor table 0 names for the animation number.
    static AniPlayer* create(const AnimationID& id);
    static AniPlayer* create(const std::string& file, int actionId, int sequenceId = 0, bool loop = true,
                             AniPlayState state = ANI_PLAY, AniPlayType type = ANI_FORWARD);
    // Which player a file gets; false when neither file exists.
    static bool kindOfFile(const std::string& file, BaseAniPlayer::Kind& kind);

    // A new player of the same animation with this one's scale and rotation.
    AniPlayer* clone() const;
    BaseAniPlayer* getPlayer() const { return _player; }

    // Same kind of player: it takes the animation at once (a clip of another file on the next
    // frame, dropped when this node is gone by then). Another kind: the old player is hidden and
    // removed on the next frame, and a new one shows now.
    bool resetAnimation(const AnimationID& id);

    void setPlayOverFunction(BaseAniPlayer::PlayOverFunc f);
    void setEventNameListener(BaseAniPlayer::EventNameFunc f);
    void setCheckI18nFunc(BaseAniPlayer::I18nFunc f, const std::string& language);
    // The player's collision box, empty when none.
    eng::Rect getCollisionBox() const;

private:
    static BaseAniPlayer* makePlayer(const std::string& file, const AnimationID& id);
    bool initWithPlayer(BaseAniPlayer* player);
    void usePlayer(BaseAniPlayer* player);

    BaseAniPlayer* _player = nullptr;  // a child
    BaseAniPlayer::PlayOverFunc _playOver;
    BaseAniPlayer::EventNameFunc _eventName;
    BaseAniPlayer::I18nFunc _i18n;
    std::string _language;
    LifeToken _life = makeLifeToken();
};

}  // namespace qz
