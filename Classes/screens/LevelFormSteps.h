#pragma once

#include <functional>
#include <string>

#include "zubCore/UIManager.h"
#include "zubCore/ui/UIBase.h"

namespace qz {
class Spine;
}

namespace zub {

// Small steps the forms around a level share.
namespace levelforms {

// The name the level screen form runs under; its forms check whether it is open.
constexpr const char* LEVEL_SCREEN = "battleui";

// Opens the form as a pop-up without blur; null when what opens is not of that class.
template <class T>
T* popUpAs(const char* name) {
    qz::UIManager* ui = qz::UIManager::getInstance();
    return ui->popUpFormByName(name, false) ? ui->getPopUpForm<T>(name) : nullptr;
}

int topLevel();
bool adsRemoved();
bool levelScreenOpen();
// Through the engine's run-on-game-thread queue: from a touch or frame callback later in the same
// frame, from a queued task in the next one.
void nextFrame(std::function<void()> task);
// Boosters won in a gift and not used: every pre-level count of 1 goes back to 0.
void dropSingleGifts();
// The skin name of the skin in use (an index below 0 counts as 0); empty without a record.
std::string currentSkinName();
// The title character "standby_title" in the holder: first once, then the standing loop. Null
// when the skeleton does not load (the look is skipped, never the flow).
qz::Spine* addTitle(qz::UIBase* holder, const std::string& first, const std::string& then);
// The level statistics record closed with this result at the seconds counter, then uploaded.
void uploadLevelResult(int result);
// A button's user touch; a missing element is skipped.
void setUserTouch(qz::UIBase* form, const std::string& element, bool on);
// Fade out at once, show, fade in over the time, then the function.
void fadeInFromNothing(eng::Node* node, float seconds, std::function<void()> then);
// The level-end interstitial of ad rule n (0 won, 1 failed): shown, and the game data's flag set,
// when the rule is on for the top level, the ads are kept and one is ready.
void showLevelEndInterstitial(size_t rule);
// Runs game action id on the node when the action data has it.
void runGameAction(eng::Node* node, int id);

}  // namespace levelforms
}  // namespace zub
