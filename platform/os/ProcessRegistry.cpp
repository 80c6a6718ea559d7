#include "os/ProcessRegistry.h"

#include <algorithm>
#include <mutex>

namespace sys {

namespace {

struct Entry {
    std::string name;
    ProcessRegistry::Action action;
    bool lasting;
};

struct Registry {
    std::mutex mutex;
    std::vector<Entry> entries;
};

// Never destroyed: singletons torn down at exit still withdraw.
Registry& registry() {
    static Registry* kept = new Registry();
    return *kept;
}

void enlist(const char* name, ProcessRegistry::Action action, bool lasting) {
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    for (const Entry& e : r.entries)
        if (e.action == action) return;
    r.entries.push_back({name, action, lasting});
}

// Takes out the entries that are not yet reset in this call, oldest first.
std::vector<Entry> takePending(size_t& keptCount) {
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    std::vector<Entry> pending(r.entries.begin() + static_cast<std::ptrdiff_t>(keptCount), r.entries.end());
    r.entries.resize(keptCount);
    return pending;
}

}  // namespace

void ProcessRegistry::enlistInstance(const char* name, Action drop) {
    enlist(name, drop, false);
}

bool ProcessRegistry::enlistValue(const char* name, Action reset) {
    enlist(name, reset, true);
    return true;
}

void ProcessRegistry::withdraw(Action drop) {
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    auto& entries = r.entries;
    entries.erase(std::remove_if(entries.begin(), entries.end(),
                                 [drop](const Entry& e) { return e.action == drop && !e.lasting; }),
                  entries.end());
}

void ProcessRegistry::resetAll() {
    // Values stay at the front, in their order; what enlists while others are undone lands after
    // them and is taken in the next round.
    constexpr int kRounds = 8;
    size_t keptCount = 0;
    for (int round = 0; round < kRounds; ++round) {
        std::vector<Entry> pending = takePending(keptCount);
        if (pending.empty()) break;
        for (auto it = pending.rbegin(); it != pending.rend(); ++it) it->action();
        std::vector<Entry> lasting;
        for (Entry& e : pending)
            if (e.lasting) lasting.push_back(e);
        Registry& r = registry();
        std::lock_guard<std::mutex> lock(r.mutex);
        // Entries enlisted meanwhile follow the values kept so far.
        r.entries.insert(r.entries.begin() + static_cast<std::ptrdiff_t>(keptCount), lasting.begin(),
                         lasting.end());
        keptCount += lasting.size();
    }
}

std::vector<ProcessRegistry::Listed> ProcessRegistry::entries() {
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    std::vector<Listed> out;
    for (const Entry& e : r.entries) out.push_back({e.name, !e.lasting});
    return out;
}

}  // namespace sys
