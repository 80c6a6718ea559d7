#pragma once

#include <memory>
#include <string>
#include <vector>

#include "MapCommand.h"

namespace eng {
class Scene;
}
namespace qz {
class SelfWatcher;
class UIBase;
}  // namespace qz
namespace zub {
class ScrollMap;
class UIFormMainMenu;
}  // namespace zub

// One walk of `match3 map`: the map form "map" as a fresh scene's main form, the unlock show run by
// frames, every pop-up closed (the tools form leaves by itself, the tips form's button is tapped)
// until the form's queue of pop-ups has ended, the top level's button tapped, the jump, and the
// lines of MapReport with the names the queue took.
class MapWalk {
public:
    static constexpr int MAX_FRAMES = 5000;

    explicit MapWalk(const MapCommand::Options& options) : _options(options) {}
    int run();

private:
    bool setUpStage();
    bool buildMap();
    void setUpProfile(int teaching);
    void watchShow(zub::ScrollMap* map);
    void watchForm();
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
    zub::UIFormMainMenu* _form = nullptr;
    zub::ScrollMap* _map = nullptr;
    std::vector<std::string> _lines;
    bool _calledBack = false;
    std::vector<std::string> _popUps;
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
