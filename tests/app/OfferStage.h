/*
 * Builds a self-contained stage for the offer and small pop-up tests: layouts, game tables,
 * skeletons and an animation clip are composed as JSON text, and the tables and the clip are then
 * packed into the binary form the engine loads. stageOffers() is the usual entry; it passes
 * offerForms() to stageOffersWith(), which loads the layouts, starts the UI, then adds tables,
 * actions, effects and, if asked, the art. Tests that need a broken setup pass a reduced layout
 * list or call breakSkeleton(). Numbers tie the pieces together, since layouts name animations and
 * tables name rows by number, so a change in one place usually needs its partner changed too.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "online/OnlineConfig.h"
#include "online/UIFormNetLoading.h"
#include "player/GameData.h"
#include "tests/worldmap/RewardStage.h"
#include "zubCore/ui/controls/UIAniBox.h"
#include "zubCore/ui/controls/UILabelFNT.h"
#include "zubCore/ui/controls/UILabelTTF.h"

namespace m3test {

// The offer, bank, sign-in, video, map-gift, bag, booster-tile and small forms on layouts,
// tables, skeletons and effects of their own, over the reward pieces' stage (the item tip
// "tips_1", the currency bar "top_icon", the reward slot "win"/"or14", 100 wide here). Every
// pop-up's body "or1" closes with game action 29.
//
// Items (table 8): 0 diamonds, 1 coins, 2, 5, 6 and 13 boosters, 11 lives minutes, 7 a booster
// whose icon does not load; 9 and 77 have no row. Goods (table 9), by row:
//   0: 5 diamonds  1: 200 coins  2: 3 of item 2  3: 2 of item 5  4: 1 of item 9  5: 15 coins
//   6: 30 lives minutes  7: 0 coins  8: 3 of kind 77  9: -5 coins
// Sign-in days (table 10): 1 "0", 2 "1", 3 "2;3", 4 "4", 5 "3", 6 "5;0", 7 "6".
// Map gifts (table 13), by stand level: 10 goods 1; 20 goods 0 and 2; 40 goods 7 and 8;
// 50 none; 60 goods 9 and 1.
// Pre-level boosters (table 7), mode "classic": type 10020 (item 2), 10021 (item 5) and 10022
// (item 6), each 30 coins; mode "lonely": 10020 alone.
class OfferStage : public RewardStage {
protected:
    // Must agree with the "5": "signin_box" entry given to load() and with the 5 in the fields of
    // slotBox(); SLOT is the name behind that number.
    static constexpr int SLOT_ANIMATION = 5;
    static constexpr const char* SLOT = "signin_box";

    void SetUp() override {
        RewardStage::SetUp();
        // The online configuration is a singleton and tests may write these two fields, so their
        // values are kept here and put back in TearDown.
        OnlineConfig* config = OnlineConfig::getInstance();
        savedMail = config->supportMail;
        savedPage = config->socialPage;
    }
    void TearDown() override {
        OnlineConfig* config = OnlineConfig::getInstance();
        config->supportMail = savedMail;
        config->socialPage = savedPage;
        RewardStage::TearDown();
    }

    // Layouts, tables, game actions, effects and the diamond clip; art adds the skeletons.
    void stageOffers(bool withArt = true) { stageOffersWith(offerForms(), withArt); }
    // The layouts are loaded before the UI system starts, and the tables before a form can ask for
    // items or goods. A failed ASSERT in this helper or in those it calls returns from that helper
    // alone; the steps after the call still run.
    void stageOffersWith(const std::vector<Form>& layouts, bool withArt = true) {
        // Maps animation numbers to clip names; layouts refer to the clips by these numbers.
        ASSERT_TRUE(load(layouts, "[720, 1280]", R"({"2": "win_stars", "5": "signin_box"})"));
        ui()->initUISystem(scene);
        loadOfferTables();
        loadActions();
        loadEffects({TRAIL, COIN_ARRIVAL, LAND, "holm_cxgguang", "signin_item_show_delay", "test_payment_left",
                     "test_payment_right"});
        packDiamondClip();
        zub::UIFormNetLoading::registerForm();
        if (withArt) useOfferArt();
    }

    // Writes the tables as JSON, packs them and loads the packed file. initDatas() comes last
    // because it needs the loaded tables.
    void loadOfferTables() {
        std::string items;
        for (int id : {0, 1, 2, 5, 6, 7, 11, 13}) {
            // A row holds the id, the icon, a text and three effect names. Item 7 gets an empty
            // icon list, which is what keeps its icon from loading: [7, [], "text of 7",
            // "fx_land", "fx_trail", "fx_coin"].
            items += std::string(items.empty() ? "" : ", ") + "[" + std::to_string(id) + ", " +
                     (id == 7 ? "[]" : "[0, 2]") + R"(, "text of )" + std::to_string(id) +
                     R"(", "fx_land", "fx_trail", "fx_coin"])";
        }
        std::string boosters;
        // Twelve cells, as table 7 declares. booster("classic", 10021, 5) gives ["b10021", 30, [0,
        // 2], [], "", [], "classic", 0, [], 10021, 5, [0, 2]]: the price is second, the modes
        // seventh, the type and the item tenth and eleventh.
        const auto booster = [](const std::string& modes, int type, int item) {
            return R"(["b)" + std::to_string(type) + R"(", 30, [0, 2], [], "", [], ")" + modes + R"(", 0, [], )" +
                   std::to_string(type) + ", " + std::to_string(item) + ", [0, 2]]";
        };
        // Modes are separated by a semicolon, so the first booster belongs to both and "lonely"
        // has no other.
        boosters = booster("classic;lonely", 10020, 2) + ", " + booster("classic", 10021, 5) + ", " +
                   booster("classic", 10022, 6);
        // A link is a pair of table and row position: [9, 1] is the second goods row, 200 coins.
        // Goods are therefore found by their place in the list, so a new one belongs at its end;
        // put in earlier, it would shift the gifts that point past it. The rows with 0 coins, with
        // -5 coins and with the unknown kinds 9 and 77 are there for the edge cases.
        fwtest::writeText(dir + "gamedata.json", R"({"tables": [
          {"number": 0, "columns": 1, "rows": [["win_stars"]]},
          {"number": 7, "columns": 12, "rows": [)" + boosters + R"(]},
          {"number": 8, "columns": 6, "rows": [)" + items + R"(]},
          {"number": 9, "columns": 2, "rows": [[0, 5], [1, 200], [2, 3], [5, 2], [9, 1], [1, 15], [11, 30],
                                               [1, 0], [77, 3], [1, -5]]},
          {"number": 10, "columns": 1, "rows": [["0"], ["1"], ["2;3"], ["4"], ["3"], ["5;0"], ["6"]]},
          {"number": 13, "columns": 3, "rows": [
            {"cells": [1, 10, 0], "links": [[9, 1]]},
            {"cells": [1, 20, 0], "links": [[9, 0], [9, 2]]},
            {"cells": [1, 40, 0], "links": [[9, 7], [9, 8]]},
            {"cells": [1, 50, 0]},
            {"cells": [1, 60, 0], "links": [[9, 9], [9, 1]]}]}]})");
        ASSERT_EQ(fwtest::runPacker("gamedata", dir + "gamedata.json", dir + "gamedata.bin"), 0);
        ASSERT_TRUE(qz::EditorDataManager::getInstance()->initGameDataWithFile(dir + "gamedata.bin"));
        ASSERT_TRUE(zub::RunDataManager::getInstance()->initDatas());
    }

    // Every skeleton the forms play, each animation 0.25 s, and the sign-in slot's action table
    // (action 0 opens it).
    void useOfferArt() {
        const auto animations = [](const std::vector<std::string>& names) {
            std::vector<FixtureAnimation> out;
            for (const std::string& name : names) out.push_back({name, 0.25f, {}});
            return out;
        };
        // Gives "show_00" to "show_07" and "stand_01" to "stand_07", 15 names in all; 00 has no
        // stand animation.
        std::vector<std::string> fill = {"show_00"};
        for (int n = 1; n <= 7; ++n) {
            fill.push_back("show_0" + std::to_string(n));
            fill.push_back("stand_0" + std::to_string(n));
        }
        ASSERT_TRUE(useSkeletons(joinSkeletons({
            skeletonSource("bank", animations({"stand_01", "stand_02", "stand_03", "stand_04", "dead_01", "dead_02"})),
            skeletonSource("bank_get", animations(fill)),
            skeletonSource("lockfunction", animations({"lock_stand", "lock_dead"})),
            skeletonSource("usebeforeitem", animations({"beforeitem"})),
            skeletonSource("click", animations({"click"})),
            skeletonSource(SLOT, animations({"open"})),
        })));
        // The clip has one action, "open", at index 0 with empty boxes. Its folder must exist
        // before the packer writes there, and the file is named after SLOT so that animation
        // number 5 leads to it.
        fwtest::writeText(dir + "slot.json", R"({"actions": [{"name": "open", "attack": [0, 0, 0, 0], "collision": [0, 0, 0, 0]}]})");
        std::filesystem::create_directories(dir + "clips/ANIMATION");
        ASSERT_EQ(fwtest::runPacker("sp", dir + "slot.json", dir + "clips/ANIMATION/" + SLOT + ".sp"), 0);
    }

    // A skeleton the bundled content holds made one that does not load, found before the bundled one.
    void breakSkeleton(const std::string& name) {
        // A lone brace is cut-off JSON, so the file is found but cannot be parsed. That tests a
        // failed load, not a missing file. The front search path stays in force for later lookups
        // of the same name too.
        fwtest::writeText(dir + "broken/EFFECT/" + name + ".json", "{");
        fwtest::writeText(dir + "broken/EFFECT/" + name + ".atlas", "");
        eng::FileUtils::getInstance()->addSearchPath(dir + "broken/", true);
    }

    // One fixture source of several skeletonSource texts.
    static std::string joinSkeletons(const std::vector<std::string>& sources) {
        // Every source is expected to start with exactly this head and to end with two closing
        // braces. Cutting 15 characters in front and 2 behind turns {"skeletons": {"a": {}}} into
        // "a": {}, and the pieces are joined inside one new pair. A change in how skeletonSource
        // spaces its text would make these cuts wrong.
        const std::string head = R"({"skeletons": {)";
        std::string joined;
        for (const std::string& source : sources)
            joined += (joined.empty() ? "" : ", ") + source.substr(head.size(), source.size() - head.size() - 2);
        return head + joined + "}}";
    }

    // ---- layout helpers: an element, its rectangle in layout units (x, y from the top left) ----
    static std::string el(const std::string& name, int type, int x, int y, int w, int h,
                               const std::string& fields = "", const std::vector<std::string>& children = {},
                               bool onRequest = false) {
        // Blocks 9 to 12 carry x, y, width and height. fields must already be JSON text, as it is
        // inserted unchanged, and it is left out when empty, as are the children. For example, the
        // body of a pop-up becomes {"name": "or1", "type": 21, "blocks": {"17": 1, "9": 0, "10":
        // 0, "11": 720, "12": 1280}, "fields": [0, 29]}.
        std::string text = R"({"name": ")" + name + R"(", "type": )" + std::to_string(type) +
                           (onRequest ? R"(, "onRequest": true)" : "") + R"(, "blocks": {"17": 1, "9": )" +
                           std::to_string(x) + R"(, "10": )" + std::to_string(y) + R"(, "11": )" + std::to_string(w) +
                           R"(, "12": )" + std::to_string(h) + "}";
        if (!fields.empty()) text += R"(, "fields": )" + fields;
        if (!children.empty()) {
            text += R"(, "children": [)";
            for (size_t i = 0; i < children.size(); ++i) text += (i ? ", " : "") + children[i];
            text += "]";
        }
        return text + "}";
    }
    static std::string box(const std::string& name, int x, int y, int w = 100, int h = 100,
                           const std::vector<std::string>& children = {}) {
        // Type 21 is the plain container, which buildHidden() creates as a UIRelativeBox.
        return el(name, 21, x, y, w, h, "", children);
    }
    static std::string button(const std::string& name, int x, int y, int w = 160, int h = 80,
                              const std::vector<std::string>& children = {}) {
        return el(name, 1, x, y, w, h, R"([-1, -1, "", -1, 0, 0, -1])", children);
    }
    static std::string label(const std::string& name, int x, int y, int w = 160, int h = 40) {
        return el(name, 2, x, y, w, h, R"([-1, -1, "", "", 24, 16777215, 1])");
    }
    static std::string fontLabel(const std::string& name, int x, int y) {
        // Type 3 draws with a bitmap font file, where label() uses type 2. Both appear as separate
        // cases in buildHidden().
        return el(name, 3, x, y, 160, 40, R"([-1, -1, "-", "fonts/gamefront.fnt"])");
    }
    // An animation box playing the sign-in slot's opening once, or with no animation.
    static std::string slotBox(const std::string& name, int x, int y, bool animated = true) {
        // The fourth field is the animation number: 5 leads to SLOT, -1 to none.
        return el(name, 0, x, y, 100, 100,
                       animated ? R"([-1, -1, "", 5, 0, 0])" : R"([-1, -1, "", -1, 0, 0])");
    }
    static std::string checkBox(const std::string& name, int x, int y, bool ticked) {
        // The last field is the starting tick, 1 or 0.
        return el(name, 5, x, y, 80, 80, std::string(R"([-1, -1, "", "", )") + (ticked ? "1" : "0") + "]");
    }
    // A whole-screen pop-up body that enters with 0 and closes with 29.
    static std::string body(const std::vector<std::string>& children) {
        return el("or1", 21, 0, 0, 720, 1280, "[0, 29]", children);
    }
    static std::string list(const std::vector<std::string>& elements) {
        // Joins elements into the JSON array that a Form takes as its layout; an empty vector
        // gives "[]".
        std::string text = "[";
        for (size_t i = 0; i < elements.size(); ++i) text += (i ? ", " : "") + elements[i];
        return text + "]";
    }

    static std::vector<std::string> signInElements() {
        std::vector<std::string> out;
        // Each day is a column 100 wide starting at 20, so day 7 begins at 620 and ends at the
        // screen's edge of 720. The names follow from the day: day 1 has or18, or3, or4, tb2 and
        // bt1, day 7 has or24, or15, or16, tb8 and bt7. The three "or" series do not overlap, as
        // they cover 3 to 15 odd, 4 to 16 even, and 18 to 24.
        for (int d = 1; d <= 7; ++d) {
            const int x = 20 + (d - 1) * 100;
            out.push_back(box("or" + std::to_string(17 + d), x, 300));
            out.push_back(slotBox("or" + std::to_string(2 * d + 1), x, 420));
            out.push_back(box("or" + std::to_string(2 * d + 2), x, 540));
            out.push_back(box("tb" + std::to_string(d + 1), x, 660));
            out.push_back(button("bt" + std::to_string(d), x, 780, 90, 80));
        }
        return out;
    }

    static std::vector<Form> offerForms() {
        std::vector<Form> layouts;
        // Only these three of the base stage's forms are kept, so a form defined below, such as
        // "win", cannot be there twice.
        for (const Form& f : forms())
            if (f.name == "top_icon" || f.name == "tips_1" || f.name == "map") layouts.push_back(f);
        // For forms that only need to open and close: the body has no children, and its first
        // action is -1 where body() uses 0.
        const std::string plain = list({el("or1", 21, 0, 0, 720, 1280, "[-1, 29]")});
        // Names matter more than positions here, since the form code finds its elements by name.
        // Elements that end in true carry the onRequest flag: the reward slot in "win", the level
        // button in "standby", "tb2" in "bag" and the bodies of both bag lists. "bag_list_2" has
        // two elements called "or1", one inside the other.
        const std::vector<Form> mine = {
            {"win", list({el("or14", 21, 0, 0, 100, 140, "",
                                  {box("tb11", 0, 0, 100, 100), fontLabel("tb12", 0, 100)}, true)})},
            {"seasonal", list({body({button("bt1", 260, 900), box("or4", 160, 300, 400, 400)})})},
            {"first_gift", list({body({label("tb2", 260, 300), button("bt2", 260, 900)})})},
            {"bank", list({body({label("tb1", 260, 100), box("or5", 160, 200, 400, 400), box("tb3", 100, 650),
                                 label("tb5", 260, 650), button("bt3", 260, 900), box("tb4", 100, 750),
                                 box("tb9", 100, 850), box("or9", 500, 650), label("tb6", 260, 750),
                                 button("bt4", 260, 1000)})})},
            {"bank_get", list({body({fontLabel("tb1", 260, 300), box("tb2", 100, 300), box("or3", 160, 500, 400, 400)})})},
            {"sign", list({body(signInElements())})},
            {"ad_double", list({body({button("bt2", 260, 900)})})},
            {"coin_double", list({body({label("tb3", 100, 300), label("tb4", 400, 300), button("bt1", 60, 900),
                                        button("bt2", 460, 900)})})},
            {"free_gem", list({body({button("bt2", 260, 900)})})},
            {"map_gift", list({body({button("bt2", 60, 1000), button("bt1", 460, 1000), box("or7", 260, 400),
                                     slotBox("or24", 260, 400), box("or5", 100, 400), box("or6", 520, 400),
                                     box("tb3", 360, 700, 10, 10)})})},
            {"standby", list({el("or1", 21, 0, 0, 720, 1280, "[-1, 29]"),
                              el("or27", 21, 0, 0, 100, 140, "",
                                      {box("tb4", 0, 0), box("or35", 0, 0, 100, 140),
                                       box("or16", 0, 0, 100, 140, {box("or36", 0, 0), box("or37", 0, 0),
                                                                   button("bt3", 0, 0, 100, 140)}),
                                       button("or28", 0, 0, 100, 140), box("or38", 60, 0, 40, 40),
                                       box("or24", 0, 100, 100, 40, {label("tb2", 0, 100, 100, 40)}),
                                       box("or25", 0, 100, 100, 40, {label("tb3", 0, 100, 100, 40)}),
                                       box("or41", 0, -60, 100, 40), box("or42", 0, -60, 100, 40)},
                                      true)})},
            {"prev_prop", list({body({box("tb1", 360, 640, 10, 10)})})},
            {"bag", list({body({el("tb1", 8, 60, 200, 600, 600, R"([-1, -1, 0, 0, ""])"),
                                el("tb2", 15, 0, 0, 600, 200, R"([-1, -1, 0])", {}, true)})})},
            {"bag_list", list({el("or1", 21, 0, 0, 200, 200, "",
                                       {box("or2", 0, 0, 200, 200), button("bt1", 50, 20, 100, 100),
                                        label("tb3", 50, 140, 100, 40)},
                                       true)})},
            {"bag_list_2", list({el("or1", 21, 0, 0, 300, 80, "", {box("or1", 0, 0, 300, 80), label("tb1", 0, 20, 300, 40)},
                                         true)})},
            {"option", list({body({checkBox("bt5", 100, 400, false), checkBox("bt4", 400, 400, false)})})},
            {"help", list({body({button("bt1", 260, 900)})})},
            {"setting", plain},
            {"rate_no", list({body({button("bt1", 260, 900)})})},
            {"rate_yes", list({body({button("bt1", 260, 900)})})},
            {"openscene", list({body({slotBox("or2", 260, 400), button("bt1", 260, 900)})})},
            {"fbook", list({body({button("bt1", 60, 900), button("bt2", 460, 900)})})},
            {"cdkey", list({body({el("tb3", 13, 160, 400, 400, 80, R"([-1, -1, "code", 24, 0])"),
                                  button("bt2", 260, 900)})})},
            {"loading_3", plain},
            {"tips_pay", plain},
        };
        layouts.insert(layouts.end(), mine.begin(), mine.end());
        return layouts;
    }

    // The layouts without one element (renamed) in one form.
    static std::vector<Form> offerFormsWithout(const std::string& form, const std::string& name) {
        // The quotes are part of the search, so "bt1" does not match "bt10". Renaming keeps the
        // element's place and children, so only the lookup by name fails. A form name that is not
        // in the list changes nothing, and the test then runs on the full layouts.
        std::vector<Form> layouts = offerForms();
        for (Form& f : layouts)
            if (f.name == form) f.elements = testsupport::replaced(f.elements, "\"" + name + "\"", "\"gone\"");
        return layouts;
    }

    // These elements of the form are built hidden, as their own kind with their children, so what
    // the form shows can be told from the layout.
    void buildHidden(const std::string& form, const std::vector<std::string>& names) {
        // Must run before the form is opened, as the functions act while its elements are built.
        // The type numbers are those el() writes. Types other than 0 to 3 come out as plain boxes,
        // so a check box or an input field should not be listed here.
        for (const std::string& name : names)
            ui()->registerCustomControlCreateFunc(form, name, [](const qz::CustomControlCreateFuncParameters& p) {
                // Used when no data comes with the request. It is static so that the reference
                // below stays valid after the call.
                static const qz::UISourceControlData none;
                const qz::UISourceControlData& data = p.data ? *p.data : none;
                qz::UIBase* control = nullptr;
                switch (data.type) {
                    case 0: control = qz::UIAniBox::create(p.formName, p.elementName, data); break;
                    case 1: control = qz::UIButton::create(p.formName, p.elementName, data); break;
                    case 2: control = qz::UILabelTTF::create(p.formName, p.elementName, data); break;
                    case 3: control = qz::UILabelFNT::create(p.formName, p.elementName, data); break;
                    default: control = qz::UIRelativeBox::create(p.formName, p.elementName, data); break;
                }
                // A control that could not be created is handed back as null before anything is
                // called on it.
                if (!control) return control;
                // Hidden before it joins its parent, so the element becomes visible only if the
                // form's own code shows it.
                control->setVisible(false);
                if (p.parent) p.parent->addElement(control);
                // A custom function takes over the whole building of its element, so the children
                // have to be created here. Without this call the hidden element would be empty and
                // lookups inside it would fail.
                qz::UIManager::getInstance()->createChildren(control, p.formIndex, p.elementIndex);
                return control;
            });
    }

    // The layouts without one form.
    static std::vector<Form> offerFormsBut(const std::string& form) {
        // Lets a test see what happens when a pop-up has no layout at all, where
        // offerFormsWithout() takes away a single element. An unknown name returns the full list.
        std::vector<Form> layouts;
        for (const Form& f : offerForms())
            if (f.name != form) layouts.push_back(f);
        return layouts;
    }

    // The form class of an opened pop-up.
    template <class T>
    T* openAs(const std::string& name, int settle = 40) {
        // The typed pointer is fetched before the settle frames, which let the opening action
        // finish. For a form that may close by itself within that time, pass a smaller settle, or
        // the pointer returned may no longer be good. The result can be null, so callers check it
        // first.
        ui()->popUpFormByName(name, false);
        T* form = ui()->getPopUpForm<T>(name);
        frames(settle);
        return form;
    }
    static std::vector<std::string> javaCalls(const std::string& name) {
        // Returns the calls of one name in the order they were made, each as text with its
        // arguments, such as "pay(106)". With no such call the list is empty, which lets a test
        // show that a tap did nothing.
        std::vector<std::string> out;
        for (const auto& call : jvm::JavaSide::get()->calls())
            if (call.name == name) out.push_back(call.text());
        return out;
    }
    static GameData* game() { return GameData::getInstance(); }

    // Values found in the online configuration before the test; they have meaning only between
    // SetUp and TearDown.
    std::string savedMail;
    std::string savedPage;
};

}  // namespace m3test
