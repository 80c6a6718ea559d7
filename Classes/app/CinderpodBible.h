#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/base/Rect.h"
#include "engine/events/EventKeyboard.h"
#include "engine/labels/TextFieldTTF.h"
#include "engine/render/LayerColor.h"

namespace eng {
class Label;
class Node;
class Touch;
}  // namespace eng

// The developer panel, and its reach into the running screens.
//
// The panel is a coloured layer onto which code adds rows of plain controls (labels, setting and
// free text fields, switches, buttons), with a search over the level list and a store of numeric
// settings applied to the profile and the game each time a panel is destroyed. It hands out
// currency, lives and levels, so only a developer build (CMake option M3_DEVELOPER_PANEL) makes
// one: elsewhere create answers null.
//
// The events are custom events of the engine's dispatcher; a screen attaches listeners for them.
// An event's user data points to one int32_t, or is null.
class CinderpodBible : public eng::LayerColor, public eng::TextFieldDelegate {
public:
    // An element's tag: 0 no setting, 1 to 17 a setting of CONFIG.
    using Tag = int;
    enum Setting : Tag {
        SECONDARY_CURRENCY = 1,
        PRIMARY_CURRENCY = 2,
        LIVES = 3,
        UNLIMITED_LIVES_MINUTES = 4,
        JUMP_LEVEL = 5,
        TOP_LEVEL = 6,
        BOOSTERS_A = 7,
        BOOSTERS_B = 8,
        AUTO_REPEATS = 10,
        AUTO_REFILL_MOVES = 11,
        AUTO_DELAY = 12,
        TIME_SCALE = 14,
        ADD_MOVES = 15,
        ADD_TO_GOALS = 16,
        FAILURE_TIMES = 17,
        LAST_SETTING = 17,
    };
    // The last search result, ascending, and whether a search shows all of it or its first number.
    struct Finder {
        std::vector<int32_t> levels;
        bool listAll = false;
    };
    using TextCallback = std::function<void(const std::string&)>;
    using StateCallback = std::function<void(bool)>;
    using IndexCallback = std::function<void(int)>;
    using PressCallback = std::function<void()>;
    using LabelCallback = std::function<void(eng::Label*)>;

    static constexpr float FONT_SIZE = 32.0f;
    static constexpr float SPACING = 20.0f;

    // The settings typed into setting fields, for the whole process; never cleared.
    static std::map<Tag, int32_t> CONFIG;
    // Set to null by the destructor; nothing else uses it.
    static CinderpodBible* BIBLE;

    // A panel in the release pool with the cursor at its top-left corner; null when the layer
    // cannot be made, and always null (logged once) in a build without the developer panel.
    static CinderpodBible* create(const eng::Color4B& color, float width, float height);
    // Applies every setting of CONFIG once, in ascending tag order.
    ~CinderpodBible() override;

    // ---- building ----
    // Places an element at the cursor, tagged, and moves the cursor on by its width and spacing.
    eng::Node* addChild(eng::Node* node, Tag tag, float spacing);
    eng::Label* addLabel(const std::string& text);
    // A numeric setting field: what is typed is stored in CONFIG under the tag.
    eng::TextFieldTTF* addTextField(Tag tag, const std::string& placeholder, const int* value);
    // A free text field: onDone gets the text when editing ends.
    eng::TextFieldTTF* addTextField(const std::string& placeholder, const std::string& text, TextCallback onDone);
    // Switches keep a reference to the caller's state or index, which must outlive the panel.
    eng::Label* addSwitch(const std::string& title, bool& state, StateCallback onChange);
    eng::Label* addSwitch(const std::string& title, const std::string& offText, const std::string& onText, bool& state,
                          StateCallback onChange);
    // Null, with nothing added, when there are no choices.
    eng::Label* addSwitch(const std::string& title, const std::vector<std::string>& choices, int& index,
                          IndexCallback onChange);
    eng::Label* addButton(const std::string& title, PressCallback onPress);
    eng::Label* addButton(const std::string& title, LabelCallback onPress);
    void addLine();
    void addSpace(float width);
    void extendSpace(eng::Node* node, float width);

    // The levels whose initial tiles hold the kind and those with a goal of the kind, shown in a
    // message box; an empty text leaves its search out.
    void find(const std::string& tileKind, const std::string& targetKind);

    // Stores a setting field's text under its tag; always lets the editing end.
    bool onTextFieldDetachWithIME(eng::TextFieldTTF* field) override;

    const eng::Rect& getCursor() const { return _cursor; }
    Finder& getFinder() { return _finder; }

    // The leading decimal number of a text (after blanks, with a sign), clamped to 32 bits; 0
    // when there is none.
    static int32_t leadingNumber(const std::string& text);
    // Applies one setting as a panel's destruction does.
    static void applySetting(Tag tag, int32_t value);

    // ---- events ----
    static constexpr const char* EVENT_JUMP_LEVEL = "EVENT_JUMP_LEVEL";
    static constexpr const char* EVENT_NEXT_LEVEL = "EVENT_NEXT_LEVEL";
    static constexpr const char* EVENT_LAST_LEVEL = "EVENT_LAST_LEVEL";
    static constexpr const char* EVENT_ADD_STEP = "EVENT_ADD_STEP";
    static constexpr const char* EVENT_SUB_TARGET = "EVENT_SUB_TARGET";
    static constexpr const char* EVENT_LEVEL_ONE_TARGET = "EVENT_LEVEL_ONE_TARGET";
    static constexpr const char* EVENT_LEVEL_ONE_STEP = "EVENT_LEVEL_ONE_STEP";
    static constexpr const char* EVENT_RETREAT = "EVENT_RETREAT";
    static constexpr const char* EVENT_REPLAY = "EVENT_REPLAY";
    static constexpr const char* EVENT_AUTO_ATTACK = "EVENT_AUTO_ATTACK";
    static constexpr const char* EVENT_AUTO_ATTACK_ONCE = "EVENT_AUTO_ATTACK_ONCE";

    using JumpCallback = std::function<void(int)>;
    using EventCallback = std::function<void(const std::string&, int)>;

    // The ten events other than the jump, in the order registCustomEvent listens for them.
    static const std::vector<const char*>& customEvents();

    // One listener of EVENT_JUMP_LEVEL bound to the node (it hears while the node is in the
    // running scene and goes with it), calling back with the level; null user data calls nothing.
    static void registJumpLevel(eng::Node* node, JumpCallback callback);
    // One listener per custom event bound to the node, calling back with the event's name and its
    // value, 0 for null user data.
    static void registCustomEvent(eng::Node* node, EventCallback callback);
    // The scenes hand over every key but the back key; nothing is done with it.
    static void use(eng::KeyCode code, eng::Node* node);
    // The level form hands over its level label; nothing is done with it.
    static void registTouchListenerForUse(eng::Node* node);

    // Whether this build carries the developer panel (CMake option M3_DEVELOPER_PANEL, off by
    // default). Only then do the screens attach their listeners: nothing else sends the events.
    static bool isDeveloperBuild();
    // The screens' jump hook: registJumpLevel in a developer build, nothing in any other.
    static void attachJumpLevel(eng::Node* node, JumpCallback callback);
    // The same gate for registCustomEvent.
    static void attachCustomEvent(eng::Node* node, EventCallback callback);

protected:
    CinderpodBible() = default;

private:
    void breakLine(float height);
    bool hits(eng::Node* element, eng::Touch* touch) const;
    void listenTo(eng::Node* element, std::function<bool(eng::Touch*)> began, std::function<void(eng::Touch*)> ended);
    eng::Label* addText(const std::string& text, const eng::Color4B& color, float spacing);
    eng::TextFieldTTF* makeField(const std::string& placeholder, Tag tag);
    static void applyConfig();

    eng::Rect _cursor;
    Finder _finder;
    bool _made = false;
};
