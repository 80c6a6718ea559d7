#pragma once

#include <string>
#include <vector>

namespace eng {

// The platform's message box. Headless, it never blocks: play goes on while the box would show.
// It logs the title and text at Warn and keeps the most recent boxes for tests.
class MessageBox {
public:
    struct Entry {
        std::string text;
        std::string title;
    };

    static constexpr size_t kCapacity = 100;

    static void show(const std::string& text, const std::string& title);
    // The kept boxes, oldest first.
    static std::vector<Entry> shown();
    static void clear();
};

}  // namespace eng
