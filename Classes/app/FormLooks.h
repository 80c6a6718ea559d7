#pragma once

#include <functional>
#include <string>

namespace qz {
class Spine;
class UIBase;
}  // namespace qz

namespace zub {

// Steps the purchase and reward forms share so that a look that does not load skips only itself.
namespace formlooks {

// Plays the animation once on track 0 of the skeleton; when it completes, the listener is cleared
// and `then` runs on the game thread's next turn. Without the skeleton, or when it lacks the
// animation, `then` runs on the next turn as long as the owner still exists.
void playOnceThen(qz::Spine* spine, const std::string& animation, qz::UIBase* owner, std::function<void()> then);

// Runs the function on the game thread's next turn as long as the owner still exists.
void nextTurn(qz::UIBase* owner, std::function<void()> then);

}  // namespace formlooks
}  // namespace zub
