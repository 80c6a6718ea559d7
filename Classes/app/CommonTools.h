#pragma once

#include <functional>
#include <string>

namespace qz {
class UIBase;
}
namespace zub {
class UIFormNetLoading;
}

// Shared UI helpers of the online flows: the waiting form and the login tip.
class CommonTools {
public:
    static constexpr const char* LOGIN_TAG = "pullUserData";
    static constexpr const char* LOGIN_TIP = "fb_tips2";

    // Opens the waiting form bound to "pullUserData" and asks the Java side to log in.
    static void login();
    // Opens "loading_3" bound to the tag; null when it cannot open.
    static zub::UIFormNetLoading* showNetLoading(const std::string& tag);
    static bool hasNetLoading();
    static void removeNetLoading();
    // Opens "fb_tips2": on success "tb1" with the callback run when the tip leaves; on failure
    // "tb2", and the player is logged out when logged in. When the tip cannot open, a success
    // runs the callback at once, so what follows a login is never skipped. Null then.
    static qz::UIBase* showTip(bool success, std::function<void()> callback);
};
