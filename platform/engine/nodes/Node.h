#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/AffineTransform.h"
#include "engine/base/Colors.h"
#include "engine/base/Rect.h"
#include "engine/base/Ref.h"
#include "engine/base/Size.h"
#include "engine/base/Vec2.h"

namespace eng {

class Action;
class GLProgram;
class GLProgramState;
class Renderer;
class Scheduler;
class ActionManager;
class EventDispatcher;

// A node of the scene graph. Children are kept in draw order: ascending local z,
// equal z in the order they were added (a z change moves the node behind its equals).
// A node off stage (not under the running scene) has its updates, timers and actions paused.
class Node : public Ref {
public:
    static constexpr int INVALID_TAG = -1;
    // Flags a visit hands down to the children.
    static constexpr uint32_t FLAGS_TRANSFORM_DIRTY = 1;
    static constexpr uint32_t FLAGS_CONTENT_SIZE_DIRTY = 2;

    Node();
    static Node* create();
    // Nodes constructed and not yet destroyed, in the whole process (leak checks, benchmarks).
    static size_t getLiveCount();
    virtual bool init();
    ~Node() override;

    // Tree
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int localZOrder);
    virtual void addChild(Node* child, int localZOrder, int tag);
    virtual void addChild(Node* child, int localZOrder, const std::string& name);
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeChildByName(const std::string& name, bool cleanup = true);
    virtual void removeAllChildren() { removeAllChildrenWithCleanup(true); }
    virtual void removeAllChildrenWithCleanup(bool cleanup);
    void removeFromParent() { removeFromParentAndCleanup(true); }
    void removeFromParentAndCleanup(bool cleanup);
    Node* getChildByTag(int tag) const;
    Node* getChildByName(const std::string& name) const;
    const std::vector<Node*>& getChildren() const;
    size_t getChildrenCount() const { return _children.size(); }
    Node* getParent() const { return _parent; }
    // Sets the parent pointer only; the caller visits and forwards life-cycle calls.
    void setParent(Node* parent) { _parent = parent; }
    virtual void reorderChild(Node* child, int localZOrder);
    void setLocalZOrder(int z);
    int getLocalZOrder() const { return _localZOrder; }
    virtual void setGlobalZOrder(float z) { _globalZOrder = z; }
    float getGlobalZOrder() const { return _globalZOrder; }

    // Geometry
    virtual void setPosition(const Vec2& position);
    virtual void setPosition(float x, float y);
    virtual void setPositionX(float x);
    virtual void setPositionY(float y);
    // Virtual so that actions move a node whose setters move something else (a streak's head).
    virtual const Vec2& getPosition() const { return _position; }
    float getPositionX() const { return _position.x; }
    float getPositionY() const { return _position.y; }
    virtual void setPositionZ(float z) { _positionZ = z; }
    float getPositionZ() const { return _positionZ; }
    virtual void setAnchorPoint(const Vec2& anchor);
    const Vec2& getAnchorPoint() const { return _anchorPoint; }
    Vec2 getAnchorPointInPoints() const;
    void setIgnoreAnchorPointForPosition(bool ignore);
    bool isIgnoreAnchorPointForPosition() const { return _ignoreAnchor; }
    virtual void setContentSize(const Size& size);
    virtual const Size& getContentSize() const { return _contentSize; }
    virtual void setScale(float scale);
    virtual void setScale(float scaleX, float scaleY);
    virtual void setScaleX(float scaleX);
    virtual void setScaleY(float scaleY);
    float getScale() const { return _scaleX; }
    float getScaleX() const { return _scaleX; }
    float getScaleY() const { return _scaleY; }
    // Kept for 3D scale actions; the headless drawing ignores it, as it ignores z.
    virtual void setScaleZ(float scaleZ) { _scaleZ = scaleZ; }
    float getScaleZ() const { return _scaleZ; }
    // Degrees, clockwise.
    virtual void setRotation(float degrees);
    float getRotation() const { return _rotationX; }
    virtual void setRotationSkewX(float degrees);
    virtual void setRotationSkewY(float degrees);
    float getRotationSkewX() const { return _rotationX; }
    float getRotationSkewY() const { return _rotationY; }
    virtual void setRotation3D(const Vec3& rotation);
    Vec3 getRotation3D() const { return {_rotation3DX, _rotation3DY, _rotationX}; }
    virtual void setSkewX(float degrees);
    virtual void setSkewY(float degrees);
    float getSkewX() const { return _skewX; }
    float getSkewY() const { return _skewY; }

    AffineTransform getNodeToParentTransform() const;
    AffineTransform getParentToNodeTransform() const { return getNodeToParentTransform().inverse(); }
    AffineTransform getNodeToWorldTransform() const;
    AffineTransform getWorldToNodeTransform() const { return getNodeToWorldTransform().inverse(); }
    Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
    Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
    // Relative to the anchor point.
    Vec2 convertToWorldSpaceAR(const Vec2& nodePoint) const;
    Vec2 convertToNodeSpaceAR(const Vec2& worldPoint) const;
    Rect getBoundingBox() const;

    // Looks
    virtual void setVisible(bool visible) { _visible = visible; }
    bool isVisible() const { return _visible; }
    virtual void setColor(const Color3B& color);
    const Color3B& getColor() const { return _realColor; }
    const Color3B& getDisplayedColor() const { return _displayedColor; }
    virtual void setOpacity(uint8_t opacity);
    uint8_t getOpacity() const { return _realOpacity; }
    uint8_t getDisplayedOpacity() const { return _displayedOpacity; }
    void setCascadeColorEnabled(bool enabled);
    bool isCascadeColorEnabled() const { return _cascadeColor; }
    void setCascadeOpacityEnabled(bool enabled);
    bool isCascadeOpacityEnabled() const { return _cascadeOpacity; }
    virtual void updateDisplayedColor(const Color3B& parentColor);
    virtual void updateDisplayedOpacity(uint8_t parentOpacity);
    virtual void setCameraMask(unsigned short mask, bool applyChildren = true);
    unsigned short getCameraMask() const { return _cameraMask; }

    // Identity
    void setTag(int tag) { _tag = tag; }
    int getTag() const { return _tag; }
    void setName(const std::string& name) { _name = name; }
    const std::string& getName() const { return _name; }
    void setUserData(void* data) { _userData = data; }
    void* getUserData() const { return _userData; }
    void setUserObject(Ref* object);
    Ref* getUserObject() const { return _userObject; }

    // Life cycle
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    virtual void cleanup();
    bool isRunning() const { return _running; }
    void setOnEnterCallback(std::function<void()> callback) { _onEnterCallback = std::move(callback); }
    void setOnExitCallback(std::function<void()> callback) { _onExitCallback = std::move(callback); }
    virtual void pause();
    virtual void resume();

    // Drawing. visit walks the visible tree in draw order: children of negative local z, then the
    // node's own draw, then the other children, each with its transform to world space. While no
    // picture is under way (the renderer is not recording) it draws nothing and walks only down to
    // the nodes whose visit does work of its own then (see setVisitedUndrawn). A child list changed
    // during the walk is walked as it was when the walk began.
    virtual void visit(Renderer* renderer, const AffineTransform& parentTransform, uint32_t parentFlags);
    // Visits with the director's renderer from world space.
    void visit();
    virtual void draw(Renderer* /*renderer*/, const AffineTransform& /*transform*/, uint32_t /*flags*/) {}
    // Whether the visiting camera sees this node (its camera mask shares the camera's flag).
    bool isVisitableByVisitingCamera() const;
    // The program a node draws with, or none.
    GLProgramState* getGLProgramState() const { return _glProgramState; }
    virtual void setGLProgramState(GLProgramState* state);
    void setGLProgram(GLProgram* program);
    GLProgram* getGLProgram() const;

    // Scheduling
    virtual void update(float dt);
    void scheduleUpdate() { scheduleUpdateWithPriority(0); }
    void scheduleUpdateWithPriority(int priority);
    void unscheduleUpdate();
    void schedule(const std::function<void(float)>& callback, float interval, unsigned repeat, float delay,
                  const std::string& key);
    void schedule(const std::function<void(float)>& callback, float interval, const std::string& key);
    void schedule(const std::function<void(float)>& callback, const std::string& key);
    void scheduleOnce(const std::function<void(float)>& callback, float delay, const std::string& key);
    void unschedule(const std::string& key);
    void unscheduleAllCallbacks();
    bool isScheduled(const std::string& key) const;

    // Actions
    Action* runAction(Action* action);
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    void stopAllActionsByTag(int tag);
    void stopAllActions();
    Action* getActionByTag(int tag) const;
    size_t getNumberOfRunningActions() const;

    Scheduler* getScheduler() const;
    ActionManager* getActionManager() const;
    EventDispatcher* getEventDispatcher() const;

protected:
    // Whether this node's visit does work that play reads on frames that draw nothing (a layout
    // placing its children, a skeleton's slot hooks); the walk without drawing skips subtrees
    // where no node says so.
    void setVisitedUndrawn(bool visited);

    void insertChild(Node* child, int z);
    void detachChild(Node* child, bool cleanup);
    void sortChildrenIfNeeded() const;

    Node* _parent = nullptr;
    mutable std::vector<Node*> _children;
    mutable bool _reorderDirty = false;
    int _localZOrder = 0;
    uint64_t _orderOfArrival = 0;
    float _globalZOrder = 0.0f;

    Vec2 _position;
    float _positionZ = 0.0f;
    Vec2 _anchorPoint;
    bool _ignoreAnchor = false;
    Size _contentSize;
    float _scaleX = 1.0f, _scaleY = 1.0f, _scaleZ = 1.0f;
    float _rotationX = 0.0f, _rotationY = 0.0f;
    float _rotation3DX = 0.0f, _rotation3DY = 0.0f;
    float _skewX = 0.0f, _skewY = 0.0f;

    bool _visible = true;
    Color3B _realColor, _displayedColor;
    uint8_t _realOpacity = 255, _displayedOpacity = 255;
    bool _cascadeColor = false, _cascadeOpacity = false;
    unsigned short _cameraMask = 1;

    int _tag = INVALID_TAG;
    std::string _name;
    void* _userData = nullptr;
    Ref* _userObject = nullptr;

    bool _running = false;
    std::function<void()> _onEnterCallback, _onExitCallback;
    GLProgramState* _glProgramState = nullptr;

private:
    struct VisitFrame;

    // Before the child list changes: every visit of this node under way keeps the list it walks.
    void childrenSnapshot() const;
    // Adds to the count of this node and of its parents, up to a node not in its parent's list.
    void addUndrawnVisits(int delta);

    // Nodes of this subtree (this one too) visited without drawing.
    int _undrawnVisits = 0;
    bool _visitedUndrawn = false;
    // In the parent's child list (a parent set alone, for a node its owner visits, is not).
    bool _listed = false;
    mutable VisitFrame* _visiting = nullptr;
};

}  // namespace eng
