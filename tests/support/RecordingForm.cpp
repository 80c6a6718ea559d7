/*
 * Stands in for the in-level form by logging calls, with their integers and points, into one
 * ordered list that tests read back. Completion callbacks run inside the call or are kept for the
 * test to run, as runCallbacksAtOnce chooses. Bonus time and the target panel have slots of their
 * own, while callbacks passed to keep() share a list in call order. Only
 * playPowerfulSuggestFlyEffect goes on to the base form's version.
 */
#include "tests/support/RecordingForm.h"

namespace m3test {

RecordingForm* RecordingForm::create() {
    return eng::createWithInit<RecordingForm>();
}

// Returns copies, so the result stays valid after clear() or further calls.
std::vector<RecordingForm::Call> RecordingForm::callsOf(const std::string& name) const {
    std::vector<Call> found;
    for (const Call& call : calls) {
        if (call.name == name) found.push_back(call);
    }
    return found;
}

int RecordingForm::count(const std::string& name) const {
    return static_cast<int>(callsOf(name).size());
}

std::vector<std::string> RecordingForm::names() const {
    std::vector<std::string> result;
    for (const Call& call : calls) result.push_back(call.name);
    return result;
}

// Kept callbacks are dropped without being run, so whatever waits on them gets no completion. The
// runCallbacksAtOnce setting is left as it is.
void RecordingForm::clear() {
    calls.clear();
    bonusDone = nullptr;
    panelDone = nullptr;
    otherDone.clear();
}

void RecordingForm::record(const std::string& name, std::vector<int> ints, const eng::Vec2& point) {
    calls.push_back(Call{name, std::move(ints), point});
}

void RecordingForm::keep(const std::function<void()>& done) {
    // Empty callbacks are not stored, so entries of otherDone can be called without a check.
    if (!done) return;
    // Callers record before they come here, so calls made from inside done() stand later in the
    // list.
    if (runCallbacksAtOnce)
        done();
    else
        otherDone.push_back(done);
}

void RecordingForm::setAllTouchEnable(bool enabled) {
    record("setAllTouchEnable", {enabled ? 1 : 0});
}
void RecordingForm::passLevel(int score) {
    record("passLevel", {score});
}

void RecordingForm::showBonusTime(const std::function<void()>& done) {
    record("showBonusTime");
    // The slot is filled even when the callback runs at once, so calling it from the test would
    // then run it a second time. A later call replaces the one kept here.
    bonusDone = done;
    if (runCallbacksAtOnce && done) done();
}

void RecordingForm::setMoveCountCallback(int moves) {
    record("setMoveCountCallback", {moves});
}
void RecordingForm::setMoveOrTimeCountCallback(int moves) {
    record("setMoveOrTimeCountCallback", {moves});
}
void RecordingForm::refreshScore() {
    record("refreshScore");
}
void RecordingForm::refreshTopUI() {
    record("refreshTopUI");
}
void RecordingForm::playAddMoveEffect() {
    record("playAddMoveEffect");
}
void RecordingForm::playRemainFiveMoveEffect() {
    record("playRemainFiveMoveEffect");
}

void RecordingForm::playAddMoveFlyEffect(const eng::Vec2& from, int moves,
                                         const std::function<void()>& done) {
    record("playAddMoveFlyEffect", {moves}, from);
    keep(done);
}

void RecordingForm::playAddMoveFlyEffect(int index, int count, int moves, const std::function<void()>& done) {
    // Both overloads are recorded under one name, so count() adds them together. They differ in
    // their integers: three here, and only the moves, with a point, in the other.
    record("playAddMoveFlyEffect", {index, count, moves});
    keep(done);
}

void RecordingForm::playItemChangeFlyEffect(int index, int count, eng::Node* /*node*/, const eng::Vec2& to,
                                            const std::function<void()>& done) {
    record("playItemChangeFlyEffect", {index, count}, to);
    keep(done);
}

void RecordingForm::popupFormRevive() {
    record("popupFormRevive");
}
void RecordingForm::popupFormFail() {
    record("popupFormFail");
}

void RecordingForm::playLevelTargetPanelAnim(const std::function<void(eng::Node*)>& done) {
    record("playLevelTargetPanelAnim");
    panelDone = done;
    // There is no panel node to hand over, so the callback must accept null.
    if (runCallbacksAtOnce && done) done(nullptr);
}

void RecordingForm::rollbackProps(int prop) {
    record("rollbackProps", {prop});
}
void RecordingForm::onShowSuggest(int prop) {
    record("onShowSuggest", {prop});
}

void RecordingForm::setTargetNumber(const KindColor& key, int remaining, const eng::Vec2& from, int extra) {
    // The two halves of the key come first, so the remaining number is at index 2 and the extra at
    // index 3.
    record("setTargetNumber", {key.first, key.second, remaining, extra}, from);
}

void RecordingForm::usePropCallBack(int prop) {
    record("usePropCallBack", {prop});
}
void RecordingForm::clearBlackBottom() {
    record("clearBlackBottom");
}

void RecordingForm::playRefreshEffect(const std::function<void()>& done) {
    record("playRefreshEffect");
    keep(done);
}

void RecordingForm::registerInteraction() {
    record("registerInteraction");
}
void RecordingForm::showPropTip(int prop) {
    record("showPropTip", {prop});
}
void RecordingForm::stopPropTip(int prop) {
    record("stopPropTip", {prop});
}
void RecordingForm::setMoveEffect() {
    record("setMoveEffect");
}
void RecordingForm::removeMoveEffect() {
    record("removeMoveEffect");
}

void RecordingForm::playBonusStepAnimation(const IntCoord& at, const std::function<void()>& done) {
    // A cell at row 3, column 5 of page 0 is recorded as 3, 5, 0.
    record("playBonusStepAnimation", {at.row, at.column, at.page});
    keep(done);
}

void RecordingForm::onShowSuggestTip(GamePropsType prop) {
    record("onShowSuggestTip", {prop});
}
void RecordingForm::onHideSuggest() {
    record("onHideSuggest");
}

void RecordingForm::playPowerfulSuggestFlyEffect(eng::Node* node, const eng::Vec2& target,
                                                 const std::function<void()>& done) {
    record("playPowerfulSuggestFlyEffect", {}, target);
    // The callback goes to the base form and not to keep(), so runCallbacksAtOnce is not consulted
    // here and otherDone gets no entry from this method.
    UIFormGame::playPowerfulSuggestFlyEffect(node, target, done);
}

}  // namespace m3test
