#include "screens/UIFormGoal.h"

#include <memory>
#include <vector>

#include "online/QuarvSDK.h"
#include "screens/LevelFormSteps.h"
#include "screens/LevelOpeningHost.h"
#include "screens/LevelTargetPanel.h"
#include "screens/TargetBase.h"
#include "worldmap/ScrollMap.h"

namespace zub {

namespace {
constexpr int BANNER_POSITION = 4;
}

bool UIFormGoal::initWith(const qz::CustomControlCreateFuncParameters& parameters) {
    if (!qz::UICustomBase::initWith(parameters)) return false;
    const bool teaching = ScrollMap::withinTeachingLevels(levelforms::topLevel());
    if (qz::UIBase* later = findChildByName(FORM_NAME, "or4")) later->setVisible(!teaching);
    if (qz::UIBase* early = findChildByName(FORM_NAME, "or3")) early->setVisible(teaching);
    return true;
}

namespace {
// A retain that is let go when its last holder goes, so a flight dropped with its scene still lets go.
using Held = std::shared_ptr<TargetBase>;
Held hold(TargetBase* target) {
    target->retain();
    return Held(target, [](TargetBase* held) { held->release(); });
}
}  // namespace

void UIFormGoal::initWithPanel(LevelTargetPanel* panel, eng::Node* game) {
    std::vector<Held> clones;
    qz::UIBase* row = findChildByName(FORM_NAME, "tb1");
    const std::vector<TargetBase*> icons = panel ? panel->getActiveIcons() : std::vector<TargetBase*>{};
    const size_t n = icons.size();
    const float w = n > 0 ? icons.front()->getContentSize().width : 0.0f;
    for (size_t i = 0; i < n && row; ++i) {
        TargetBase* clone = icons[i]->clone();
        if (!clone) continue;
        clone->setPosition(eng::Vec2(-w * static_cast<float>(n - 1) / 2 + w * static_cast<float>(i), 0));
        clone->initGoalPanel();
        clone->setCascadeOpacityEnabled(true);
        row->addChild(clone);
        clones.push_back(hold(clone));  // the flight re-parents it after the form is gone
    }
    // A replay replaces the panel while pictures fly to it: its icons stay until they land.
    std::vector<Held> held;
    for (TargetBase* icon : icons) held.push_back(hold(icon));
    Next opening = openingOf(game);
    exitDelegate += [game, held, clones, opening](qz::UIBase*) mutable {
        if (held.empty() && clones.empty() && !opening) return;  // left once already
        if (QuarvSDK::hasBanner("default") && !levelforms::adsRemoved()) QuarvSDK::showBanner(BANNER_POSITION);
        // A level without goals has nothing to fly: the opening starts at once.
        if (clones.empty()) opening();
        for (size_t i = 0; i < clones.size() && i < held.size(); ++i) {
            Held icon = held[i];
            clones[i]->runToTarget(game, icon.get(), [icon, opening, first = i == 0] {
                if (first) opening();
            });
        }
        held.clear();
        clones.clear();
        opening = nullptr;
    };
}

// The chain on the level screen, as the level stands now: not when the screen has gone or its
// level was replaced by the time the first picture lands.
UIFormGoal::Next UIFormGoal::openingOf(eng::Node* game) {
    auto* host = dynamic_cast<LevelOpeningHost*>(game);
    auto* screen = dynamic_cast<qz::UIBase*>(game);
    if (!host) return [] {};
    const std::function<bool()> goesOn = host->openingGoesOn();
    if (!screen) return [host, goesOn] { LevelOpeningHost::runOpeningChain(host, goesOn); };
    std::weak_ptr<qz::SelfWatcher> alive = screen->getSelfWatcher();
    return [host, alive, goesOn] {
        if (!alive.expired()) LevelOpeningHost::runOpeningChain(host, goesOn);
    };
}

}  // namespace zub
