#pragma once

#include <functional>

#include "zubCore/SingletonT.h"

namespace qz {

// The framework's tutorial runner. Until tutorials land none ever runs: the
// current tutorial number stays negative unless a caller sets one.
class TeachManager : public SingletonT<TeachManager> {
public:
    int getCurrentTeachId() const { return _currentTeachId; }
    void setCurrentTeachId(int id) { _currentTeachId = id; }
    bool isTeaching() const { return _currentTeachId >= 0; }

    // No tutorial data exist yet, so a tutorial has no step: it ends at once and its end
    // callback runs on the next frame, from the game-thread queue. A negative one starts nothing.
    void runTeachByIndex(int tutorial);
    // Run when a tutorial ends; its starter assigns it directly, and the runner never clears it
    // (the callback may clear itself).
    std::function<void()> endCallback;

private:
    friend class SingletonT<TeachManager>;
    TeachManager() = default;

    int _currentTeachId = -1;
};

}  // namespace qz
