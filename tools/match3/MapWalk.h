#pragma once

#include <memory>
#include <string>
#include <vector>

#include "MapCommand.h"

namespace eng {
class Node;
class Scene;
}  // namespace eng
namespace qz {
class SelfWatcher;
class UIBase;
}  // namespace qz
namespace zub {
class ScrollMap;
}

// One walk of `match3 map`: the map in a plain host node on a fresh scene, the unlock show run by
// frames, its pop-ups closed (the tools form leaves by itself, the tips form's button is tapped),
// standby opened when the callback asks for it, the top level's button tapped, the jump, and the
// lines of MapReport.
class MapWalk {
public:
    static constexpr int MAX_FRAMES = 5000;

    explicit MapWalk(const MapCommand::Options& options) : _options(options) {}
    int run();

private:
    bool setUpStage();
    bool buildMap();
    void setUpProfile(int teaching);
    void watchShow();
    bool walkShow();
    bool showEnded() const;
    std::string waitingFor() const;
    void handlePopUps();
    void tapTopLevel();
    void closePopUps();
    void frame();
    int finish();

    MapCommand::Options _options;
    eng::Scene* _scene = nullptr;
    eng::Node* _host = nullptr;
    zub::ScrollMap* _map = nullptr;
    std::vector<std::string> _lines;
    bool _calledBack = false;
    bool _openStandby = false;
    bool _ceiling = false;
    int _frames = 0;
    // Pop-ups seen, and the frame each was first seen on.
    struct Seen {
        std::weak_ptr<qz::SelfWatcher> watcher;
        int frame = 0;
        bool handled = false;
    };
    std::vector<Seen> _seen;
};
