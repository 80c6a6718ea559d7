#include "view/PropsChoiceLayer.h"

#include "engine/actions/DelayTime.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/Sequence.h"

PropsChoiceLayer* PropsChoiceLayer::create(GamePropsType prop, const Callback& callback,
                                           const std::vector<IntCoord>& cells) {
    return eng::createWithInit<PropsChoiceLayer>(prop, callback, cells);
}

bool PropsChoiceLayer::init(GamePropsType prop, const Callback& callback,
                            const std::vector<IntCoord>& cells) {
    if (!eng::Node::init()) return false;
    _prop = prop;
    _callback = callback;
    _cells = cells;
    runAction(eng::Sequence::create(
        {eng::DelayTime::create(ANSWER_DELAY), eng::CallFunc::create([this]() { answer(0); })}));
    return true;
}

void PropsChoiceLayer::answer(GamePropsType chosen) {
    if (_answered) return;
    _answered = true;
    stopAllActions();
    // The callback may remove this layer; it must not go before the call returns.
    retain();
    Callback callback = _callback;
    if (callback) callback(chosen);
    release();
}
