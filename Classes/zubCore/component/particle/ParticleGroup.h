#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/base/Vec2.h"
#include "zubCore/component/particle/ParticleNode.h"

namespace eng {
class GLProgramState;
}

namespace qz {

class ParticleLayer;
struct ParticleGroupEditorData;

// The node of one running effect, built fresh from its group record: one layer per layer record,
// each holding the top emitters of its trees. When the last layer whose emitters all remove
// themselves is done, the group calls its finished callback, hides and leaves its parent on the
// game-thread queue. It keeps its record alive while it stands.
class ParticleGroup : public ParticleNode {
public:
    using Callback = std::function<void(ParticleGroup*)>;

    // Built at the given position; its counters of layers and emitting layers stay 0, so it never
    // reports running nor calls emission-done. Null without a record.
    static ParticleGroup* create(std::shared_ptr<const ParticleGroupEditorData> record, const eng::Vec2& position);
    // Built at the record's position, counting its layers.
    static ParticleGroup* createFromRecord(std::shared_ptr<const ParticleGroupEditorData> record);
    bool init(std::shared_ptr<const ParticleGroupEditorData> record, const eng::Vec2& position);
    bool init() override;
    ~ParticleGroup() override;

    const ParticleGroupEditorData* getEditorData() const { return _record.get(); }

    // The end check: once no layer is alive the group finishes and leaves.
    void doCheckAliveParticleLayerLogic();
    void reset();
    void setVisible(bool visible) override;
    // Emitting: it has layers and some still play.
    bool isRunning() const { return _layerCount >= 1 && _emittingLayers > 0; }
    void setPauseEmissions(bool pause);
    bool isPauseEmissions() const { return _paused; }

    int getAliveLayers() const { return _aliveLayers; }
    int getLayerCount() const { return _layerCount; }
    int getEmittingLayers() const { return _emittingLayers; }
    ParticleLayer* getLayer(const std::string& name) const;
    const std::unordered_map<std::string, ParticleLayer*>& getLayers() const { return _layers; }

    Callback finishedCallback;
    Callback emissionDoneCallback;

    // Editor operations on "layer\emitter\..." paths ("/" for the program state).
    void addParticleSystem(const std::string& layerName, const std::string& path);
    void refreshParticleSystemBaseOptions(const std::string& path);
    void setGLProgramState(const std::string& path, eng::GLProgramState* state);
    using eng::Node::setGLProgramState;

private:
    static ParticleGroup* build(std::shared_ptr<const ParticleGroupEditorData> record, const eng::Vec2& position,
                                bool counted);
    void buildLayers(bool counted);
    void postRemoval();

    std::shared_ptr<const ParticleGroupEditorData> _record;
    std::unordered_map<std::string, ParticleLayer*> _layers;
    std::string _pathName;
    int _aliveLayers = 0;
    int _layerCount = 0;
    int _emittingLayers = 0;
    bool _paused = false;
    // Closures posted for later hold it weakly: they do nothing once the group is gone.
    std::shared_ptr<char> _lifeToken = std::make_shared<char>(0);
};

}  // namespace qz
