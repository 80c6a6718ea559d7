/*
 * Holds the state of a particle emitter whose particles live in parallel arrays, one slot index
 * per particle across all of them. Births append behind the live slots: addParticles clips the
 * request, then hands the new range to the born parts, which read base values through value() and
 * draw their variance from one shared generator. Nothing is born until a record is bound, and
 * nothing while the emitter is paused. Other systems can ride on the slots; at a birth the carrier
 * may write a fixed angle, speed and colour on the one in that slot, and resumes it.
 */
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/Colors.h"
#include "engine/base/Value.h"
#include "engine/base/Vec2.h"
#include "engine/nodes/PlayableProtocol.h"
#include "engine/render/BlendFunc.h"
#include "engine/render/TextureProtocol.h"
#include "zubCore/component/particle/ExtendParticleData.h"
#include "zubCore/component/particle/ParticleDataExtend.h"
#include "zubCore/component/particle/ParticleNode.h"

namespace eng {
// Used below only through pointers and references, so declarations are enough and includers do not
// pull in these engine headers.
class DrawNode;
class GLProgramState;
class ParticleBatchNode;
struct Rect;
class Texture2D;
}  // namespace eng

namespace qz {

// Passed only by reference here; the source files that draw from it include the full type.
class ParticleRandom16;

// The emitter of a data-driven effect: its particles and every parameter come from one record of
// the particle library, each parameter read from a timeline over the emitter's duration or over a
// particle's life. The drawing subclass turns the particles into quads.
class ParticleSystemExtend : public ParticleNode, public eng::TextureProtocol, public eng::PlayableProtocol {
public:
    // One more than the highest TimeLineKind, BURST_INTERVAL at 65. It sizes _checkers, so a new
    // kind past 65 needs this raised with it, or value() would index beyond the array.
    static constexpr int TIMELINE_COUNT = 66;
    // Slots are addressed by 16-bit indices, four vertices a particle.
    static constexpr int MAX_SLOTS = 16384;
    // Attached systems multiply down a tree, one per slot at every depth: no more than this many
    // live under one top emitter.
    static constexpr int MAX_ATTACHED_SYSTEMS = 4096;
    static constexpr int ZONE_SHOW_STEP = 119;

    // Each value is an index into _checkers, so the numbers must stay distinct and below
    // TIMELINE_COUNT. The colour entries name the first of four consecutive slots, red, green,
    // blue and alpha: START_RED + 3 is 46, the start alpha, which is why the next name begins at
    // 47. Inserting a kind inside such a run would mix up the channels.
    enum TimeLineKind {
        COUNT = 0, LIFE = 1, LIFE_VAR = 2, ANGLE = 3, ANGLE_VAR = 4, GRAVITY_X = 5, GRAVITY_Y = 6,
        SPEED = 7, SPEED_VAR = 8, SPEED_PERCENT = 9, ZONE_WIDTH = 10, ZONE_HEIGHT = 11,
        RADIAL_ACCEL = 12, RADIAL_ACCEL_VAR = 13, TANGENTIAL_ACCEL = 14, TANGENTIAL_ACCEL_VAR = 15,
        RADIAL_PERCENT = 16, TANGENTIAL_PERCENT = 17, START_RADIUS = 18, START_RADIUS_VAR = 19,
        END_RADIUS = 20, END_RADIUS_VAR = 21, ROTATE_PER_SECOND = 22, ROTATE_PER_SECOND_VAR = 23,
        START_SIZE = 24, START_SIZE_VAR = 25, END_SIZE = 26, END_SIZE_VAR = 27, SIZE_PERCENT = 28,
        START_WIDTH = 29, START_WIDTH_VAR = 30, END_WIDTH = 31, END_WIDTH_VAR = 32, WIDTH_PERCENT = 33,
        START_HEIGHT = 34, START_HEIGHT_VAR = 35, END_HEIGHT = 36, END_HEIGHT_VAR = 37,
        HEIGHT_PERCENT = 38, START_SPIN = 39, START_SPIN_VAR = 40, END_SPIN = 41, END_SPIN_VAR = 42,
        START_RED = 43, START_COLOR_VAR = 47, END_RED = 51, END_COLOR_VAR = 55, SPIN_OFFSET = 59,
        SPIN_OFFSET_VAR = 60, ALPHA = 61, FAN_HALF_ARC = 62, FAN_JITTER = 63, DIRECTION_TURN = 64,
        BURST_INTERVAL = 65
    };

    using Callback = std::function<void()>;
    using Systems = std::vector<ParticleSystemExtend*>;

    ~ParticleSystemExtend() override;

    // Built and bound in one step; null without a record of that path.
    static ParticleSystemExtend* createWithExtendParticalDataNamePath(const std::string& namePath);
    static ParticleSystemExtend* createWithTotalParticles(int count);
    // Fixed values from a particle property list; null when it does not load.
    static ParticleSystemExtend* create(const std::string& plistFile);

    bool init() override;
    virtual bool initWithTotalParticles(int count);
    bool initWithFile(const std::string& plistFile);
    bool initWithDictionary(const eng::ValueMap& map);
    bool initWithDictionary(const eng::ValueMap& map, const std::string& directory);
    // The texture a list names, read from a list in `directory`: a name in another folder is
    // looked for beside the list.
    static std::string listTextureName(const std::string& name, const std::string& directory);

    // Binds to the library's record of the path; false, inert, without one.
    bool initWithExtendParticalDataNamePath(const std::string& namePath);
    void refreshBaseOptionsFromExtendParticleData();
    void refreshBaseOptionsFromExtendParticleData(const std::vector<std::string>& names);
    const ExtendParticleData* getExtendParticleData() const { return _record.get(); }
    const std::string& getNamePath() const { return _namePath; }
    const std::string& getPrefixPath() const { return _prefixPath; }
    void setPrefixPath(const std::string& path) { _prefixPath = path; }

    // Attaches a system to every particle slot for the first name; more names go down the tree.
    void addParticleSystem(const std::vector<std::string>& names, int zOrder);
    // A system's index in its vector is the particle slot it rides on. A vector may be shorter
    // than the slot count, so compare the slot with its size before indexing, as the birth code
    // does.
    const std::unordered_map<std::string, Systems>& getAttachedSystems() const { return _attached; }
    using eng::Node::setGLProgramState;
    // Declaring overloads of this name here would hide those inherited from Node; the
    // using-declaration above keeps them callable.
    void setGLProgramState(eng::GLProgramState* state) override;
    void setGLProgramState(const std::vector<std::string>& names, size_t depth, eng::GLProgramState* state);

    // Control.
    void resetSystem();
    void stopSystem();
    // The playable interface maps onto the emitter's own controls: starting is a reset, not a
    // resume. Use resumeEmissions to lift a pause instead.
    void start() override { resetSystem(); }
    void stop() override { stopSystem(); }
    virtual void pauseEmissions();
    virtual void resumeEmissions();
    virtual bool isPaused() const { return _paused; }
    virtual bool isActive() const { return _isActive; }
    // When this holds, addParticles has no room left and returns without a birth or a random draw.
    bool isFull() const { return _particleCount == _totalParticles; }
    // Runs the virtual update with a zero time step, so a subclass's override is the one that
    // runs.
    virtual void updateWithNoTime() { update(0.0f); }

    // Set by the group builder: the emitter has played out; it removed itself.
    Callback finishedCallback;
    Callback removedCallback;

    // Accessors.
    int getParticleCount() const { return _particleCount; }
    int getAllocatedParticles() const { return _allocatedParticles; }
    virtual int getTotalParticles() const { return _totalParticles; }
    virtual void setTotalParticles(int count);
    float getElapsed() const { return _elapsed; }
    float getDuration() const { return _duration; }
    int getPlaysDone() const { return _playsDone; }
    float getEmissionRate() const { return _emissionRate; }
    float getLife0() const { return _life0; }
    int getEmitterMode() const { return _emitterMode; }
    int getPositionType() const { return _positionType; }
    // Births read the type through currentEmitterPosition, so a change takes effect from the next
    // batch. The start positions already stored for live particles are not rewritten here.
    void setPositionType(int type) { _positionType = type; }
    virtual bool isAutoRemoveOnFinish() const { return _isAutoRemoveOnFinish; }
    virtual void setAutoRemoveOnFinish(bool remove) { _isAutoRemoveOnFinish = remove; }
    virtual const eng::Vec2& getGravity() const { return _gravity; }
    virtual void setGravity(const eng::Vec2& gravity) { _gravity = gravity; }
    // In gravity mode each batch of births reloads the speed, the radial and tangential
    // accelerations and their variances from the timelines. The getter then reports the values of
    // the latest batch, and a value set by hand lasts only until the next one.
    virtual float getSpeed() const { return _speed; }
    virtual void setSpeed(float speed) { _speed = speed; }
    virtual float getSpeedVar() const { return _speedVar; }
    virtual void setSpeedVar(float var) { _speedVar = var; }
    virtual float getTangentialAccel() const { return _tangentialAccel; }
    virtual void setTangentialAccel(float accel) { _tangentialAccel = accel; }
    virtual float getTangentialAccelVar() const { return _tangentialAccelVar; }
    virtual void setTangentialAccelVar(float var) { _tangentialAccelVar = var; }
    virtual float getRadialAccel() const { return _radialAccel; }
    virtual void setRadialAccel(float accel) { _radialAccel = accel; }
    virtual float getRadialAccelVar() const { return _radialAccelVar; }
    virtual void setRadialAccelVar(float var) { _radialAccelVar = var; }
    // The gravity-mode flag in gravity mode, the radius-mode flag otherwise.
    virtual bool getRotationIsDir() const { return _emitterMode == 0 ? _gravityRotationIsDir : _radiusRotationIsDir; }
    // The conditional yields a reference to one of two members, so the assignment lands in the
    // flag of the current mode alone. Choose the emitter mode first: a flag set in mode 0 is not
    // seen after a switch to mode 1.
    virtual void setRotationIsDir(bool dir) { (_emitterMode == 0 ? _gravityRotationIsDir : _radiusRotationIsDir) = dir; }
    virtual float getStartRadius() const { return _startRadius; }
    virtual void setStartRadius(float radius) { _startRadius = radius; }
    virtual float getStartRadiusVar() const { return _startRadiusVar; }
    virtual void setStartRadiusVar(float var) { _startRadiusVar = var; }
    virtual float getEndRadius() const { return _endRadius; }
    virtual void setEndRadius(float radius) { _endRadius = radius; }
    virtual float getEndRadiusVar() const { return _endRadiusVar; }
    virtual void setEndRadiusVar(float var) { _endRadiusVar = var; }
    virtual float getRotatePerSecond() const { return _rotatePerSecond; }
    virtual void setRotatePerSecond(float degrees) { _rotatePerSecond = degrees; }
    virtual float getRotatePerSecondVar() const { return _rotatePerSecondVar; }
    virtual void setRotatePerSecondVar(float var) { _rotatePerSecondVar = var; }
    int getYCoordFlipped() const { return _yCoordFlipped; }
    const std::string& getConfigName() const { return _configName; }
    // Values the property list sets.
    float getAngle() const { return _angle; }
    float getLife() const { return _life; }
    float getStartSize() const { return _startSize; }
    // Besides the property list, bornColors writes both colours at each batch: the timeline values
    // divided by 255, without the variance. 255, 128, 0, 255 reads back as about 1, 0.5, 0, 1.
    const eng::Color4F& getStartColor() const { return _startColor; }
    const eng::Color4F& getEndColor() const { return _endColor; }
    // After a birth this holds half the zone's width and height, not the full size: a zone of 100
    // by 40 gives (50, 20).
    const eng::Vec2& getPosVar() const { return _posVar; }

    // Overrides a carrier system writes on its attached systems at a particle's birth.
    void setFixedAngle(float radians);
    // Replaces the speed and its variance for later births in gravity mode, and such a birth then
    // takes no speed draw. A record with fan spread ignores it, as it ignores the fixed angle.
    void setFixedSpeed(float speed);
    // Eight values: red, green, blue and alpha at birth in 0 to 3, then their changes per second
    // in the same order in 4 to 7. bornColors copies them over its own results.
    void setFixedColor(const std::array<float, 8>& startAndChange);

    // Blending and textures.
    virtual bool isBlendAdditive() const;
    virtual void setBlendAdditive(bool additive);
    eng::Texture2D* getTexture() const override { return _texture; }
    void setTexture(eng::Texture2D* texture) override;
    virtual void setTextureWithRect(eng::Texture2D* texture, const eng::Rect& rect);
    void setBlendFunc(const eng::BlendFunc& blendFunc) override;
    const eng::BlendFunc& getBlendFunc() const override { return _blendFunc; }
    virtual void updateBlendFunc();
    virtual void setOpacityModifyRGB(bool modify) { _opacityModifyRGB = modify; }
    virtual bool isOpacityModifyRGB() const { return _opacityModifyRGB; }
    const std::vector<eng::Rect>* getFrameRectList() const { return _frameRects; }

    virtual eng::ParticleBatchNode* getBatchNode() const { return _batchNode; }
    virtual void setBatchNode(eng::ParticleBatchNode* batchNode);
    int getAtlasIndex() const { return _atlasIndex; }
    void setAtlasIndex(int index) { _atlasIndex = index; }

    // Dereferences the owned storage without a check, so the slots must have been created before
    // either accessor is called.
    const ParticleDataExtend& getParticleData() const { return *_particleData; }
    // For tests and tools that place particles by hand.
    ParticleDataExtend& editParticleData() { return *_particleData; }
    // Changes only the number of live slots and fills none of them. Write the data through
    // editParticleData first, and keep the count within both the allocated slots and the total.
    void setParticleCount(int count) { _particleCount = count; }

    void setScale(float scale) override;
    void setScaleX(float scaleX) override;
    void setScaleY(float scaleY) override;
    void setRotation(float degrees) override;
    void visit(eng::Renderer* renderer, const eng::AffineTransform& parentTransform, uint32_t parentFlags) override;
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

    // The editor's emission-zone display.
    void createAndUpdateCreateZoneShow(int step);
    // The entries start as null pointers, so test each one before use.
    const std::array<eng::DrawNode*, 4>& getZoneShowNodes() const { return _zoneShow; }

    // Process-wide.
    static std::vector<ParticleSystemExtend*>& getAllParticleSystems() { return __allInstances; }
    static void setTotalParticleCountFactor(float factor) { __totalParticleCountFactor = factor; }
    static std::vector<ParticleSystemExtend*> __allInstances;
    static float globleTimeScale_;
    static float __totalParticleCountFactor;
    static bool allPause_;
    static int pauseStepTime_;

protected:
    // Protected, so outside code gets its instances from the static create functions or from a
    // subclass.
    ParticleSystemExtend();

    // Gives `count` particles their starting state; nothing while paused.
    void addParticles(int count);
    // Empty hooks rather than pure virtual ones, so the emitter itself can be instantiated and run
    // without drawing anything.
    virtual void updateParticleQuads() {}
    virtual void postStep() {}
    // Makes room for count slots; false leaves the slots as they were.
    bool allocateSlots(int count);

    // Per-frame parts.
    void emitterStep(float dt);
    void emitContinuously(float dt, int target);
    void emitBursts(float dt, int target);
    void advanceClock(float dt);
    void ageParticles(float dt);
    void removeDeadParticles();
    void leaveDeathGroup(int slot);
    bool hasFinished() const;
    void finish();
    void moveParticles(float dt);
    void moveInRadiusMode(float dt);
    void moveInGravityMode(float dt);
    void changeLooks(float dt);
    void fireEvent(const EventData& event, const eng::Vec2& where);
    void pauseAttached(int slot);
    void disableBatchedParticle(int slot);
    void swapAttached(int a, int b);
    void followParticle(int slot);
    void createAttachedSystems(const std::string& name, int zOrder, int from, int to);
    int attachBudget(int wanted);

    // Birth parts.
    void bornLives(int from, int to, ParticleRandom16& random);
    // The parts fill the half-open slot range [from, to). The generator comes by reference because
    // each part must go on where the previous one stopped; with copies, they would all repeat the
    // same draws.
    void bornPositions(int from, int to, ParticleRandom16& random);
    void bornColors(int from, int to, ParticleRandom16& random);
    void bornSizes(int from, int to, ParticleRandom16& random);
    void bornSpins(int from, int to, ParticleRandom16& random);
    void bornStartPositions(int from, int to);
    void bornMotion(int from, int to, ParticleRandom16& random);
    void bornAttached(int from, int to);
    eng::Vec2 currentEmitterPosition() const;

    // Evaluated at the emitter's elapsed time, not a particle's age, so the births of one batch
    // share their base values and differ by their draws. The index is not checked: pass a
    // TimeLineKind, or a colour entry plus 0 to 3.
    float value(int type) { return _checkers[type].getTimeLineValue(_elapsed, _duration); }
    float lifeValue(int type, int slot);
    void loadTextureFromRecord();
    bool loadListTexture(const eng::ValueMap& map, const std::string& directory);

    // Shared and read-only: other holders may use the same record, so nothing belonging to a
    // single emitter may be stored in it. While it is null, addParticles does nothing.
    std::shared_ptr<const ExtendParticleData> _record;
    std::string _namePath;
    std::string _prefixPath;
    std::array<ExtendParticleData::TimeLineChecker, TIMELINE_COUNT> _checkers;

    float _elapsed = 0.0f;
    float _previousElapsed = 0.0f;
    float _duration = 0.0f;
    bool _loop = true;
    int _repeatCount = 1;
    int _playsDone = 0;
    bool _isActive = true;
    bool _paused = false;

    // Owned here. One slot index addresses the same particle in every array, so moving a particle
    // to another slot means moving all of its values together.
    std::unique_ptr<ParticleDataExtend> _particleData;
    // Live particles fill slots 0 to _particleCount - 1 without gaps, and births start at index
    // _particleCount. Removal has to keep the range packed.
    int _particleCount = 0;
    int _allocatedParticles = 0;
    // The cap on live particles. Births write every slot below it without looking at the
    // allocation, so it must not exceed _allocatedParticles.
    int _totalParticles = 0;
    float _emitCounter = 0.0f;
    float _burstAccumulator = 0.0f;
    float _emissionRate = 0.0f;
    float _life0 = 0.0f;
    bool _continuousEmission = true;

    eng::Vec2 _gravity;
    float _speed = 0.0f, _speedVar = 0.0f;
    float _tangentialAccel = 0.0f, _tangentialAccelVar = 0.0f;
    float _radialAccel = 0.0f, _radialAccelVar = 0.0f;
    bool _gravityRotationIsDir = false;
    bool _radiusRotationIsDir = false;
    float _startRadius = 0.0f, _startRadiusVar = 0.0f, _endRadius = 0.0f, _endRadiusVar = 0.0f;
    float _rotatePerSecond = 0.0f, _rotatePerSecondVar = 0.0f;
    // In degrees, as read from the timeline; births convert to radians only when they compute a
    // direction.
    float _angle = 0.0f, _angleVar = 0.0f;
    float _life = 0.0f, _lifeVar = 0.0f;
    float _startSize = 0.0f, _startSizeVar = 0.0f, _endSize = 0.0f, _endSizeVar = 0.0f;
    float _startSpin = 0.0f, _startSpinVar = 0.0f, _endSpin = 0.0f, _endSpinVar = 0.0f;
    eng::Color4F _startColor, _startColorVar, _endColor, _endColorVar;
    eng::Vec2 _posVar;
    eng::Vec2 _sourcePosition;

    // Where newborn particles take their start position from: 0 is the emitter's world position, 1
    // its position in its parent, and anything else the origin.
    int _positionType = 0;
    // 0 is gravity mode and 1 radius mode. Births test for 1 while the rotation-flag accessors
    // test for 0, so keep to these two values for both to agree.
    int _emitterMode = 0;
    // Chooses which arrays a birth fills: width and height with their own changes, or the single
    // size. Code that reads sizes must look at the same flag.
    bool _separateSizeXY = false;
    int _yCoordFlipped = 1;
    std::string _configName;
    eng::BlendFunc _blendFunc = eng::BlendFunc::ALPHA_PREMULTIPLIED;
    eng::Texture2D* _texture = nullptr;
    // Points at a list held elsewhere, which must outlive its use here; null until one is
    // assigned.
    const std::vector<eng::Rect>* _frameRects = nullptr;
    bool _opacityModifyRGB = false;
    bool _isAutoRemoveOnFinish = false;
    bool _transformSystemDirty = false;
    eng::ParticleBatchNode* _batchNode = nullptr;
    int _atlasIndex = 0;

    // Separate flags, because 0 is a valid fixed angle, speed or colour value and cannot stand for
    // "not set".
    bool _hasFixedAngle = false, _hasFixedSpeed = false, _hasFixedColor = false;
    // The angle is in radians here, unlike _angle, since a carrier passes on the direction it has
    // already converted.
    float _fixedAngle = 0.0f, _fixedSpeed = 0.0f;
    std::array<float, 8> _fixedColor{};

    std::unordered_map<std::string, Systems> _attached;
    // The top emitter of the tree this one is attached in (itself for a top), and how many
    // systems hang under it.
    ParticleSystemExtend* _top = this;
    int _attachedUnderTop = 0;
    bool _attachLimitLogged = false;
    std::array<eng::DrawNode*, 4> _zoneShow{};
};

}  // namespace qz
