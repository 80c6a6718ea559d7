#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "zubCore/SingletonT.h"
#include "zubCore/component/action/ActionData.h"
#include "zubCore/component/action/GameActionID.h"

namespace eng {
class FiniteTimeAction;
class Node;
}  // namespace eng

namespace qz {

class InputStream;

// The game actions of "gameaction.bin" (tools/qzpack/README.md): the type table, the game-action
// table and the typed parameter pools, read once; a game action is built by the creators
// registered for its record types on first use and copied from that prototype afterwards.
class QuarvActionDataManager : public SingletonT<QuarvActionDataManager> {
public:
    // Records nest no deeper than this; a deeper file is refused.
    static constexpr int MAX_DEPTH = 64;

    using Children = std::vector<eng::FiniteTimeAction*>;
    using Creator = std::function<eng::FiniteTimeAction*(const ActionData&, const Children&)>;
    using ActionWrapper = std::function<eng::FiniteTimeAction*(eng::FiniteTimeAction*)>;

    ~QuarvActionDataManager();

    // False, with everything left empty, for a missing, empty, truncated or impossible file.
    bool initWithFile(const std::string& path);
    void registActionCreaterFunc(int type, Creator creator);

    int getIntDataByFindIndex(int index) const;
    float getFloatDataByFindIndex(int index) const;
    const eng::Vec2& getVec2DataByFindIndex(int index) const;
    const eng::Vec3& getVec3DataByFindIndex(int index) const;
    const std::string& getStringDataByFindIndex(int index) const;

    eng::FiniteTimeAction* createGameActionBy(const ActionData& record);
    eng::FiniteTimeAction* getGameActionBy(int index);
    eng::FiniteTimeAction* getGameActionBy(GameActionID id);
    bool setInitDataTo(eng::Node* node, int index) const;
    void runActionByNode(eng::Node* node, int index, int tag);
    void runActionByNodeBy(eng::Node* node, int index, const ActionWrapper& wrapper, int tag);

    const std::vector<SourceActionType>& getTypeTable() const { return _types; }
    const std::vector<ControlActionData>& getGameActions() const { return _gameActions; }
    size_t getIntPoolSize() const { return _ints.size(); }
    size_t getFloatPoolSize() const { return _floats.size(); }
    size_t getVec2PoolSize() const { return _points.size(); }

private:
    friend class SingletonT<QuarvActionDataManager>;
    friend class GameActionReader;
    QuarvActionDataManager() = default;
    void clearTables();

    std::vector<SourceActionType> _types;
    std::vector<ControlActionData> _gameActions;
    std::vector<int> _ints;
    std::vector<float> _floats;
    std::vector<eng::Vec2> _points;
    std::vector<eng::Vec3> _vectors;
    std::vector<std::string> _strings;
    std::map<int, Creator> _creators;
    std::map<int, eng::FiniteTimeAction*> _prototypes;
};

}  // namespace qz
