#pragma once

#include <functional>
#include <string>

#include "zubCore/ui/UICustomBase.h"

namespace zub {

// The waiting form "loading_3": its button "bt2" withdraws the request tag it is bound to, and an
// end callback runs when its animation "or3" has played out, after which the form closes.
class UIFormNetLoading : public qz::UICustomBase {
public:
    static constexpr const char* FORM_NAME = "loading_3";

    // Installs the creator for "loading_3" in the form manager.
    static void registerForm();
    // Opens "loading_3" as a pop-up; null when what opens is not the waiting form.
    static UIFormNetLoading* popUp();

    ~UIFormNetLoading() override;

    void initWithTag(const std::string& tag);
    // Replaces an earlier callback. Without an "or3" player the callback runs next frame and
    // the form closes, so no caller waits for ever.
    void registerTickEndCallBack(std::function<void()> callback);
    // The login's time-out watch; it comes with the social login.
    void registerFBAndStorageCallback() {}

    const std::string& getTag() const { return _tag; }

private:
    void finish();

    std::string _tag;
    std::function<void()> _endCallback;
};

}  // namespace zub
