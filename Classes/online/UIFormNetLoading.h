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
    static constexpr const char* WATCH_KEY = "FBAndStorageWatch";
    // Seconds the login watch waits for the data server's answer.
    static constexpr int WATCH_SECONDS = 20;

    // Installs the creator for "loading_3" in the form manager.
    static void registerForm();
    // Opens "loading_3" as a pop-up; null when what opens is not the waiting form.
    static UIFormNetLoading* popUp();

    ~UIFormNetLoading() override;

    void initWithTag(const std::string& tag);
    // Replaces an earlier callback. Without an "or3" player the callback runs next frame and
    // the form closes, so no caller waits for ever.
    void registerTickEndCallBack(std::function<void()> callback);
    // The login's time-out watch over the data server's answer in the game data's flags, checked
    // once a second while the form is open. A registration or cloud pull that failed, or no answer
    // within WATCH_SECONDS, ends it as a failed login: the bound request is withdrawn, the player
    // is logged out and the form closes. A conflicting cloud save closes the form and opens the
    // conflict form over the pulled record; no conflict just closes the form. The flags are put
    // back to "no answer yet" when the watch starts; the watch ends with the form.
    void registerFBAndStorageCallback();

    const std::string& getTag() const { return _tag; }

private:
    enum class LoginEnd { Failed, Conflict, NoConflict };
    void watchLogin();
    void endLoginWatch(LoginEnd end);
    void finish();

    std::string _tag;
    std::function<void()> _endCallback;
    int _watchedSeconds = 0;
};

}  // namespace zub
