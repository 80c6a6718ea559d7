#pragma once

#include "zubCore/SingletonT.h"

// A repeating check kept for reward videos; its step does nothing yet.
class UserVideoRecoverManager : public qz::SingletonT<UserVideoRecoverManager> {
public:
    static constexpr const char* CHECK_KEY = "startCheckVideo";
    static constexpr float CHECK_SECONDS = 0.02f;

    ~UserVideoRecoverManager();

    // Schedules the step every 0.02 s, forever, at once and not paused.
    void startCheckVideo();

private:
    friend class qz::SingletonT<UserVideoRecoverManager>;
    UserVideoRecoverManager() = default;
};
