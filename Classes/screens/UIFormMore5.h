#pragma once

#include "zubCore/ui/UICustomBase.h"

namespace zub {

// The pop-up "more_5" when the moves run out and a rewarded video is ready: watch it to play on,
// or close it (or wait 10 seconds) for the retry form. The reward itself is the level screen's.
class UIFormMore5 : public qz::UICustomBase {
public:
    static constexpr const char* FORM_NAME = "more_5";
    static constexpr const char* COUNTDOWN_KEY = "reviveCountDown";
    static constexpr float WAIT_SECONDS = 10.0f;

    // Opens "more_5" without blur and wires it to the level screen form (the owner of the
    // success event; null gives none).
    static UIFormMore5* popUp(qz::UIBase* game);

    bool initWith(const qz::CustomControlCreateFuncParameters& parameters) override;
    void initUI(qz::UIBase* game);
    bool isVideoRequested() const { return _videoRequested; }

private:
    void countDown(float dt);
    void watch(qz::UIBase* button);
    void close(qz::UIBase* button);
    void closeThenRetry();

    qz::UIBase* _game = nullptr;
    float _elapsed = 0.0f;
    bool _videoRequested = false;
};

}  // namespace zub
