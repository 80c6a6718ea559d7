#pragma once

#include <functional>

#include "engine/nodes/Node.h"

class MultiProgressTimer;
namespace qz {
class UIBase;
}

namespace zub {

// A one-segment bar that fills from empty to full in one second and then reports the end; hidden
// unless its owner has enabled it.
class LoadingBar : public eng::Node {
public:
    static constexpr const char* FORM = "maplist";
    static constexpr const char* CONTROL = "bt4";
    static constexpr const char* SEGMENT = "img/bar_loading2.png";
    static constexpr float FILL_SECONDS = 1.0f;

    static LoadingBar* create();
    bool init() override;

    // Starts a fill (on) or stops it (off); while the bar is not enabled it only hides.
    void setProgressBarEnable(bool on);
    void setEnabled(bool enabled) { _enabled = enabled; }
    bool isEnabled() const { return _enabled; }
    // Runs each time a fill completes.
    void setFinishCallback(std::function<void()> callback) { _finish = std::move(callback); }

    MultiProgressTimer* getBar() const { return _bar; }
    qz::UIBase* getControl() const { return _control; }

private:
    MultiProgressTimer* _bar = nullptr;
    qz::UIBase* _control = nullptr;
    std::function<void()> _finish;
    bool _enabled = false;
};

}  // namespace zub
