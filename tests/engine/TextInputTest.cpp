/*
 * Drives a text field and an edit box through injected typing, deleting, return and taps, and
 * checks their text together with the order of their delegate calls. Input reaches whichever
 * object is attached to the input method, so each test attaches first, by a call or a tap. The
 * recording delegates turn every callback into a string, which lets one comparison check both
 * order and content.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/events/IMEDelegate.h"
#include "engine/labels/TextFieldTTF.h"
#include "engine/ui/EditBox.h"
#include "tests/engine/StageTest.h"

namespace {

using eng::EditBox;
using eng::TextFieldTTF;

// The answers of the attach and detach callbacks are vetoes: true from attach refuses the
// keyboard, and true from detach keeps it. With both flags false the field behaves as it would by
// default.
class RecordingFieldDelegate : public eng::TextFieldDelegate {
public:
    bool onTextFieldAttachWithIME(TextFieldTTF*) override {
        calls.push_back("attach");
        return refuseAttach;
    }
    bool onTextFieldDetachWithIME(TextFieldTTF* field) override {
        // The text is read during the callback, so the record shows what the field held at the
        // moment of detaching.
        calls.push_back("detach:" + field->getString());
        return keepAttached;
    }
    bool onTextFieldInsertText(TextFieldTTF*, const char* text, size_t length) override {
        calls.push_back("insert:" + std::string(text, length));
        // False lets the field take the text, as the typing test shows by finding it in the string
        // afterwards.
        return false;
    }
    std::vector<std::string> calls;
    bool refuseAttach = false;
    bool keepAttached = false;
};

class TextFieldTest : public m3test::StageTest {
protected:
    void SetUp() override {
        // The base creates the scene and the injector, so it has to run before the field is added.
        StageTest::SetUp();
        field = TextFieldTTF::textFieldWithPlaceHolder("type here", "", 32);
        field->setDelegate(&delegate);
        // The scene keeps the field alive across frames; a field that is only created goes with
        // the release pool.
        scene->addChild(field);
    }
    TextFieldTTF* field = nullptr;
    RecordingFieldDelegate delegate;
};

TEST_F(TextFieldTest, ShowsThePlaceholderWhileEmpty) {
    EXPECT_EQ(field->getString(), "");
    // The qualified call reads the text on display, while the field's own getString gives only
    // what was entered. The placeholder must never appear in the latter.
    EXPECT_EQ(field->Label::getString(), "type here");
    EXPECT_EQ(field->getSystemFontSize(), 32);
    field->setString("abc");
    EXPECT_EQ(field->Label::getString(), "abc");
    field->setString("");
    EXPECT_EQ(field->Label::getString(), "type here");
}

TEST_F(TextFieldTest, TypedTextArrivesAndReturnEndsTheEditing) {
    field->setCursorEnabled(true);
    ASSERT_TRUE(field->attachWithIME());
    // An attached empty field shows its cursor instead of the placeholder.
    EXPECT_EQ(field->Label::getString(), "|");
    input->typeText("12");
    input->typeText("é");
    // The é is two bytes in UTF-8, and one delete removes both: "12é" becomes "12". Deleting
    // leaves no entry in the record, since that delegate callback is not overridden.
    input->deleteBackward();
    input->typeText("3");
    EXPECT_EQ(field->getString(), "123");
    EXPECT_EQ(field->Label::getString(), "123|");
    // Return arrives as an inserted newline, which the delegate sees but the text does not keep;
    // then the field detaches and the cursor disappears.
    input->pressReturn();
    EXPECT_FALSE(field->isAttachedWithIME());
    EXPECT_EQ(field->Label::getString(), "123");
    EXPECT_EQ(delegate.calls, (std::vector<std::string>{"attach", "insert:12", "insert:é", "insert:3",
                                                        "insert:\n", "detach:123"}));
    input->typeText("4");
    EXPECT_EQ(field->getString(), "123");
}

TEST_F(TextFieldTest, ADetachAnsweredTrueKeepsTheFieldAttached) {
    delegate.keepAttached = true;
    ASSERT_TRUE(field->attachWithIME());
    // The result tells whether the field has let go, so a vetoed detach gives false and typing
    // would still reach it.
    EXPECT_FALSE(field->detachWithIME());
    EXPECT_TRUE(field->isAttachedWithIME());
    delegate.keepAttached = false;
    EXPECT_TRUE(field->detachWithIME());
    EXPECT_FALSE(field->isAttachedWithIME());
}

TEST_F(TextFieldTest, ARefusedAttachTakesNoText) {
    delegate.refuseAttach = true;
    EXPECT_FALSE(field->attachWithIME());
    input->typeText("x");
    EXPECT_EQ(field->getString(), "");
}

TEST_F(TextFieldTest, AttachingAnotherDetachesTheFirstAndADestroyedFieldWithdraws) {
    // This field is deliberately not added to the scene, so that the next frame destroys it while
    // it is attached.
    TextFieldTTF* other = TextFieldTTF::textFieldWithPlaceHolder("", "", 20);
    ASSERT_TRUE(field->attachWithIME());
    ASSERT_TRUE(other->attachWithIME());
    EXPECT_FALSE(field->isAttachedWithIME());
    frames(1);  // the release pool held the only reference
    EXPECT_EQ(eng::IMEDispatcher::getInstance()->getAttached(), nullptr);
    // Typing with nothing attached must do nothing; a pointer kept to the destroyed field would be
    // used here.
    input->typeText("safe");
}

class RecordingBoxDelegate : public eng::EditBoxDelegate {
public:
    void editBoxEditingDidBegin(EditBox*) override { calls.push_back("began"); }
    void editBoxEditingDidEnd(EditBox*) override { calls.push_back("ended"); }
    void editBoxTextChanged(EditBox*, const std::string& text) override { calls.push_back("changed:" + text); }
    void editBoxReturn(EditBox*) override { calls.push_back("return"); }
    void editBoxEditingDidEndWithAction(EditBox*, EditBoxEndAction action) override {
        calls.push_back(action == EditBoxEndAction::RETURN ? "action:return" : "action:unknown");
    }
    std::vector<std::string> calls;
};

class EditBoxTest : public m3test::StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        box = EditBox::create(eng::Size(200, 50));
        // The tap at (150, 120) hits this 200 x 50 box whether its anchor is the corner or the
        // centre, and the one at (10, 10) misses it in both cases.
        box->setPosition(eng::Vec2(100, 100));
        box->setDelegate(&delegate);
        box->setPlaceHolder("name");
        scene->addChild(box);
    }
    EditBox* box = nullptr;
    RecordingBoxDelegate delegate;
};

TEST_F(EditBoxTest, ATapOpensEditingAndReturnEndsIt) {
    EXPECT_EQ(box->getLabel()->getString(), "name");
    input->tap(0, eng::Vec2(150, 120));
    ASSERT_TRUE(box->isAttachedWithIME());
    input->typeText("Al");
    input->deleteBackward();
    input->typeText("nn");
    input->pressReturn();
    EXPECT_EQ(box->getText(), "Ann");
    EXPECT_EQ(box->getLabel()->getString(), "Ann");
    EXPECT_FALSE(box->isAttachedWithIME());
    // Each insertion or deletion gives one change with the full new text, so "nn" is reported once
    // as "Ann". The action comes before the end of editing, and the return callback is last.
    EXPECT_EQ(delegate.calls, (std::vector<std::string>{"began", "changed:Al", "changed:A", "changed:Ann",
                                                        "action:return", "ended", "return"}));
}

TEST_F(EditBoxTest, ATapOutsideOpensNothingAndClosingIsNoReturn) {
    input->tap(0, eng::Vec2(10, 10));
    EXPECT_FALSE(box->isAttachedWithIME());
    box->openKeyboard();
    box->closeKeyboard();
    // Closing from code still reports an action and the end, but no return, so a delegate that
    // submits on return is not triggered by it.
    EXPECT_EQ(delegate.calls, (std::vector<std::string>{"began", "action:unknown", "ended"}));
}

TEST_F(EditBoxTest, KeepsToItsMaximumLengthAndCascadesOpacity) {
    box->setMaxLength(3);
    box->openKeyboard();
    input->typeText("abcdef");
    // Text that is too long is cut to the first three characters, not refused as a whole.
    EXPECT_EQ(box->getText(), "abc");
    box->setOpacity(100);
    EXPECT_EQ(box->getLabel()->getDisplayedOpacity(), 100);
}

}  // namespace
