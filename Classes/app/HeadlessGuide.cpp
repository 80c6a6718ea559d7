/*
 * Follows one guide form through its life, a step per frame: wait for it, note it, tap its close
 * button, note that it is gone. The flags only go from false to true, so an object that has seen
 * its guide close stays finished.
 */
#include "app/HeadlessGuide.h"

#include "engine/events/EventDispatcher.h"
#include "engine/events/InputInjector.h"
#include "engine/nodes/Director.h"
#include "tutorial/UIFormTeach.h"
#include "zubCore/UIManager.h"
#include "zubCore/ui/controls/UIButton.h"

namespace {

// The player's finger, as the tutorial's player uses it.
constexpr int FINGER = 1;

// The open guide form's container, or null.
qz::UIBase* openGuide() {
    for (qz::UIBase* popUp : qz::UIManager::getInstance()->getPopUpStack())
        if (popUp->getUIFormName() == zub::UIFormTeach::FORM_NAME) return popUp;
    return nullptr;
}

}  // namespace

std::vector<std::string> HeadlessGuide::takeLines() {
    std::vector<std::string> lines;
    // The swap empties the member, so each line is handed out once.
    lines.swap(_lines);
    return lines;
}

void HeadlessGuide::note(const char* what) {
    _lines.push_back("guide " + std::to_string(_level) + ": " + what);
}

void HeadlessGuide::afterFrame() {
    if (_closed) return;
    qz::UIBase* form = openGuide();
    if (!_shown) {
        if (form == nullptr) return;
        _shown = true;
        _form = form->getSelfWatcher();
        note("shown");
    }
    // The watcher from the first sight is compared as well as the name, so a different guide form
    // in its place also counts as closed.
    if (_form.expired() || form == nullptr || form->getSelfWatcher().lock() != _form.lock()) {
        _closed = true;
        note("closed");
        return;
    }
    auto* close = form->findChildByName<qz::UIButton>(zub::UIFormTeach::FORM_NAME, "bt1");
    // The button may exist before it accepts touches; later frames then try again.
    if (_tapped || close == nullptr || !close->getEnableUserTouch()) return;
    _tapped = true;
    eng::InputInjector* input = eng::Director::getInstance()->getEventDispatcher()->getInputInjector();
    input->touchBegan(FINGER, close->getWorldPosition());
    input->touchEnded(FINGER, close->getWorldPosition());
}
