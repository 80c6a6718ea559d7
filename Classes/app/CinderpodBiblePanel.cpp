// The developer panel's controls, search and settings (see CinderpodBible.h).
#include <algorithm>
#include <cctype>
#include <climits>
#include <iterator>
#include <memory>
#include <utility>

#include "app/CinderpodBible.h"
#include "board/GamePlayConfig.h"
#include "board/GameTargetBook.h"
#include "board/GameTileBook.h"
#include "board/JsonUtils.h"
#include "board/LevelManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/events/Touch.h"
#include "engine/labels/Label.h"
#include "engine/nodes/Director.h"
#include "engine/nodes/Scheduler.h"
#include "engine/ui/MessageBox.h"
#include "player/UserManager.h"

namespace {

const eng::Color4B BLACK(0, 0, 0, 255);
const eng::Color4B WHITE(255, 255, 255, 255);
const eng::Color4B RED(255, 0, 0, 255);
const eng::Color4B BLUE(0, 0, 255, 255);
constexpr float PRESS_SECONDS = 0.1f;
constexpr float PRESS_DEPTH = 2.0f;
// User prop numbers, not tags: the one amount typed for a booster setting goes to each number in
// its array. In the effects table the bare names mean these arrays, while the tags are written
// with CinderpodBible:: in front.
const int BOOSTERS_A[] = {8, 9, 10, 15, 16};
const int BOOSTERS_B[] = {5, 6, 7, 12, 13, 14};

std::string titled(const std::string& title) { return title.empty() ? title : title + ":"; }

eng::EventDispatcher* dispatcher() { return eng::Director::getInstance()->getEventDispatcher(); }

int levelCount() { return static_cast<int>(LevelManager::getInstance()->size()); }

bool levelInRange(int32_t v) { return v != 0 && v <= levelCount(); }

// The event leaves with a copy of the value: no listener sees into CONFIG.
void send(const char* name, int32_t value) {
    // The event carries a pointer to this local, which is gone once send returns, so a listener
    // must read the number while it runs and not keep the pointer.
    int32_t copy = value;
    dispatcher()->dispatchCustomEvent(name, &copy);
}

void addBoosters(const int* first, const int* last, int32_t v) {
    for (const int* id = first; id != last; ++id) UserManager::getInstance()->addUserPropNumber(*id, v, true);
}

// The jump goes on the next frame with what tag 5 holds then; nothing when it has gone.
void postJump() {
    // The lambda captures nothing, since the panel whose destruction asked for the jump may be
    // gone when it runs. Because tag 5 is looked up again, a value changed in between wins: 12
    // replaced by 30 jumps to 30.
    eng::Director::getInstance()->getScheduler()->performFunctionInGameThread([] {
        const auto found = CinderpodBible::CONFIG.find(CinderpodBible::JUMP_LEVEL);
        if (found != CinderpodBible::CONFIG.end()) send(CinderpodBible::EVENT_JUMP_LEVEL, found->second);
    });
}

using Effect = void (*)(int32_t);
// Maps a tag to what its value does. The lambdas capture nothing, so they convert to the plain
// function pointer Effect. Zero is not treated alike everywhere: for ADD_MOVES it sends no event,
// while for AUTO_REPEATS it is stored as it is. TIME_SCALE takes only 1 and above, so a 0 cannot
// reach the scheduler.
const std::map<CinderpodBible::Tag, Effect>& effects() {
    static const std::map<CinderpodBible::Tag, Effect> table = {
        {CinderpodBible::SECONDARY_CURRENCY, [](int32_t v) { UserManager::getInstance()->addSecondaryCurrency(v); }},
        {CinderpodBible::PRIMARY_CURRENCY, [](int32_t v) { UserManager::getInstance()->addPrimaryCurrency(v); }},
        {CinderpodBible::LIVES, [](int32_t v) { UserManager::getInstance()->addEnergy(v); }},
        {CinderpodBible::UNLIMITED_LIVES_MINUTES, [](int32_t v) { UserManager::getInstance()->addUnlimitedEnergyTime(v); }},
        {CinderpodBible::JUMP_LEVEL, [](int32_t v) { if (levelInRange(v)) postJump(); }},
        {CinderpodBible::TOP_LEVEL,
         [](int32_t v) { if (levelInRange(v)) UserManager::getInstance()->getUserRef()->setTopLevelId(v); }},
        {CinderpodBible::BOOSTERS_A, [](int32_t v) { addBoosters(std::begin(BOOSTERS_A), std::end(BOOSTERS_A), v); }},
        {CinderpodBible::BOOSTERS_B, [](int32_t v) { addBoosters(std::begin(BOOSTERS_B), std::end(BOOSTERS_B), v); }},
        {CinderpodBible::AUTO_REPEATS, [](int32_t v) { GamePlayConfig::attack.repeats = v; }},
        {CinderpodBible::AUTO_REFILL_MOVES, [](int32_t v) { GamePlayConfig::attack.refillMoves = v; }},
        {CinderpodBible::AUTO_DELAY, [](int32_t v) { GamePlayConfig::attack.delay = v; }},
        {CinderpodBible::TIME_SCALE,
         [](int32_t v) { if (v >= 1) eng::Director::getInstance()->getScheduler()->setTimeScale(static_cast<float>(v)); }},
        {CinderpodBible::ADD_MOVES, [](int32_t v) { if (v != 0) send(CinderpodBible::EVENT_ADD_STEP, v); }},
        {CinderpodBible::ADD_TO_GOALS, [](int32_t v) { if (v != 0) send(CinderpodBible::EVENT_SUB_TARGET, v); }},
        {CinderpodBible::FAILURE_TIMES, [](int32_t v) { if (v != 0) GamePlayConfig::GameFailureTimes = v; }},
    };
    return table;
}

}  // namespace

std::map<CinderpodBible::Tag, int32_t> CinderpodBible::CONFIG;
CinderpodBible* CinderpodBible::BIBLE = nullptr;

// Builds in two steps because initWithColor can fail. A failed panel is deleted by hand; a good
// one joins the release pool, after which the caller must not delete it.
CinderpodBible* CinderpodBible::create(const eng::Color4B& color, float width, float height) {
    if (!isDeveloperBuild()) {
        static bool logged = false;
        if (!logged) eng::logWarn("CinderpodBible: no developer panel in this build");
        logged = true;
        return nullptr;
    }
    auto* panel = new CinderpodBible();
    if (!panel->initWithColor(color, width, height)) {
        delete panel;
        return nullptr;
    }
    // Set only after a successful init, which lets the destructor tell a working panel from the
    // one deleted above.
    panel->_made = true;
    panel->_cursor = eng::Rect(0, height, 0, 0);
    panel->autorelease();
    return panel;
}

// A panel that never came up applies nothing.
CinderpodBible::~CinderpodBible() {
    // CONFIG outlives the panel, so its values take effect again with the next one: 3 under LIVES
    // calls addEnergy(3) each time a panel is destroyed, until the entry is erased.
    if (_made) applyConfig();
    BIBLE = nullptr;
}

void CinderpodBible::applyConfig() {
    // Copied first: a listener of a sent event may touch CONFIG.
    const std::map<Tag, int32_t> settings = CONFIG;
    for (const auto& [tag, value] : settings) applySetting(tag, value);
}

void CinderpodBible::applySetting(Tag tag, int32_t value) {
    const auto found = effects().find(tag);
    if (found != effects().end()) found->second(value);
}

// Skips blanks, takes one sign, then reads digits up to the first other character: "  -12ab" gives
// -12 and "abc" gives 0.
int32_t CinderpodBible::leadingNumber(const std::string& text) {
    size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    const bool negative = i < text.size() && text[i] == '-';
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
    // Capping at 2147483648 after each digit keeps the 64-bit value from overflowing, however long
    // the text. The cap is one above INT32_MAX so that -2147483648 can still be reached; the final
    // clamp turns the positive case into 2147483647.
    int64_t value = 0;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i)
        value = std::min<int64_t>(value * 10 + (text[i] - '0'), int64_t(INT32_MAX) + 1);
    if (negative) value = -value;
    return static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}

// ---- layout ----

void CinderpodBible::breakLine(float height) {
    _cursor.origin.x = 0;
    _cursor.origin.y -= height;
    _cursor.size = eng::Size::ZERO;
}

// Elements flow from left to right. On a panel 600 wide, elements 200 wide with spacing 20 start
// at x 0 and 220; the third finds 600 - 440 = 160 left, less than its 200, and starts a new row at
// x 0.
eng::Node* CinderpodBible::addChild(eng::Node* node, Tag tag, float spacing) {
    if (!node) return nullptr;
    const float width = getContentSize().width;
    node->setTag(tag);
    node->setAnchorPoint(eng::Vec2(0, 1));
    // The base method is named in full because the addChild declared in this class hides it.
    eng::LayerColor::addChild(node);
    const eng::Size size = node->getContentSize();
    if (width - _cursor.origin.x < size.width) breakLine(size.height);
    _cursor.size.height = std::max(_cursor.size.height, size.height);
    node->setPosition(_cursor.origin);
    _cursor.origin.x += size.width + spacing;
    if (_cursor.origin.x > width) breakLine(size.height);
    return node;
}

void CinderpodBible::addLine() {
    // The row's height is that of the tallest element in it. Just after a row has ended by itself
    // the height is 0, so this call then adds no empty row.
    breakLine(_cursor.size.height);
}

void CinderpodBible::addSpace(float width) {
    _cursor.origin.x += width;
    if (_cursor.origin.x >= getContentSize().width) breakLine(_cursor.size.height);
}

// Widening the content size also widens the box that hits tests, so the added width answers
// touches too. The cursor moves on by the same amount, which suits only the element placed last. A
// null node just moves the cursor.
void CinderpodBible::extendSpace(eng::Node* node, float width) {
    if (node) {
        eng::Size size = node->getContentSize();
        size.width += width;
        node->setContentSize(size);
    }
    addSpace(width);
}

// ---- controls ----

// The touch is taken into the panel's own space before the box (in panel space) is asked.
bool CinderpodBible::hits(eng::Node* element, eng::Touch* touch) const {
    return element->getBoundingBox().containsPoint(convertToNodeSpace(touch->getLocation()));
}

// began decides whether the element claims a touch. ended follows a claimed touch and may be null,
// as it is for the text fields, which do all their work in began.
void CinderpodBible::listenTo(eng::Node* element, std::function<bool(eng::Touch*)> began,
                              std::function<void(eng::Touch*)> ended) {
    auto* listener = eng::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [began = std::move(began)](eng::Touch* touch, eng::Event*) { return began(touch); };
    if (ended) listener->onTouchEnded = [ended = std::move(ended)](eng::Touch* touch, eng::Event*) { ended(touch); };
    dispatcher()->addEventListenerWithSceneGraphPriority(listener, element);
}

eng::Label* CinderpodBible::addText(const std::string& text, const eng::Color4B& color, float spacing) {
    eng::Label* label = eng::Label::createWithSystemFont(text, "", FONT_SIZE);
    if (!label) return nullptr;
    label->setTextColor(color);
    addChild(label, 0, spacing);
    return label;
}

eng::Label* CinderpodBible::addLabel(const std::string& text) {
    return addText(text, BLACK, SPACING);
}

eng::TextFieldTTF* CinderpodBible::makeField(const std::string& placeholder, Tag tag) {
    eng::TextFieldTTF* field = eng::TextFieldTTF::textFieldWithPlaceHolder(placeholder, "", FONT_SIZE);
    if (!field) return nullptr;
    field->setDelegate(this);
    field->setCursorEnabled(true);
    addChild(field, tag, SPACING);
    return field;
}

eng::TextFieldTTF* CinderpodBible::addTextField(Tag tag, const std::string& placeholder, const int* value) {
    eng::TextFieldTTF* field = makeField(placeholder, tag);
    if (!field) return nullptr;
    // A value of 0 gives way to the placeholder, unless there is none to show. Filling the field
    // here leaves CONFIG alone; onTextFieldDetachWithIME writes to it when editing ends.
    if (value && (placeholder.empty() || *value != 0)) field->setString(std::to_string(*value));
    listenTo(field, [this, field](eng::Touch* touch) {
        // A touch inside starts editing and is claimed. One elsewhere ends the editing but stays
        // unclaimed, so another control can still answer it.
        if (hits(field, touch)) return field->attachWithIME(), true;
        if (field->isAttachedWithIME()) field->detachWithIME();
        return false;
    }, nullptr);
    return field;
}

eng::TextFieldTTF* CinderpodBible::addTextField(const std::string& placeholder, const std::string& text,
                                                TextCallback onDone) {
    // Tag 0 makes onTextFieldDetachWithIME return early, so this text stays out of CONFIG and goes
    // to onDone.
    eng::TextFieldTTF* field = makeField(placeholder, 0);
    if (!field) return nullptr;
    if (!text.empty()) field->setString(text);
    listenTo(field, [this, field, onDone = std::move(onDone)](eng::Touch* touch) {
        if (hits(field, touch)) return field->attachWithIME(), true;
        if (field->isAttachedWithIME() && field->detachWithIME() && onDone) onDone(field->getString());
        return false;
    }, nullptr);
    return field;
}

bool CinderpodBible::onTextFieldDetachWithIME(eng::TextFieldTTF* field) {
    const Tag tag = field ? field->getTag() : 0;
    if (tag == 0) return false;
    const std::string& text = field->getString();
    // Emptying a field is not the same as typing 0: without an entry applyConfig skips the
    // setting, while 0 under AUTO_DELAY is applied as 0. A text without a leading number is stored
    // as 0.
    if (text.empty())
        CONFIG.erase(tag);
    else
        CONFIG[tag] = leadingNumber(text);
    return false;
}

eng::Label* CinderpodBible::addSwitch(const std::string& title, bool& state, StateCallback onChange) {
    return addSwitch(title, "OFF", "ON", state, std::move(onChange));
}

eng::Label* CinderpodBible::addSwitch(const std::string& title, const std::string& offText, const std::string& onText,
                                      bool& state, StateCallback onChange) {
    addText(titled(title), RED, 0);
    eng::Label* value = addText(state ? onText : offText, WHITE, SPACING);
    if (!value) return nullptr;
    listenTo(value, [this, value](eng::Touch* touch) { return hits(value, touch); },
             [this, value, offText, onText, &state, onChange = std::move(onChange)](eng::Touch* touch) {
                 // Tested again at release, so sliding off the text before lifting the finger
                 // leaves the state as it was.
                 if (!hits(value, touch)) return;
                 state = !state;
                 value->setString(state ? onText : offText);
                 if (onChange) onChange(state);
             });
    return value;
}

eng::Label* CinderpodBible::addSwitch(const std::string& title, const std::vector<std::string>& choices, int& index,
                                      IndexCallback onChange) {
    if (choices.empty()) return nullptr;
    // An index outside the choices starts at the first.
    if (index < 0 || index >= static_cast<int>(choices.size())) index = 0;
    addText(titled(title), BLACK, 0);
    eng::Label* value = addText(choices[index], WHITE, SPACING);
    if (!value) return nullptr;
    listenTo(value, [this, value](eng::Touch* touch) { return hits(value, touch); },
             [this, value, choices, &index, onChange = std::move(onChange)](eng::Touch* touch) {
                 if (!hits(value, touch)) return;
                 // Steps to the next choice and wraps at the end: with three choices, index 2
                 // becomes (2 + 1) % 3 = 0.
                 index = (index + 1) % static_cast<int>(choices.size());
                 value->setString(choices[index]);
                 if (onChange) onChange(index);
             });
    return value;
}

eng::Label* CinderpodBible::addButton(const std::string& title, PressCallback onPress) {
    return addButton(title, [onPress = std::move(onPress)](eng::Label*) {
        if (onPress) onPress();
    });
}

eng::Label* CinderpodBible::addButton(const std::string& title, LabelCallback onPress) {
    eng::Label* label = addText(title, BLUE, SPACING);
    if (!label) return nullptr;
    listenTo(label, [this, label](eng::Touch* touch) { return hits(label, touch); },
             [this, label, onPress = std::move(onPress)](eng::Touch* touch) {
                 if (!hits(label, touch)) return;
                 // The label sinks by 2 and rises by 2, 0.1 seconds each way, so the two moves
                 // cancel out. onPress is called at once and does not wait for them.
                 label->runAction(eng::Sequence::create({eng::MoveBy::create(PRESS_SECONDS, eng::Vec2(0, -PRESS_DEPTH)),
                                                         eng::MoveBy::create(PRESS_SECONDS, eng::Vec2(0, PRESS_DEPTH))}));
                 if (onPress) onPress(label);
             });
    return label;
}

// ---- search ----

void CinderpodBible::find(const std::string& tileKind, const std::string& targetKind) {
    if (tileKind.empty() && targetKind.empty()) return;
    // An empty text becomes 0 here; the empty() tests in the loop keep that 0 from being searched
    // for as a kind.
    const TileConst tile = static_cast<TileConst>(leadingNumber(tileKind));
    const TileConst goal = static_cast<TileConst>(leadingNumber(targetKind));
    std::vector<int32_t> tiles, goals;
    for (auto& [number, level] : LevelManager::getInstance()->levels) {
        if (!tileKind.empty() && level.getTiles() && level.getTiles()->hasAny(tile)) tiles.push_back(number);
        if (!targetKind.empty() && level.getTargets() && level.getTargets()->get(goal)) goals.push_back(number);
    }
    std::vector<int32_t> result;
    // set_intersection needs both lists in ascending order, which holds as long as levels is
    // walked by rising number. Tiles in levels 3, 8, 12 and goals in 8, 12, 20 give 8, 12.
    if (!tiles.empty() && !goals.empty())
        std::set_intersection(tiles.begin(), tiles.end(), goals.begin(), goals.end(), std::back_inserter(result));
    else if (!tiles.empty() || !goals.empty())
        result = tiles.empty() ? goals : tiles;
    else {
        eng::MessageBox::show("Results:", "not find");
        return;
    }
    // When neither list has an entry the method has already returned, so the finder keeps its
    // earlier result. An empty intersection does get here and replaces it.
    _finder.levels = result;
    std::string shown;
    // An empty result has no first number: it shows as the empty list.
    if (_finder.listAll || result.empty())
        rapidjson::Utils::write(shown, std::vector<int>(result.begin(), result.end()));
    else {
        rapidjson::Value first(result.front());
        rapidjson::Utils::write(shown, first);
    }
    eng::MessageBox::show("Results:", shown);
}
