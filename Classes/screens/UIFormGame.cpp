#include "screens/UIFormGame.h"

namespace zub {

UIFormGame* UIFormGame::create() {
    return eng::createWithInit<UIFormGame>();
}

void UIFormGame::showBonusTime(const std::function<void()>& done) {
    if (done) done();
}

void UIFormGame::playAddMoveFlyEffect(const eng::Vec2& /*from*/, int /*moves*/,
                                      const std::function<void()>& done) {
    if (done) done();
}

void UIFormGame::playAddMoveFlyEffect(int /*index*/, int /*count*/, int /*moves*/,
                                      const std::function<void()>& done) {
    if (done) done();
}

void UIFormGame::playItemChangeFlyEffect(int /*index*/, int /*count*/, eng::Node* /*node*/,
                                         const eng::Vec2& /*to*/, const std::function<void()>& done) {
    if (done) done();
}

void UIFormGame::playLevelTargetPanelAnim(const std::function<void(eng::Node*)>& done) {
    if (done) done(nullptr);
}

void UIFormGame::playRefreshEffect(const std::function<void()>& done) {
    if (done) done();
}

void UIFormGame::playBonusStepAnimation(const IntCoord& /*at*/, const std::function<void()>& done) {
    if (done) done();
}

void UIFormGame::playPowerfulSuggestFlyEffect(eng::Node* /*node*/, const eng::Vec2& /*target*/,
                                              const std::function<void()>& done) {
    if (done) done();
}

}  // namespace zub
