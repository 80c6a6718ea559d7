#include <gtest/gtest.h>

#include <string>

#include "tests/zubCore/FormFixtures.h"
#include "zubCore/ui/controls/UILabelTTF.h"

namespace fwtest {
namespace {

std::string nested(int depth) {
    std::string text = "{\"name\": \"or1\", \"type\": 21}";
    for (int i = 1; i < depth; ++i) text = "{\"name\": \"or1\", \"type\": 21, \"children\": [" + text + "]}";
    return "[" + text + "]";
}

struct BrokenForm {
    const char* what;
    std::string fileText;  // the whole file, or the element list when it starts with '['
    const char* logged;
};

class BrokenFormTest : public FormTest, public ::testing::WithParamInterface<BrokenForm> {};

// Each broken file is refused with its name and place; the good form beside it loads.
TEST_P(BrokenFormTest, IsRefusedAndTheOtherFormsLoad) {
    const BrokenForm& row = GetParam();
    ASSERT_TRUE(load({{"good", R"([{"name": "or1", "type": 21}])"}, {"bad", "[]"}}));
    const std::string path = dir + "forms/bad.json";
    writeText(path, row.fileText[0] == '[' ? "{\"name\": \"bad\", \"elements\": " + row.fileText + "}" : row.fileText);
    ASSERT_TRUE(ui()->initUIDataWithFile(dir + "forms.json"));
    EXPECT_EQ(ui()->createFormByName("bad", false), nullptr) << row.what;
    EXPECT_NE(ui()->createFormByName("good", false), nullptr) << row.what;
    EXPECT_TRUE(eng::Log::contains("form file " + path + " refused")) << row.what;
    EXPECT_TRUE(eng::Log::contains(row.logged)) << row.what;
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, BrokenFormTest,
    ::testing::Values(
        BrokenForm{"not JSON", "{\"name\": \"bad\", \"elements\": [", "offset"},
        BrokenForm{"empty file", "", "does not read"},
        BrokenForm{"another form's name", "{\"name\": \"good\", \"elements\": []}", "names the form \"good\""},
        BrokenForm{"type past 23", R"([{"name": "or1", "type": 24}])", "control type outside 0 to 23"},
        BrokenForm{"negative type", R"([{"name": "or1", "type": -1}])", "control type outside 0 to 23"},
        BrokenForm{"type as text", R"([{"name": "or1", "type": "1"}])", "control type outside 0 to 23"},
        BrokenForm{"two siblings of one name",
                   R"([{"name": "or1", "type": 21, "children": [{"name": "bt2", "type": 1}, {"name": "bt2", "type": 1}]}])",
                   "two siblings named \"bt2\""},
        BrokenForm{"block past 16 bits", R"([{"name": "or1", "type": 21, "blocks": {"9": 40000}}])",
                   "block 9 is not a 16-bit value"},
        BrokenForm{"block type not a number", R"([{"name": "or1", "type": 21, "blocks": {"x": 1}}])",
                   "block type \"x\" is not a number"},
        BrokenForm{"field of another kind", R"([{"name": "or1", "type": 21, "fields": [-1, [1]]}])",
                   "field 1 is not a number or a text"},
        BrokenForm{"element without a name", R"([{"type": 21}])", "element 0 has no name"},
        BrokenForm{"nested too deep", nested(40), "nested deeper than 32"}));

TEST_F(FormTest, FormNamesOtherThanPlainOnesAreNotReadAsPaths) {
    writeText(dir + "secret.json", "{\"name\": \"../secret\", \"elements\": []}");
    writeText(dir + "forms.json", R"({"designSize": [720, 1280], "forms": ["../secret", "a b"]})");
    ASSERT_TRUE(ui()->initUIDataWithFile(dir + "forms.json"));
    EXPECT_EQ(ui()->createFormByName("../secret", false), nullptr);
    EXPECT_TRUE(eng::Log::contains("form 0 has no plain name"));
    EXPECT_TRUE(eng::Log::contains("form 1 has no plain name"));
}

TEST_F(FormTest, AnIndexThatDoesNotReadLoadsNothing) {
    writeText(dir + "forms.json", R"({"forms": ["a"]})");
    EXPECT_FALSE(ui()->initUIDataWithFile(dir + "forms.json"));
    EXPECT_FALSE(ui()->initUIControlDataWithFile("UI/uicontrol.bin"));
    EXPECT_FALSE(ui()->initUIDataWithFile(dir + "missing.json"));
}

// The level screens' layouts hold "or34" inside "or34": the outer one from the form, the inner
// one from the outer control.
TEST_F(FormTest, AChildNamedLikeItsParentIsFoundFromTheParent) {
    ASSERT_TRUE(load({{"hud", R"([{"name": "or34", "type": 21, "children": [
        {"name": "or34", "type": 21, "children": [{"name": "tb1", "type": 2}]}]}])"}}));
    qz::UIBase* form = ui()->createFormByName("hud", false);
    ASSERT_NE(form, nullptr);
    qz::UIBase* outer = form->findChildByName("hud", "or34");
    ASSERT_NE(outer, nullptr);
    EXPECT_EQ(outer->getElementIndex(), 0);
    qz::UIBase* inner = outer->findChildByName("hud", "or34");
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(inner->getElementIndex(), 1);
    EXPECT_EQ(inner->findChildByName("hud", "or34"), nullptr) << "a node never finds itself";
    EXPECT_EQ(form->findChildByName<qz::UILabelTTF>("hud", "tb1")->getElementIndex(), 2);
    EXPECT_EQ(form->findChildByName("hud", "tb9"), nullptr);
    EXPECT_EQ(form->findChildByName("other", "or34"), nullptr);

    qz::UIBase* body = ui()->createUIControlByName("hud", "or34", true);
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->getElementIndex(), 0);
    EXPECT_EQ(body->findChildByName("hud", "or34")->getElementIndex(), 1);
}

TEST_F(FormTest, AnElementBuiltOnRequestIsOnlyBuiltByName) {
    ASSERT_TRUE(load({{"shop", R"([{"name": "or1", "type": 21},
        {"name": "or2", "type": 21, "onRequest": true, "children": [{"name": "bt1", "type": 1}]}])"}}));
    qz::UIBase* form = ui()->createFormByName("shop", false);
    ASSERT_NE(form, nullptr);
    EXPECT_NE(form->findChildByName("shop", "or1"), nullptr);
    EXPECT_EQ(form->findChildByName("shop", "or2"), nullptr);
    EXPECT_EQ(form->findChildByName("shop", "bt1"), nullptr) << "its subtree stays out too";

    qz::UIBase* whole = ui()->createUIControlByName("shop", "or2", true);
    ASSERT_NE(whole, nullptr);
    EXPECT_EQ(whole->getParent(), nullptr);
    EXPECT_EQ(whole->getElements().size(), 1u);
    qz::UIBase* bare = ui()->createUIControlByName("shop", "or2", false);
    ASSERT_NE(bare, nullptr);
    EXPECT_NE(bare, whole) << "each call builds one of its own";
    EXPECT_TRUE(bare->getElements().empty());
    EXPECT_EQ(ui()->createUIControlByName("shop", "or9", true), nullptr);
    EXPECT_EQ(ui()->createUIControlByName<qz::UILabelTTF>("shop", "or2", true), nullptr)
        << "a control of another class answers null";
}

// Fields of each kind read through each getter: numbers convert, text gives the default, and a
// wrong kind is reported with its form and element.
TEST_F(FormTest, FieldGettersConvertNumbersAndNeverReadAnotherField) {
    ASSERT_TRUE(load({{"f", R"([{"name": "or7", "type": 21, "fields": [5, 2.75, "word"]}])"}}));
    const qz::UISourceControlData* data = ui()->getUISourceControlData("f", "or7");
    ASSERT_NE(data, nullptr);
    ASSERT_EQ(data->fieldIndexes.size(), 3u);
    EXPECT_EQ(data->type, 21u);
    const uint32_t integer = data->fieldIndexes[0], number = data->fieldIndexes[1], text = data->fieldIndexes[2];

    EXPECT_EQ(ui()->getControlIntDataByFindIndex(integer), 5);
    EXPECT_EQ(ui()->getControlUIntDataByFindIndex(integer), 5u);
    EXPECT_FLOAT_EQ(ui()->getControlFloatDataByFindIndex(integer), 5.0f);
    EXPECT_FLOAT_EQ(ui()->getControlFloatDataByFindIndex(number), 2.75f);
    EXPECT_EQ(ui()->getControlStringDataByFindIndex(text), "word");
    EXPECT_FALSE(eng::Log::contains("is not one"));

    EXPECT_EQ(ui()->getControlIntDataByFindIndex(number), 2);
    EXPECT_EQ(ui()->getControlIntDataByFindIndex(text), 0);
    EXPECT_FLOAT_EQ(ui()->getControlFloatDataByFindIndex(text), 0.0f);
    EXPECT_EQ(ui()->getControlStringDataByFindIndex(integer), "");
    EXPECT_TRUE(eng::Log::contains("form \"f\" element \"or7\": a field read as an integer is not one"));
    EXPECT_TRUE(eng::Log::contains("form \"f\" element \"or7\": a field read as a text is not one"));
    EXPECT_EQ(ui()->getControlIntDataByFindIndex(99), 0) << "past the pool";
}

TEST_F(FormTest, BlocksAndAnimationFilesAreLookedUpByName) {
    ASSERT_TRUE(load({{"f", R"([{"name": "or1", "type": 21, "blocks": {"9": -5, "10": 6, "11": 70, "12": 80}}])"}},
                     "[720, 1280]", R"({"3": "ui_star"})"));
    EXPECT_EQ(ui()->getBlockDataByType("f", "or1", 9), -5);
    EXPECT_EQ(ui()->getBlockDataByType("f", "or1", 2), 0);
    EXPECT_EQ(ui()->getBlockDataByType("f", "or2", 9), 0);
    EXPECT_EQ(ui()->getBlockRect("f", "or1"), eng::Rect(-5, 6, 70, 80));
    EXPECT_EQ(ui()->getAniFileNameByUIAniID(3), "ui_star");
    EXPECT_EQ(ui()->getAniFileNameByUIAniID(4), "");
}

}  // namespace
}  // namespace fwtest
