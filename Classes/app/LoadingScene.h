#pragma once

#include <functional>

#include "app/AppScene.h"

namespace zub {

// The loading scene (state 5): "loading_2", and a second later the completion callback.
// Registered; nothing asks for its state.
class LoadingScene : public AppScene {
public:
    static constexpr float SECONDS = 1.0f;

    static LoadingScene* create();
    bool init() override;
    // Empty for none.
    void startLoading(std::function<void()> completion) { _completion = std::move(completion); }

private:
    std::function<void()> _completion;
};

}  // namespace zub
