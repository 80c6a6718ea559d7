#pragma once

#include <string>
#include <vector>

#include "tests/worldmap/MapStage.h"
#include "worldmap/UIFormMainMenu.h"

namespace m3test {

// The map form "map" (the bundled layout) on the map stage's pages and skeletons, with the skin
// book's skeleton, small layouts for the forms the queue opens ("skins_book", "skins_un",
// "update", "rate_us", "tips_cover", "setting"), the clock frozen at NOW in UTC and the scripted
// Java side online. The profile starts with the offline notice shown and the rating prompt done,
// so that a test queues only what it sets up; every name the queue takes is noted.
class MapFormStage : public MapStage {
public:
    static constexpr int NOW = 1700000000;  // 2023-11-14 22:13:20 UTC
    static constexpr const char* SHELL_FORMS[] = {"skins_book", "skins_un", "update", "rate_us", "tips_cover", "setting"};

    void SetUp() override;
    // A fresh process and stage, for a table's next row.
    void fresh();

    // The profile of MapStage::setProfile with the notice shown and the rating done.
    static void setProfile(int top, bool pending);
    // Opens "map" as the main form; null, failing, when it is not the map form.
    zub::UIFormMainMenu* openForm();
    // Rewrites the layouts the stage reads with "map" replaced by this element list.
    void useMapLayout(const std::string& elements);
    // Runs frames, closing each pop-up a frame after it opened ("tools" leaves by itself), until
    // the unlock callback has come, the queue has ended and no pop-up is open; the names that opened, in order.
    std::vector<std::string> walkQueue(int maxFrames = 3000);
    // The Java calls made, as "name(args)".
    static std::vector<std::string> javaCalls();
    static void setOnline(bool online);

    zub::UIFormMainMenu* form = nullptr;
    std::vector<std::string> taken;
    std::vector<std::pair<int, bool>> unlocks;

private:
    void writeLayouts(const std::string& mapElements);
};

}  // namespace m3test
