#pragma once

#include <string>

#include "engine/base/Value.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/PlayableProtocol.h"
#include "engine/render/BlendFunc.h"
#include "engine/render/TextureProtocol.h"

namespace eng {

class ParticleBatchNode;

// An emitter configured by a property list. It keeps the list and runs the emitter's clock on the
// scheduler: active from the start, inactive once its duration has passed (-1 runs forever) or it
// is stopped; with auto-remove on it leaves its parent on the frame it finishes. It emits and
// draws nothing: the game's own emitters build on it and draw their particles.
class ParticleSystem : public Node, public TextureProtocol, public PlayableProtocol {
public:
    enum class PositionType { FREE, RELATIVE, GROUPED };
    static constexpr float DURATION_INFINITY = -1.0f;

    // Null, with a log line, when the file is missing or is no dictionary.
    static ParticleSystem* create(const std::string& plistFile);
    static ParticleSystem* createWithDictionary(const ValueMap& dictionary);
    ~ParticleSystem() override;

    const ValueMap& getValueMap() const { return _dictionary; }
    PositionType getPositionType() const { return _positionType; }
    void setPositionType(PositionType type) { _positionType = type; }
    float getDuration() const { return _duration; }
    void setDuration(float duration) { _duration = duration; }
    int getTotalParticles() const { return _totalParticles; }
    float getElapsed() const { return _elapsed; }
    void setAutoRemoveOnFinish(bool remove) { _autoRemoveOnFinish = remove; }
    bool isAutoRemoveOnFinish() const { return _autoRemoveOnFinish; }

    void stopSystem();
    void resetSystem();
    bool isActive() const { return _active; }
    void start() override { resetSystem(); }
    void stop() override { stopSystem(); }

    Texture2D* getTexture() const override { return _texture; }
    void setTexture(Texture2D* texture) override;
    void setBlendFunc(const BlendFunc& blendFunc) override { _blendFunc = blendFunc; }
    const BlendFunc& getBlendFunc() const override { return _blendFunc; }

    // Where its quads start in a batch node's atlas.
    void setBatchNode(ParticleBatchNode* batch) { _batchNode = batch; }
    ParticleBatchNode* getBatchNode() const { return _batchNode; }
    void setAtlasIndex(int index) { _atlasIndex = index; }
    int getAtlasIndex() const { return _atlasIndex; }

    void onEnter() override;
    void update(float dt) override;

protected:
    ParticleSystem() = default;
    bool initWithDictionary(const ValueMap& dictionary);

private:
    ValueMap _dictionary;
    PositionType _positionType = PositionType::FREE;
    float _duration = DURATION_INFINITY;
    float _elapsed = 0.0f;
    int _totalParticles = 0;
    bool _active = true;
    bool _autoRemoveOnFinish = false;
    Texture2D* _texture = nullptr;
    BlendFunc _blendFunc = BlendFunc::ALPHA_PREMULTIPLIED;
    ParticleBatchNode* _batchNode = nullptr;
    int _atlasIndex = 0;
};

}  // namespace eng
