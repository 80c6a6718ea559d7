// The view tests play records with the looks they set up themselves: the build's
// placeholder skeletons are hidden from every test, so that a case without a skeleton takes the
// path without artwork. The fixture skeletons of the build stay.
#include <gtest/gtest.h>

#include "tests/support/SkeletonFixture.h"

namespace {

class HideBuiltLooks : public ::testing::EmptyTestEventListener {
    void OnTestProgramStart(const ::testing::UnitTest&) override {
        m3test::hideBuiltSkeletonsFromEveryTest({"fixture_piece", "fixture_bonus", "bonus_item_show"});
    }
};

const bool installed = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new HideBuiltLooks);
    return true;
}();

}  // namespace
