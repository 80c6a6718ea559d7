#pragma once

#include <map>
#include <string>
#include <vector>

#include "player/Prop.h"
#include "player/RDDelegate.h"

namespace zub {

// Boosters by game-mode name: a row stands in the list of every mode its modes text names.
class RDPropBook : public RDDelegate {
public:
    // The list of a mode, or null.
    const std::vector<Prop>* getPropsByMode(const std::string& mode) const;
    // The first booster of the mode's list with that booster id, or null.
    const Prop* getProp(const std::string& mode, int id) const;

protected:
    void add(const Prop& prop);

private:
    std::map<std::string, std::vector<Prop>> _byMode;
};

}  // namespace zub
