/*
 * Keeps a tree of reference-counted nodes, works out their transforms and displayed colours, and
 * walks the tree to draw it. A parent retains each child it lists; adding or detaching one passes
 * on enter or exit calls if the node is running, and carries the subtree's count of undrawn visits
 * up to the ancestors. Adding, detaching and sorting call childrenSnapshot before they touch the
 * list, so a visit under way goes on over the old one. Sorting waits until the children are read
 * in order or visited. Timers and actions live in the director's managers, and those begun while
 * the node is not running start paused.
 */
#include "engine/nodes/Node.h"

#include <algorithm>
#include <cmath>
#include <deque>

#include "engine/actions/Action.h"
#include "engine/actions/ActionManager.h"
#include "engine/events/EventDispatcher.h"
#include "engine/nodes/Director.h"
#include "engine/nodes/Scheduler.h"
#include "engine/render/Camera.h"
#include "engine/render/GLProgramState.h"
#include "engine/render/Renderer.h"

namespace eng {

namespace {
// Numbers rise from 1 and are not reused, so two children of equal z always have a definite order.
uint64_t nextOrderOfArrival() {
    static uint64_t counter = 0;
    return ++counter;
}
constexpr float kDegToRad = 3.14159265358979323846f / 180.0f;
}  // namespace

namespace {
size_t liveNodes = 0;
}  // namespace

Node::Node() { ++liveNodes; }

size_t Node::getLiveCount() { return liveNodes; }

Node* Node::create() {
    return createWithInit<Node>();
}

bool Node::init() {
    return true;
}

// The managers know this node by its address, so its entries must go before the memory does. A
// child that someone else still retains lives on without a parent; its pointer back is cleared so
// that it cannot lead here.
Node::~Node() {
    --liveNodes;
    Director* director = Director::getInstance();
    director->getScheduler()->unscheduleAllForTarget(this);
    director->getActionManager()->removeAllActionsFromTarget(this);
    director->getEventDispatcher()->removeEventListenersForTarget(this);
    for (Node* child : _children) {
        child->_parent = nullptr;
        child->_listed = false;
        child->release();
    }
    if (_userObject) _userObject->release();
    if (_glProgramState) _glProgramState->release();
}

void Node::addChild(Node* child) {
    addChild(child, child ? child->_localZOrder : 0);
}

void Node::addChild(Node* child, int localZOrder) {
    insertChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder, int tag) {
    if (!child) return;
    child->setTag(tag);
    insertChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder, const std::string& name) {
    if (!child) return;
    child->setName(name);
    insertChild(child, localZOrder);
}

void Node::insertChild(Node* child, int z) {
    // A child has one parent; adding it twice would corrupt both trees.
    if (!child || child->_parent || child == this) return;
    // Must come before push_back: a visit under way copies the list as it stands, without the new
    // child.
    childrenSnapshot();
    child->retain();
    child->_parent = this;
    child->_listed = true;
    child->_localZOrder = z;
    child->_orderOfArrival = nextOrderOfArrival();
    _children.push_back(child);
    _reorderDirty = true;
    // The child may bring a whole subtree of such nodes: with two in it, this node and its listed
    // ancestors each go up by 2.
    if (child->_undrawnVisits != 0) addUndrawnVisits(child->_undrawnVisits);
    if (_cascadeColor) child->updateDisplayedColor(_displayedColor);
    if (_cascadeOpacity) child->updateDisplayedOpacity(_displayedOpacity);
    // A running parent brings the child on stage at once. Both calls follow each other here, as no
    // transition is awaited.
    if (_running) {
        child->onEnter();
        child->onEnterTransitionDidFinish();
    }
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child || child->_parent != this) return;
    detachChild(child, cleanup);
}

// The exit calls and cleanup run while the child still has its parent, so overrides can reach it.
// The release comes last because it may destroy the child.
void Node::detachChild(Node* child, bool cleanup) {
    if (child->_running) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    // Without cleanup the child keeps its timers and actions, which onExit has paused, and they
    // resume if it enters again.
    if (cleanup) child->cleanup();
    if (child->_undrawnVisits != 0 && child->_listed) addUndrawnVisits(-child->_undrawnVisits);
    child->_parent = nullptr;
    child->_listed = false;
    // Looked up only now, since the exit calls and cleanup above may have changed the list and
    // moved the child within it.
    auto it = std::find(_children.begin(), _children.end(), child);
    if (it != _children.end()) {
        childrenSnapshot();
        _children.erase(it);
    }
    child->release();
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* child = getChildByTag(tag)) removeChild(child, cleanup);
}

void Node::removeChildByName(const std::string& name, bool cleanup) {
    if (Node* child = getChildByName(name)) removeChild(child, cleanup);
}

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    // Walks a copy, because removeChild erases from the list itself.
    std::vector<Node*> children = _children;
    for (Node* child : children) removeChild(child, cleanup);
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (_parent) _parent->removeChild(this, cleanup);
}

Node* Node::getChildByTag(int tag) const {
    // Looks at direct children only, in draw order, so among equal tags the child drawn first is
    // returned.
    for (Node* child : getChildren())
        if (child->_tag == tag) return child;
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
    for (Node* child : getChildren())
        if (child->_name == name) return child;
    return nullptr;
}

// Sorting late lets many adds and z changes share one sort. Children with z 0, -1, 0 and arrivals
// 1, 2, 3 end up as arrivals 2, 1, 3. Const readers may call it because the list and the flag are
// mutable.
void Node::sortChildrenIfNeeded() const {
    if (!_reorderDirty) return;
    childrenSnapshot();
    std::stable_sort(_children.begin(), _children.end(), [](const Node* a, const Node* b) {
        if (a->_localZOrder != b->_localZOrder) return a->_localZOrder < b->_localZOrder;
        return a->_orderOfArrival < b->_orderOfArrival;
    });
    _reorderDirty = false;
}

const std::vector<Node*>& Node::getChildren() const {
    sortChildrenIfNeeded();
    return _children;
}

void Node::reorderChild(Node* child, int localZOrder) {
    if (!child || child->_parent != this) return;
    child->_localZOrder = localZOrder;
    // The fresh number puts the child behind its equals even if z stays the same: A (1) and B (2)
    // at z 0 become B (2), A (3) once A is reordered to 0.
    child->_orderOfArrival = nextOrderOfArrival();
    _reorderDirty = true;
}

void Node::setLocalZOrder(int z) {
    // The parent must mark its list for sorting, so the change goes through it; a node without a
    // parent just stores the value for a later add.
    if (_parent)
        _parent->reorderChild(this, z);
    else
        _localZOrder = z;
}

void Node::setPosition(const Vec2& position) {
    _position = position;
}
void Node::setPosition(float x, float y) {
    // The overloads by number all go through the virtual vector one, so a subclass that overrides
    // that one sees these moves too.
    setPosition(Vec2(x, y));
}
void Node::setPositionX(float x) {
    setPosition(Vec2(x, _position.y));
}
void Node::setPositionY(float y) {
    setPosition(Vec2(_position.x, y));
}
void Node::setAnchorPoint(const Vec2& anchor) {
    _anchorPoint = anchor;
}
void Node::setIgnoreAnchorPointForPosition(bool ignore) {
    _ignoreAnchor = ignore;
}
void Node::setContentSize(const Size& size) {
    _contentSize = size;
}

// The anchor is a fraction of the content size: (0.5, 0.5) on a 100 by 40 node gives (50, 20).
Vec2 Node::getAnchorPointInPoints() const {
    return {_anchorPoint.x * _contentSize.width, _anchorPoint.y * _contentSize.height};
}

void Node::setScale(float scale) {
    _scaleX = _scaleY = scale;
}
void Node::setScale(float scaleX, float scaleY) {
    _scaleX = scaleX;
    _scaleY = scaleY;
}
void Node::setScaleX(float scaleX) {
    _scaleX = scaleX;
}
void Node::setScaleY(float scaleY) {
    _scaleY = scaleY;
}
void Node::setRotation(float degrees) {
    _rotationX = _rotationY = degrees;
}
void Node::setRotationSkewX(float degrees) {
    _rotationX = degrees;
}
void Node::setRotationSkewY(float degrees) {
    _rotationY = degrees;
}
void Node::setRotation3D(const Vec3& rotation) {
    _rotation3DX = rotation.x;
    _rotation3DY = rotation.y;
    // Only z reaches the flat transform; x and y are stored for getRotation3D and take no part in
    // getNodeToParentTransform.
    _rotationX = _rotationY = rotation.z;
}
void Node::setSkewX(float degrees) {
    _skewX = degrees;
}
void Node::setSkewY(float degrees) {
    _skewY = degrees;
}

AffineTransform Node::getNodeToParentTransform() const {
    // Clockwise degrees in a y-up space; rotation X turns the y axis, rotation Y the x axis.
    float ry = _rotationY * kDegToRad, rx = _rotationX * kDegToRad;
    // The first pair is where the x axis goes, the second where the y axis goes. At 90 degrees and
    // scale 1 the x axis lands on (0, -1), a clockwise turn.
    AffineTransform t{std::cos(ry) * _scaleX,
                      -std::sin(ry) * _scaleX,
                      std::sin(rx) * _scaleY,
                      std::cos(rx) * _scaleY,
                      0.0f,
                      0.0f};
    if (_skewX != 0.0f || _skewY != 0.0f) {
        AffineTransform skew{1.0f, std::tan(_skewY * kDegToRad), std::tan(_skewX * kDegToRad), 1.0f, 0.0f,
                             0.0f};
        // The right-hand side applies first, so a point is skewed before it is scaled and rotated.
        t = t.concat(skew);
    }
    Vec2 anchor = _ignoreAnchor ? Vec2::ZERO : getAnchorPointInPoints();
    // The translation is still zero here, so this is the anchor after scale, rotation and skew
    // alone. Subtracting it puts the anchor exactly on the position: scale 2, anchor (50, 20) and
    // position (10, 10) give a translation of (-90, -30).
    Vec2 offset = t.apply(anchor);
    t.tx = _position.x - offset.x;
    t.ty = _position.y - offset.y;
    return t;
}

AffineTransform Node::getNodeToWorldTransform() const {
    AffineTransform t = getNodeToParentTransform();
    // Each parent goes on the left, as the outer transform. The walk follows the parent pointer,
    // so a parent set with setParent counts as well.
    for (const Node* p = _parent; p; p = p->_parent) t = p->getNodeToParentTransform().concat(t);
    return t;
}

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const {
    return getNodeToWorldTransform().apply(nodePoint);
}

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const {
    return getWorldToNodeTransform().apply(worldPoint);
}

Vec2 Node::convertToWorldSpaceAR(const Vec2& nodePoint) const {
    // The anchor is added even when it is ignored for position; (0, 0) therefore always means the
    // anchor point in world space.
    return convertToWorldSpace(nodePoint + getAnchorPointInPoints());
}

Vec2 Node::convertToNodeSpaceAR(const Vec2& worldPoint) const {
    return convertToNodeSpace(worldPoint) - getAnchorPointInPoints();
}

Rect Node::getBoundingBox() const {
    return getNodeToParentTransform().applyToBox(_contentSize);
}

void Node::setColor(const Color3B& color) {
    _realColor = color;
    // A parent that does not cascade counts as white, which leaves the node's own colour
    // unchanged, since c * 255 / 255 is c.
    Color3B parentColor = (_parent && _parent->_cascadeColor) ? _parent->_displayedColor : Color3B::WHITE;
    updateDisplayedColor(parentColor);
}

void Node::setOpacity(uint8_t opacity) {
    _realOpacity = opacity;
    uint8_t parentOpacity = (_parent && _parent->_cascadeOpacity) ? _parent->_displayedOpacity : 255;
    updateDisplayedOpacity(parentOpacity);
}

// Each channel is multiplied and divided by 255 in integers, rounding down: 128 under a parent's
// 128 gives 16384 / 255, so 64. The result goes further down only if this node cascades.
void Node::updateDisplayedColor(const Color3B& parentColor) {
    _displayedColor = Color3B(static_cast<uint8_t>(_realColor.r * parentColor.r / 255),
                              static_cast<uint8_t>(_realColor.g * parentColor.g / 255),
                              static_cast<uint8_t>(_realColor.b * parentColor.b / 255));
    if (_cascadeColor)
        for (Node* child : _children) child->updateDisplayedColor(_displayedColor);
}

void Node::updateDisplayedOpacity(uint8_t parentOpacity) {
    _displayedOpacity = static_cast<uint8_t>(_realOpacity * parentOpacity / 255);
    if (_cascadeOpacity)
        for (Node* child : _children) child->updateDisplayedOpacity(_displayedOpacity);
}

void Node::setCascadeColorEnabled(bool enabled) {
    _cascadeColor = enabled;
    // Runs when switching off too: white gives the children back their own colour, which would
    // otherwise keep this node's tint.
    for (Node* child : _children) child->updateDisplayedColor(enabled ? _displayedColor : Color3B::WHITE);
}

void Node::setCascadeOpacityEnabled(bool enabled) {
    _cascadeOpacity = enabled;
    for (Node* child : _children) child->updateDisplayedOpacity(enabled ? _displayedOpacity : 255);
}

void Node::setCameraMask(unsigned short mask, bool applyChildren) {
    _cameraMask = mask;
    if (applyChildren)
        for (Node* child : _children) child->setCameraMask(mask, true);
}

void Node::setUserObject(Ref* object) {
    // The new object is retained before the old one is released, so setting the same object again
    // cannot drop its last reference.
    if (object) object->retain();
    if (_userObject) _userObject->release();
    _userObject = object;
}

void Node::onEnter() {
    // Set before the callback and the children, so that timers and actions they start on this node
    // are not created paused.
    _running = true;
    if (_onEnterCallback) _onEnterCallback();
    // A copy, because an onEnter may add or remove siblings while this loop runs.
    std::vector<Node*> children = getChildren();
    for (Node* child : children) child->onEnter();
    resume();
}

void Node::onEnterTransitionDidFinish() {
    std::vector<Node*> children = getChildren();
    for (Node* child : children) child->onEnterTransitionDidFinish();
}

void Node::onExitTransitionDidStart() {
    std::vector<Node*> children = getChildren();
    for (Node* child : children) child->onExitTransitionDidStart();
}

// The callback still sees a running node. After that the node is paused and marked as not running
// before its children exit, so anything it schedules from then on starts paused.
void Node::onExit() {
    if (_onExitCallback) _onExitCallback();
    pause();
    _running = false;
    std::vector<Node*> children = getChildren();
    for (Node* child : children) child->onExit();
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAllCallbacks();
    std::vector<Node*> children = _children;
    for (Node* child : children) child->cleanup();
}

// Affects this node only; children get their own call through onExit.
void Node::pause() {
    getScheduler()->pauseTarget(this);
    getActionManager()->pauseTarget(this);
    Director::getInstance()->getEventDispatcher()->pauseEventListenersForTarget(this);
}

void Node::resume() {
    getScheduler()->resumeTarget(this);
    getActionManager()->resumeTarget(this);
    Director::getInstance()->getEventDispatcher()->resumeEventListenersForTarget(this);
}

// One visit of a node under way: the copy of the child list it walks once the list has changed.
struct Node::VisitFrame {
    // Index of this visit's slot in visitCopies.
    size_t depth;
    VisitFrame* outer;  // an earlier visit of the same node still under way
    // Null as long as the list has not changed during the visit.
    const std::vector<Node*>* snapshot;
};

namespace {
// Copies of child lists per visit depth, reused from frame to frame; made only when a list
// changes during its own walk.
std::deque<std::vector<Node*>> visitCopies;
// Visits now nested inside one another, of whatever nodes; each takes its own slot, so no two
// visits share a copy.
size_t visitDepth = 0;
}  // namespace

void Node::childrenSnapshot() const {
    for (VisitFrame* frame = _visiting; frame; frame = frame->outer) {
        // This visit already holds the list from before an earlier change, and a second copy would
        // let later changes into its walk.
        if (frame->snapshot) continue;
        // Growing a deque at its end leaves its elements in place, so the snapshot pointers of
        // outer visits stay valid; a vector could move them.
        if (visitCopies.size() <= frame->depth) visitCopies.resize(frame->depth + 1);
        visitCopies[frame->depth].assign(_children.begin(), _children.end());
        frame->snapshot = &visitCopies[frame->depth];
    }
}

void Node::setVisitedUndrawn(bool visited) {
    // Setting the same value twice must not count the node twice.
    if (visited == _visitedUndrawn) return;
    _visitedUndrawn = visited;
    addUndrawnVisits(visited ? 1 : -1);
}

void Node::addUndrawnVisits(int delta) {
    // An unlisted node is still counted itself, but the walk ends there, so a parent set with
    // setParent alone is not touched.
    for (Node* node = this; node; node = node->_listed ? node->_parent : nullptr) node->_undrawnVisits += delta;
}

void Node::visit(Renderer* renderer, const AffineTransform& parentTransform, uint32_t parentFlags) {
    if (!_visible) return;
    const bool drawing = renderer->isRecording();
    // Nothing below does work of its own without a picture.
    if (!drawing && _undrawnVisits == 0) return;
    if (_children.empty() && !drawing) return;
    // Without a picture no matrix is worked out, and the parent's transform is handed down
    // unchanged.
    const AffineTransform transform = drawing ? parentTransform.concat(getNodeToParentTransform()) : parentTransform;
    const uint32_t flags = parentFlags | (drawing ? FLAGS_TRANSFORM_DIRTY : 0u);
    // Done before this visit registers its frame, so its own sort costs it no copy.
    sortChildrenIfNeeded();
    // A draw that frees this node mid-walk (its parent letting it go) must not end the walk.
    retain();
    VisitFrame frame{visitDepth, _visiting, nullptr};
    _visiting = &frame;
    ++visitDepth;
    // Asked anew at each step, because a draw or a child's visit may change the list and switch
    // the walk to the snapshot. The index stays right, as the copy is taken before the change.
    auto children = [&]() -> const std::vector<Node*>& { return frame.snapshot ? *frame.snapshot : _children; };
    size_t i = 0;
    if (drawing) {
        // With z of -1, 0 and 2, this loop visits the first child, the node then draws itself, and
        // the loop below takes the other two.
        for (; i < children().size() && children()[i]->_localZOrder < 0; ++i)
            children()[i]->visit(renderer, transform, flags);
        // The camera mask holds back only the node's own draw; its children are visited and tested
        // by their own masks.
        if (isVisitableByVisitingCamera()) draw(renderer, transform, flags);
    }
    // Without drawing, i is still 0, so this loop covers the children of negative z as well.
    for (; i < children().size(); ++i) {
        Node* child = children()[i];
        if (drawing || child->_undrawnVisits != 0) child->visit(renderer, transform, flags);
    }
    --visitDepth;
    // The frame lives on the stack and must be unlinked before returning, and before the release,
    // which may destroy this node.
    _visiting = frame.outer;
    release();
}

void Node::visit() {
    visit(Director::getInstance()->getRenderer(), AffineTransform(), 0);
}

bool Node::isVisitableByVisitingCamera() const {
    const Camera* camera = Camera::getVisitingCamera();
    // Outside a camera's visit the default flag applies. One shared bit is enough: a mask of 5
    // meets a flag of 4.
    const unsigned short flag = static_cast<unsigned short>(camera ? camera->getCameraFlag() : CameraFlag::DEFAULT);
    return (_cameraMask & flag) != 0;
}

void Node::setGLProgramState(GLProgramState* state) {
    if (state) state->retain();
    if (_glProgramState) _glProgramState->release();
    _glProgramState = state;
}

void Node::setGLProgram(GLProgram* program) {
    setGLProgramState(program ? GLProgramState::create(program) : nullptr);
}

GLProgram* Node::getGLProgram() const {
    return _glProgramState ? _glProgramState->getGLProgram() : nullptr;
}

void Node::update(float) {}

void Node::scheduleUpdateWithPriority(int priority) {
    // The callback holds a bare pointer to this node; the destructor's unscheduleAllForTarget ends
    // it in time. A node not yet running starts paused, and resume in onEnter sets it going.
    getScheduler()->scheduleUpdate(this, priority, !_running, [this](float dt) { update(dt); });
}

void Node::unscheduleUpdate() {
    getScheduler()->unscheduleUpdate(this);
}

void Node::schedule(const std::function<void(float)>& callback, float interval, unsigned repeat, float delay,
                    const std::string& key) {
    // The other schedule overloads and scheduleOnce end here, so the paused start for a node off
    // stage is decided in one place.
    getScheduler()->schedule(callback, this, interval, repeat, delay, !_running, key);
}

void Node::schedule(const std::function<void(float)>& callback, float interval, const std::string& key) {
    schedule(callback, interval, Scheduler::REPEAT_FOREVER, 0.0f, key);
}

void Node::schedule(const std::function<void(float)>& callback, const std::string& key) {
    schedule(callback, 0.0f, key);
}

void Node::scheduleOnce(const std::function<void(float)>& callback, float delay, const std::string& key) {
    schedule(callback, 0.0f, 0, delay, key);
}

void Node::unschedule(const std::string& key) {
    getScheduler()->unschedule(key, this);
}

void Node::unscheduleAllCallbacks() {
    getScheduler()->unscheduleAllForTarget(this);
}

bool Node::isScheduled(const std::string& key) const {
    // The scheduler's lookup takes a target that is not const, hence the cast.
    return getScheduler()->isScheduled(key, const_cast<Node*>(this));
}

Action* Node::runAction(Action* action) {
    // An action run before the node enters waits, paused, until onEnter resumes it.
    getActionManager()->addAction(action, this, !_running);
    return action;
}

void Node::stopAction(Action* action) {
    // The manager gets the action alone, without this node as target, unlike the calls by tag
    // below.
    getActionManager()->removeAction(action);
}
void Node::stopActionByTag(int tag) {
    getActionManager()->removeActionByTag(tag, this);
}
void Node::stopAllActionsByTag(int tag) {
    getActionManager()->removeAllActionsByTag(tag, this);
}
void Node::stopAllActions() {
    getActionManager()->removeAllActionsFromTarget(this);
}
Action* Node::getActionByTag(int tag) const {
    return getActionManager()->getActionByTag(tag, this);
}
size_t Node::getNumberOfRunningActions() const {
    return getActionManager()->getNumberOfRunningActionsInTarget(this);
}

Scheduler* Node::getScheduler() const {
    return Director::getInstance()->getScheduler();
}
ActionManager* Node::getActionManager() const {
    return Director::getInstance()->getActionManager();
}
EventDispatcher* Node::getEventDispatcher() const {
    return Director::getInstance()->getEventDispatcher();
}

}  // namespace eng
