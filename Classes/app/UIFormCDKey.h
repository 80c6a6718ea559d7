#pragma once

#include <string>

#include "zubCore/ui/UICustomBase.h"

namespace zub {

class EditBoxDelegateCustom1;

// The shell of a redeem-code form: a code field whose edits are ignored and a confirm button that
// does nothing. Whether a code is good is the server's to say; the reader of its answer checks
// the answer and grants nothing.
class UIFormCDKey : public qz::UICustomBase {
public:
    // The layout name is the opener's choice; this is the name tests file it under.
    static constexpr const char* FORM = "cdkey";
    static constexpr int ACCEPTED = 200;

    // Files the creator under the form name; nothing in the game calls it.
    static void registerForm(const std::string& name = FORM);

    using qz::UICustomBase::UICustomBase;
    ~UIFormCDKey() override;
    bool initWith(const qz::CustomControlCreateFuncParameters& parameters) override;

    // True for a well-formed acceptance: a JSON object whose "status", when present, is the
    // integer 200 and whose "data" is an array. Its goods are read and not kept.
    static bool praseCDCodeInfo(const std::string& answer);

    EditBoxDelegateCustom1* getDelegate() const { return _delegate; }

private:
    EditBoxDelegateCustom1* _delegate = nullptr;
};

}  // namespace zub
