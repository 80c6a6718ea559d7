#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Vec2.h"
#include "zubCore/SingletonT.h"
#include "zubCore/component/particle/EaseType.h"
#include "zubCore/component/particle/ParticleLibrary.h"

namespace eng {
class ActionInterval;
class Node;
}  // namespace eng

namespace qz {

class ParticleGroup;
class ParticleNode;

// The particle library: every effect of the game as records read from the editor's file, and
// the look-ups that build effects from them by name.
class ExtendParticleDataManager : public SingletonT<ExtendParticleDataManager> {
public:
    // (event type, group name, integer, float, sound name, emitter node, owner group, x, y).
    using EventHandler = std::function<void(int, const std::string&, int32_t, float, const std::string&,
                                            eng::Node*, ParticleGroup*, float, float)>;

    static constexpr int SOUND_EVENT = 0;
    static constexpr int GROUP_EVENT = 1;
    static constexpr int PARTICLE_EFFECT_TAG = 678;

    // Reads a particle file. A missing, damaged or unsupported file is refused whole and leaves
    // the library as it was; a later file adds only the records whose keys are still free.
    bool initWithFile(const std::string& path);
    // Why the last refused file was refused; empty after a file that loaded.
    const std::string& getRefusal() const { return _refusal; }
    // Whether a file has loaded since the manager was made.
    bool isLoaded() const { return _loaded; }

    // Stores the emitter record "test1", built here rather than read from a file, unless a record
    // of that name is stored already. Nothing in the game calls it.
    void initTestData();
    static constexpr const char* TEST_EMITTER = "test1";

    int getVersion() const { return _library.version; }
    const std::string& getLibraryName() const { return _library.libraryName; }
    const ParticleLibrary& getLibrary() const { return _library; }

    ExtendParticleData* getParticleDataByNamePath(const std::string& namePath) const;
    // The same record, shared, for a node that keeps pointing into it.
    std::shared_ptr<const ExtendParticleData> shareParticleDataByNamePath(const std::string& namePath) const;

    // A new, autoreleased group at its record's position or at the given one; null for a name
    // the library does not hold.
    ParticleGroup* createParticleGroupByName(const std::string& name);
    ParticleGroup* createParticleGroupByName(const std::string& name, const eng::Vec2& position);
    bool isParticleGroup(const std::string& name) const { return _library.groups.count(name) != 0; }

    bool isPackedDataExist(const std::string& name) const { return _library.packedTextures.count(name) != 0; }
    // An unknown name gives one shared empty record.
    const PackedInfo& getPackedData(const std::string& name) const;

    // A handler registered before loading keeps its key: the built-ins take free keys only.
    void registerEventHandler(int type, EventHandler handler);
    // Null when no handler has that key.
    const EventHandler* getEventHandler(int type) const;

    // Movement paths. The action of a running path carries PATH_ACTION_TAG.
    static constexpr int PATH_ACTION_TAG = 345;
    // The action wrapped in the numbered ease (0: the action itself); null for a null action or
    // a number outside 0..30.
    eng::ActionInterval* createEaseAction(EaseType type, eng::ActionInterval* action) const;
    // An unknown name gives one shared empty path.
    const PathData& getPathData(const std::string& name) const;
    // One pass of the path, drawn anew; null for a null node, an unknown name or no points.
    eng::ActionInterval* getPathAction(const std::string& name, eng::Node* node) const;
    // Places the node at its origin plus the drawn start offset and runs the path on it.
    void runPathToNode(const std::string& name, ParticleNode* node) const;

    // Editor operations: find a tree node by [group, layer, emitter, ...], delete records.
    ParticleEmitterEditorData* getParticleEmitterEditorData(const std::vector<std::string>& names) const;
    void DeleteParticleGroupEditorDataByName(const std::string& name);
    void DeleteExtendParticleDataByPath(const std::string& namePath);
    void DeleteParticleEditorDataByPath(const std::string& path);

    // Set, the effects behave as in the editor; nothing in the game sets it.
    bool debugMode = false;
    // The editor's emission-zone display; nothing in the game sets them.
    std::string debugEmitterPath;
    int32_t debugZoneStep = 0;
    float debugZonePercent = 0.0f;

private:
    friend class SingletonT<ExtendParticleDataManager>;
    ExtendParticleDataManager() = default;

    void installBuiltInHandlers();
    // The group's record; a name asked for that the library lacks is said in the log.
    ParticleGroupEditorData* groupAskedFor(const std::string& name) const;
    void showGroupAt(const std::string& groupName, int eventType, ParticleGroup* owner, float x, float y);

    ParticleLibrary _library;
    std::map<int, EventHandler> _eventHandlers;
    std::string _refusal;
    bool _loaded = false;
};

}  // namespace qz
