#pragma once

#include <cstdint>

#include "zubCore/ui/UICustomBase.h"

namespace zub {

// The new-version prompt "update": "bt3" asks the Java side to rate (the store page) and closes;
// "bt2" is "do not remind me". When the form goes with the box checked, the time is stored under
// "PopNewVersionTipsTimestamp", and the map leaves the prompt out for a day after it.
class UIFormUpdate : public qz::UICustomBase {
public:
    static constexpr const char* FORM_NAME = "update";
    static constexpr const char* SHOWN_TIME_KEY = "PopNewVersionTipsTimestamp";
    static constexpr int64_t QUIET_SECONDS = 86400;

    ~UIFormUpdate() override;
    bool initWith(const qz::CustomControlCreateFuncParameters& parameters) override;
    void initUI();
    bool isDoNotRemind() const { return _doNotRemind; }

    // More than a day since the time stored (0 when none): the map's check asks it, so a prompt
    // closed with the box checked stays away for a day.
    static bool isReminderDue(int64_t now);

private:
    bool _doNotRemind = false;
};

}  // namespace zub
