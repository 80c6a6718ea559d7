/*
 * Logs each box and keeps the newest ones in a process-wide queue, which show, shown and clear use
 * under one mutex.
 */
#include "engine/ui/MessageBox.h"

#include <deque>
#include <mutex>

#include "engine/base/Log.h"
#include "os/ProcessRegistry.h"

namespace eng {

namespace {

// Never destroyed: singletons torn down at exit may still show a box.
std::mutex& boxMutex() {
    static std::mutex* mutex = new std::mutex();
    return *mutex;
}

// Call with boxMutex held. The first call creates the queue and enlists clear; clear takes the
// same non-recursive mutex, so it must not run from inside here.
std::deque<MessageBox::Entry>& keptBoxes() {
    static auto* boxes = [] {
        auto* made = new std::deque<MessageBox::Entry>();
        sys::ProcessRegistry::enlistValue("eng::MessageBox", &MessageBox::clear);
        return made;
    }();
    return *boxes;
}

}  // namespace

void MessageBox::show(const std::string& text, const std::string& title) {
    logWarn("MessageBox [%s]: %s", title.c_str(), text.c_str());
    std::lock_guard<std::mutex> lock(boxMutex());
    auto& boxes = keptBoxes();
    // With 100 kept, this push makes 101 and the loop drops the oldest.
    boxes.push_back({text, title});
    while (boxes.size() > kCapacity) boxes.pop_front();
}

std::vector<MessageBox::Entry> MessageBox::shown() {
    std::lock_guard<std::mutex> lock(boxMutex());
    // A copy, so the caller reads it without the lock.
    return std::vector<Entry>(keptBoxes().begin(), keptBoxes().end());
}

void MessageBox::clear() {
    std::lock_guard<std::mutex> lock(boxMutex());
    keptBoxes().clear();
}

}  // namespace eng
