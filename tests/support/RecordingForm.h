#pragma once

#include <functional>
#include <string>
#include <vector>

#include "screens/UIFormGame.h"

namespace m3test {

// A stand-in for the in-level form that records every call the level logic
// and the turn flow make of it. Completion callbacks are kept, not run,
// unless runCallbacksAtOnce is set, so a test decides when a display ends.
class RecordingForm : public zub::UIFormGame {
public:
    struct Call {
        std::string name;
        std::vector<int> ints;
        eng::Vec2 point;
    };

    static RecordingForm* create();

    std::vector<Call> calls;
    bool runCallbacksAtOnce = false;
    std::function<void()> bonusDone;
    std::function<void(eng::Node*)> panelDone;
    std::vector<std::function<void()>> otherDone;

    // Calls of that name, in order.
    std::vector<Call> callsOf(const std::string& name) const;
    int count(const std::string& name) const;
    std::vector<std::string> names() const;
    void clear();

    void setAllTouchEnable(bool enabled) override;
    void passLevel(int score) override;
    void showBonusTime(const std::function<void()>& done) override;
    void setMoveCountCallback(int moves) override;
    void setMoveOrTimeCountCallback(int moves) override;
    void refreshScore() override;
    void refreshTopUI() override;
    void playAddMoveEffect() override;
    void playRemainFiveMoveEffect() override;
    void playAddMoveFlyEffect(const eng::Vec2& from, int moves, const std::function<void()>& done) override;
    void playAddMoveFlyEffect(int index, int count, int moves, const std::function<void()>& done) override;
    void playItemChangeFlyEffect(int index, int count, eng::Node* node, const eng::Vec2& to,
                                 const std::function<void()>& done) override;
    void popupFormRevive() override;
    void popupFormFail() override;
    void playLevelTargetPanelAnim(const std::function<void(eng::Node*)>& done) override;
    void rollbackProps(int prop) override;
    void onShowSuggest(int prop) override;
    void setTargetNumber(const KindColor& key, int remaining, const eng::Vec2& from, int extra) override;
    void usePropCallBack(int prop) override;
    void clearBlackBottom() override;
    void playRefreshEffect(const std::function<void()>& done) override;
    void registerInteraction() override;
    void showPropTip(int prop) override;
    void stopPropTip(int prop) override;
    void setMoveEffect() override;
    void removeMoveEffect() override;
    void playBonusStepAnimation(const IntCoord& at, const std::function<void()>& done) override;
    // Without the goal intro the opening ends at once: touch on.
    void runOpeningChain() override { setAllTouchEnable(true); }
    void onShowSuggestTip(GamePropsType prop) override;
    void onHideSuggest() override;
    // Recorded with the target; done runs at once, as the form's own does.
    void playPowerfulSuggestFlyEffect(eng::Node* node, const eng::Vec2& target,
                                      const std::function<void()>& done) override;
    // The form's own booster bar, when a test gives it one.
    eng::Node* propItemPanelNode = nullptr;
    eng::Node* getPropItemPanelNode() const override { return propItemPanelNode; }

private:
    void record(const std::string& name, std::vector<int> ints = {}, const eng::Vec2& point = eng::Vec2());
    void keep(const std::function<void()>& done);
};

}  // namespace m3test
