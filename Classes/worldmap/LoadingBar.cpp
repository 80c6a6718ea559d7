/*
 * Builds a bar inside its layout control and plays a timed fill on it, ending in the owner's
 * callback. The node starts hidden and disabled, so the owner calls setEnabled(true) before
 * setProgressBarEnable(true) can start a fill.
 */
#include "worldmap/LoadingBar.h"

#include "engine/actions/Actions.h"
#include "engine/base/FinishCreate.h"
#include "screens/MultiProgressFromTo.h"
#include "screens/MultiProgressTimer.h"
#include "zubCore/UIManager.h"

namespace zub {

LoadingBar* LoadingBar::create() {
    auto* bar = new LoadingBar();
    return eng::finishCreate(bar, bar->init());
}

bool LoadingBar::init() {
    if (!eng::Node::init()) return false;
    _control = qz::UIManager::getInstance()->createUIControlByName(FORM, CONTROL, true);
    if (_control) _control->onFormReady();
    qz::UIBase* holder = _control ? _control->findChildByName(FORM, "tb2") : nullptr;
    _bar = MultiProgressTimer::create({{SEGMENT, 100.0f, nullptr}}, MultiProgressTimer::Direction::LEFT_TO_RIGHT,
                                      nullptr);
    _bar->setPercentage(0);
    // Without its holder the bar still fills and reports, held by the node itself.
    (holder ? static_cast<eng::Node*>(holder) : this)->addChild(_bar);
    if (_control) {
        _control->setPosition(eng::Vec2(0, 0));
        addChild(_control);
    }
    setVisible(false);
    return true;
}

void LoadingBar::setProgressBarEnable(bool on) {
    if (!_enabled) {
        setVisible(false);
        return;
    }
    if (!on) {
        setVisible(false);
        _bar->stopAllActions();
        _bar->setPercentage(0);
        return;
    }
    setVisible(true);
    // A fill already under way is stopped before the new one starts; otherwise two sequences would
    // drive the bar and each would report its end.
    _bar->stopAllActions();
    _bar->setPercentage(0);
    _bar->runAction(eng::Sequence::create({MultiProgressFromTo::create(FILL_SECONDS, 0.0f, 100.0f),
                                           eng::CallFunc::create([this] {
                                               // The callback is looked up when the fill ends, so
                                               // one set during the fill is the one that runs.
                                               if (_finish) _finish();
                                           })}));
}

}  // namespace zub
