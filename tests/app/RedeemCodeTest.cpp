/*
 * Tests the redeem-code form in two parts: the static reader of an answer, fed with JSON text
 * alone, and the open form, driven by typing and tapping. The second part compares the player's
 * data as JSON before and after, to show that confirming a code leaves it alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/EditBoxDelegateCustom1.h"
#include "app/UIFormCDKey.h"
#include "engine/ui/EditBox.h"
#include "tests/app/OfferStage.h"
#include "zubCore/ui/controls/UIEditBox.h"

namespace m3test {
namespace {

using zub::UIFormCDKey;

// The root must be an object and "data" an array. "status" may be absent, but if present it must
// be the number 200: the string "200" is refused. Items are not judged, so 5, "x" or an
// overflowing goods_num still give true.
TEST(RedeemReader, AcceptsOnlyAWellFormedAnswerAndKeepsNothing) {
    const struct {
        const char* answer;
        bool accepted;
    } cases[] = {
        {R"({"status":200,"data":[]})", true},
        {R"({"data":[]})", true},
        {R"({"status":500,"data":[]})", false},
        {R"({"status":200})", false},
        {R"({"status":200,"data":{}})", false},
        {"not json", false},
        {R"([{"status":200,"data":[]}])", false},
        {R"({"status":"200","data":[]})", false},
        {R"({"status":200,"data":[5, "x", {"goods_id":"3"}, {"goods_num":"2"}, {"goods_id":"3","goods_num":"2"}]})",
         true},
        {R"({"status":200,"data":[{"goods_id":"3","goods_num":"99999999999999999999"}]})", true},
        {R"({"status":200,"data":[{"goods_id":3,"goods_num":null}]})", true},
    };
    for (const auto& c : cases) EXPECT_EQ(UIFormCDKey::praseCDCodeInfo(c.answer), c.accepted) << c.answer;
}

class RedeemFormTest : public OfferStage {};

TEST_F(RedeemFormTest, TypingACodeAndConfirmingChangesNothing) {
    stageOffers(false);
    UIFormCDKey::registerForm();
    UIFormCDKey* form = openAs<UIFormCDKey>(UIFormCDKey::FORM);
    ASSERT_NE(form, nullptr);
    auto* field = dynamic_cast<qz::UIEditBox*>(element(form, "tb3"));
    ASSERT_NE(field, nullptr);
    ASSERT_NE(form->getDelegate(), nullptr);
    EXPECT_EQ(field->getEditBox()->getDelegate(), form->getDelegate());
    // Taken after the form has opened, so the comparison covers just the typing and confirming.
    const std::string before = UserManager::getInstance()->buildUserDefaultInfoJson();
    tap(form, "tb3");
    field->getEditBox()->insertText("FREE-GEMS");
    // The line break is not kept as text: the field still reads "FREE-GEMS" at the end.
    field->getEditBox()->insertText("\n");
    tap(form, "bt2");
    frames(30);
    EXPECT_EQ(field->getText(), "FREE-GEMS");
    EXPECT_EQ(UserManager::getInstance()->buildUserDefaultInfoJson(), before);
    EXPECT_TRUE(isOpen(UIFormCDKey::FORM));
    ui()->removePopUpFormByName(UIFormCDKey::FORM);
    frames(2);
}

}  // namespace
}  // namespace m3test
