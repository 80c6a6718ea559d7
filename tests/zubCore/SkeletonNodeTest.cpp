/*
 * Checks the node that plays skeleton animations, together with the record behind it that holds
 * the shared skeleton data, the atlas look-up and the action table. Most tests make a node from
 * the "hero" files and move it on with step(), which calls update() directly, so times follow from
 * the number of steps. Slot nodes and clipping containers are brought into line in visit(), so
 * those tests step first, visit next and only then look. The SlotPicture tests draw into a frame
 * buffer and check single pixels. Later sections edit animations at run time, which changes data
 * that nodes of the same name share.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/images/Image.h"
#include "engine/images/TextureCache.h"
#include "engine/nodes/Director.h"
#include "engine/render/FrameBuffer.h"
#include "engine/nodes/Scene.h"
#include "engine/render/Renderer.h"
#include "engine/sprites/Sprite.h"
#include "engine/ui/MessageBox.h"
#include "skeleton/BoneTimelines.h"
#include "skeleton/DrawOrderTimeline.h"
#include "skeleton/EventTimeline.h"
#include "skeleton/KeptTimeline.h"
#include "skeleton/SlotTimelines.h"
#include "tests/zubCore/SpineFixture.h"
#include "zubCore/EditorDataManager.h"
#include "zubCore/component/cache/ClippingNode.h"
#include "zubCore/component/cache/SkeletonAnimation.h"
#include "zubCore/component/cache/SpineAnimationData.h"

namespace {

using qz::SkeletonAnimation;
using qz::SpineAnimationData;

class SkeletonNode : public fwtest::SpineAssets {
protected:
    SkeletonAnimation* hero() {
        SkeletonAnimation* node = SkeletonAnimation::createWithFile("hero");
        EXPECT_NE(node, nullptr);
        return node;
    }
    static void step(SkeletonAnimation* node, int frames) {
        // One step is 1/60 s, so 15 steps make 0.25 s and 30 make 0.5 s, with no scene or director
        // involved.
        for (int i = 0; i < frames; ++i) node->update(1.0f / 60);
    }
};

// --- the shared cache ---------------------------------------------------------------------------

TEST_F(SkeletonNode, NodesOfOneNameShareTheSkeletonData) {
    SkeletonAnimation* a = hero();
    SkeletonAnimation* b = hero();
    EXPECT_EQ(a->getSkeletonData(), b->getSkeletonData());
    EXPECT_EQ(a->getRecord(), b->getRecord());
    // An animation created through one node can be found through the other: editing works on the
    // shared data, not on a copy per node.
    a->createAnimation("wave", "swing");
    EXPECT_NE(b->getSkeletonData()->findAnimation("wave"), nullptr);
}

TEST_F(SkeletonNode, TheRecordOutlivesItsLastNode) {
    // A weak pointer, so that the test does not itself keep the record alive.
    std::weak_ptr<SpineAnimationData> record;
    {
        SkeletonAnimation* node = SkeletonAnimation::createWithFile("hero");
        node->retain();
        record = node->getRecord();
        node->release();
    }
    EXPECT_FALSE(record.expired());
    EXPECT_EQ(qz::EditorDataManager::getInstance()->getSpineAnimationDataBy("hero"), record.lock());
}

TEST_F(SkeletonNode, ASkeletonThatDoesNotLoadIsNotCachedAndIsTriedAgain) {
    auto* editor = qz::EditorDataManager::getInstance();
    // The failure must leave no entry behind; a remembered null would make the second request fail
    // even though the files exist by then.
    EXPECT_EQ(SkeletonAnimation::createWithFile("villain"), nullptr);
    writeSkeleton("villain");
    EXPECT_NE(SkeletonAnimation::createWithFile("villain"), nullptr);
    EXPECT_NE(editor->getSpineAnimationDataBy("villain"), nullptr);
}

TEST_F(SkeletonNode, ANameWhosePathWouldNotFitGivesNullRatherThanACutPath) {
    // Cut at the old 512 bytes, this name would read "EFFECT/aaa...a" without its ".json": make
    // that file exist, so a cut path would find something.
    const std::string name(512 - std::string("EFFECT/").size() - 1, 'a');
    fwtest::writeText(dir + "EFFECT/" + name, "{}");
    EXPECT_EQ(qz::EditorDataManager::getInstance()->getSpineAnimationDataBy(name + "bb"), nullptr);
    EXPECT_EQ(SkeletonAnimation::createWithFile(name + "bb"), nullptr);
}

TEST_F(SkeletonNode, AnAtlasComesFromTheSkeletonsOwnFileElseFromTheAtlasMap) {
    writeSkeleton("ghost", false);
    writeSkeleton("shade", false);
    writeSkeleton("lost", false);
    // Windows line ends; a later line overwrites an earlier one; empty names are skipped.
    fwtest::writeText(dir + "EFFECT/atlas.map", "nothing:ghost\r\nhero:ghost,,shade\r\n\r\n");
    EXPECT_NE(SkeletonAnimation::createWithFile("ghost"), nullptr);
    EXPECT_NE(SkeletonAnimation::createWithFile("shade"), nullptr);
    // The map runs from skeleton to atlas, the reverse of a line in the file, where the atlas
    // stands first and its skeletons follow. "ghost" was first given to "nothing" and ends up with
    // "hero".
    EXPECT_EQ(SpineAnimationData::ATLAS_MAP.at("ghost"), "hero");
    EXPECT_EQ(SkeletonAnimation::createWithFile("lost"), nullptr);
    // Listed later: the next request loads it.
    SpineAnimationData::ATLAS_MAP.clear();
    // The static map has just been emptied, and an empty map makes the next look-up read the file
    // again, so the new line is found.
    fwtest::writeText(dir + "EFFECT/atlas.map", "hero:lost");
    EXPECT_NE(SkeletonAnimation::createWithFile("lost"), nullptr);
}

TEST_F(SkeletonNode, AMissingOrEmptyAtlasMapIsReadAgainAtTheNextLookUp) {
    writeSkeleton("ghost", false);
    EXPECT_EQ(SkeletonAnimation::createWithFile("ghost"), nullptr);
    // An empty file counts like a missing one: neither may be remembered as read, or the list
    // written afterwards would go unnoticed.
    fwtest::writeText(dir + "EFFECT/atlas.map", "");
    EXPECT_EQ(SkeletonAnimation::createWithFile("ghost"), nullptr);
    fwtest::writeText(dir + "EFFECT/atlas.map", "hero:ghost\n");
    EXPECT_NE(SkeletonAnimation::createWithFile("ghost"), nullptr);
}

TEST_F(SkeletonNode, TheActionTableNamesAnimationsAndBoxes) {
    auto record = qz::EditorDataManager::getInstance()->getSpineAnimationDataBy("hero");
    ASSERT_NE(record, nullptr);
    ASSERT_EQ(record->getActionCount(), 3);
    EXPECT_EQ(record->getActionNameByIndex(1), "idle");
    // With three actions the valid indices are 0 to 2; 3 and -1 give an empty name instead of
    // reading outside the table.
    EXPECT_EQ(record->getActionNameByIndex(3), "");
    EXPECT_EQ(record->getActionNameByIndex(-1), "");
    EXPECT_EQ(record->getActionIndexByName("idle"), 1);
    EXPECT_EQ(record->getAction(0)->attackBox.size.height, 20);
    EXPECT_EQ(record->getAction(0)->collisionBox.origin.y, 2);
    EXPECT_EQ(record->getAction(1)->collisionBox.size.width, 30);
}

TEST_F(SkeletonNode, AMissingActionTableLeavesItEmptyAndADamagedOneIsRefused) {
    writeSkeleton("plain");
    auto plain = qz::EditorDataManager::getInstance()->getSpineAnimationDataBy("plain");
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->getActionCount(), 0);
    const fwtest::Bytes whole = fwtest::readFile(dir + "ANIMATION/hero.sp");
    // Cuts in the first byte, further in and just before the last byte. Even when only one byte is
    // missing, the actions read up to there must not stay in the record.
    for (size_t cut : {size_t(1), size_t(20), whole.size() - 1}) {
        SCOPED_TRACE(cut);
        fwtest::writeFile(dir + "ANIMATION/cut.sp", fwtest::Bytes(whole.begin(), whole.begin() + cut));
        SpineAnimationData record;
        EXPECT_FALSE(record.readActionTable("ANIMATION/cut.sp"));
        EXPECT_EQ(record.getActionCount(), 0);
    }
}

// --- sound events -------------------------------------------------------------------------------

TEST_F(SkeletonNode, SoundEventsPlayAndStopTheirSoundAndNeverReachTheListeners) {
    SkeletonAnimation* node = hero();
    std::vector<std::string> heard;
    // The listener gets the events that are not sounds; "walk" has only sound events, so heard
    // must still be empty after it.
    node->setEventListener([&](skel::TrackEntry*, const skel::Event* e) { heard.push_back(e->data->name); });
    node->setAnimation(0, "walk", false);
    // 15 steps reach 0.25 s, past "step" at 0.2 s, so exactly one sound has begun.
    step(node, 15);
    const auto plays = eng::AudioEngine::callsNamed("play");
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].path, "sounds/step.ogg");
    // An instance can be found under its id while the sound is playing; the check after "hush"
    // relies on it being gone.
    EXPECT_NE(eng::AudioEngine::instance(plays[0].id), nullptr);
    step(node, 30);  // "hush", volume 0, stops it
    EXPECT_EQ(eng::AudioEngine::instance(plays[0].id), nullptr);
    EXPECT_TRUE(heard.empty());
    node->setAnimation(0, "swing", false);
    step(node, 40);
    // The listener does work: "hit" from "swing" is no sound event and comes through.
    EXPECT_EQ(heard, std::vector<std::string>{"hit"});
}

TEST_F(SkeletonNode, ASilentSoundEventForASoundNeverStartedChangesNothing) {
    SkeletonAnimation* node = hero();
    node->setAnimation(0, "walk", false);
    // Set before the first update, so the entry begins at 0.5 s and "step" at 0.2 s does not fire;
    // ten steps then lead on to about 0.67 s.
    node->getCurrent(0)->trackTime = 0.5f;  // past "step"
    step(node, 10);
    EXPECT_TRUE(eng::AudioEngine::callsNamed("play").empty());
    EXPECT_TRUE(eng::AudioEngine::callsNamed("stop").empty());
}

TEST_F(SkeletonNode, ASoundStartedTwiceKeepsTheSecondId) {
    SkeletonAnimation* node = hero();
    node->setAnimation(0, "walk", false);
    step(node, 15);
    // Restarting the animation fires "step" again while the first sound is still known under its
    // own id.
    node->setAnimation(0, "walk", false);
    step(node, 15);
    step(node, 30);  // "hush" stops the second
    const auto plays = eng::AudioEngine::callsNamed("play");
    const auto stops = eng::AudioEngine::callsNamed("stop");
    ASSERT_EQ(plays.size(), 2u);
    ASSERT_EQ(stops.size(), 1u);
    // Only the latest id is kept per sound, so "hush" stops the second play; the first id has been
    // overwritten and gets no stop.
    EXPECT_EQ(stops[0].id, plays[1].id);
}

TEST_F(SkeletonNode, SoundEventLookUps) {
    SkeletonAnimation* node = hero();
    // Without a name the first sound event is returned. "hit" exists as an event but is no sound,
    // so the sound look-up gives null for it.
    EXPECT_EQ(node->findSoundEventData()->name, "step");
    EXPECT_EQ(node->findSoundEventData("hit"), nullptr);
    EXPECT_EQ(node->findSoundEventData("hush")->name, "hush");
    skel::TrackEntry* walk = node->setAnimation(0, "walk", false);
    EXPECT_FLOAT_EQ(node->findSoundEvent(walk)->time, 0.2f);
    EXPECT_EQ(node->findSoundEvent(walk, "hush")->data->name, "hush");
    skel::TrackEntry* swing = node->setAnimation(1, "swing", false);
    EXPECT_EQ(node->findSoundEvent(swing), nullptr);
    // The general look-up finds events of either kind, but only within the animation of the given
    // entry; a null entry gives null.
    EXPECT_EQ(node->findEvent(swing, "hit")->data->name, "hit");
    EXPECT_EQ(node->findEvent(swing, "step"), nullptr);
    EXPECT_EQ(node->findEvent(nullptr, "hit"), nullptr);
    EXPECT_NE(node->findSkin("gold"), nullptr);
    EXPECT_EQ(node->findSkin("tin"), nullptr);
    // An unknown skin is reported by the return value.
    EXPECT_FALSE(node->setSkin("tin"));
    EXPECT_TRUE(node->setSkin("gold"));
}

// --- time and tracks ----------------------------------------------------------------------------

TEST_F(SkeletonNode, TimeIsTheSkeletonsTimeOverTheTimeScale) {
    SkeletonAnimation* node = hero();
    node->setTimeScale(2);
    node->setTime(0.25f);
    EXPECT_FLOAT_EQ(node->getTime(), 0.25f);
    // The setter multiplies and the getter divides by the scale: 0.25 x 2 = 0.5 in the skeleton,
    // and 0.5 / 2 = 0.25 comes back.
    EXPECT_FLOAT_EQ(node->getSkeleton()->time, 0.5f);
}

TEST_F(SkeletonNode, ACloneSharesTheDataAtTheSameTimeUnlessTheNodeOwnsIt) {
    SkeletonAnimation* node = hero();
    node->setTime(0.75f);
    SkeletonAnimation* copy = node->clone();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->getSkeletonData(), node->getSkeletonData());
    EXPECT_FLOAT_EQ(copy->getTime(), 0.75f);
    // Made straight from its files, this node owns its skeleton data. A clone would have to share
    // data that goes away with the node, so clone() gives null.
    SkeletonAnimation* owning = SkeletonAnimation::createWithJsonFile("EFFECT/hero.json", "EFFECT/hero.atlas");
    ASSERT_NE(owning, nullptr);
    EXPECT_EQ(owning->clone(), nullptr);
}

TEST_F(SkeletonNode, ReverseRunsTheEntryBackFromItsEnd) {
    SkeletonAnimation* node = hero();
    EXPECT_EQ(node->reverseAnimation(0), nullptr);
    skel::TrackEntry* entry = node->setAnimation(0, "swing", false);
    // The entry is changed in place and returned, not replaced. The time must jump to the end
    // along with the flipped sign, or a fresh entry at 0 would have nothing to run back through.
    ASSERT_EQ(node->reverseAnimation(0), entry);
    EXPECT_EQ(entry->timeScale, -1);
    EXPECT_FLOAT_EQ(entry->trackTime, entry->animationEnd);
    // A second call turns it forward again and puts it at the start, not at the point it had
    // reached.
    node->reverseAnimation(0);
    EXPECT_EQ(entry->timeScale, 1);
    EXPECT_FLOAT_EQ(entry->trackTime, entry->animationStart);
}

TEST_F(SkeletonNode, NextStartsTheQueuedEntry) {
    SkeletonAnimation* node = hero();
    EXPECT_EQ(node->nextAnimation(0), nullptr);
    node->setAnimation(0, "idle", false);
    // Something is playing but nothing is queued, which also gives null.
    EXPECT_EQ(node->nextAnimation(0), nullptr);
    skel::TrackEntry* queued = node->addAnimation(0, "swing", false, 0);
    EXPECT_EQ(node->nextAnimation(0), queued);
    // nextAnimation returns the queued entry, and the current entry is read after an update has
    // had the chance to switch to it.
    step(node, 1);
    EXPECT_EQ(node->getCurrent(0), queued);
}

TEST_F(SkeletonNode, TimelineTypesByClass) {
    struct Other : skel::Timeline {
        // The kind says Rotate, yet the expected type is -1: the answer comes from the object's
        // class, not from its kind field.
        Other() : Timeline(skel::TimelineKind::Rotate, 0) {}
        float getDuration() const override { return 0; }
    };
    // Built by a lambda called on the spot, because unique_ptr elements cannot be copied out of an
    // initializer list.
    const std::vector<std::pair<std::unique_ptr<skel::Timeline>, int>> cases = [] {
        std::vector<std::pair<std::unique_ptr<skel::Timeline>, int>> c;
        c.emplace_back(std::make_unique<skel::RotateTimeline>(1, 0), 0);
        c.emplace_back(std::make_unique<skel::TranslateTimeline>(1, 0), 1);
        c.emplace_back(std::make_unique<skel::ScaleTimeline>(1, 0), 2);
        c.emplace_back(std::make_unique<skel::ShearTimeline>(1, 0), 3);
        c.emplace_back(std::make_unique<skel::DeformTimeline>(std::vector<float>{0}, 0), 6);
        c.emplace_back(std::make_unique<skel::EventTimeline>(), 7);
        c.emplace_back(std::make_unique<skel::IkConstraintTimeline>(std::vector<float>{0}, 0), 9);
        c.emplace_back(std::make_unique<skel::TransformConstraintTimeline>(std::vector<float>{0}, 0), 10);
        c.emplace_back(std::make_unique<skel::PathConstraintPositionTimeline>(std::vector<float>{0}, 0), 11);
        c.emplace_back(std::make_unique<skel::PathConstraintSpacingTimeline>(std::vector<float>{0}, 0), 12);
        c.emplace_back(std::make_unique<skel::PathConstraintMixTimeline>(std::vector<float>{0}, 0), 13);
        c.emplace_back(std::make_unique<Other>(), -1);
        return c;
    }();
    for (const auto& [timeline, type] : cases) EXPECT_EQ(SkeletonAnimation::timelineType(timeline.get()), type);
    EXPECT_EQ(SkeletonAnimation::timelineType(nullptr), -1);
    // The slot and draw-order kinds, as the reader makes them.
    SkeletonAnimation* node = hero();
    auto kinds = [&](const std::string& animation) {
        std::vector<int> found;
        for (const auto& t : node->getSkeletonData()->findAnimation(animation)->getTimelines())
            found.push_back(SkeletonAnimation::timelineType(t.get()));
        // Sorted because the order of the timelines within an animation is not what is checked.
        std::sort(found.begin(), found.end());
        return found;
    };
    // These two types do not occur in the table above, so the animation read from the file covers
    // them.
    EXPECT_EQ(kinds("low"), (std::vector<int>{4, 5}));
}

TEST_F(SkeletonNode, PositionsAreInTheNodesSpace) {
    SkeletonAnimation* node = hero();
    node->setPosition(300, 400);
    node->setScale(2);
    step(node, 1);
    // The node's own position and scale do not enter: the arm is 10 from the root and stays 10,
    // not 20 or 310.
    EXPECT_EQ(node->getSlotPosition("arm"), eng::Vec2(10, 0));
    EXPECT_EQ(node->getBonePosition("arm"), eng::Vec2(10, 0));
    // Unknown names give the zero point, which a caller cannot tell from a bone that really lies
    // at the origin.
    EXPECT_EQ(node->getSlotPosition("nothing"), eng::Vec2());
    EXPECT_EQ(node->getBonePosition("nothing"), eng::Vec2());
    node->setFlippedX(true);
    // Positions come from the bones' world transforms, so the flip shows only after another
    // update.
    step(node, 1);
    EXPECT_EQ(node->getBonePosition("arm"), eng::Vec2(-10, 0));
}

TEST_F(SkeletonNode, CheckTrackIndexComplainsWhenSlotRangesDoNotRiseWithTheTracks) {
    struct Case {
        const char* track0;
        const char* track1;
        bool complains;
    };
    const Case cases[] = {
        {"low", "high", false},
        {"high", "low", true},
        {"low", "low", true},
        {"swing", "low", false},  // a track that touches no slot is skipped
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.track0) + " then " + c.track1);
        // The list of shown boxes is shared by the cases, so a complaint from one would be counted
        // in the next.
        eng::MessageBox::clear();
        SkeletonAnimation* node = hero();
        node->setAnimation(0, c.track0, true);
        node->checkTrackIndex(0, c.track0);
        EXPECT_TRUE(eng::MessageBox::shown().empty());  // one track: nothing to compare
        node->setAnimation(1, c.track1, true);
        node->checkTrackIndex(1, c.track1);
        const auto shown = eng::MessageBox::shown();
        ASSERT_EQ(shown.size(), c.complains ? 1u : 0u);
        if (c.complains) {
            // The text holds the track number and the name of the animation that was checked, here
            // the upper track.
            EXPECT_EQ(shown[0].text, std::string("Spine:1:") + c.track1);
            EXPECT_EQ(shown[0].title, "Error Animation trackIndex!");
        }
    }
}

// --- slot nodes and clipping --------------------------------------------------------------------

TEST_F(SkeletonNode, FindingMakesNothingAndGettingMakesContainerAndSlotNode) {
    SkeletonAnimation* node = hero();
    // A look-up must leave the node as it was; only the get calls create something.
    EXPECT_EQ(node->findSlotNode("arm"), nullptr);
    EXPECT_EQ(node->findClipNode("arm"), nullptr);
    eng::Node* slotNode = node->getSlotNode("arm");
    ASSERT_NE(slotNode, nullptr);
    EXPECT_EQ(node->findSlotNode("arm"), slotNode);
    // Name, index 2 and slot pointer all lead to the same slot node.
    EXPECT_EQ(node->getSlotNode(2), slotNode);
    EXPECT_EQ(node->findSlotNode(node->getSkeleton()->findSlot("arm")), slotNode);
    qz::ClippingNode* container = node->findClipNode(2);
    ASSERT_NE(container, nullptr);
    EXPECT_EQ(container->getParent(), node);
    // The container has the node as its parent but is not in its list of children, so code that
    // walks the children never meets it.
    EXPECT_EQ(node->getChildrenCount(), 0u);
    node->removeSlotNode("arm");
    EXPECT_EQ(node->findSlotNode("arm"), nullptr);
    // Removing the slot node leaves its container in place.
    EXPECT_EQ(node->findClipNode("arm"), container);
}

TEST_F(SkeletonNode, UnknownSlotsAndIndicesPastTheCountGiveNull) {
    SkeletonAnimation* node = hero();
    // The skeleton has five slots, 0 to 4, so 5 is the first index past the end; index 4 is tried
    // below as the last valid one.
    for (int index : {-1, 5, 6, 1000}) {
        SCOPED_TRACE(index);
        EXPECT_EQ(node->getSlotNode(index), nullptr);
        EXPECT_EQ(node->getClipNode(index), nullptr);
        EXPECT_EQ(node->findSlotNode(index), nullptr);
        node->removeSlotNode(index);
    }
    EXPECT_EQ(node->getSlotNode(""), nullptr);
    EXPECT_EQ(node->getSlotNode("nothing"), nullptr);
    // The cast picks the overload for slots; a bare nullptr would fit more than one.
    EXPECT_EQ(node->getSlotNode(static_cast<const skel::Slot*>(nullptr)), nullptr);
    EXPECT_NE(node->getSlotNode(4), nullptr);
}

TEST_F(SkeletonNode, ASlotNodeFollowsItsBoneAndFadesWithItsSlot) {
    SkeletonAnimation* node = hero();
    eng::Node* slotNode = node->getSlotNode("arm");
    node->setAnimation(0, "swing", false);
    step(node, 30);
    // Changed after the steps and before the visit, which is where the slot's colour reaches the
    // slot node.
    node->getSkeleton()->findSlot("arm")->color.a = 0.5f;
    node->visit(nullptr, eng::AffineTransform(), 0);
    const skel::Bone& arm = *node->getSkeleton()->findBone("arm");
    EXPECT_EQ(slotNode->getPosition(), eng::Vec2(10, 0));
    // The signs are opposite: the bone at 55 degrees gives a node rotation of -55, because the
    // node counts clockwise and the bone counter-clockwise.
    EXPECT_NEAR(slotNode->getRotation(), -arm.rotation, 1e-4);
    // The arm stands at 10 degrees in the setup pose and "swing" turns it by 90 in one second, so
    // 30 steps add 45.
    EXPECT_NEAR(arm.rotation, 10 + 45, 1e-3);
    EXPECT_FLOAT_EQ(slotNode->getScaleX(), 1);
    EXPECT_EQ(slotNode->getDisplayedOpacity(), 127);  // 255 x 0.5, truncated
    // Passing full opacity down again must not wipe out the slot's fade.
    node->updateDisplayedOpacity(255);
    EXPECT_EQ(slotNode->getDisplayedOpacity(), 127);
}

TEST_F(SkeletonNode, SlotsInsideAClippingRangeGetItsStencil) {
    struct Case {
        const char* slot;
        bool clipped;
    };
    // clip is slot 1 and ends at sword, slot 3.
    const Case cases[] = {{"body", false}, {"arm", true}, {"sword", false}, {"top", false}};
    SkeletonAnimation* node = hero();
    // Getting a slot node also makes its container, and the stencil is set on the container.
    for (const Case& c : cases) node->getSlotNode(c.slot);
    step(node, 1);
    node->visit(nullptr, eng::AffineTransform(), 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slot);
        EXPECT_EQ(node->findClipNode(c.slot)->getStencil() != nullptr, c.clipped);
    }
    // Placed at the clipping slot's bone, scaled by its world scale.
    node->getSkeleton()->findBone("root")->scaleX = 2;
    node->getSkeleton()->x = 5;
    // The visit uses the bones' world transforms, so the changed scale and offset have to be
    // worked out first.
    node->updateWorldTransform();
    node->visit(nullptr, eng::AffineTransform(), 0);
    eng::Node* stencil = node->findClipNode("arm")->getStencil();
    EXPECT_EQ(stencil->getPosition(), eng::Vec2(5, 0));
    EXPECT_FLOAT_EQ(stencil->getScaleX(), 2);
    EXPECT_FLOAT_EQ(stencil->getRotation(), 0);
}

TEST_F(SkeletonNode, AClippingEndSlotNotAboveTheClippingSlotClipsNothing) {
    // "body" is slot 0, below the clipping slot 1, so no slot lies between start and end and no
    // container may get a stencil.
    const std::string json =
        fwtest::replaced(fwtest::kHeroJson, R"("end": "sword")", R"("end": "body")");
    fwtest::writeText(dir + "EFFECT/backward.json", json);
    fwtest::writeText(dir + "EFFECT/backward.atlas", fwtest::kHeroAtlas);
    SkeletonAnimation* node = SkeletonAnimation::createWithFile("backward");
    ASSERT_NE(node, nullptr);
    for (const char* slot : {"body", "arm", "sword", "top"}) node->getSlotNode(slot);
    step(node, 1);
    node->visit(nullptr, eng::AffineTransform(), 0);
    for (const char* slot : {"body", "arm", "sword", "top"}) EXPECT_EQ(node->findClipNode(slot)->getStencil(), nullptr);
}

// A picture of the skeleton at (32, 16) with a bar hung on its arm slot, which lies inside the
// clipping square (0..20 from the root). Only the bar draws: the slots' own images are taken out.
class SlotPicture : public SkeletonNode {
protected:
    std::unique_ptr<eng::FrameBuffer> pictureAt(float seconds, bool clippingOn = true) {
        // Takes the arm's and the body's own images out of the JSON, so a covered pixel can only
        // come from the bar.
        std::string json = fwtest::replaced(fwtest::kHeroJson, R"(, "color": "ffffff80", "attachment": "arm")", "");
        json = fwtest::replaced(json, R"("bone": "root", "attachment": "body")", R"("bone": "root")");
        fwtest::writeText(dir + "EFFECT/bare.json", json);
        fwtest::writeText(dir + "EFFECT/bare.atlas", fwtest::kHeroAtlas);
        SkeletonAnimation* node = SkeletonAnimation::createWithFile("bare");
        if (!node) return nullptr;
        node->setPosition(32, 16);
        node->getSlotNode("arm")->addChild(bar());
        // The switch sits on the slot's container, so the stencil is still there and just not
        // applied.
        node->getClipNode("arm")->setClippingOn(clippingOn);
        auto* scene = eng::Scene::create();
        scene->addChild(node);
        node->setAnimation(0, "swing", false);
        // One single update of the whole time, so pictureAt(1) shows the end pose of "swing".
        node->update(seconds);
        return eng::Director::getInstance()->getRenderer()->drawPicture(scene, 64, 64);
    }
    // 30 x 6, pointing along the bone from its origin.
    static eng::Sprite* bar() {
        std::vector<unsigned char> pixels(30 * 6 * 4, 255);
        auto* image = new eng::Image();
        image->initWithRawData(pixels.data(), pixels.size(), 30, 6, true);
        eng::Texture2D* texture = eng::Director::getInstance()->getTextureCache()->addImage(image, "test-bar");
        // Gives up the reference from new; the sprite works with the texture, not with the image.
        image->release();
        eng::Sprite* sprite = eng::Sprite::createWithTexture(texture);
        // Anchored at the middle of its left edge, so the bar starts at the bone's origin and
        // reaches 3 to either side of its axis.
        sprite->setAnchorPoint(eng::Vec2(0, 0.5f));
        return sprite;
    }
    // Rows count upwards: y 14 lies below the skeleton's root at y 16.
    static bool covered(const eng::FrameBuffer& frame, int x, int y) { return frame.getPixel(x, y).a > 0; }
    static void keep(const eng::FrameBuffer& frame, const std::string& name) {
        const char* folder = std::getenv("M3_TEST_TMP");
        // The pictures are only for looking at; without the variable nothing is written, and the
        // checks do not depend on them.
        if (!folder) return;
        std::filesystem::create_directories(folder);
        auto* image = new eng::Image();
        const auto bytes = frame.bytesTopDown();
        if (image->initWithRawData(bytes.data(), bytes.size(), frame.getWidth(), frame.getHeight(), true))
            image->saveToFile(std::string(folder) + "/" + name);
        image->release();
    }
};

TEST_F(SlotPicture, TheHungSpriteTurnsWithItsBoneAndIsClippedWithItsSlot) {
    const auto start = pictureAt(0);  // the arm at 10 degrees
    const auto end = pictureAt(1);    // at 100 degrees
    ASSERT_NE(start, nullptr);
    ASSERT_NE(end, nullptr);
    keep(*start, "slot-sprite-start.png");
    keep(*end, "slot-sprite-end.png");
    // The root at (32, 16) puts the clip at x 32 to 52 and y 16 to 36, and the arm starts at (42,
    // 16). At x 48 the bar's axis has risen by 6 x tan 10°, about 1, so the bar covers roughly y
    // 14 to 20 there: 18 is inside the clip, 14 is not.
    EXPECT_TRUE(covered(*start, 48, 18));   // the bar, inside the clip
    EXPECT_FALSE(covered(*start, 48, 14));  // its lower edge is below the clip
    EXPECT_FALSE(covered(*start, 58, 19));  // its far end is past the clip
    EXPECT_TRUE(covered(*end, 41, 30));     // turned up, it follows the bone
    EXPECT_FALSE(covered(*end, 41, 40));    // above the clip
    EXPECT_FALSE(covered(*end, 48, 18));    // nothing left where it pointed before
}

TEST_F(SlotPicture, WithClippingOffTheSpriteDrawsWhole) {
    const auto start = pictureAt(0, false);
    ASSERT_NE(start, nullptr);
    // The same two points that the clip removes in the test above, one below it and one beyond its
    // right side.
    EXPECT_TRUE(covered(*start, 48, 14));
    EXPECT_TRUE(covered(*start, 58, 19));
}

TEST_F(SkeletonNode, ContainersFollowTheNodeOnAndOffStage) {
    SkeletonAnimation* node = hero();
    // Made before the node is on stage, whereas "top" is made while it runs. As containers are not
    // in the list of children, the node has to pass its state on to both kinds itself.
    qz::ClippingNode* early = node->getClipNode("arm");
    eng::Scene* scene = eng::Scene::create();
    scene->addChild(node);
    eng::Director::getInstance()->runWithScene(scene);
    eng::Director::getInstance()->mainLoop();
    EXPECT_TRUE(early->isRunning());
    qz::ClippingNode* late = node->getClipNode("top");
    // Must be running at once, since the node's own entry onto the stage is already over.
    EXPECT_TRUE(late->isRunning());
    node->setGlobalZOrder(7);
    EXPECT_EQ(late->getGlobalZOrder(), 7);
    // This container is created only now, after the order was set, and must take it over from the
    // node.
    EXPECT_EQ(node->getClipNode("body")->getGlobalZOrder(), 7);
    node->setCameraMask(4, false);
    // With false the mask is for the node alone and the containers keep theirs; with true it
    // reaches them as well.
    EXPECT_EQ(late->getCameraMask(), 1);
    node->setCameraMask(4, true);
    EXPECT_EQ(late->getCameraMask(), 4);
    // Keeps the node, and with it the containers, alive after it leaves the scene, so that early
    // can still be read.
    node->retain();
    node->removeFromParent();
    EXPECT_FALSE(early->isRunning());
    node->release();
}

// --- run-time editing ---------------------------------------------------------------------------

TEST_F(SkeletonNode, CreateAnimationCopiesTheSourceOrMakesAnEmptyOne) {
    SkeletonAnimation* node = hero();
    skel::Animation* copy = node->createAnimation("swing2", "swing");
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->getName(), "swing2");
    EXPECT_FLOAT_EQ(copy->getDuration(), 1);
    EXPECT_NE(copy, node->getSkeletonData()->findAnimation("swing"));
    // An unknown source is no error: the result is an animation without timelines and with
    // duration 0, entered in the shared data under its name.
    skel::Animation* empty = node->createAnimation("nothing", "no such");
    EXPECT_EQ(empty->getName(), "nothing");
    EXPECT_EQ(empty->getDuration(), 0);
    EXPECT_TRUE(empty->getTimelines().empty());
    EXPECT_EQ(node->getSkeletonData()->findAnimation("nothing"), empty);
}

TEST_F(SkeletonNode, AddRotateTimelineReplacesTheBonesRotationKeys) {
    SkeletonAnimation* node = hero();
    // Works on a copy named "wave", because adding keys changes the animation itself and "swing"
    // belongs to the shared data.
    skel::TrackEntry* entry = node->setAnimation(0, node->createAnimation("wave", "swing")->getName(), false);
    const float before = entry->animation->getDuration();  // 1, its rotate keys end at 1
    // The keys are pairs of time and angle: 30 degrees at 0.5 s and 0 at 1 s.
    skel::Timeline* added = node->addRotateTimeline(entry, "arm", {{0.5f, 30}, {1.0f, 0}});
    ASSERT_NE(added, nullptr);
    const auto& frames = static_cast<const skel::RotateTimeline&>(*added);
    ASSERT_EQ(frames.getFrameCount(), 2);
    EXPECT_FLOAT_EQ(frames.getFrameTime(0), 0.5f);
    const int arm = node->getSkeleton()->findBone("arm")->data.index;
    // For a rotate timeline the property id is the bone's index, so the index can be used to look
    // it up in the animation's set of ids.
    EXPECT_EQ(added->getPropertyId(), arm);
    EXPECT_EQ(entry->animation->getTimelineIds().count(arm), 1u);
    // The old keys (1 s) left, the new ones (1 s) came.
    EXPECT_FLOAT_EQ(entry->animation->getDuration(), before - 1 + 1);
    EXPECT_FLOAT_EQ(SkeletonAnimation::getTimelineDuration(added), 1.0f);
    // Angles are offsets from the bone's current rotation (10).
    node->getCurrent(0)->trackTime = 0.5f;
    // A step of 0 applies the pose at the track time set above without moving on.
    node->update(0);
    // The key of 30 is added to the current 10 and stored as 40, and applying it adds the setup
    // pose's 10 once more: 10 + 40 = 50.
    EXPECT_NEAR(node->getSkeleton()->findBone("arm")->rotation, 10 + 40, 1e-3);
    EXPECT_EQ(node->addRotateTimeline(entry, "nothing", {{1, 1}}), nullptr);
    // An empty list of keys returns null but still takes the old timeline out, as the missing id
    // below shows.
    EXPECT_EQ(node->addRotateTimeline(entry, "arm", {}), nullptr);
    EXPECT_EQ(entry->animation->getTimelineIds().count(arm), 0u);
}

TEST_F(SkeletonNode, RemovingATimelineNotInTheAnimationChangesNothing) {
    SkeletonAnimation* node = hero();
    skel::TrackEntry* entry = node->setAnimation(0, "swing", false);
    skel::RotateTimeline stray(1, 0);
    // Its only key is at 5 s; if the removal counted it, the animation's duration of 1 would
    // change.
    stray.setFrame(0, 5, 0);
    const size_t count = entry->animation->getTimelines().size();
    // The timeline lives on the stack and belongs to no animation, so the call must neither take
    // anything out nor delete it.
    node->removeTimeline(entry, &stray);
    EXPECT_EQ(entry->animation->getTimelines().size(), count);
    EXPECT_FLOAT_EQ(entry->animation->getDuration(), 1);
    EXPECT_EQ(SkeletonAnimation::getTimelineDuration(nullptr), 0);
}

TEST_F(SkeletonNode, AStencilSitsAtItsPointsBoundingBox) {
    // Without points there is still a node, just an empty one, so callers need no null check for
    // this case.
    eng::Node* none = SkeletonAnimation::createStencil({});
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(none->getChildrenCount(), 0u);
    eng::Node* stencil = SkeletonAnimation::createStencil({{10, 20}, {40, 20}, {40, 60}});
    ASSERT_EQ(stencil->getChildrenCount(), 1u);
    auto* sprite = dynamic_cast<eng::Sprite*>(stencil->getChildren().front());
    ASSERT_NE(sprite, nullptr);
    // The points span 10 to 40 across and 20 to 60 up. With the anchor at the lower left corner
    // the sprite sits at (10, 20) and measures 30 x 40, the whole box around the triangle.
    EXPECT_EQ(sprite->getPosition(), eng::Vec2(10, 20));
    EXPECT_EQ(sprite->getAnchorPoint(), eng::Vec2(0, 0));
    EXPECT_EQ(sprite->getContentSize(), eng::Size(30, 40));
}

}  // namespace
