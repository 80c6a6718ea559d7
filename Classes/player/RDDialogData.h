#pragma once

#include <string>
#include <vector>

#include "player/RDDelegate.h"
#include "zubCore/component/animation/AnimationID.h"

namespace zub {

// One line of a story conversation.
struct Dialog {
    qz::AnimationID animation;  // the speaker's portrait
    std::string name;           // the speaker; equal names in a row are one speaker
    std::string text;
    std::string side;           // "left" or "right"
};

// Dialog scripts. No table feeds them, so there are none outside tests.
class RDDialogData : public RDDelegate {
public:
    static constexpr int MAX_SCRIPTS = 1024;

    bool init() override { return true; }
    // Null unless 0 <= position < count.
    const std::vector<Dialog>* getDialogListByIndex(int position) const;
    // Tests put a script at a position; the positions before it stay empty;
    // a position outside 0 .. MAX_SCRIPTS - 1 is ignored.
    void setDialogList(int position, std::vector<Dialog> lines);

private:
    std::vector<std::vector<Dialog>> _scripts;
};

}  // namespace zub
