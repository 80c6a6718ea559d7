#pragma once

#include <functional>

#include "zubCore/ui/UICustomBase.h"

class LevelTargetPanel;

namespace zub {

// The pop-up "goal" at the start of every level: the level's goals in a row. When it leaves, the
// pictures fly onto the goal panel and the first arrival starts the level's opening.
class UIFormGoal : public qz::UICustomBase {
public:
    static constexpr const char* FORM_NAME = "goal";

    bool initWith(const qz::CustomControlCreateFuncParameters& parameters) override;
    // game: the level screen form; when it is a LevelOpeningHost the opening runs on it.
    void initWithPanel(LevelTargetPanel* panel, eng::Node* game);

private:
    using Next = std::function<void()>;
    static Next openingOf(eng::Node* game);
};

}  // namespace zub
