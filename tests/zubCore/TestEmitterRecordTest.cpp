/*
 * Checks the built-in emitter record stored as "test1": which timeline types it has, where their
 * keys lie and how a value between keys is read. The library is destroyed before and after each
 * case, so no record carries over from one to the next. The last case also loads a packed file, to
 * show that the built-in record does not displace one that is already stored.
 */
#include <gtest/gtest.h>

#include <set>

#include "tests/zubCore/ParticleFixtures.h"
#include "zubCore/component/particle/ExtendParticleData.h"
#include "zubCore/component/particle/ExtendParticleDataManager.h"

namespace {

using qz::ExtendParticleData;
using qz::ExtendParticleDataManager;

class TestEmitterRecord : public ::testing::Test {
protected:
    void SetUp() override { ExtendParticleDataManager::destroyInstance(); }
    void TearDown() override { ExtendParticleDataManager::destroyInstance(); }
    static ExtendParticleDataManager* library() { return ExtendParticleDataManager::getInstance(); }
};

TEST_F(TestEmitterRecord, HoldsFortySevenTimelinesAndNoneForTheTypesLeftOut) {
    library()->initTestData();
    const ExtendParticleData* record = library()->getParticleDataByNamePath("test1");
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->name, "test1");
    EXPECT_EQ(record->namePath, "test1");
    EXPECT_EQ(record->totalParticles, 20);
    EXPECT_EQ(record->timelines.size(), 47u);
    // Types 0 to 58 are 59 numbers; without 10, 11 and the ten from 29 to 38, the 47 counted above
    // remain.
    std::set<int> missing = {10, 11};
    for (int type = 29; type <= 38; ++type) missing.insert(type);
    for (int type = 0; type <= 58; ++type)
        EXPECT_EQ(record->getTimeLineByType(type) == nullptr, missing.count(type) == 1) << "type " << type;
    // Keys must rise strictly, so no two share a position, and must span 0 to 100. Each line needs
    // at least one key, since front and back are undefined on an empty vector.
    for (const auto& [type, line] : record->timelines) {
        for (size_t i = 1; i < line.keys.size(); ++i)
            EXPECT_LT(line.keys[i - 1].first, line.keys[i].first) << "type " << type;
        EXPECT_EQ(line.keys.front().first, 0.0f) << "type " << type;
        EXPECT_EQ(line.keys.back().first, 100.0f) << "type " << type;
    }
}

TEST_F(TestEmitterRecord, OnlyTypeZeroCarriesItsTwoFloats) {
    library()->initTestData();
    const ExtendParticleData* record = library()->getParticleDataByNamePath("test1");
    ASSERT_NE(record, nullptr);
    const ExtendParticleData::TimeLine* first = record->getTimeLineByType(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->stored1, 0.0f);
    EXPECT_EQ(first->stored2, 289.0f);
    const ExtendParticleData::TimeLine* other = record->getTimeLineByType(28);
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->stored1, 0.0f);
    EXPECT_EQ(other->stored2, 0.0f);
}

TEST_F(TestEmitterRecord, TypeNineDipsAndReadsFifteenAtEightyPercent) {
    library()->initTestData();
    ExtendParticleData::TimeLineChecker checker;
    // The checker points into the library's record, so the library has to outlive it.
    checker.timeLine = library()->getParticleDataByNamePath("test1")->getTimeLineByType(9);
    ASSERT_TRUE(checker.exists());
    // 0.8 of 1.0 is read at 80 on the key scale. The 15 lies halfway between the 0 read at 75 and
    // the 30 read at 85, as a straight line between them gives.
    EXPECT_FLOAT_EQ(checker.getTimeLineValue(0.8f, 1.0f), 15.0f);
    EXPECT_FLOAT_EQ(checker.getTimeLineValue(0.75f, 1.0f), 0.0f);
    EXPECT_FLOAT_EQ(checker.getTimeLineValue(0.85f, 1.0f), 30.0f);
    EXPECT_FLOAT_EQ(checker.getTimeLineValue(1.0f, 1.0f), 100.0f);
}

TEST_F(TestEmitterRecord, AStoredRecordOfThatNameStays) {
    library()->initTestData();
    ExtendParticleData* first = library()->getParticleDataByNamePath("test1");
    library()->initTestData();
    // The same address shows that the second call kept the record and did not put an equal one in
    // its place.
    EXPECT_EQ(library()->getParticleDataByNamePath("test1"), first);

    // The pointer taken above is not used after this, as its library is gone.
    ExtendParticleDataManager::destroyInstance();
    fwtest::ParticleFiles files;
    ASSERT_TRUE(files.load(files.packed(
        R"({"version": 106, "emitters": [{"name": "test1", "namePath": "test1", "totalParticles": 7}]})")))
        << library()->getRefusal();
    library()->initTestData();
    const ExtendParticleData* loaded = library()->getParticleDataByNamePath("test1");
    ASSERT_NE(loaded, nullptr);
    // 7 particles and not the built-in 20, and no timelines where the built-in record has 47, so
    // nothing was merged into the loaded record.
    EXPECT_EQ(loaded->totalParticles, 7);
    EXPECT_TRUE(loaded->timelines.empty());
}

}  // namespace
