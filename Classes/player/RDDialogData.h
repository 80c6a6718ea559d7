#pragma once

#include <string>
#include <vector>

#include "player/RDDelegate.h"

namespace zub {

struct Dialog {
    std::string text;
};

// Dialog scripts. No table feeds them, so there are none.
class RDDialogData : public RDDelegate {
public:
    bool init() override { return true; }
    // Null unless 0 <= position < count.
    const std::vector<Dialog>* getDialogListByIndex(int position) const;

private:
    std::vector<std::vector<Dialog>> _scripts;
};

}  // namespace zub
