#pragma once

namespace eng {
class Node;
}

// The goals still open, copied from the level's goal panel into a holder as one centred row,
// spaced by the first display's own width.
class LostLevelGoalRow {
public:
    // A panel that is no goal panel gives an empty row; failLook switches each copy to its look on
    // a lost-level panel.
    static void build(eng::Node* holder, eng::Node* panel, bool failLook);
};
