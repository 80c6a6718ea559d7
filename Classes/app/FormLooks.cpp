/*
 * Chains a follow-up step to the end of a skeleton animation, or queues it for the game thread
 * when the animation cannot play.
 */
#include "app/FormLooks.h"

#include "zubCore/Tools.h"
#include "zubCore/component/animation/Spine.h"
#include "zubCore/ui/UIBase.h"

namespace zub {
namespace formlooks {

void nextTurn(qz::UIBase* owner, std::function<void()> then) {
    if (!owner || !then) return;
    // The watcher is a weak handle, so the queued function can tell that the owner is gone without
    // touching it or keeping it alive.
    const qz::SelfWatcherRef alive = owner->getSelfWatcher();
    qz::Tools::pushFunctionToQuarvThread([alive, then] {
        if (!alive.expired()) then();
    });
}

void playOnceThen(qz::Spine* spine, const std::string& animation, qz::UIBase* owner, std::function<void()> then) {
    if (!spine || !spine->setAnimation(0, animation, false)) {
        nextTurn(owner, std::move(then));
        return;
    }
    spine->setCompleteListener([](skel::TrackEntry*) {}, [spine, then](skel::TrackEntry*) {
        spine->setCompleteListener(nullptr, nullptr);
        if (then) then();
    });
}

}  // namespace formlooks
}  // namespace zub
