#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "zubCore/component/animation/AnimationID.h"

namespace eng {
class Node;
}
namespace qz {
class AniPlayer;
class UIBase;
}  // namespace qz
namespace zub {
class UIFormNetLoading;
}

// Shared UI helpers of the online flows: the waiting form, the login and its tip, the cut of a
// nickname for display and the default nickname; and small helpers for the framework's animation
// players and actions.
class CommonTools {
public:
    static constexpr const char* LOGIN_TAG = "pullUserData";
    static constexpr const char* LOGIN_TIP = "fb_tips2";
    static constexpr uint8_t NICKNAME_WIDTH = 10;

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

    // The name cut to the display width by the game's one nickname cut (Tools::shortenNickname).
    static std::string formatNickname(const std::string& name, uint8_t width);
    // A new player's nickname: "player" and a number from 100000 to 199999 from the C library's
    // generator (sys::rand), which the launch seeds.
    static std::string defaultNickname();

    // The animation player of an animation box; null for anything else or a box without one.
    static qz::AniPlayer* getAnimation(qz::UIBase* control);
    // The box's player reset to the animation; null for an animation or action number below 0, or
    // for a control that is no animation box.
    static qz::AniPlayer* changeAnimation(qz::UIBase* control, const qz::AnimationID& id);
    // A new player with the text manager's fonts and language; null when the animation does not load.
    static qz::AniPlayer* createAniPlayer(const qz::AnimationID& id);
    // The game action on the node, untagged.
    static void runAction(eng::Node* node, int actionId);
    // The callback after the delay, as the node's action; nothing for a null node.
    static void delayTimeDo(eng::Node* node, float delay, std::function<void()> callback);
    // The box's player switched to the action, started over; null for a control that is no
    // animation box or a box without a player.
    static qz::AniPlayer* changeAniAction(qz::UIBase* control, int actionId);
};
