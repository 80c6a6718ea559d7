/*
 * Packs small JSON records into game actions, runs them on scene nodes and checks the effect on
 * the node, the audio call log or the shader uniforms. One-shot types share a table: each row
 * names a type, its parameters, a target factory and a check, and one test walks all the rows.
 * Behaviour that needs several steps, such as stopping music, swapping a handler or moving a
 * uniform over time, has its own test. The sound manager and audio engine are shared state, so
 * they are reset around every test and before every row.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/audio/AudioEngine.h"
#include "engine/render/GLProgram.h"
#include "engine/render/GLProgramState.h"
#include "tests/zubCore/GameActionFixtures.h"
#include "zubCore/component/action/QuarvActionCreater.h"
#include "zubCore/component/action/ShaderUniformFloatChangeTo.h"
#include "zubCore/component/action/ShaderUniformVec4Change.h"
#include "zubCore/component/particle/ExtendParticleDataManager.h"
#include "zubCore/component/particle/ParticleGroup.h"
#include "zubCore/component/sound/SoundManager.h"
#include "zubCore/ui/UIBase.h"

namespace fwtest {
namespace {

using eng::AudioEngine;

// The parameter kinds of the callback and shader types (1 integer, 3 number, 7 text).
std::string callbackTypeTable() {
    // Indexed by action type, so 64 entries reach the highest type used, 63. Types 50 and 51 keep
    // an empty list because their records carry no parameters.
    std::vector<std::vector<int>> kinds(64);
    kinds[43] = kinds[44] = kinds[57] = kinds[59] = {1};
    kinds[45] = kinds[46] = kinds[49] = kinds[52] = kinds[54] = kinds[55] = kinds[56] = kinds[61] = {7};
    kinds[58] = {1, 7, 7, 1};
    kinds[60] = {7, 1};
    kinds[62] = {3, 3, 3, 7};
    kinds[63] = {7, 7};
    return typeTableOf(kinds);
}

// Pastes params into the JSON array unchanged, so text must bring its own quotes: record(59, "4")
// gives {"action": {"type": 59, "params": [4]}}.
std::string record(int type, const std::string& params) {
    return "{\"action\": {\"type\": " + std::to_string(type) + ", \"params\": [" + params + "]}}";
}

size_t audioCalls(const char* name) { return AudioEngine::callsNamed(name).size(); }

// One case of the table test; check receives the very node that target made, after the action has
// run on it.
struct CallbackRow {
    const char* what;
    int type;
    std::string params;
    std::function<eng::Node*()> target;  // added to the scene before the action runs
    std::function<void(eng::Node*)> check;
};

eng::Node* plainNode() { return eng::Node::create(); }
eng::Node* hiddenNode() {
    eng::Node* node = eng::Node::create();
    node->setVisible(false);
    return node;
}
eng::Node* plainForm() { return qz::UIBase::create(); }

// Row i is packed as game action i + 1, because packRows and the test walk this same table in
// order.
const std::vector<CallbackRow>& callbackRows() {
    using N = eng::Node*;
    static const std::vector<CallbackRow> table = {
        {"a value for a handler this system lacks", 43, "5", plainNode,
         [](N n) { EXPECT_TRUE(n->isVisible()); EXPECT_TRUE(n->getChildren().empty()); }},
        {"runs another game action on the target", 44, "0", plainNode, [](N n) { EXPECT_FALSE(n->isVisible()); }},
        {"hide", 50, "", plainNode, [](N n) { EXPECT_FALSE(n->isVisible()); }},
        {"show", 51, "", hiddenNode, [](N n) { EXPECT_TRUE(n->isVisible()); }},
        {"sound on a visible node", 52, "\"sfx/click.mp3\"", plainNode, [](N) { EXPECT_EQ(audioCalls("play"), 1u); }},
        {"sound on a hidden node", 52, "\"sfx/click.mp3\"", hiddenNode, [](N) { EXPECT_EQ(audioCalls("play"), 0u); }},
        {"music on a visible node", 56, "\"music/map.mp3\"", plainNode, [](N) {
             EXPECT_EQ(audioCalls("play"), 1u);
             EXPECT_EQ(qz::SoundManager::getInstance()->getMusicName(), "music/map.mp3");
         }},
        {"music on a hidden node", 56, "\"music/map.mp3\"", hiddenNode, [](N) { EXPECT_EQ(audioCalls("play"), 0u); }},
        {"touch off on a form", 57, "0", plainForm,
         [](N n) { EXPECT_FALSE(static_cast<qz::UIBase*>(n)->getEnableUserTouch()); }},
        {"touch switch 2 changes nothing", 57, "2", [] {
             qz::UIBase* form = qz::UIBase::create();
             // Starts from off, so a switch that took every non-zero value as on would fail the
             // check.
             form->setEnableUserTouch(false);
             return form;
         }, [](N n) { EXPECT_FALSE(static_cast<qz::UIBase*>(n)->getEnableUserTouch()); }},
        {"z-order", 59, "7", plainNode, [](N n) { EXPECT_EQ(n->getLocalZOrder(), 7); }},
        {"an animation file that does not exist", 60, "\"no_such_animation\", 0", plainNode,
         [](N n) { EXPECT_TRUE(n->getChildren().empty()); }},
        {"an effect the library lacks", 61, "\"no_such_effect\"", plainNode,
         [](N n) { EXPECT_TRUE(n->getChildren().empty()); }},
        {"an effect of the sample library", 61, "\"sample_pop\"", plainNode, [](N n) {
             // Stops this check before front() is called on an empty list.
             ASSERT_EQ(n->getChildren().size(), 1u);
             auto* group = dynamic_cast<qz::ParticleGroup*>(n->getChildren().front());
             ASSERT_NE(group, nullptr);
             EXPECT_EQ(group->getPosition(), eng::Vec2::ZERO);
         }},
    };
    return table;
}

class CallbackActionTest : public GameActionTest {
protected:
    // The manager goes before the engine is reset, so calls made while it is torn down do not stay
    // in the log that audioCalls counts. The particle library is loaded for the type 61 rows.
    void SetUp() override {
        GameActionTest::SetUp();
        qz::SoundManager::destroyInstance();
        AudioEngine::reset();
        ASSERT_TRUE(qz::ExtendParticleDataManager::getInstance()->initWithFile("ParticleEx/particle.bin"));
    }
    void TearDown() override {
        qz::SoundManager::destroyInstance();
        AudioEngine::reset();
    }

    // Game action 0 hides its node; the rows follow from 1.
    void packRows() {
        // The hide record must stay first: the type 44 row passes 0 and expects its node to end up
        // hidden.
        std::string actions = "[" + record(50, "");
        for (const CallbackRow& row : callbackRows()) actions += ", " + record(row.type, row.params);
        ASSERT_TRUE(pack(callbackTypeTable(), actions + "]"));
    }

    // Runs game action `index` on the node until it is done.
    void runOn(eng::Node* target, int index) {
        // A null action ends only this helper, before anything is run; the calling test then goes
        // on to its own checks.
        eng::FiniteTimeAction* action = manager()->getGameActionBy(index);
        ASSERT_NE(action, nullptr);
        target->runAction(action);
        frames(2);
    }
};

TEST_F(CallbackActionTest, EachTypeDoesItsOneThingWhenItRuns) {
    packRows();
    for (size_t i = 0; i < callbackRows().size(); ++i) {
        const CallbackRow& row = callbackRows()[i];
        SCOPED_TRACE(row.what);
        // Without a fresh log, the play from the visible-node row would still be counted in the
        // hidden-node row, which expects 0.
        qz::SoundManager::destroyInstance();
        AudioEngine::reset();
        eng::Node* target = row.target();
        scene->addChild(target);
        // Skips action 0, the hide record: row 0 runs action 1.
        runOn(target, static_cast<int>(i) + 1);
        row.check(target);
        target->removeFromParent();
    }
}

TEST_F(CallbackActionTest, MusicAlreadyPlayingKeepsPlayingAndAHiddenNodeCannotStopIt) {
    ASSERT_TRUE(pack(callbackTypeTable(),
                     "[" + record(56, "\"music/map.mp3\"") + ", " + record(56, "\"\"") + "]"));
    // Started directly, so the log already holds one play; a count still at 1 after action 0 means
    // the action added none, and the unchanged id means the track was not restarted.
    qz::SoundManager::getInstance()->playMusic("music/map.mp3", true, 1.0f);
    const int id = qz::SoundManager::getInstance()->getMusicId();
    runOn(node, 0);
    EXPECT_EQ(audioCalls("play"), 1u);
    EXPECT_EQ(qz::SoundManager::getInstance()->getMusicId(), id);

    node->setVisible(false);
    runOn(node, 1);
    EXPECT_NE(AudioEngine::instance(id), nullptr) << "a hidden node's stop is ignored";
    node->setVisible(true);
    runOn(node, 1);
    EXPECT_EQ(AudioEngine::instance(id), nullptr);
}

// Every copy of a game action calls back with the values its record held.
TEST_F(CallbackActionTest, CopiesOfTheActionKeepTheRecordsValues) {
    ASSERT_TRUE(pack(callbackTypeTable(), "[" + record(59, "4") + "]"));
    eng::FiniteTimeAction* action = manager()->getGameActionBy(0);
    ASSERT_NE(action, nullptr);
    eng::Node* other = eng::Node::create();
    scene->addChild(other);
    node->runAction(action);
    // The clone runs on a second node, so each node's z-order comes from its own copy of the
    // action.
    other->runAction(action->clone());
    frames(2);
    EXPECT_EQ(node->getLocalZOrder(), 4);
    EXPECT_EQ(other->getLocalZOrder(), 4);
}

// Type 43 hands its value to the creator's call-function handler, looked up when the action runs.
TEST_F(CallbackActionTest, AValueGoesToTheCallFunctionHandlerWhenOneIsInstalled) {
    ASSERT_TRUE(pack(callbackTypeTable(), "[" + record(43, "5") + ", " + record(43, "-2") + "]"));
    qz::QuarvActionCreater* creater = qz::QuarvActionCreater::getInstance();
    EXPECT_FALSE(creater->hasCallFuncHandler()) << "none until one is installed";
    std::vector<int> heard;
    eng::FiniteTimeAction* built = manager()->getGameActionBy(0);
    ASSERT_NE(built, nullptr);
    // The test holds its own reference to the action built before the handler is set, and gives it
    // back at the end.
    built->retain();
    creater->setCallFuncHandler([&heard](int value) { heard.push_back(value); });
    node->runAction(built);
    frames(2);
    runOn(node, 1);
    runOn(node, 0);
    EXPECT_EQ(heard, (std::vector<int>{5, -2, 5})) << "an action built before the handler hears it too";
    // The handler captures the local list by reference and the creator is shared, so it must be
    // cleared before this test returns. The run after that adds nothing, leaving three values.
    creater->setCallFuncHandler(nullptr);
    runOn(node, 0);
    EXPECT_EQ(heard.size(), 3u);
    built->release();
}

// ---- shader uniforms ----

eng::GLProgramState* giveProgram(eng::Node* node) {
    eng::GLProgramState* state = eng::GLProgramState::create(eng::GLProgram::createWithByteArrays("vertex", "fragment"));
    node->setGLProgramState(state);
    return state;
}

TEST_F(CallbackActionTest, AFloatUniformMovesOverTheDuration) {
    // Parameters are duration, start, end and uniform name.
    ASSERT_TRUE(pack(callbackTypeTable(), "[" + record(62, "2.0, 0.0, 1.0, \"u_flash\"") + ", " +
                                              record(62, "0.0, 0.0, 0.75, \"u_flash\"") + "]"));
    eng::GLProgramState* state = giveProgram(node);
    node->runAction(manager()->getGameActionBy(0));
    // About 1 s of the 2 s has passed, so the value is near 0.5. One frame moves it by about
    // 0.008, which the 0.02 tolerance absorbs. The next 62 frames pass the end, where the value
    // must be exact.
    frames(61);
    EXPECT_NEAR(state->getUniformFloat("u_flash", -1.0f), 0.5f, 0.02f);
    frames(62);
    EXPECT_FLOAT_EQ(state->getUniformFloat("u_flash", -1.0f), 1.0f);

    node->runAction(manager()->getGameActionBy(1));
    frames(1);
    EXPECT_FLOAT_EQ(state->getUniformFloat("u_flash", -1.0f), 0.75f) << "duration 0 sets the end at once";
}

TEST_F(CallbackActionTest, AReversedFloatChangeRunsBack) {
    eng::GLProgramState* state = giveProgram(node);
    // Only the reversed action is run: it starts at 0.8 and ends at 0.2 over the same 1 s.
    qz::ShaderUniformFloatChangeTo* forward = qz::ShaderUniformFloatChangeTo::create(1.0f, 0.2f, 0.8f, "u_mix");
    eng::FiniteTimeAction* back = forward->reverse();
    EXPECT_FLOAT_EQ(back->getDuration(), 1.0f);
    node->runAction(back);
    frames(1);
    EXPECT_NEAR(state->getUniformFloat("u_mix", -1.0f), 0.8f, 0.02f);
    frames(61);
    EXPECT_FLOAT_EQ(state->getUniformFloat("u_mix", -1.0f), 0.2f);
}

TEST_F(CallbackActionTest, AVec4UniformTakesExactlyFourParts) {
    ASSERT_TRUE(pack(callbackTypeTable(), "[" + record(63, "\"u_tint\", \"0.5|0.5|0.5|1\"") + ", " +
                                              record(63, "\"u_tint\", \"1|2|3\"") + "]"));
    eng::GLProgramState* state = giveProgram(node);
    // Returned by the getter when the uniform was never set, so a zero vector below proves that
    // the second action wrote one over the earlier 0.5 values.
    const eng::Vec4 unset(9, 9, 9, 9);
    node->runAction(manager()->getGameActionBy(0));
    frames(2);
    EXPECT_EQ(state->getUniformVec4("u_tint", unset), eng::Vec4(0.5f, 0.5f, 0.5f, 1.0f));
    node->runAction(manager()->getGameActionBy(1));
    frames(2);
    EXPECT_EQ(state->getUniformVec4("u_tint", unset), eng::Vec4()) << "three parts give the zero vector";
}

// A form answers its own program state; the base form has none, so its node's own is left alone.
TEST_F(CallbackActionTest, APlainFormRunsBothActionsAndChangesNothing) {
    qz::UIBase* form = qz::UIBase::create();
    scene->addChild(form);
    eng::GLProgramState* state = giveProgram(form);
    eng::FiniteTimeAction* change = qz::ShaderUniformFloatChangeTo::create(0.5f, 0.0f, 1.0f, "u_flash");
    // Keeps the action alive after it finishes, so that isDone can still be asked.
    change->retain();
    form->runAction(change);
    form->runAction(qz::ShaderUniformVec4Change::create("u_tint", eng::Vec4(1, 1, 1, 1)));
    // Forty frames outlast the 0.5 s change, which takes about thirty.
    frames(40);
    EXPECT_TRUE(change->isDone());
    // Getting the fallbacks back, -1 here and the nines below, shows that neither uniform was ever
    // written to the node's own state.
    EXPECT_FLOAT_EQ(state->getUniformFloat("u_flash", -1.0f), -1.0f);
    EXPECT_EQ(state->getUniformVec4("u_tint", eng::Vec4(9, 9, 9, 9)), eng::Vec4(9, 9, 9, 9));
    change->release();
}

}  // namespace
}  // namespace fwtest
