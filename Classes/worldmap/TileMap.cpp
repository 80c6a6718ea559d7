/*
 * Builds one page of the world map from a tiled map file and plays the teaching animations that
 * stand on the first page. Loading turns three object groups into level buttons, looped skeletons
 * and particles, and a listed property missing from any object fails the page. Buttons get their
 * numbers afterwards from refreshAllButton, and the lookups by level depend on that base. The
 * teaching skeleton is created by the overload without arguments, which has to run before the
 * others can animate it. Completion callbacks let the map's shows chain their steps.
 */
#include "worldmap/TileMap.h"

#include <cstdio>

#include "engine/base/FinishCreate.h"
#include "engine/base/Log.h"
#include "engine/nodes/Director.h"
#include "engine/nodes/Scene.h"
#include "engine/tilemap/TMXObjectGroup.h"
#include "engine/tilemap/TMXTiledMap.h"
#include "player/GameData.h"
#include "player/UserManager.h"
#include "worldmap/LevelButton.h"
#include "worldmap/MapSteps.h"
#include "worldmap/ScrollMap.h"
#include "zubCore/component/animation/Spine.h"
#include "zubCore/component/particle/ExtendParticleDataManager.h"
#include "zubCore/component/particle/ParticleGroup.h"
#include "zubCore/component/sound/SoundManager.h"

namespace zub {

namespace {

constexpr float COVER_DELAY = 0.5f;
// Counted from the end of COVER_DELAY, so the shake comes 1.4 s after coverTeaching is called.
constexpr float COVER_SHAKE_AFTER = 0.9f;
constexpr float COVER_SHAKE = 12.0f;
constexpr float STEP_TOW = 1.0f;
constexpr float STEP_STAR_AFTER_TOW = 0.5f;
constexpr float STEP_WHEEL_SOUND = 2.7f;
constexpr float STEP_TOW_ON_PAGE = 1.5f;

const std::vector<std::string> BUTTON_PROPERTIES = {"x", "y"};
const std::vector<std::string> ADORNMENT_PROPERTIES = {"x", "y", "width", "height", "name", "animation"};
const std::vector<std::string> PARTICLE_PROPERTIES = {"x", "y", "width", "height", "name"};

bool isUserFlagCover() { return UserManager::getInstance()->getUserRef()->isFirstTimeEnterMapCover; }

// The first listed property the object lacks; a text property must not be empty.
const std::string* missingProperty(const eng::ValueMap& object, const std::vector<std::string>& properties) {
    // The result points into the given list, so it is valid as long as that list; null means
    // nothing is missing. A number of 0 counts as present.
    for (const std::string& name : properties) {
        auto found = object.find(name);
        if (found == object.end() || found->second.isNull()) return &name;
        if (found->second.getType() == eng::Value::Type::STRING && found->second.asString().empty()) return &name;
    }
    return nullptr;
}

// The middle of the object's rectangle: x 100 with width 40 gives 120. at() needs the keys to
// exist, so the object must have passed checkedObjects.
eng::Vec2 rectCentre(const eng::ValueMap& object) {
    return eng::Vec2(object.at("x").asFloat() + object.at("width").asFloat() * 0.5f,
                     object.at("y").asFloat() + object.at("height").asFloat() * 0.5f);
}

// The group's objects, each with every listed property; false, with the log line, when one lacks one.
bool checkedObjects(eng::TMXTiledMap* map, const std::string& file, const char* group,
                    const std::vector<std::string>& properties, const eng::ValueVector** objects) {
    *objects = nullptr;
    eng::TMXObjectGroup* found = map->getObjectGroup(group);
    // A page without the group is valid: the result is true with a null list, and the builders
    // then add nothing.
    if (!found) return true;
    for (size_t i = 0; i < found->getObjects().size(); ++i) {
        const std::string* missing = missingProperty(found->getObjects()[i].asValueMap(), properties);
        if (!missing) continue;
        eng::logError("world map: %s: object %zu of \"%s\" has no \"%s\"", file.c_str(), i, group, missing->c_str());
        return false;
    }
    *objects = &found->getObjects();
    return true;
}

void playSound(const char* name) { qz::SoundManager::getInstance()->playSound(name, false, 1.0f); }

}  // namespace

// The list is built on the first call and shared by reference afterwards.
const std::vector<std::string>& TileMap::firstPageAnchors() {
    static const std::vector<std::string> anchors = {"tuoche", "teachingchapter", "puppybox", "mapgift", "cloudwall"};
    return anchors;
}

TileMap* TileMap::create(const std::string& file) {
    auto* page = new TileMap();
    return eng::finishCreate(page, page->init(file));
}

bool TileMap::init(const std::string& file) {
    if (!eng::Node::init()) return false;
    _file = file;
    _tmxMap = eng::TMXTiledMap::create(file);
    if (!_tmxMap) {
        eng::logError("world map: %s: the page does not load", file.c_str());
        return false;
    }
    const float width = eng::Director::getInstance()->getVisibleSize().width;
    // Centres the map across the screen: a map 1000 wide on a screen 750 wide sits at -125.
    // getButtonPositionWithLevel adds this shift back.
    _tmxMap->setPosition(eng::Vec2((width - _tmxMap->getContentSize().width) * 0.5f, _tmxMap->getPosition().y));
    addChild(_tmxMap);
    _buttons.clear();
    // Stops at the first builder that fails, and init then reports the failure to create.
    return buildButtons(file) && buildAdornments(file) && buildParticles(file);
}

const eng::Size& TileMap::getContentSize() const {
    // The page takes its size from the tiled map; the node's own size serves until the map is
    // loaded or if loading failed.
    return _tmxMap ? _tmxMap->getContentSize() : eng::Node::getContentSize();
}

bool TileMap::buildButtons(const std::string& file) {
    const eng::ValueVector* objects = nullptr;
    if (!checkedObjects(_tmxMap, file, "object", BUTTON_PROPERTIES, &objects)) return false;
    if (!objects) return true;
    for (size_t i = 0; i < objects->size(); ++i) {
        const eng::ValueMap& object = (*objects)[i].asValueMap();
        LevelButton* button = LevelButton::create();
        if (!button) return false;
        button->setPosition(eng::Vec2(object.at("x").asFloat(), object.at("y").asFloat() + BUTTON_RAISE));
        // The order of objects in the file is the order of levels on the page. Tags count from 1,
        // and a lower z for each later button puts earlier ones on top where they overlap.
        button->setTag(static_cast<int>(i) + 1);
        _buttons.push_back(button);
        _tmxMap->addChild(button, BUTTON_TOP_Z - static_cast<int>(i));
    }
    return true;
}

bool TileMap::buildAdornments(const std::string& file) {
    const eng::ValueVector* objects = nullptr;
    if (!checkedObjects(_tmxMap, file, "adornment", ADORNMENT_PROPERTIES, &objects)) return false;
    if (!objects) return true;
    for (const eng::Value& value : *objects) {
        const eng::ValueMap& object = value.asValueMap();
        qz::Spine* spine = qz::Spine::create(object.at("name").asString());
        // A skeleton that cannot be created is skipped and the page still loads, whereas a missing
        // property fails the whole page.
        if (!spine) continue;
        MapSteps::playLooped(spine, object.at("animation").asString());
        spine->setPosition(rectCentre(object));
        _tmxMap->addChild(spine, ADORNMENT_Z);
    }
    return true;
}

bool TileMap::buildParticles(const std::string& file) {
    const eng::ValueVector* objects = nullptr;
    if (!checkedObjects(_tmxMap, file, "adornment2", PARTICLE_PROPERTIES, &objects)) return false;
    if (!objects) return true;
    for (const eng::Value& value : *objects) {
        const eng::ValueMap& object = value.asValueMap();
        qz::ParticleGroup* group =
            qz::ExtendParticleDataManager::getInstance()->createParticleGroupByName(object.at("name").asString());
        // As with the adornments, an unknown particle is left out without failing the page.
        if (!group) continue;
        group->setName(object.at("name").asString());
        group->setPosition(rectCentre(object));
        _tmxMap->addChild(group, PARTICLE_Z);
    }
    return true;
}

void TileMap::refreshAllButton(long base) {
    // The same base again changes nothing, so the buttons keep the state they have.
    if (base == _baseLevel) return;
    _baseLevel = base;
    // The base is the number of levels before this page: with base 9 the first button gets level
    // 10 and the second level 11.
    for (size_t i = 0; i < _buttons.size(); ++i) _buttons[i]->setLevel(static_cast<int>(base + static_cast<long>(i) + 1));
}

LevelButton* TileMap::getButtonWithLevel(int level) const {
    // The reverse of the numbering in refreshAllButton: with base 9, level 12 gives index 2.
    // Levels before or after the page give null.
    const long i = static_cast<long>(level) - _baseLevel - 1;
    return i >= 0 && i < static_cast<long>(_buttons.size()) ? _buttons[static_cast<size_t>(i)] : nullptr;
}

eng::Vec2 TileMap::getButtonPositionWithLevel(int level) const {
    const LevelButton* button = getButtonWithLevel(level);
    if (!button) return eng::Vec2::ZERO;
    // Button positions are relative to the tiled map, so its horizontal shift is added to get page
    // coordinates. A level that is not on the page gives zero, which looks like a real position.
    return button->getPosition() + eng::Vec2(_tmxMap->getPosition().x, 0);
}

bool TileMap::findAnimationPos(const std::string& group, const std::string& object, eng::Vec2& at) const {
    eng::TMXObjectGroup* found = _tmxMap ? _tmxMap->getObjectGroup(group) : nullptr;
    if (!found) return false;
    const eng::ValueMap point = found->getObject(object);
    // An object that is not found fails this check as well, since it has no x or y. On false the
    // output is left as it was.
    if (missingProperty(point, BUTTON_PROPERTIES)) return false;
    at = eng::Vec2(point.at("x").asFloat(), point.at("y").asFloat());
    return true;
}

eng::Vec2 TileMap::getAnimationPosInTileMap(const std::string& group, const std::string& object) const {
    eng::Vec2 at;
    return findAnimationPos(group, object, at) ? at : eng::Vec2::ZERO;
}

eng::Node* TileMap::addParticle(const std::string& name) {
    qz::ParticleGroup* group = qz::ExtendParticleDataManager::getInstance()->createParticleGroupByName(name);
    if (!group) return nullptr;
    group->setName(name);
    // Whatever its name, the effect is placed at the one anchor tuoche; a missing anchor puts it
    // at the map's origin.
    group->setPosition(getAnimationPosInTileMap(ANCHORS, "tuoche"));
    _tmxMap->addChild(group, PARTICLE_EXTRA_Z);
    return group;
}

// Gives null when the skeleton cannot be created. A missing anchor does not stop it: the skeleton
// then stands at the map's origin.
qz::Spine* TileMap::addSkeletonAt(const std::string& name, const std::string& anchor, int z) {
    qz::Spine* spine = qz::Spine::create(name);
    if (!spine) return nullptr;
    spine->setPosition(getAnimationPosInTileMap(ANCHORS, anchor));
    _tmxMap->addChild(spine, z);
    return spine;
}

void TileMap::addTeachingAnimationInFirstMap() {
    // One teaching skeleton per page: a second call plays it again.
    if (!_teachingSpine) _teachingSpine = addSkeletonAt("teachingchapter", "teachingchapter", TEACHING_Z);
    if (_teachingSpine && _teachingSpine->findAnimation("teaching_07")) _teachingSpine->setAnimation(0, "teaching_07", false);
}

// The zero is fixed text, not padding: level 3 gives teaching_03.
std::string TileMap::standName(int level) { return "teaching_0" + std::to_string(level); }

void TileMap::addTeachingAnimationInFirstMap(int level, std::function<void()> callback) {
    if (isUserFlagCover()) {
        // The flag is cleared before the cover plays, so the next call takes the ordinary branch.
        // The cover ends in the stand of level 1, whatever level was passed.
        UserManager::getInstance()->setIsFirstTimeEnterMapCover(false);
        coverTeaching(std::move(callback));
        return;
    }
    qz::Spine* spine = _teachingSpine;
    // Without the skeleton or the animation there is no loop to wait for, so the callback goes
    // through a zero delay and the caller's chain still continues.
    if (!MapSteps::playLooped(spine, standName(level))) {
        MapSteps::after(this, 0, std::move(callback));
        return;
    }
    spine->setCompleteListener([](skel::TrackEntry*) {}, [spine, callback](skel::TrackEntry*) {
        // Clearing the listener can destroy this lambda and what it captured, so the callback is
        // copied out first. The clearing also keeps later rounds of the loop from calling it
        // again.
        std::function<void()> next = callback;
        spine->setCompleteListener(nullptr, nullptr);
        if (next) next();
    });
}

// The first visit: the teaching animation comes in with a sound and a shake of the screen.
void TileMap::coverTeaching(std::function<void()> callback) {
    MapSteps::after(this, COVER_DELAY, [this, callback] {
        // This timer starts together with the animation below, so the sound and the shake fall 0.9
        // s into it.
        MapSteps::after(this, COVER_SHAKE_AFTER, [] {
            playSound("sounds/ui_chehuo.mp3");
            GameData::getInstance()->shakeScreen(eng::Director::getInstance()->getRunningScene(), COVER_SHAKE);
        });
        playStandAfter("teaching_00_to_01", 1, callback);
    });
}

// Plays the animation once, then stands looped at the level and calls back.
void TileMap::playStandAfter(const std::string& animation, int level, std::function<void()> callback) {
    // The skeleton is captured as a local pointer, so the callback does not read the member again.
    qz::Spine* spine = _teachingSpine;
    MapSteps::playOnce(spine, animation, this, [spine, level, callback] {
        MapSteps::playLooped(spine, standName(level));
        if (callback) callback();
    });
}

void TileMap::playTeachingAnimationInFirstMap(int from, int to, std::function<void()> callback) {
    char name[50];
    // Steps from 2 to 3 give teaching_02_to_03. Two ints of full length make 37 characters, so the
    // buffer has room.
    std::snprintf(name, sizeof(name), "teaching_0%d_to_0%d", from, to);
    const int64_t teaching = ScrollMap::_forTeachingLevelCount;
    // The step that leaves the teaching levels has its own effects: the tow at 1.0 s, the stars at
    // 1.5 s and the wheel sound at 2.7 s, all beside the animation started below.
    if (from == teaching) {
        MapSteps::after(this, STEP_TOW, [this] {
            addParticle("holm_tuiche2");
            MapSteps::after(this, STEP_STAR_AFTER_TOW, [this] { addParticle("holm_star2"); });
        });
        MapSteps::after(this, STEP_WHEEL_SOUND, [] { playSound("sounds/ui_chelun.mp3"); });
    }
    playStandAfter(name, to, std::move(callback));
    // Steps that stay within the teaching levels get this one effect. For a step to the next level
    // this and the branch above exclude each other: with a count of 5, 4 to 5 comes here and 5 to
    // 6 goes there.
    if (to <= teaching) MapSteps::after(this, STEP_TOW_ON_PAGE, [this] { addParticle("holm_tuiche"); });
}

qz::Spine* TileMap::addPuppyBoxInFirstMap() {
    qz::Spine* box = addSkeletonAt("puppybox", "puppybox", PUPPY_BOX_Z);
    if (!box) return nullptr;
    MapSteps::playLooped(box, "stand_box");
    // Created hidden with its loop already running; the caller decides when to show it.
    box->setVisible(false);
    return box;
}

// No animation is started here, because the caller chooses between the hidden first-visit gift and
// the standing loop.
qz::Spine* TileMap::addBigMapGift() { return addSkeletonAt("mapgift", "mapgift", MAP_GIFT_Z); }

// Positive when y lies above the teaching anchor: y 500 with the anchor at 420 gives 80. Without
// the anchor y comes back unchanged.
float TileMap::getDeltaYBetweenTeachAniAndLevelButton(float y) const {
    return y - getAnimationPosInTileMap(ANCHORS, "teachingchapter").y;
}

}  // namespace zub
