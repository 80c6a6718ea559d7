/*
 * Builds a small JSON library of named paths, loads it through the packed-file fixture and plays
 * the paths on a node in a running scene, checking position, rotation, scale and skew as frames
 * pass. The text helpers assemble the JSON, SetUp loads it before the node is made, and a test
 * then starts a path by name and steps the director. Random values are judged by their range and
 * by how many distinct ones turn up, not by exact numbers. The last test needs no library: it
 * parses the delimited text form of path points directly.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/nodes/Director.h"
#include "engine/nodes/Scene.h"
#include "os/Seam.h"
#include "tests/zubCore/ParticleFixtures.h"
#include "zubCore/component/particle/ExtendParticleDataManager.h"
#include "zubCore/component/particle/ParticleNode.h"

namespace {

using qz::ExtendParticleDataManager;

ExtendParticleDataManager* library() { return ExtendParticleDataManager::getInstance(); }

// A straight segment of half a second unless the fields say otherwise.
std::string point(const std::string& fields) {
    // The closing brace is added last, so the defaults can be appended as further members. An
    // empty argument gives {"segmentType": 0, "duration": 0.5}.
    std::string text = "{" + fields;
    for (const char* fallback : {R"("segmentType": 0)", R"("duration": 0.5)"}) {
        // The key keeps both its quotes, so a point that sets only "durationVar" is not taken to
        // have set "duration" and still gets the default.
        const std::string key = std::string(fallback).substr(0, std::string(fallback).find(':'));
        // A size above 1 means something already follows the opening brace, so a comma is needed;
        // the first member must not have one.
        if (fields.find(key) == std::string::npos) text += (text.size() > 1 ? ", " : "") + std::string(fallback);
    }
    return text + "}";
}

// The points member follows `fields` directly, so a non-empty `fields` must end with a comma and a
// space. A path that names no repeatCount gets 1, the looping ones included.
std::string path(const std::string& name, const std::string& fields, const std::string& points) {
    const std::string repeat = fields.find("repeatCount") == std::string::npos ? R"("repeatCount": 1, )" : "";
    return R"({"name": ")" + name + R"(", )" + repeat + fields + R"("points": [)" + points + "]}";
}

std::string pathsSource() {
    // The name is what a test plays the path by. "spread" puts a move, a rotation, a scale and a
    // skew into one segment so that their ends can be compared. "skewTo" and "skewBy" differ only
    // in the skewBy flag, and "empty" has no points at all.
    const std::string paths[] = {
        path("instant", "", point(R"("duration": -1, "endPoint": [5, 0, 0])")),
        path("spread", "",
             point(R"("duration": 2, "durationVar": 0.5, "endPoint": [60, 0, 0], "rotateOn": true,
                      "rotation": [0, 0, 90], "scaleOn": true, "scale": [2, 2, 1], "skewOn": true, "skew": [10, 0])")),
        path("curve", "",
             point(R"("segmentType": 1, "duration": 1, "control1": [10, 0, 0], "control2": [20, 30, 0],
                      "endPoint": [40, 0, 0])")),
        path("curveVar", "",
             point(R"("segmentType": 1, "duration": 1, "control2": [8, 0, 0], "control2Var": [4, 0, 0])")),
        path("skewTo", "", point(R"("skewOn": true, "skew": [10, 0])")),
        path("skewBy", "", point(R"("skewOn": true, "skewBy": true, "skew": [10, 0])")),
        path("again", R"("loopForever": true, "rerandomize": true, "startOffsetVar": [10, 0, 0], )", point("")),
        path("loop", R"("loopForever": true, )",
             point(R"("endPoint": [10, 0, 0])") + "," + point(R"("endPoint": [-10, 0, 0])")),
        path("thrice", R"("repeatCount": 3, )", point(R"("endPoint": [10, 0, 0], "endPointVar": [5, 0, 0])")),
        path("events", "",
             point(R"("pointEvents": [{"handlerType": 9, "groupName": "x"}, {"handlerType": 0, "soundName": "sounds/tick.mp3"}])")),
        path("still", "", point(R"("segmentType": 2, "duration": 1, "rotateOn": true, "rotateBy": true, "rotation": [0, 0, 90])")),
        path("empty", "", ""),
    };
    std::string list;
    // The separator goes before an entry, and only once the list has text, so there is no leading
    // or trailing comma.
    for (const std::string& p : paths) list += (list.empty() ? "" : ",") + p;
    return R"({"version": 104, "paths": [)" + list + "]}";
}

class ParticlePaths : public ::testing::Test {
protected:
    void SetUp() override {
        // Seeding comes before any path is built, so the random draws repeat from run to run.
        sys::Seam::seedAll(7);
        eng::AudioEngine::reset();
        // A refused library ends SetUp here, and gtest then skips the test body, so no test goes
        // on with a null node.
        ASSERT_TRUE(files.load(files.packed(pathsSource()))) << library()->getRefusal();
        scene = eng::Scene::create();
        eng::Director::getInstance()->runWithScene(scene);
        eng::Director::getInstance()->mainLoop();
        node = eng::createWithInit<qz::ParticleNode>();
        scene->addChild(node);
    }
    void TearDown() override { eng::AudioEngine::reset(); }

    void run(const std::string& name) { library()->runPathToNode(name, node); }
    static void frames(int count) { eng::Director::getInstance()->runFrames(count); }
    // The path's action is found by its tag, so this turns false once the action has finished and
    // left the node.
    bool moving() const { return node->getActionByTag(ExtendParticleDataManager::PATH_ACTION_TAG) != nullptr; }
    // Builds a pass without running it, and each call draws its random values anew. The result is
    // dereferenced unchecked, so the name must be that of a path with points.
    float passDuration(const std::string& name) { return library()->getPathAction(name, node)->getDuration(); }

    fwtest::ParticleFiles files;
    eng::Scene* scene = nullptr;
    qz::ParticleNode* node = nullptr;
};

TEST_F(ParticlePaths, SegmentDurationsAreDrawnOnceForEveryPartOfTheSegment) {
    // The source gives this segment a duration of -1, which counts as zero.
    EXPECT_FLOAT_EQ(passDuration("instant"), 0.0f);
    std::set<float> seen;
    for (int i = 0; i < 200; ++i) {
        const float duration = passDuration("spread");
        // The duration is 2 with a variance of 0.5, so draws lie from 1.5 up to but not including
        // 2.5.
        EXPECT_GE(duration, 1.5f);
        EXPECT_LT(duration, 2.5f);
        seen.insert(duration);
    }
    EXPECT_GT(seen.size(), 100u) << "every pass draws anew";

    run("instant");
    frames(1);
    EXPECT_FLOAT_EQ(node->getPositionX(), 5.0f);

    run("spread");
    int frame = 0;
    float x = 0, rotation = 0, scale = 0, skew = 0;
    // The values are read before each frame, so after the loop they hold the state one frame
    // before the path ended, while the node holds the final state. The longest pass is 2.5 s, or
    // 150 frames at 60 a second; the limit of 200 keeps an endless path from hanging the test.
    while (moving() && frame < 200) {
        x = node->getPositionX(), rotation = node->getRotation(), scale = node->getScaleX(), skew = node->getSkewX();
        frames(1);
        ++frame;
    }
    // A part with a shorter duration of its own would already have reached its target in this
    // sample and fail the strict comparison.
    EXPECT_LT(x, 60.0f);
    EXPECT_LT(rotation, 90.0f);
    EXPECT_LT(scale, 2.0f);
    EXPECT_LT(skew, 10.0f);
    // The result is 60 and not 65, although "instant" left the node at x = 5.
    EXPECT_FLOAT_EQ(node->getPositionX(), 60.0f) << "the path starts from the node's origin";
    EXPECT_FLOAT_EQ(node->getRotation(), 90.0f);
    EXPECT_FLOAT_EQ(node->getScaleX(), 2.0f);
    EXPECT_FLOAT_EQ(node->getSkewX(), 10.0f) << "all parts of the segment end on the same frame";
}

TEST_F(ParticlePaths, BezierSegmentsFollowTheirDrawnControlPoints) {
    std::vector<float> first, second;
    for (std::vector<float>* pass : {&first, &second}) {
        // Removes the previous pass, so that the second one starts afresh and never runs beside
        // the first.
        node->stopAllActions();
        run("curve");
        for (int i = 0; i < 60; ++i) {
            frames(1);
            pass->push_back(node->getPositionY());
        }
    }
    EXPECT_EQ(first, second) << "zero variances trace the same curve";

    std::set<float> controls;
    for (int i = 0; i < 50; ++i) {
        node->stopAllActions();
        run("curveVar");
        // Half of the one-second path, so the action is still on the node when it is looked up
        // below.
        frames(30);
        // Control points at 0 but the second: p = 3 t^2 (1 - t) c2.
        const float t = static_cast<eng::ActionInterval*>(node->getActionByTag(ExtendParticleDataManager::PATH_ACTION_TAG))
                            ->getElapsed();
        // The path lasts 1 s, so the elapsed time is the curve's parameter. At t = 0.5 the factor
        // is 0.375: a drawn control point of 8 puts the node at x = 3, and 3 / 0.375 gives 8 back.
        // Using the real elapsed time means the frame step need not hit 0.5 exactly.
        const float control = node->getPositionX() / (3 * t * t * (1 - t));
        // 8 with a variance of 4 gives 4 to 12; the small margin absorbs rounding in the division.
        EXPECT_GE(control, 4.0f - 1e-3f);
        EXPECT_LT(control, 12.0f + 1e-3f);
        controls.insert(control);
    }
    EXPECT_GT(controls.size(), 10u);
}

TEST_F(ParticlePaths, SkewToSetsAndSkewByAdds) {
    node->setSkewX(5);
    run("skewTo");
    // The segment lasts half a second, about 30 frames, so 40 frames take it past its end.
    frames(40);
    EXPECT_FLOAT_EQ(node->getSkewX(), 10.0f);
    // Both paths start from a skew of 5, so "to" must end at 10 and "by" at 5 + 10 = 15.
    node->setSkewX(5);
    run("skewBy");
    frames(40);
    EXPECT_FLOAT_EQ(node->getSkewX(), 15.0f);
}

TEST_F(ParticlePaths, LoopsRepeatsAndRerandomizedPasses) {
    std::set<float> starts;
    run("again");
    // 200 frames hold about six half-second passes. The segment has no end point, so the node's x
    // shows the start offset drawn for the pass; three distinct values is a loose lower bound.
    for (int i = 0; i < 200; ++i) {
        starts.insert(node->getPositionX());
        frames(1);
    }
    EXPECT_GE(starts.size(), 3u) << "each pass starts from a newly drawn position";
    node->stopAllActions();

    // An origin away from zero shows that the loop runs relative to it: out by 10 in the first
    // segment, then back to 100 in the second.
    node->setOrigin(eng::Vec3(100, 0, 0));
    run("loop");
    frames(31);
    const float out = node->getPositionX();
    frames(30);
    const float back = node->getPositionX();
    frames(30);
    // One cycle is two half-second segments, 60 frames, so this sample is a whole cycle after
    // `out`, and the next one a whole cycle after `back`. Equal values show that the loop does not
    // drift.
    EXPECT_NEAR(node->getPositionX(), out, 1e-3f);
    frames(30);
    EXPECT_NEAR(node->getPositionX(), back, 1e-3f);
    EXPECT_NEAR(back, 100.0f, 1e-3f);
    EXPECT_TRUE(moving());
    node->stopAllActions();

    node->setOrigin(eng::Vec3());
    run("thrice");
    frames(31);
    // The end point varies by 5 around 10, so the length of a pass is not known beforehand. The
    // first pass is measured and the later ones compared with it: if it moved 12, the next stops
    // are 24 and 36.
    const float one = node->getPositionX();
    frames(30);
    EXPECT_NEAR(node->getPositionX(), 2 * one, 1e-3f);
    // Brings the total to 101 frames, past the roughly 90 that three passes take, so the action
    // must be gone.
    frames(40);
    EXPECT_NEAR(node->getPositionX(), 3 * one, 1e-3f) << "three passes with the same values";
    EXPECT_FALSE(moving());
}

TEST_F(ParticlePaths, EventsWithoutAHandlerAreSkipped) {
    run("events");
    frames(2);
    const std::vector<eng::AudioEngine::Call> plays = eng::AudioEngine::callsNamed("play");
    // The point lists handler type 9 first and a sound event of type 0 after it. One play shows
    // that the unknown event is passed over without dropping those behind it.
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].path, "sounds/tick.mp3");
}

TEST_F(ParticlePaths, ASegmentOfAnUnknownTypeStandsStillForItsDuration) {
    node->setPosition(3, 4);
    // A path starts from the node's origin, so the new position has to become the origin for the
    // node to stay at (3, 4).
    node->keepPositionAsOrigin();
    run("still");
    frames(70);
    EXPECT_EQ(node->getPosition(), eng::Vec2(3, 4));
    // Only the movement stands still: the rotation of the same segment still runs its full course.
    EXPECT_FLOAT_EQ(node->getRotation(), 90.0f);
    EXPECT_FALSE(moving());
}

TEST_F(ParticlePaths, UnknownPathsAndNodesBuildNothing) {
    EXPECT_EQ(library()->getPathAction("nowhere", node), nullptr);
    EXPECT_EQ(library()->getPathAction("empty", node), nullptr);
    EXPECT_EQ(library()->getPathAction("instant", nullptr), nullptr);
    // Only has to return without touching the null node.
    library()->runPathToNode("instant", nullptr);
    run("nowhere");
    EXPECT_FALSE(moving());
    // An unknown name gives a reference to blank path data, so callers tell it by its lack of
    // points and not by a null.
    const qz::PathData& none = library()->getPathData("nowhere");
    EXPECT_TRUE(none.pathPoints.empty() && !none.loopForever && none.repeatCount == 0);
    EXPECT_EQ(library()->getPathData("instant").pathPoints.size(), 1u);
}

TEST_F(ParticlePaths, EaseNumbersWrapTheirCurves) {
    // Ordered by ease number, with number 1 at index 0: number 3 is curves[2], BackOut. An entry
    // out of place would compare a number with the wrong curve.
    const eng::EaseCurve curves[] = {
        eng::EaseCurve::BackIn,        eng::EaseCurve::BackInOut,        eng::EaseCurve::BackOut,
        eng::EaseCurve::BounceIn,      eng::EaseCurve::BounceInOut,      eng::EaseCurve::BounceOut,
        eng::EaseCurve::CircleIn,      eng::EaseCurve::CircleInOut,      eng::EaseCurve::CircleOut,
        eng::EaseCurve::CubicIn,       eng::EaseCurve::CubicInOut,       eng::EaseCurve::CubicOut,
        eng::EaseCurve::ElasticIn,     eng::EaseCurve::ElasticInOut,     eng::EaseCurve::ElasticOut,
        eng::EaseCurve::ExponentialIn, eng::EaseCurve::ExponentialInOut, eng::EaseCurve::ExponentialOut,
        eng::EaseCurve::QuadraticIn,   eng::EaseCurve::QuadraticInOut,   eng::EaseCurve::QuadraticOut,
        eng::EaseCurve::QuarticIn,     eng::EaseCurve::QuarticInOut,     eng::EaseCurve::QuarticOut,
        eng::EaseCurve::QuinticIn,     eng::EaseCurve::QuinticInOut,     eng::EaseCurve::QuinticOut,
        eng::EaseCurve::SineIn,        eng::EaseCurve::SineInOut,        eng::EaseCurve::SineOut,
    };
    for (int type = 1; type <= 30; ++type) {
        auto* ease = dynamic_cast<eng::EaseCurveAction*>(
            library()->createEaseAction(static_cast<qz::EaseType>(type), eng::DelayTime::create(1)));
        ASSERT_NE(ease, nullptr) << type;
        const eng::EaseCurve curve = curves[type - 1];
        EXPECT_FLOAT_EQ(ease->ease(0.5f), eng::easing::value(curve, 0.5f, 0.3f)) << type;
        // The period of 0.3 is set on every wrapper, not only on the elastic ones.
        EXPECT_FLOAT_EQ(ease->getPeriod(), 0.3f);
    }
    eng::DelayTime* action = eng::DelayTime::create(1);
    // No easing hands back the action itself, unwrapped, whereas a number outside 0 to 30 gives
    // null.
    EXPECT_EQ(library()->createEaseAction(qz::EaseNone, action), action);
    EXPECT_EQ(library()->createEaseAction(static_cast<qz::EaseType>(31), action), nullptr);
    EXPECT_EQ(library()->createEaseAction(static_cast<qz::EaseType>(-1), action), nullptr);
    EXPECT_EQ(library()->createEaseAction(qz::EaseSineIn, nullptr), nullptr);
}

std::string textPoint(size_t fields, const std::string& events) {
    std::string text = "1";
    // Field 0 is "1" and the events are the last field, so the loop fills fields 1 to fields - 2.
    // Their values follow from the index: field 46 is 46 % 7 = 4, hence "4.5".
    for (size_t i = 1; i + 1 < fields; ++i) text += "&" + std::to_string(i % 7) + ".5";
    return text + "&" + events;
}

TEST(ParticlePathText, PointsNeedExactly48FieldsAndEventsComeInFives) {
    qz::PathData path;
    // Three old points are put in first, so the count of 2 below also proves that parsing replaces
    // the list and does not append to it.
    path.pathPoints.resize(3);
    path.parseStringToPathPointData(textPoint(48, "1#glow#2#0.5#sounds/a.mp3#0##3#1#") + "|" +
                                    textPoint(47, "") + "|" + textPoint(48, "1#glow#2#0.5"));
    // The middle record has 47 fields and is dropped alone; the records on either side of it are
    // kept.
    ASSERT_EQ(path.pathPoints.size(), 2u);
    const qz::PathPointData& first = path.pathPoints[0];
    EXPECT_EQ(first.segmentType, 1);
    EXPECT_FLOAT_EQ(first.duration, 1.5f);
    EXPECT_FLOAT_EQ(first.durationVar, 2.5f);
    // Field 3 holds "3.5", and the whole-number member keeps 3.
    EXPECT_EQ(first.easeType, 3);
    EXPECT_FLOAT_EQ(first.endPoint.x, 4.5f);
    EXPECT_FLOAT_EQ(first.skewVar.y, 4.5f) << "field 46";
    // The text splits into ten items, two events of five. Empty items keep their place: the second
    // event is 0, empty, 3, 1, empty, which is why its intValue is 3.
    ASSERT_EQ(first.pointEvents.size(), 2u);
    EXPECT_FLOAT_EQ(first.pointEvents[0].handlerType, 1.0f);
    EXPECT_EQ(first.pointEvents[0].groupName, "glow");
    EXPECT_EQ(first.pointEvents[0].intValue, 2);
    EXPECT_FLOAT_EQ(first.pointEvents[0].floatValue, 0.5f);
    EXPECT_EQ(first.pointEvents[0].soundName, "sounds/a.mp3");
    EXPECT_EQ(first.pointEvents[1].intValue, 3);
    EXPECT_TRUE(path.pathPoints[1].pointEvents.empty()) << "four items are no event";
}

}  // namespace
