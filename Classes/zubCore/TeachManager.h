#pragma once

#include "zubCore/SingletonT.h"

namespace qz {

// The framework's tutorial runner. Until tutorials land none ever runs: the
// current tutorial number stays negative unless a caller sets one.
class TeachManager : public SingletonT<TeachManager> {
public:
    int getCurrentTeachId() const { return _currentTeachId; }
    void setCurrentTeachId(int id) { _currentTeachId = id; }
    bool isTeaching() const { return _currentTeachId >= 0; }

private:
    friend class SingletonT<TeachManager>;
    TeachManager() = default;

    int _currentTeachId = -1;
};

}  // namespace qz
