/*
 * Shows its main form and queues one delayed call of the completion callback.
 */
#include "app/LoadingScene.h"

#include "engine/actions/DelayTime.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/Sequence.h"
#include "engine/base/FinishCreate.h"

namespace zub {

LoadingScene* LoadingScene::create() {
    auto* scene = new LoadingScene();
    return eng::finishCreate(scene, scene->init());
}

bool LoadingScene::init() {
    if (!initWithMainForm("loading_2", false)) return false;
    // The callback is read when the delay ends, not when the action is built, so startLoading can
    // still set it after create.
    runAction(eng::Sequence::create({eng::DelayTime::create(SECONDS), eng::CallFunc::create([this] {
                                         if (_completion) _completion();
                                     })}));
    return true;
}

}  // namespace zub
