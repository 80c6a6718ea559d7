/*
 * Checks which flags the two set-up functions write on a booster's interaction and which they
 * leave alone. Each test first drives the flags away from the expected result, then calls the
 * function and reads them back through a Flags copy.
 */
#include <gtest/gtest.h>

#include "screens/InteractionFlags.h"
#include "tests/turn/BoosterStage.h"

namespace {

const char* const BOARD = R"(
    1 2 3
    2 3 1
    3 1 2
)";

struct Flags {
    bool needsTouch;
    bool selectSuggestOnEnter;
    bool finishOnComplete;
    bool suggestEnabled;
};

Flags flagsOf(const BaseInteraction* i) {
    return {i->needsTouch, i->selectSuggestOnEnter, i->finishOnComplete, i->suggestEnabled};
}

class InteractionFlagsTest : public BoosterStage {
protected:
    void SetUp() override {
        BoosterStage::SetUp();
        load(BOARD, false);
    }

    // Every flag set before the form's set-up, so that what it clears shows.
    BaseInteraction* allSet(GamePropsType id) {
        // The id must have an interaction: the pointer is written through without a null check, so
        // an id such as 10040 can't be passed here.
        BaseInteraction* interaction = controller()->getInteraction(id);
        interaction->needsTouch = interaction->selectSuggestOnEnter = true;
        interaction->finishOnComplete = interaction->suggestEnabled = false;
        return interaction;
    }
};

TEST_F(InteractionFlagsTest, BoosterBarRefreshAppliesAtOnceTheOthersAim) {
    for (GamePropsType id : {10001, 10002, 10004, 10005, 10006, 10007, 10009, 10010}) {
        BaseInteraction* interaction = allSet(id);
        zub::InteractionFlags::forBoosterBar(controller(), id);
        Flags f = flagsOf(interaction);
        EXPECT_TRUE(f.suggestEnabled && f.finishOnComplete) << id;
        // 10001 is the exception that applies at once: it drops the touch and keeps the
        // suggestion, and the other ids do the reverse.
        EXPECT_EQ(f.needsTouch, id != 10001) << id;
        EXPECT_EQ(f.selectSuggestOnEnter, id == 10001) << id;
    }
}

TEST_F(InteractionFlagsTest, SkinSkillIsAimedAndEndsAfterOneUse) {
    BaseInteraction* interaction = allSet(10004);
    // allSet leaves this true, which is also the expected value, so it is lowered to prove that
    // forSkinSkill raises it.
    interaction->needsTouch = false;
    zub::InteractionFlags::forSkinSkill(controller(), 10004);
    Flags f = flagsOf(interaction);
    EXPECT_TRUE(f.needsTouch && f.finishOnComplete);
    EXPECT_TRUE(f.selectSuggestOnEnter) << "left as it was";
    EXPECT_FALSE(f.suggestEnabled) << "no hints for the skill";
}

TEST_F(InteractionFlagsTest, ABoosterWithoutAnInteractionIsSkipped) {
    zub::InteractionFlags::forBoosterBar(controller(), 10040);
    zub::InteractionFlags::forSkinSkill(controller(), 10040);
    // A null controller has to be tolerated too; returning without a crash is the whole check.
    zub::InteractionFlags::forBoosterBar(nullptr, 10004);
    EXPECT_EQ(controller()->getInteraction(10040), nullptr);
}

}  // namespace
