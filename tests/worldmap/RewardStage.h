/*
 * Builds a small, self-contained game state for the reward tests: layouts, data tables, game
 * actions, effects and skeletons are written as text, packed where needed and loaded through the
 * game's own managers. SetUp fixes the clock and clears the recorded calls; a test then calls
 * stage or stageWith before it creates any control, and useArt as well if it needs the skeletons.
 * The pieces refer to each other by name and number, so a change to an effect, an action or an
 * element has to be made wherever it is used. The helpers at the end look up elements, send taps
 * and read back what was recorded.
 */
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/images/Texture2D.h"
#include "engine/sprites/SpriteFrame.h"
#include "engine/sprites/SpriteFrameCache.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/InputInjector.h"
#include "java/JavaSide.h"
#include "java/ScriptedQuarv.h"
#include "os/Seam.h"
#include "player/RunDataManager.h"
#include "player/UserManager.h"
#include "tests/support/SkeletonFixture.h"
#include "tests/support/TextEdit.h"
#include "tests/zubCore/FormFixtures.h"
#include "tests/zubCore/GameActionFixtures.h"
#include "tests/zubCore/ParticleFixtures.h"
#include "zubCore/EditorDataManager.h"
#include "zubCore/component/particle/ParticleGroup.h"
#include "zubCore/component/particle/ParticleGroupEditorData.h"
#include "zubCore/ui/controls/UIButton.h"
#include "zubCore/ui/controls/UILabelBase.h"
#include "zubCore/ui/controls/UIRelativeBox.h"

namespace m3test {

// The reward pieces at a frozen clock (UTC) on layouts, tables, effects and skeletons of their
// own: the currency bar "top_icon", the reward slot "win"/"or14", the map's counters "map"/"or20",
// the sale icons "iconlist"/"or1", the item tip "tips_1", the shops "shop" and "item_shop" with
// the row "shoplist_1", and the treat form "treat". Pop-up bodies "or1" close with game action 29.
class RewardStage : public fwtest::FormTest {
protected:
    static constexpr int NOW = 1700000000;  // 2023-11-14 22:13:20 UTC
    // Items 0 diamonds, 1 coins, 2 and 5 boosters, 11 unlimited-lives minutes, 7 a booster whose
    // icon does not load; item 9 has no row. Their effects: "fx_trail", "fx_coin", "fx_land".
    static constexpr const char* TRAIL = "fx_trail";
    // The names also stand written out in the item rows of loadTables, so an effect renamed here
    // has to be renamed there too.
    static constexpr const char* COIN_ARRIVAL = "fx_coin";
    static constexpr const char* LAND = "fx_land";

    void SetUp() override {
        FormTest::SetUp();
        // The clock counts microseconds. The cast comes before the multiplication, because 1.7e15
        // does not fit an int.
        sys::Seam::freezeClock(static_cast<int64_t>(NOW) * 1000000);
        sys::Seam::fixTimeZone(0);
        // Played sounds and calls to the Java side are recorded for the whole process. Emptying
        // both lets a test count from zero.
        eng::AudioEngine::reset();
        jvm::ScriptedQuarv::get()->apply(jvm::ScriptedQuarv::Settings());
        jvm::JavaSide::get()->clearCalls();
    }
    // For a case of a table: the process as it started, then SetUp again.
    void fresh() {
        // The reset comes first, since SetUp then freezes the clock and clears the records on the
        // new state. The layouts and tables are not brought back by this: each case has to call
        // stage or stageWith again.
        resetProcessState();
        SetUp();
    }

    // The layouts, the editor tables with these treat targets (table 14 rows), the game actions
    // and the effects; icons load unless withIcons is false.
    void stage(const std::string& treatTargets = "", bool withIcons = true) { stageWith(forms(), treatTargets, withIcons); }
    // The layouts are loaded first, then the UI system is started on the scene, then tables,
    // actions and effects follow. An ASSERT that fails in one of these helpers ends that helper
    // alone; the steps after it and the calling test go on, so the first failure reported is the
    // one to look at.
    void stageWith(const std::vector<Form>& layouts, const std::string& treatTargets = "", bool withIcons = true) {
        ASSERT_TRUE(load(layouts, "[720, 1280]", R"({"2": "win_stars"})"));
        ui()->initUISystem(scene);
        loadTables(treatTargets, withIcons);
        loadActions();
        // "holm_cxgguang" is loaded besides the three item effects; it appears in no item row.
        loadEffects({TRAIL, COIN_ARRIVAL, LAND, "holm_cxgguang"});
        // Without icons the clip is not packed at all, so whatever wants to play it finds nothing.
        if (withIcons) packDiamondClip();
    }

    // The clip "icon" whose action 59 the item tip's diamonds play: sixty one-frame actions.
    void packDiamondClip() {
        // Actions are found by their position in the list, so number 59 needs sixty entries, 0 to
        // 59. They are all alike: one frame held for 6.
        std::string actions;
        for (int a = 0; a < 60; ++a)
            actions += std::string(a ? ", " : "") + R"({"attack": [0, 0, 0, 0], "collision": [0, 0, 0, 0], "sequences": [[{"frame": 0, "hold": 6}]]})";
        fwtest::writeText(dir + "icon.json", R"({"images": [], "frames": [{"rect": [0, 0, 8, 8]}], "actions": [)" +
                                                 actions + "]}");
        std::filesystem::create_directories(dir + "clips/ANIMATION");
        // The packer returns 0 on success. The clip has to lie in a folder "ANIMATION", as the
        // folder added as a search path below is the one above it.
        ASSERT_EQ(fwtest::runPacker("actor", dir + "icon.json", dir + "clips/ANIMATION/icon.actor"), 0);
        eng::FileUtils::getInstance()->addSearchPath(dir + "clips/", true);
    }

    // Writes the tables as JSON, packs them into a binary file and loads that through the game's
    // own manager. The treat targets are pasted in as the rows of table 14, so they are row arrays
    // with commas between them; an empty string gives a table without rows.
    void loadTables(const std::string& treatTargets, bool withIcons) {
        // An empty list stands for an item without an icon.
        const std::string icon = withIcons ? "[0, 2]" : "[]";
        std::string items;
        // Kind 9 is left out on purpose, as the tests need a kind without a row. Kind 7 has a row
        // but gets an empty icon list even when the others load.
        for (int id : {0, 1, 2, 5, 7, 11}) {
            // For kind 1 with icons this gives [1, [0, 2], "", "fx_land", "fx_trail", "fx_coin"].
            // The first row gets no comma before it.
            items += std::string(items.empty() ? "" : ", ") + "[" + std::to_string(id) + ", " +
                     (id == 7 ? "[]" : icon) + R"(, "", "fx_land", "fx_trail", "fx_coin"])";
        }
        // In table 11 the first row alone carries the icon; the other five have an empty list
        // whatever withIcons says.
        fwtest::writeText(dir + "gamedata.json", R"({"tables": [
          {"number": 0, "columns": 1, "rows": [["win_stars"]]},
          {"number": 8, "columns": 6, "rows": [)" + items + R"(]},
          {"number": 9, "columns": 2, "rows": [[0, 5], [11, 30], [2, 3], [1, 200], [0, 50], [5, 2]]},
          {"number": 11, "columns": 7, "rows": [
            ["0.99", )" + icon + R"(, 0, 0, 110, "1.49", ""], ["1.99", [], 0, 0, 111, "2.49", ""],
            ["4.99", [], 0, 0, 112, "5.49", ""], ["9.99", [], 0, 0, 113, "10.49", ""],
            ["19.99", [], 0, 0, 114, "20.49", ""], ["49.99", [], 0, 0, 115, "50.49", ""]]},
          {"number": 14, "columns": 2, "rows": [)" + treatTargets + R"(]}]})");
        ASSERT_EQ(fwtest::runPacker("gamedata", dir + "gamedata.json", dir + "gamedata.bin"), 0);
        // Reads the file the packer has just written, which is why a failed pack ends the function
        // before this point.
        ASSERT_TRUE(qz::EditorDataManager::getInstance()->initGameDataWithFile(dir + "gamedata.bin"));
        ASSERT_TRUE(zub::RunDataManager::getInstance()->initDatas());
    }

    // 0 fades in over 0.5 s, 29 closes a pop-up; the shop rows enter with 119 (grow to 1.19) or 85
    // (shrink to 0.85).
    void loadActions() {
        // Describes the parameters of each action type, indexed by type number. Type 6 takes
        // three, types 16 and 17 one each, and the rest none. An action added below with
        // parameters for another type needs its entry here first.
        std::vector<std::vector<int>> kinds(64);
        kinds[6] = {3, 3, 3};
        kinds[16] = kinds[17] = {3};
        // The first entry names no position and becomes action 0; the others say theirs with "at".
        // The layouts in forms() refer to these numbers, 29 above all.
        const std::string actions = R"([{"action": {"type": 16, "params": [0.5]}}, {"at": 29, "action": {"type": 0, "children": [
                                            {"type": 17, "params": [0.2]}, {"type": 47}]}},
            {"at": 85, "action": {"type": 6, "params": [0.05, 0.85, 0.85]}},
            {"at": 119, "action": {"type": 6, "params": [0.05, 1.19, 1.19]}}])";
        ASSERT_TRUE(fwtest::packGameActions(dir, fwtest::typeTableOf(kinds), actions));
        qz::QuarvActionCreater::init();
    }

    // A library with one short group per name.
    void loadEffects(const std::vector<std::string>& names) {
        // Groups and emitters are two separate lists in the library, so one pass over the names
        // fills both, and the path in each emitter ties it back to its group.
        std::string groups, emitters;
        for (const std::string& n : names) {
            groups += (groups.empty() ? "" : ", ") + std::string(R"({"name": ")") + n +
                      R"(", "x": 0, "y": 0, "zOrder": 0, "layers": [{"name": "main", "x": 0, "y": 0, "zOrder": 0, )"
                      R"("emitters": [{"name": "core", "x": 0, "y": 0, "zOrder": 0}]}]})";
            // In the raw string the doubled backslashes reach the JSON as they are and are read
            // there as single ones: for "fx_coin" the path is fx_coin\main\core. Its three parts
            // have to equal the names of the group, the layer and the emitter above. The emitter
            // plays once for 1 s and then removes itself, so a test has to look for an effect
            // while it is playing.
            emitters += (emitters.empty() ? "" : ", ") + std::string(R"({"name": "core", "namePath": ")") + n +
                        R"(\\main\\core", "loop": false, "autoRemoveOnFinish": true, "duration": 1.0, )"
                        R"("totalParticles": 1})";
        }
        // The packed library goes through the fixture's own ParticleFiles member, and a failed
        // load ends the helper here.
        ASSERT_TRUE(particles.load(
            particles.packed(R"({"version": 106, "groups": [)" + groups + R"(], "emitters": [)" + emitters + "]}")));
    }

    // The puppies of the treat form (with the icon slot "item"), the sales puppy and the bank
    // icon, every animation 0.25 s.
    static void useArt() {
        // Gives every listed animation the same length, 0.25 s, so tests can work out when a
        // sequence of them is over.
        const auto animations = [](const std::vector<std::string>& names) {
            std::vector<FixtureAnimation> out;
            for (const std::string& name : names) out.push_back({name, 0.25f, {}});
            return out;
        };
        std::string puppy = skeletonSource(
            "puppytreat", animations({"opening_01", "opening_02", "show_01", "show_02", "show_03", "stand_01",
                                      "stand_02", "stand_03", "stand_ready_01", "stand_ready_02", "dead_01",
                                      "dead_02", "dead_03"}));
        // Renames the slot of the common skeleton source to the one the treat form uses. Each
        // search starts from the beginning again, and the loop ends because the new name does not
        // contain the old one.
        for (size_t at = puppy.find("yuansu"); at != std::string::npos; at = puppy.find("yuansu"))
            puppy.replace(at, 6, "item");
        ASSERT_TRUE(useSkeletons(puppy));
        ASSERT_TRUE(useSkeletons(skeletonSource(
            "puppysales", animations({"show", "stand", "special", "reward_ready_01", "reward_ready_02", "reward_get",
                                      "reward_fail"}))));
        ASSERT_TRUE(useSkeletons(
            skeletonSource("bank_icon", animations({"stand_01", "stand_02", "stand_03", "stand_04"}))));
    }

    // Each form is a name and its elements as JSON text. Tests alter that text by plain string
    // replacement, so spacing and quotes count. Names such as "or1" or "tb2" recur from form to
    // form, and "or15" even twice within "win", so they mean something only together with their
    // form. In the "fields" of a box, 0 and 29 are the game actions of loadActions, the fade-in
    // and the closing of a pop-up; "shop_plain" and "standby" have the closing one without the
    // fade.
    static std::vector<Form> forms() {
        return {
            {"top_icon", R"([{"name": "or1", "type": 21, "blocks": {"17": 1, "9": 0, "10": 0, "11": 720, "12": 200},
                              "children": [
              {"name": "tb6", "type": 3, "blocks": {"17": 1, "9": 40, "10": 20, "11": 120, "12": 40}, "fields": [-1, -1, "-", "fonts/gamefront.fnt"]},
              {"name": "tb5", "type": 3, "blocks": {"17": 1, "9": 240, "10": 20, "11": 120, "12": 40}, "fields": [-1, -1, "-", "fonts/gamefront.fnt"]},
              {"name": "or2", "type": 21, "blocks": {"17": 1, "9": 440, "10": 20, "11": 120, "12": 40}},
              {"name": "or12", "type": 21, "blocks": {"17": 1, "9": 0, "10": 0, "11": 720, "12": 100}, "fields": [0, -1]},
              {"name": "or15", "type": 21, "blocks": {"17": 1, "9": 40, "10": 60, "11": 60, "12": 60}},
              {"name": "or13", "type": 21, "blocks": {"17": 1, "9": 240, "10": 60, "11": 60, "12": 60}},
              {"name": "or11", "type": 21, "blocks": {"17": 1, "9": 440, "10": 60, "11": 60, "12": 60}},
              {"name": "or17", "type": 21, "blocks": {"17": 1, "9": 620, "10": 60, "11": 60, "12": 60}, "fields": [0, -1]},
              {"name": "or22", "type": 21, "blocks": {"17": 1, "9": 40, "10": 120, "11": 40, "12": 40}},
              {"name": "or21", "type": 21, "blocks": {"17": 1, "9": 240, "10": 120, "11": 40, "12": 40}},
              {"name": "or20", "type": 21, "blocks": {"17": 1, "9": 440, "10": 120, "11": 40, "12": 40}},
              {"name": "or24", "type": 21, "blocks": {"17": 1, "9": 620, "10": 120, "11": 40, "12": 40}}]}])"},
            {"win", R"([{"name": "or14", "type": 21, "onRequest": true, "blocks": {"17": 1, "9": 0, "10": 0, "11": 120, "12": 140},
                         "children": [
              {"name": "tb11", "type": 21, "blocks": {"17": 1, "9": 10, "10": 10, "11": 100, "12": 100}},
              {"name": "tb12", "type": 3, "blocks": {"17": 1, "9": 10, "10": 100, "11": 100, "12": 40}, "fields": [-1, -1, "layout", "fonts/gamefront.fnt"]},
              {"name": "or15", "type": 0, "blocks": {"17": 1, "9": 10, "10": 10, "11": 100, "12": 100}, "fields": [-1, -1, "", 2, 2, 0]}]},
              {"name": "or16", "type": 21, "onRequest": true, "blocks": {"17": 1, "9": 0, "10": 0, "11": 120, "12": 140},
                         "children": [
              {"name": "or15", "type": 0, "blocks": {"17": 1, "9": 10, "10": 10, "11": 100, "12": 100}, "fields": [-1, -1, "", -1, 0, 0]}]}])"},
            {"map", R"([{"name": "or20", "type": 21, "onRequest": true, "blocks": {"17": 1, "9": 0, "10": 0, "11": 300, "12": 60},
                         "children": [
              {"name": "tb3", "type": 3, "blocks": {"17": 1, "9": 0, "10": 10, "11": 120, "12": 40}, "fields": [-1, -1, "", "fonts/gamefront.fnt"]},
              {"name": "tb4", "type": 3, "blocks": {"17": 1, "9": 130, "10": 10, "11": 120, "12": 40}, "fields": [-1, -1, "", "fonts/gamefront.fnt"]},
              {"name": "bt2", "type": 1, "blocks": {"17": 1, "9": 250, "10": 0, "11": 50, "12": 60}, "fields": [-1, -1, "", -1, 0, 0, -1]}]},
              {"name": "or30", "type": 21, "blocks": {"17": 1, "9": 600, "10": 300, "11": 80, "12": 80}}])"},
            {"iconlist", R"([{"name": "or1", "type": 21, "onRequest": true, "blocks": {"17": 1, "9": 0, "10": 0, "11": 120, "12": 480},
                              "children": [
              {"name": "or2", "type": 21, "blocks": {"17": 1, "9": 0, "10": 0, "11": 120, "12": 120}, "fields": [0, -1]},
              {"name": "bt1", "type": 1, "blocks": {"17": 1, "9": 0, "10": 0, "11": 120, "12": 80}, "fields": [-1, -1, "", -1, 0, 0, -1]},
              {"name": "tb1", "type": 2, "blocks": {"17": 1, "9": 0, "10": 80, "11": 120, "12": 40}, "fields": [-1, -1, "tb1", "", 24, 16777215, 1]},
              {"name": "or3", "type": 21, "blocks": {"17": 1, "9": 0, "10": 120, "11": 120, "12": 120}, "fields": [0, -1]},
              {"name": "bt2", "type": 1, "blocks": {"17": 1, "9": 0, "10": 120, "11": 120, "12": 60}, "fields": [-1, -1, "", -1, 0, 0, -1]},
              {"name": "or4", "type": 4, "blocks": {"17": 1, "9": 0, "10": 180, "11": 120, "12": 20}, "fields": [-1, -1, "", "", 0, 0]},
              {"name": "tb2", "type": 2, "blocks": {"17": 1, "9": 0, "10": 200, "11": 120, "12": 40}, "fields": [-1, -1, "tb2", "", 24, 16777215, 1]},
              {"name": "or5", "type": 21, "blocks": {"17": 1, "9": 0, "10": 240, "11": 120, "12": 120}, "fields": [0, -1]},
              {"name": "bt3", "type": 1, "blocks": {"17": 1, "9": 0, "10": 240, "11": 120, "12": 60}, "fields": [-1, -1, "", -1, 0, 0, -1]},
              {"name": "tb3", "type": 2, "blocks": {"17": 1, "9": 0, "10": 300, "11": 120, "12": 30}, "fields": [-1, -1, "tb3", "", 24, 16777215, 1]},
              {"name": "tb4", "type": 2, "blocks": {"17": 1, "9": 0, "10": 330, "11": 120, "12": 30}, "fields": [-1, -1, "tb4", "", 24, 16777215, 1]},
              {"name": "or6", "type": 21, "blocks": {"17": 1, "9": 0, "10": 360, "11": 120, "12": 120}, "fields": [0, -1]},
              {"name": "bt4", "type": 1, "blocks": {"17": 1, "9": 0, "10": 360, "11": 120, "12": 60}, "fields": [-1, -1, "", -1, 0, 0, -1]},
              {"name": "tb5", "type": 2, "blocks": {"17": 1, "9": 0, "10": 420, "11": 120, "12": 40}, "fields": [-1, -1, "tb5", "", 24, 16777215, 1]}]}])"},
            {"tips_1", R"([{"name": "or1", "type": 21, "blocks": {"17": 1, "9": 0, "10": 0, "11": 720, "12": 1280}, "fields": [0, 29],
                            "children": [
              {"name": "or23", "type": 21, "blocks": {"17": 1, "9": 400, "10": 100, "11": 300, "12": 60}},
              {"name": "or4", "type": 21, "blocks": {"17": 1, "9": 260, "10": 500, "11": 200, "12": 200}},
              {"name": "tb2", "type": 21, "blocks": {"17": 1, "9": 310, "10": 520, "11": 100, "12": 100}},
              {"name": "tb3", "type": 2, "blocks": {"17": 1, "9": 310, "10": 640, "11": 100, "12": 40}, "fields": [-1, -1, "", "", 24, 16777215, 1]},
              {"name": "or13", "type": 21, "blocks": {"17": 1, "9": 160, "10": 500, "11": 400, "12": 200}},
              {"name": "tb8", "type": 21, "blocks": {"17": 1, "9": 180, "10": 520, "11": 100, "12": 100}},
              {"name": "tb9", "type": 2, "blocks": {"17": 1, "9": 180, "10": 640, "11": 100, "12": 40}, "fields": [-1, -1, "", "", 24, 16777215, 1]},
              {"name": "tb10", "type": 21, "blocks": {"17": 1, "9": 440, "10": 520, "11": 100, "12": 100}},
              {"name": "tb11", "type": 2, "blocks": {"17": 1, "9": 440, "10": 640, "11": 100, "12": 40}, "fields": [-1, -1, "", "", 24, 16777215, 1]},
              {"name": "bt2", "type": 1, "blocks": {"17": 1, "9": 260, "10": 900, "11": 200, "12": 80}, "fields": [-1, -1, "", -1, 0, 0, -1]},
              {"name": "or11", "type": 21, "blocks": {"17": 1, "9": 40, "10": 1100, "11": 80, "12": 80}}]}])"},
            {"shop", R"([{"name": "or1", "type": 21, "blocks": {"17": 1, "9": 0, "10": 0, "11": 720, "12": 1280}, "fields": [0, 29],
                          "children": [
              {"name": "tb1", "type": 8, "blocks": {"17": 1, "9": 60, "10": 200, "11": 600, "12": 900}, "fields": [-1, -1, 0, 0, ""]},
              {"name": "tb2", "type": 2, "blocks": {"17": 1, "9": 300, "10": 100, "11": 120, "12": 40}, "fields": [-1, -1, "", "", 24, 16777215, 1]},
              {"name": "bt1", "type": 1, "blocks": {"17": 1, "9": 60, "10": 1150, "11": 200, "12": 80}, "fields": [-1, -1, "", -1, 0, 0, -1]},
              {"name": "bt2", "type": 1, "blocks": {"17": 1, "9": 460, "10": 1150, "11": 200, "12": 80}, "fields": [-1, -1, "", -1, 0, 0, -1],
               "children": [
                 {"name": "or4", "type": 21, "blocks": {"17": 1, "9": 0, "10": 0, "11": 100, "12": 80}},
                 {"name": "or5", "type": 21, "blocks": {"17": 1, "9": 100, "10": 0, "11": 100, "12": 80}}]},
              {"name": "or14", "type": 21, "onRequest": true, "blocks": {"17": 1, "9": 0, "10": 0, "11": 600, "12": 80}},
              {"name": "or15", "type": 21, "onRequest": true, "blocks": {"17": 1, "9": 0, "10": 0, "11": 600, "12": 60}}]}])"},
            {"shoplist_1", R"([{"name": "or2", "type": 21, "onRequest": true, "blocks": {"17": 1, "9": 0, "10": 0, "11": 600, "12": 120},
                                "children": [
              {"name": "or1", "type": 21, "blocks": {"17": 1, "9": 10, "10": 10, "11": 100, "12": 100}},
              {"name": "tb1", "type": 2, "blocks": {"17": 1, "9": 150, "10": 20, "11": 200, "12": 40}, "fields": [-1, -1, "", "", 24, 16777215, 1]},
              {"name": "tb2", "type": 2, "blocks": {"17": 1, "9": 150, "10": 60, "11": 200, "12": 40}, "fields": [-1, -1, "", "", 24, 16777215, 1]},
              {"name": "bt1", "type": 1, "blocks": {"17": 1, "9": 400, "10": 20, "11": 180, "12": 80}, "fields": [-1, -1, "", -1, 0, 0, -1]}]}])"},
            {"item_shop", R"([{"name": "or1", "type": 21, "blocks": {"17": 1, "9": 0, "10": 0, "11": 720, "12": 1280}, "fields": [0, 29],
                               "children": [
              {"name": "or2", "type": 21, "blocks": {"17": 1, "9": 400, "10": 100, "11": 300, "12": 60}},
              {"name": "or7", "type": 21, "blocks": {"17": 1, "9": 100, "10": 400, "11": 100, "12": 100}},
              {"name": "or8", "type": 21, "blocks": {"17": 1, "9": 300, "10": 400, "11": 100, "12": 100}},
              {"name": "or5", "type": 21, "blocks": {"17": 1, "9": 500, "10": 400, "11": 100, "12": 100}},
              {"name": "tb2", "type": 2, "blocks": {"17": 1, "9": 100, "10": 300, "11": 500, "12": 40}, "fields": [-1, -1, "", "", 24, 16777215, 1]},
              {"name": "tb3", "type": 2, "blocks": {"17": 1, "9": 100, "10": 600, "11": 200, "12": 40}, "fields": [-1, -1, "", "", 24, 16777215, 1]},
              {"name": "tb4", "type": 2, "blocks": {"17": 1, "9": 400, "10": 600, "11": 200, "12": 40}, "fields": [-1, -1, "", "", 24, 16777215, 1]},
              {"name": "bt1", "type": 1, "blocks": {"17": 1, "9": 60, "10": 900, "11": 200, "12": 80}, "fields": [-1, -1, "", -1, 0, 0, -1]},
              {"name": "bt2", "type": 1, "blocks": {"17": 1, "9": 460, "10": 900, "11": 200, "12": 80}, "fields": [-1, -1, "", -1, 0, 0, -1]}]}])"},
            {"treat", R"([{"name": "or1", "type": 21, "blocks": {"17": 1, "9": 0, "10": 0, "11": 720, "12": 1280}, "fields": [0, 29],
                           "children": [
              {"name": "or4", "type": 21, "blocks": {"17": 1, "9": 100, "10": 400, "11": 200, "12": 200},
               "children": [{"name": "tb6", "type": 2, "blocks": {"17": 1, "9": 100, "10": 580, "11": 200, "12": 40}, "fields": [-1, -1, "tb6", "", 24, 16777215, 1]}]},
              {"name": "or5", "type": 21, "blocks": {"17": 1, "9": 420, "10": 400, "11": 200, "12": 200},
               "children": [
                 {"name": "tb3", "type": 2, "blocks": {"17": 1, "9": 420, "10": 360, "11": 200, "12": 40}, "fields": [-1, -1, "tb3", "", 24, 16777215, 1]},
                 {"name": "tb7", "type": 2, "blocks": {"17": 1, "9": 420, "10": 580, "11": 200, "12": 40}, "fields": [-1, -1, "tb7", "", 24, 16777215, 1]}]},
              {"name": "or6", "type": 21, "blocks": {"17": 1, "9": 0, "10": 900, "11": 720, "12": 100}},
              {"name": "or7", "type": 21, "blocks": {"17": 1, "9": 0, "10": 1000, "11": 720, "12": 100}},
              {"name": "bt1", "type": 1, "blocks": {"17": 1, "9": 40, "10": 900, "11": 200, "12": 80}, "fields": [-1, -1, "", -1, 0, 0, -1]},
              {"name": "bt2", "type": 1, "blocks": {"17": 1, "9": 480, "10": 900, "11": 200, "12": 80}, "fields": [-1, -1, "", -1, 0, 0, -1]},
              {"name": "bt3", "type": 1, "blocks": {"17": 1, "9": 260, "10": 1000, "11": 200, "12": 80}, "fields": [-1, -1, "", -1, 0, 0, -1]},
              {"name": "bt5", "type": 1, "blocks": {"17": 1, "9": 280, "10": 100, "11": 160, "12": 160}, "fields": [-1, -1, "", -1, 0, 0, -1]},
              {"name": "or10", "type": 21, "blocks": {"17": 1, "9": 280, "10": 100, "11": 160, "12": 160}},
              {"name": "or12", "type": 21, "blocks": {"17": 1, "9": 420, "10": 350, "11": 200, "12": 60}},
              {"name": "or16", "type": 4, "blocks": {"17": 1, "9": 160, "10": 760, "11": 400, "12": 30}, "fields": [-1, -1, "", "", 0, 0]},
              {"name": "tb1", "type": 2, "blocks": {"17": 1, "9": 160, "10": 800, "11": 400, "12": 40}, "fields": [-1, -1, "layout", "", 24, 16777215, 1]},
              {"name": "or17", "type": 21, "blocks": {"17": 1, "9": 0, "10": 1100, "11": 720, "12": 100}},
              {"name": "or18", "type": 21, "blocks": {"17": 1, "9": 620, "10": 1200, "11": 60, "12": 60}}]}])"},
            {"shop_plain", R"([{"name": "or1", "type": 21, "fields": [-1, 29]}])"},
            {"standby", R"([{"name": "or1", "type": 21, "fields": [-1, 29]}])"},
        };
    }

    // These elements of the form are built hidden (boxes, or buttons for "bt" names), so what the
    // form shows can be told from the layout.
    void startHidden(const std::string& form, const std::vector<std::string>& names) {
        // Replaces the way the named elements are created, so it has to run before the form is
        // built; a form already standing keeps the elements it has.
        for (const std::string& name : names)
            ui()->registerCustomControlCreateFunc(form, name, [](const qz::CustomControlCreateFuncParameters& p) {
                // Stands in when the element comes without data. It is static so that the
                // reference below stays valid, and it is not changed, so all calls can share it.
                static const qz::UISourceControlData none;
                const qz::UISourceControlData& data = p.data ? *p.data : none;
                // Searching backwards from position 0 can match only at the start, so this is a
                // test for a prefix: "bt2" becomes a button, "or2" a box. Code that looks for a
                // button under a "bt" name thus still finds that type.
                qz::UIBase* control = p.elementName.rfind("bt", 0) == 0
                                          ? static_cast<qz::UIBase*>(qz::UIButton::create(p.formName, p.elementName, data))
                                          : qz::UIRelativeBox::create(p.formName, p.elementName, data);
                // A failed creation is handed back as null before anything touches the control.
                if (!control) return control;
                control->setVisible(false);
                // The function attaches the control itself, after hiding it, so it is at no moment
                // visible in the form. Without a parent it is just returned.
                if (p.parent) p.parent->addElement(control);
                return control;
            });
    }
    // An 8 x 8 white frame cached under the name.
    static void addFrame(const std::string& name) {
        // Four bytes a pixel make 8 * 8 * 4 = 256 bytes, and 255 in each of them is opaque white.
        std::vector<uint8_t> bytes(8 * 8 * 4, 255);
        auto* texture = new eng::Texture2D();
        texture->initWithData(bytes.data(), bytes.size(), 8, 8);
        // Gives up the reference that came with new, so this function owns nothing once the frame
        // has been cached.
        texture->autorelease();
        eng::SpriteFrameCache::getInstance()->addSpriteFrame(
            eng::SpriteFrame::createWithTexture(texture, eng::Rect(0, 0, 8, 8)), name);
    }

    // The layouts with one element renamed in one form, so a piece finds it missing.
    static std::vector<Form> formsWithout(const std::string& form, const std::string& element) {
        // forms() returns a new list on each call, so the change stays within the test that asked
        // for it.
        std::vector<Form> layouts = forms();
        // The quotes are part of the search, so "or1" does not hit "or15". The element keeps its
        // place and its children under the name "gone". If no form has the given name, the layouts
        // come back unchanged.
        for (Form& f : layouts)
            if (f.name == form) f.elements = testsupport::replaced(f.elements, "\"" + element + "\"", "\"gone\"");
        return layouts;
    }

    // The player's live record, which tests read and write directly. A write here raises no
    // refresh event, so labels keep their old text until something refreshes them.
    static UserRef* core() { return UserManager::getInstance()->getUserRef(); }
    // The cast comes before the multiplication: one hour is already 3.6e9 microseconds, more than
    // an int holds.
    static void advance(int seconds) { sys::Seam::advanceClock(static_cast<int64_t>(seconds) * 1000000); }

    // Looks the element up under the control's own form name. A null control gives null, so a
    // lookup can follow a creation that may have failed.
    static qz::UIBase* element(qz::UIBase* control, const std::string& name) {
        return control ? control->findChildByName(control->getUIFormName(), name) : nullptr;
    }
    // A missing element and one that is no label both give "(no label)". The comparison in the
    // test then fails with a readable text, and an existing but empty label can still be told
    // apart.
    static std::string textOf(qz::UIBase* control, const std::string& name) {
        auto* label = dynamic_cast<qz::UILabelBase*>(element(control, name));
        return label ? label->getString() : "(no label)";
    }
    // A missing element fails the test and names it. A bare false would let a check that something
    // is hidden pass for an element that does not exist.
    static bool shown(qz::UIBase* control, const std::string& name) {
        qz::UIBase* found = element(control, name);
        EXPECT_NE(found, nullptr) << name;
        return found && found->isVisible();
    }
    // A tap through the engine's input on the centre of the element.
    void tap(qz::UIBase* control, const std::string& name) {
        qz::UIBase* target = element(control, name);
        ASSERT_NE(target, nullptr) << name;
        const eng::Size size = target->getContentSize();
        // The centre is taken in the element's own space and then turned into world space, which
        // accounts for the positions of its parents. For a 200 x 80 button the local point is
        // (100, 40).
        const eng::Vec2 at = target->convertToWorldSpace(eng::Vec2(size.width / 2, size.height / 2));
        // The tap goes to a point on the screen and not to the element, so whatever takes input at
        // that point gets it.
        eng::Director::getInstance()->getEventDispatcher()->getInputInjector()->tap(1, at);
        // One frame runs before returning, so a caller can check the result of the tap straight
        // away.
        frames(1);
    }
    // The answer of isPopUpFormExit is passed on as it is: true is read as the form standing open.
    bool isOpen(const std::string& form) { return ui()->isPopUpFormExit(form); }
    // The names come in the order of the stack, and a form standing there twice is listed twice,
    // so a comparison covers both order and number.
    std::vector<std::string> popUps() {
        std::vector<std::string> names;
        for (qz::UIBase* form : ui()->getPopUpStack()) names.push_back(form->getUIFormName());
        return names;
    }
    // Counts the recorded play calls since the last reset, which SetUp does. The path has to match
    // in full, and a sound that has ended still counts.
    static size_t soundsOf(const std::string& path) {
        size_t count = 0;
        for (const auto& call : eng::AudioEngine::callsNamed("play"))
            if (call.path == path) ++count;
        return count;
    }
    // The particle groups standing under the node.
    static std::vector<std::string> groupsUnder(const eng::Node* node) {
        std::vector<std::string> names;
        for (eng::Node* child : node->getChildren())
            if (auto* group = dynamic_cast<qz::ParticleGroup*>(child))
                if (group->getEditorData()) names.push_back(group->getEditorData()->name);
        return names;
    }
    // Counts lines and not occurrences: a line holding the text twice counts once. A test that
    // wants the lines of one call clears the log just before it.
    static size_t logLinesWith(const std::string& text) {
        size_t count = 0;
        for (const eng::LogLine& line : eng::Log::lines())
            if (line.text.find(text) != std::string::npos) ++count;
        return count;
    }
    // Cast to a signed int, so that tests can subtract frame numbers and use -1 for something that
    // has not happened.
    static int frameNow() { return static_cast<int>(eng::Director::getInstance()->getTotalFrames()); }
    // Frames since `from` as seconds, to `slack` frames.
    static ::testing::AssertionResult atSeconds(int frame, int from, float seconds, float slack = 1.5f) {
        // Time is counted at 60 frames a second: 1.15 s are 69 frames, and with the usual slack of
        // 1.5 the frames 68 to 70 pass. The slack absorbs rounding and the frame on which an
        // action takes its first step.
        const float frames = seconds * 60.0f;
        if (std::fabs(static_cast<float>(frame - from) - frames) <= slack) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "after " << (frame - from) << " frames, not " << frames;
    }

    fwtest::ParticleFiles particles;
};

}  // namespace m3test
