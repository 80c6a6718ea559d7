#pragma once

#include <memory>
#include <vector>

#include "zubCore/component/animation/ActorData.h"
#include "zubCore/component/animation/BaseAniPlayer.h"

namespace eng {
class Sprite;
}

namespace qz {

// Plays a clip action: its steps at 60 frames a second, each step showing one frame for its hold.
// A frame whose image does not load shows nothing; the timing runs all the same.
class ClipAniPlayer : public BaseAniPlayer {
public:
    // Null when the clip file does not read.
    static ClipAniPlayer* create(const std::string& file, const AnimationID& id);
    static ClipAniPlayer* createWithData(const std::shared_ptr<ActorData>& data, const std::string& file,
                                         const AnimationID& id);

    Kind getKind() const override { return Kind::Clip; }
    const std::shared_ptr<ActorData>& getData() const { return _data; }
    bool resetAnimation(const std::string& file, const AnimationID& id) override;
    BaseAniPlayer* clone() const override;
    eng::Rect getCollisionBox() const override;
    eng::Rect getAttackBox() const override;
    bool hasAction(int actionId) const override;

    void update(float dt) override;
    // The step shown and the frames it has been held; -1 before any step.
    int getStepIndex() const { return _step; }
    bool isPlaying() const { return _playing; }
    eng::Sprite* getSprite() const { return _sprite; }

protected:
    void restart() override;

private:
    bool initWithData(const std::shared_ptr<ActorData>& data, const std::string& file, const AnimationID& id);
    const std::vector<ActorData::Step>* steps() const;
    const ActorData::Step& stepAt(int index) const;
    void enterStep(int index);
    void advanceFrame();
    void show(const ActorData::Frame& frame);

    std::shared_ptr<ActorData> _data;
    eng::Sprite* _sprite = nullptr;  // a child
    int _step = -1;
    int _held = 0;
    float _clock = 0;  // frames not yet played
    bool _playing = false;
    unsigned _restarts = 0;
};

}  // namespace qz
