#pragma once

#include <functional>

#include "zubCore/SingletonT.h"

// Shows a tutorial text or a story dialog once per player, marking it seen in the profile.
// Nothing in the game calls it.
class GuideManager : public qz::SingletonT<GuideManager> {
public:
    using Done = std::function<void()>;
    static constexpr const char* TEACH_FORM = "game_teach";
    static constexpr const char* DIALOG_FORM = "dialog";

    bool hasGuide(int id) const;
    // Opens "game_teach" for a tutorial with a record that the player has not seen.
    void doGuide(int teachId);
    // True when a story dialog opened, which then owns onDone; otherwise onDone has run (when
    // the id has no dialog or it was seen) or not (when the form did not open).
    bool doUnLockNormalDialog(int id, Done onDone);
    bool doUnLockMapDialog(int mapIndex, Done onDone);

    // The dialog index of an id or a map, -1 when it has none.
    static int dialogOfId(int id);
    static int dialogOfMap(int mapIndex);

private:
    friend class qz::SingletonT<GuideManager>;
    GuideManager() = default;

    bool openDialog(int index, Done onDone);
};
