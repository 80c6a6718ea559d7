/*
 * Checks that message boxes are kept in a bounded list that can be read back, and that each one
 * shown also leaves a warning in the log.
 */
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/ui/MessageBox.h"

namespace {

class MessageBoxTest : public ::testing::Test {
protected:
    // Both lists are static and outlive a test, so they are emptied first; the exact counts below
    // depend on it.
    void SetUp() override {
        eng::MessageBox::clear();
        eng::Log::clear();
    }
    void TearDown() override { eng::MessageBox::clear(); }
};

TEST_F(MessageBoxTest, KeepsTextAndTitleAndLogsThem) {
    eng::MessageBox::show("two kind of fence exist at same time", "Error");
    eng::MessageBox::show("not find", "route type");
    auto shown = eng::MessageBox::shown();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].text, "two kind of fence exist at same time");
    EXPECT_EQ(shown[0].title, "Error");
    EXPECT_EQ(shown[1].title, "route type");
    auto lines = eng::Log::lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].level, eng::LogLevel::Warn);
    EXPECT_NE(lines[0].text.find("Error"), std::string::npos);
    EXPECT_NE(lines[0].text.find("two kind of fence exist at same time"), std::string::npos);
}

TEST_F(MessageBoxTest, KeepsOnlyTheMostRecentBoxes) {
    // Boxes 0 to kCapacity + 2 are shown, three more than fit, so 0, 1 and 2 are dropped and "3"
    // becomes the oldest.
    for (size_t i = 0; i < eng::MessageBox::kCapacity + 3; ++i) {
        eng::MessageBox::show(std::to_string(i), "t");
    }
    auto shown = eng::MessageBox::shown();
    ASSERT_EQ(shown.size(), eng::MessageBox::kCapacity);
    EXPECT_EQ(shown.front().text, "3");
    eng::MessageBox::clear();
    EXPECT_TRUE(eng::MessageBox::shown().empty());
}

}  // namespace
