#pragma once

#include "zubCore/ui/UICustomBase.h"

namespace qz {
class UIButton;
}

namespace zub {

// The title form "cover". For now it builds its layout and binds the play buttons alone: "bt4"
// while logged out, "bt5" while logged in, each leaving for the world map, or for level 1 while
// the profile's first-time flag is set, behind the leaves.
class UIFormCover : public qz::UICustomBase {
public:
    static constexpr const char* FORM_NAME = "cover";

    bool initWith(const qz::CustomControlCreateFuncParameters& parameters) override;
    // Shows and binds the play button of the login state; a later call rebinds.
    void judgeFBButton();

private:
    void bindPlay(const char* element, bool shown);
    static void play(qz::UIBase* button);
};

}  // namespace zub
