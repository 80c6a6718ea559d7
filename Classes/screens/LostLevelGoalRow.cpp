/*
 * Clones the panel's active icons, which leaves the panel's own row untouched, and lays the clones
 * out around the holder's origin.
 */
#include "screens/LostLevelGoalRow.h"

#include "screens/LevelTargetPanel.h"
#include "screens/TargetBase.h"

void LostLevelGoalRow::build(eng::Node* holder, eng::Node* panel, bool failLook) {
    auto* goals = dynamic_cast<LevelTargetPanel*>(panel);
    if (!holder || !goals || goals->getActiveIcons().empty()) return;
    const std::vector<TargetBase*>& displays = goals->getActiveIcons();
    const int n = static_cast<int>(displays.size());
    const double w = displays.front()->getTargetSize().width;
    // Half the row's span to the left: three icons of width 100 start at -100 and end at 100. A
    // clone that fails leaves its place empty.
    const double x0 = (w * n / n) * -0.5 * (n - 1);
    for (int i = 0; i < n; ++i) {
        TargetBase* copy = displays[static_cast<size_t>(i)]->clone();
        if (!copy) continue;
        if (failLook) copy->initFailPanel();
        copy->setPosition(eng::Vec2(static_cast<float>(x0 + w * i), 0));
        copy->setCascadeOpacityEnabled(true);
        holder->addChild(copy);
    }
}
