#include "screens/UIFormGoal.h"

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

void UIFormGoal::initWithPanel(LevelTargetPanel* panel, eng::Node* game) {
    std::vector<TargetBase*> clones;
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
        clone->retain();  // the flight re-parents it after the form is gone
        clones.push_back(clone);
    }
    auto* host = dynamic_cast<LevelOpeningHost*>(game);
    exitDelegate += [game, icons, clones, host](qz::UIBase*) {
        if (QuarvSDK::hasBanner("default") && !levelforms::adsRemoved()) QuarvSDK::showBanner(BANNER_POSITION);
        // A level without goals has nothing to fly: the opening starts at once.
        if (clones.empty()) LevelOpeningHost::runOpeningChain(host);
        for (size_t i = 0; i < clones.size(); ++i) {
            std::function<void()> arrived;
            if (i == 0) arrived = [host] { LevelOpeningHost::runOpeningChain(host); };
            clones[i]->runToTarget(game, i < icons.size() ? icons[i] : nullptr, arrived);
            clones[i]->release();
        }
    };
}

}  // namespace zub
