#pragma once

#include <vector>

#include "BoosterStage.h"
#include "screens/InteractionFlags.h"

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

    BaseInteraction* current() const { return controller()->getCurrentInteraction(); }
    BaseInteraction* swap() const { return controller()->getInteraction(0); }

    std::vector<GamePropsType> used;
    std::vector<GamePropsType> cancelled;
};

