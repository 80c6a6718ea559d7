#pragma once

#include <map>
#include <string>
#include <vector>

#include "screens/InteractionFlags.h"
#include "tests/turn/BoosterStage.h"

// The booster stage with board touches on, as after the board's opening, and
// the controller's use and cancel callbacks recorded: booster aims are opened
// as the skin's skill opens them and played by touches on cells.
class AimStage : public BoosterStage {
protected:
    void loadBoard(const char* text, bool dead = false) {
        load(text, true, dead);
        view->setTouchEnabled(true);
        controller()->usedCallback = [this](GamePropsType id) { used.push_back(id); };
        controller()->cancelledCallback = [this](GamePropsType id) { cancelled.push_back(id); };
    }

    eng::Vec2 world(const IntCoord& c) const { return view->convertToWorld(view->getGameItemPosInView(c)); }

    // A touch that begins and ends on the cell; what the touch start answered.
    bool tap(const IntCoord& c) {
        bool claimed = view->handleTouchBegin(world(c));
        view->handleTouchEnd(world(c));
        return claimed;
    }

    // The booster chosen as the skin's skill: its aim opens on the board.
    BaseInteraction* aim(GamePropsType id) {
        zub::InteractionFlags::forSkinSkill(controller(), id);
        EXPECT_TRUE(controller()->onUsePropsBegan(id)) << id;
        return controller()->getInteraction(id);
    }

    // Six columns by four rows where no swap makes a line: each row is the one
    // above shifted by a colour. The changes replace the tokens of their cells.
    static std::string diagonalBoard(const std::map<IntCoord, std::string>& changes) {
        std::string text;
        for (int r = 0; r < 4; ++r) {
            for (int c = 0; c < 6; ++c) {
                auto changed = changes.find(IntCoord{r, c});
                text += changed != changes.end() ? changed->second : std::to_string((r + c) % 6 + 1);
                text += c < 5 ? " " : "\n";
            }
        }
        return text;
    }

    BaseInteraction* current() const { return controller()->getCurrentInteraction(); }
    BaseInteraction* swap() const { return controller()->getInteraction(0); }

    std::vector<GamePropsType> used;
    std::vector<GamePropsType> cancelled;
};
