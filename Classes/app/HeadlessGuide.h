#pragma once

#include <memory>
#include <string>
#include <vector>

namespace qz {
class SelfWatcher;
}

// A level's guide text form ("basic_th_1") answered as a player would, beside a level played in
// its screen: noted as it opens and as it goes, and closed by a tap on its close button "bt1" once
// that takes touches.
class HeadlessGuide {
public:
    // A guide still open after this many frames is stuck.
    static constexpr int CLOSE_FRAMES = 5000;

    explicit HeadlessGuide(int level) : _level(level) {}

    // Called after every frame: notes the form opening or gone and taps its button when it can.
    void afterFrame();
    // The lines since the last call: "guide N: shown", "guide N: closed".
    std::vector<std::string> takeLines();

    bool shown() const { return _shown; }
    bool closed() const { return _closed; }

private:
    void note(const char* what);

    int _level;
    bool _shown = false;
    bool _closed = false;
    bool _tapped = false;
    std::weak_ptr<qz::SelfWatcher> _form;
    std::vector<std::string> _lines;
};
