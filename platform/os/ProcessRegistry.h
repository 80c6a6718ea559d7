#pragma once

#include <string>
#include <vector>

namespace sys {

// The one list of the process's lasting objects: every singleton and process-wide value enlists
// when it comes to be, and resetAll() puts the process back as it started, newest entry first, so
// an object is undone before anything it was built on.
//
// Two kinds of entry. An instance is destroyed by its drop action and leaves the list; its next use
// builds a fresh one, which enlists anew at the end. A value that lives as long as the process
// (a static setting, a leaked instance others keep pointers to) is put back to its start by its
// reset action and keeps its place.
//
// The list itself is never destroyed, so objects torn down at exit may still withdraw.
class ProcessRegistry {
public:
    using Action = void (*)();

    // An instance: drop destroys it. Enlisting an action already listed does nothing.
    static void enlistInstance(const char* name, Action drop);
    // A value: reset puts it back to its start. True, so that a static enlists in its initialiser.
    static bool enlistValue(const char* name, Action reset);
    // An instance destroyed by other means leaves the list.
    static void withdraw(Action drop);

    // Drops every instance and resets every value, newest first. Instances built again while
    // others were undone are dropped too, so none of them outlives the call.
    static void resetAll();

    struct Listed {
        std::string name;
        bool instance;
    };
    // In order of enlisting, oldest first.
    static std::vector<Listed> entries();
};

}  // namespace sys
