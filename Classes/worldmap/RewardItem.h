#pragma once

#include <functional>

#include "engine/nodes/Node.h"
#include "player/Goods.h"

namespace qz {
class AniPlayer;
class UIBase;
}  // namespace qz

namespace zub {

class PluginTitle;

// One reward of a gift or offer: the item's animated icon with its count beneath, from the win
// layout's reward slot "or14". It can grow its count, play the "double" effect and hand itself to
// the top currency bar, which flies copies of its icon to the matching counter.
class RewardItem : public eng::Node {
public:
    static constexpr const char* FORM = "win";
    static constexpr const char* CONTROL = "or14";
    static constexpr float ICON_SCALE = 0.8f;
    // Unlimited-lives time shows its count in hours.
    static constexpr int LIVES_KIND = 11;

    static RewardItem* create(const Goods& goods);

    // The reward slot's size, so owners can lay several out in a row.
    const eng::Size& getContentSize() const override;
    void addItemCount(int delta);
    // Calls back when the effect has played; not at all without "or15". An effect box without an
    // animation skips only its look and calls back on the next pass.
    void playDoubleEfect(std::function<void()> callback);
    // Diamonds, coins, lives or the bag, by kind.
    void fly(PluginTitle* title, std::function<void()> onFirstArrival, std::function<void(int)> onDone);

    int getKind() const { return _kind; }
    int getCount() const { return _count; }
    qz::AniPlayer* getIcon() const { return _icon; }
    qz::UIBase* getControl() const { return _control; }

private:
    bool initWith(const Goods& goods);

    qz::UIBase* _control = nullptr;
    int _kind = 0;
    int _count = 0;
    qz::AniPlayer* _icon = nullptr;
};

}  // namespace zub
