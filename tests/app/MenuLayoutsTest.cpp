/*
 * Runs the bundled menu layouts through the real UI code and compares them with a table of form,
 * element and expected control type. The test enters the title screen, opens each form of the
 * table once, finds every listed element by name and tests its type with a runtime cast. A renamed
 * element and one of the wrong type therefore fail at the same check.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "tests/app/AppStage.h"
#include "zubCore/ui/controls/UIButton.h"
#include "zubCore/ui/controls/UICheckBox.h"
#include "zubCore/ui/controls/UILabelBase.h"
#include "zubCore/ui/controls/UIProgressBar.h"

namespace {

using zub::RuntimeConfigManager;

enum class Kind { Node, Button, CheckBox, Label, Bar };

// A null element is false for every kind, because dynamic_cast of a null pointer yields null. A
// class derived from the wanted control passes too.
bool isKind(qz::UIBase* element, Kind kind) {
    switch (kind) {
        case Kind::Node: return element != nullptr;
        case Kind::Button: return dynamic_cast<qz::UIButton*>(element) != nullptr;
        case Kind::CheckBox: return dynamic_cast<qz::UICheckBox*>(element) != nullptr;
        case Kind::Label: return dynamic_cast<qz::UILabelBase*>(element) != nullptr;
        case Kind::Bar: return dynamic_cast<qz::UIProgressBar*>(element) != nullptr;
    }
    return false;
}

class MenuLayouts : public m3test::AppStage {};

// A bundled layout whose element is missing or of another kind silently drops what the form binds
// to it (a bar that is no bar even skips the loading): every element the forms use is there.
TEST_F(MenuLayouts, TheBundledFormsHoldEveryElementTheirCodeBindsOfItsKind) {
    ASSERT_TRUE(load(10));
    enter(RuntimeConfigManager::TITLE);
    // Kind::Node asks only that the element exists; the other kinds also fix its class.
    const struct {
        const char* form;
        const char* element;
        Kind kind;
    } rows[] = {
        {"cover", "or4", Kind::Node},         {"cover", "or5", Kind::Node},      {"cover", "or6", Kind::Node},
        {"cover", "or7", Kind::Node},         {"cover", "or8", Kind::Bar},       {"cover", "or11", Kind::Node},
        {"cover", "or13", Kind::Node},        {"cover", "or16", Kind::Node},     {"cover", "bt1", Kind::Node},
        {"cover", "bt3", Kind::Button},       {"cover", "bt4", Kind::Button},    {"cover", "bt5", Kind::Button},
        {"cover", "tb1", Kind::Node},         {"cover", "tb2", Kind::Label},     {"cover", "tb3", Kind::Label},
        {"setting", "bt1", Kind::Button},     {"setting", "bt2", Kind::CheckBox}, {"setting", "bt3", Kind::CheckBox},
        {"setting", "bt4", Kind::Button},     {"setting", "bt5", Kind::Button},  {"update", "bt2", Kind::CheckBox},
        {"update", "bt3", Kind::Button},      {"rate_us", "bt1", Kind::Button},  {"rate_us", "bt2", Kind::Button},
        {"ads_free", "bt2", Kind::Button},    {"ads_free", "tb1", Kind::Label},  {"tips_pay", "tb1", Kind::Label},
    };
    // The cover is looked up, not popped up, as entering the title has already put it there. Other
    // forms join the map on their first row, so "setting" opens once for its five rows.
    std::map<std::string, qz::UIBase*> opened = {{"cover", ui()->getFormByName("cover", -1)}};
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.form) + "/" + row.element);
        if (!opened.count(row.form)) opened[row.form] = ui()->popUpFormByName(row.form, false);
        qz::UIBase* form = opened[row.form];
        // A form that did not open ends the test here, since the next line calls through the
        // pointer.
        ASSERT_NE(form, nullptr);
        EXPECT_TRUE(isKind(form->findChildByName(row.form, row.element), row.kind));
    }
}

}  // namespace
