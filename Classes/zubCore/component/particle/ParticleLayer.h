#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "zubCore/component/particle/ParticleNode.h"

namespace eng {
class GLProgramState;
}

namespace qz {

class ParticleSystemExtend;

// One layer of a running effect: the top emitters of its emitter trees. It counts the emitters
// that still stand and those still emitting, and tells its group when either runs out.
class ParticleLayer : public ParticleNode {
public:
    using Callback = std::function<void()>;

    static ParticleLayer* create(const std::string& name, const std::string& namePath);
    bool init() override;

    const std::string& getNamePath() const { return _namePath; }
    // Adds a top emitter as a child and follows its end.
    void addEmitter(ParticleSystemExtend* emitter, int zOrder);
    const std::map<std::string, ParticleSystemExtend*>& getEmitters() const { return _emitters; }

    void reset();
    void setPauseEmissions(bool pause);

    int getAliveEmitters() const { return _aliveEmitters; }
    int getEmitterCount() const { return _emitterCount; }
    int getEmittingEmitters() const { return _emittingEmitters; }

    // Installed by the group builder.
    Callback layerFinishedCallback;
    Callback emissionDoneCallback;

    // Editor operations: the emitter named first takes the rest.
    void addParticleSystem(const std::vector<std::string>& names);
    void refreshParticleSystemBaseOptions(const std::vector<std::string>& names);
    void setGLProgramState(const std::vector<std::string>& names, eng::GLProgramState* state);

private:
    std::string _namePath;
    std::map<std::string, ParticleSystemExtend*> _emitters;
    int _aliveEmitters = 0;
    int _emitterCount = 0;
    int _emittingEmitters = 0;
};

}  // namespace qz
