/*
 * Sets up a code entry field with its own edit delegate, and separately offers a static check of a
 * server's JSON answer. The form owns the delegate while the edit box only points at it, so the
 * two must be parted before the delegate is deleted. The check uses no form state and can be
 * called without a form.
 */
#include "app/UIFormCDKey.h"

#include <rapidjson/document.h>

#include "app/EditBoxDelegateCustom1.h"
#include "engine/base/Value.h"
#include "engine/ui/EditBox.h"
#include "zubCore/UIManager.h"
#include "zubCore/ui/controls/UIButton.h"
#include "zubCore/ui/controls/UIEditBox.h"

namespace zub {

namespace {

// A member's text as the engine reads a text as an int; a member that is no text reads as 0.
int numberOf(const rapidjson::Value& member) {
    // The text "12" gives 12, while the JSON number 12 gives 0, since only strings are converted.
    return member.IsString() ? eng::Value(std::string(member.GetString(), member.GetStringLength())).asInt() : 0;
}

}  // namespace

void UIFormCDKey::registerForm(const std::string& name) {
    qz::UIManager::getInstance()->registerUIFormCreateFunc(name, qz::CreateT<UIFormCDKey>::create);
}

UIFormCDKey::~UIFormCDKey() {
    // The children still exist here, because the base class destructor runs after this one. The
    // edit box is cleared only if it still points at this form's delegate, so one installed by
    // someone else stays.
    if (auto* field = findChildByName<qz::UIEditBox>(getUIFormName(), "tb3"))
        if (field->getEditBox() && field->getEditBox()->getDelegate() == _delegate)
            field->getEditBox()->setDelegate(nullptr);
    delete _delegate;
    _delegate = nullptr;
}

bool UIFormCDKey::initWith(const qz::CustomControlCreateFuncParameters& parameters) {
    if (!qz::UICustomBase::initWith(parameters)) return false;
    auto* field = findChildByName<qz::UIEditBox>(getUIFormName(), "tb3");
    if (field && field->getEditBox()) {
        field->getEditBox()->setCascadeOpacityEnabled(true);
        // A repeated initWith keeps the existing delegate instead of allocating a second one and
        // losing the first.
        if (!_delegate) {
            _delegate = new EditBoxDelegateCustom1();
            field->getEditBox()->setDelegate(_delegate);
        }
    }
    if (auto* confirm = findChildByName<qz::UIButton>(getUIFormName(), "bt2"))
        confirm->setTouchEndCallback([](qz::UIBase*) {});
    return true;
}

// A "status" that is not an integer refuses the answer, as any value but 200 does.
bool UIFormCDKey::praseCDCodeInfo(const std::string& answer) {
    rapidjson::Document document;
    document.Parse(answer.c_str(), answer.size());
    // The object test has to come before FindMember, which rapidjson allows only on objects.
    if (document.HasParseError() || !document.IsObject()) return false;
    auto status = document.FindMember("status");
    // A missing status is accepted, so {"data":[]} passes, as does {"status":200,"data":[]}. The
    // text "200" and the number 200.0 are both refused, because neither is an integer to
    // rapidjson.
    if (status != document.MemberEnd() && (!status->value.IsInt() || status->value.GetInt() != ACCEPTED))
        return false;
    auto data = document.FindMember("data");
    if (data == document.MemberEnd() || !data->value.IsArray()) return false;
    for (const rapidjson::Value& goods : data->value.GetArray()) {
        // A malformed entry is passed over and does not turn the whole answer into a refusal.
        if (!goods.IsObject()) continue;
        auto id = goods.FindMember("goods_id");
        auto num = goods.FindMember("goods_num");
        if (id == goods.MemberEnd() || num == goods.MemberEnd()) continue;
        numberOf(id->value);
        numberOf(num->value);
    }
    return true;
}

}  // namespace zub
