/*
 * Loads the game action tables, builds actions from their records and runs them on nodes.
 * initWithFile fills the tables through GameActionReader, and createGameActionBy then walks a
 * record tree from the leaves up, giving each creator its finished children. The first request for
 * an index keeps the built action as a prototype, and callers receive clones of it. Creators live
 * apart from the tables and survive a reload, while prototypes are dropped with the tables they
 * came from.
 */
#include "zubCore/component/action/QuarvActionDataManager.h"

#include "engine/actions/Action.h"
#include "engine/base/Log.h"
#include "engine/nodes/Node.h"
#include "zubCore/component/action/GameActionReader.h"
#include "zubCore/component/stream/InputStream.h"

namespace qz {

namespace {

// The getters for points, vectors and texts return references, so their fallbacks need static
// lifetime; a local default would dangle.
const eng::Vec2 kZeroPoint;
const eng::Vec3 kZeroVector;
const std::string kEmptyText;

template <class T>
const T& poolAt(const std::vector<T>& pool, int index, const T& fallback) {
    return index >= 0 && index < static_cast<int>(pool.size()) ? pool[index] : fallback;
}

}  // namespace

QuarvActionDataManager::~QuarvActionDataManager() {
    for (auto& entry : _prototypes) entry.second->release();
}

void QuarvActionDataManager::clearTables() {
    _types.clear();
    _gameActions.clear();
    _ints.clear();
    _floats.clear();
    _points.clear();
    _vectors.clear();
    _strings.clear();
    // Prototypes are keyed by index into the old table, so keeping them would serve old actions
    // after a reload. Each holds one retain from getGameActionBy, given back here.
    for (auto& entry : _prototypes) entry.second->release();
    _prototypes.clear();
}

bool QuarvActionDataManager::initWithFile(const std::string& path) {
    clearTables();
    InputStream in(path);
    if (in.invalid()) {
        eng::logError("LoadFile :%s Failed!", path.c_str());
        return false;
    }
    std::string error;
    if (!GameActionReader(*this).read(in, error)) {
        // The reader works on this object directly, so whatever it stored before failing is
        // cleared again.
        clearTables();
        eng::logError("LoadFile :%s Failed! %s; no game action is read from it", path.c_str(), error.c_str());
        return false;
    }
    return true;
}

void QuarvActionDataManager::registActionCreaterFunc(int type, Creator creator) {
    _creators[type] = std::move(creator);
}

int QuarvActionDataManager::getIntDataByFindIndex(int index) const { return poolAt(_ints, index, 0); }
float QuarvActionDataManager::getFloatDataByFindIndex(int index) const { return poolAt(_floats, index, 0.0f); }
const eng::Vec2& QuarvActionDataManager::getVec2DataByFindIndex(int index) const {
    return poolAt(_points, index, kZeroPoint);
}
const eng::Vec3& QuarvActionDataManager::getVec3DataByFindIndex(int index) const {
    return poolAt(_vectors, index, kZeroVector);
}
const std::string& QuarvActionDataManager::getStringDataByFindIndex(int index) const {
    return poolAt(_strings, index, kEmptyText);
}

eng::FiniteTimeAction* QuarvActionDataManager::createGameActionBy(const ActionData& record) {
    Children children;
    for (const ActionData& child : record.children) {
        eng::FiniteTimeAction* built = createGameActionBy(child);
        // A child that could not be built is left out and the rest close up, so a creator's first
        // child may come from a later record.
        if (built == nullptr) continue;
        // Held until the creator has run, so a child stays alive while its siblings are built. The
        // release below leaves it to whatever parent retained it.
        built->retain();
        children.push_back(built);
    }
    eng::FiniteTimeAction* result = nullptr;
    auto creator = _creators.find(record.type);
    if (creator != _creators.end()) result = creator->second(record, children);
    for (eng::FiniteTimeAction* child : children) child->release();
    return result;
}

eng::FiniteTimeAction* QuarvActionDataManager::getGameActionBy(int index) {
    auto cached = _prototypes.find(index);
    // A clone lets the caller tag and run the action without touching the prototype. Testing the
    // cache before the range is sound because keys are stored only after the range check.
    if (cached != _prototypes.end()) return cached->second->clone();
    if (index < 0 || index >= static_cast<int>(_gameActions.size())) return nullptr;
    eng::FiniteTimeAction* prototype = createGameActionBy(_gameActions[index].action);
    // A failure is not cached, so a later call tries again and can succeed once the creator is
    // registered.
    if (prototype == nullptr) return nullptr;
    prototype->retain();
    _prototypes[index] = prototype;
    return prototype->clone();
}

eng::FiniteTimeAction* QuarvActionDataManager::getGameActionBy(GameActionID id) {
    // Only warns; the call goes on, and an index outside the table ends in null.
    if (!id.isValid()) eng::logWarn("InvalidValue Used");
    return getGameActionBy(id.value);
}

bool QuarvActionDataManager::setInitDataTo(eng::Node* node, int index) const {
    if (node == nullptr || index < 0 || index >= static_cast<int>(_gameActions.size())) return false;
    const ControlActionData& data = _gameActions[index];
    if (!data.hasInitData) return false;
    // The position is added to while the values below are overwritten: a node at (100, 50) with
    // offset (10, 0) moves to (110, 50), and to (120, 50) on a second run.
    node->setPosition(node->getPosition() + data.positionOffset);
    node->setColor(eng::Color3B(data.colour.r, data.colour.g, data.colour.b));
    node->setOpacity(data.colour.a);
    node->setScale(data.scale.x, data.scale.y);
    node->setRotation3D(data.rotation);
    return true;
}

void QuarvActionDataManager::runActionByNode(eng::Node* node, int index, int tag) {
    runActionByNodeBy(node, index, ActionWrapper(), tag);
}

void QuarvActionDataManager::runActionByNodeBy(eng::Node* node, int index, const ActionWrapper& wrapper, int tag) {
    if (node == nullptr || index < 0 || index >= static_cast<int>(_gameActions.size())) return;
    setInitDataTo(node, index);
    eng::FiniteTimeAction* action = getGameActionBy(index);
    // The wrapper runs before the null check, so it must accept a null action; it may also return
    // null to run nothing. The initial data has been applied by then either way.
    if (wrapper) action = wrapper(action);
    if (action == nullptr) return;
    if (tag >= 0) action->setTag(tag);
    node->runAction(action);
}

}  // namespace qz
