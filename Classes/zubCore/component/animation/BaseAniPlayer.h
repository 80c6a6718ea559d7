#pragma once

#include <functional>
#include <string>

#include "engine/base/Rect.h"
#include "engine/nodes/Node.h"
#include "zubCore/component/animation/AnimationID.h"

namespace qz {

// The inner player of an AniPlayer: plays one action of one animation file.
class BaseAniPlayer : public eng::Node {
public:
    enum class Kind { Clip, Skeleton };
    using PlayOverFunc = std::function<void(void*)>;
    using EventNameFunc = std::function<void(const std::string& name)>;
    using I18nFunc = std::function<std::string(const std::string& font)>;

    virtual Kind getKind() const = 0;
    const std::string& getFileName() const { return _file; }
    const AnimationID& getAnimationID() const { return _id; }

    // Switches to another action of the file; with restart false nothing happens when that action
    // already plays.
    virtual void setActionID(int actionId, bool restart = false, int sequence = 0);
    int getActionID() const { return _id.actionId; }
    // With reset the play starts over.
    virtual void setPlayState(AniPlayState state, bool reset = false);
    AniPlayState getPlayState() const { return _id.playState; }
    // Takes on the identity at once: the file (when it differs), action, sequence, loop, state and type.
    virtual bool resetAnimation(const std::string& file, const AnimationID& id) = 0;
    virtual BaseAniPlayer* clone() const = 0;

    virtual eng::Rect getCollisionBox() const = 0;
    virtual eng::Rect getAttackBox() const = 0;
    // Whether the file has something to play for the action; a play of nothing is never over.
    virtual bool hasAction(int actionId) const = 0;

    // Called with this player each time a play is over; an empty function clears it.
    void setPlayOverFunction(PlayOverFunc f) { _playOver = std::move(f); }
    void setEventNameListener(EventNameFunc f) { _eventName = std::move(f); }
    void setCheckI18nFunc(I18nFunc f, const std::string& language);
    const I18nFunc& getCheckI18nFunc() const { return _i18n; }
    const std::string& getLanguage() const { return _language; }

protected:
    bool initPlayer(const std::string& file, const AnimationID& id);
    // Starts the current action over as the identity says.
    virtual void restart() = 0;
    void playOver();
    void eventNamed(const std::string& name);

    std::string _file;
    AnimationID _id;
    I18nFunc _i18n;
    std::string _language;

private:
    PlayOverFunc _playOver;
    EventNameFunc _eventName;
};

}  // namespace qz
