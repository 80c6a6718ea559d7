#pragma once

#include "engine/nodes/Node.h"

namespace qz {
class UIBase;
}

namespace zub {

// The pre-level gift box of the standby and retry forms: one tap opens it (after an interstitial
// for players past the teaching levels who keep the ads) and reveals one of three pre-level
// boosters, which the form hands to the next start.
class PrePropNode : public eng::Node {
public:
    static constexpr const char* FORM_NAME = "preprop_ad";
    static constexpr const char* SHOW_BEGIN_EVENT = "Refresh_showBeginBtnInStandby";
    static constexpr const char* REVEAL_EVENT = "Refresh_closeFullPreProp";

    static PrePropNode* create();
    bool init() override;

    // 0 while closed, then the revealed booster id (10021, 10022 or 10023).
    int getGift() const { return _gift; }
    eng::Node* getTapHint() const { return _tapHint; }
    // The layout body ("preprop_ad"/"or1"); null when the layout lacks it.
    qz::UIBase* getBody() const { return _body; }
    // The gift box's clip action for a revealed booster; 0 for any other id.
    static int revealActionOf(int gift);

private:
    qz::UIBase* element(const char* name) const;
    void introductionEnd();
    void open();
    void reveal();
    void showTip();

    int _gift = 0;
    bool _tipReady = true;
    eng::Node* _tapHint = nullptr;
    qz::UIBase* _body = nullptr;
};

}  // namespace zub
