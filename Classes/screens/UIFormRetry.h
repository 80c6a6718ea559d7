#pragma once

#include "zubCore/ui/UICustomBase.h"

namespace zub {

class PrePropNode;

// The pop-up "retry" of a lost level: it records the failure, shows the title's fail animation
// and the level, and offers to play again at once (with the pre-level gift past the teaching
// levels) or to go back to the world map.
class UIFormRetry : public qz::UICustomBase {
public:
    static constexpr const char* FORM_NAME = "retry";

    // Opens "retry" without blur and fills it for the level; null when it does not open.
    static UIFormRetry* popUp(int level);

    bool initWith(const qz::CustomControlCreateFuncParameters& parameters) override;
    void initUI(int level);

    bool isPastTeaching() const { return _pastTeaching; }
    PrePropNode* getPrePropNode() const { return _prePropNode; }

private:
    void wirePastTeaching();
    void wireTeaching();
    void wireBack(const char* element);
    void replay(qz::UIBase* button, bool withGift);
    void backToMap(qz::UIBase* button);

    bool _pastTeaching = false;
    PrePropNode* _prePropNode = nullptr;
};

}  // namespace zub
