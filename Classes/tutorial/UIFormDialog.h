#pragma once

#include <functional>
#include <vector>

#include "player/RDDialogData.h"
#include "zubCore/ui/UICustomBase.h"

namespace zub {

// The story conversation "dialog": each line's speaker slides in on its side with a portrait and
// a name, the line stands in the shared text box, "bt2" steps to the next line and "bt1" skips
// the rest. When it ends the box leaves, the pop-up goes and the opener's callback runs. No
// creator is registered for it.
class UIFormDialog : public qz::UICustomBase {
public:
    using End = std::function<void()>;
    static constexpr const char* FORM_NAME = "dialog";
    static constexpr int LEFT_IN = 80;
    static constexpr int LEFT_OUT = 81;
    static constexpr int BOX_OUT = 82;
    static constexpr int BOX_IN = 83;
    static constexpr int RIGHT_IN = 86;
    static constexpr int RIGHT_OUT = 87;
    static constexpr int PLAYER_TAG = 888;

    // Starts the conversation of that index. Without a line to show, the pop-up goes and onEnd
    // runs at once.
    void initWithIndex(int index, End onEnd);

    // Shows the next line that has a known side; ends the conversation when none is left.
    void runNextEnterAction();
    // The shown speaker leaves unless the next line to show is theirs.
    void runNextExitAction();
    void runLeftEnterAction();
    void runRightEnterAction();
    void runLeftExitAction();
    void runRightExitAction();
    // The box leaves; then "dialog" leaves the pop-up stack and onEnd runs. Only the first call acts.
    void runBlockExitAction();

    int getLineIndex() const { return _index; }

private:
    struct SideLook;
    static const SideLook& look(bool right);

    qz::UIBase* element(const char* name) const;
    void runOn(const char* name, int actionId) const;
    void enter(const SideLook& side);
    void leave(const SideLook& side);
    // The first line from `from` on whose side is known (the size when there is none).
    int nextShown(int from) const;
    int lineCount() const;
    void onNext();
    void onSkip();
    void finish();

    int _index = 0;
    const std::vector<Dialog>* _lines = nullptr;
    End _onEnd;
    int _shown = -1;  // the line on screen
    bool _ending = false;
};

}  // namespace zub
