#pragma once

#include "engine/nodes/Node.h"

namespace qz {
class Spine;
class UIBase;
}  // namespace qz

namespace zub {

struct Prop;

// One booster offered before a level, as a tile from the standby layout's "or27": its icon, the
// count the player owns or else its price, a check mark when chosen, a lock up to top level 5,
// and short hints when a locked tile is touched or a choice cannot be paid. Choosing writes the
// pre-level selection and the reserved coins of the game data.
class PrevPropItem : public eng::Node {
public:
    static constexpr const char* FORM = "standby";
    static constexpr const char* CONTROL = "or27";
    static constexpr const char* REFRESH_EVENT = "RefreshPrevProp";
    static constexpr const char* COINS_EVENT = "RefreshStandbySecondaryCurrency";
    static constexpr const char* LOCK_SKELETON = "lockfunction";
    static constexpr const char* UNLOCK_SOUND = "sounds/prop_unlock.mp3";
    static constexpr int LAST_LOCKED_LEVEL = 5;
    // Choosing this booster type also counts the second one.
    static constexpr int PAIRED_TYPE = 10021;
    static constexpr int PAIRED_WITH = 10023;
    static constexpr float HINT_FADE_SECONDS = 0.5f;
    static constexpr float HINT_HOLD_SECONDS = 2.0f;

    // The booster stays in the runtime data; the tile only points at it.
    static PrevPropItem* create(const Prop* prop);

    // The unlocked look's size, so the panel can lay tiles out; zero without it.
    const eng::Size& getContentSize() const override;
    void setTouchEnable(bool on);
    void addLock();
    // Also lets the select button show and take touches, so an unlocked tile can be chosen.
    void hideLock();
    void showUnLock();
    // Fades the hint in, holds it 2 s and fades it out; a hint already showing is left alone.
    void showDiffHint(qz::UIBase* hint);
    // The select button's touch: chooses or drops the booster.
    void toggle();

    const Prop* getProp() const { return _prop; }
    bool isSelected() const { return _selected; }
    qz::UIBase* getControl() const { return _control; }
    qz::UIBase* getLockHint() const { return _lockHint; }
    qz::UIBase* getCoinsHint() const { return _coinsHint; }

private:
    bool initWith(const Prop* prop);
    qz::UIBase* element(const char* name) const;
    void buildLock(bool locked);
    void armSelect();
    void refresh();

    qz::UIBase* _lockHint = nullptr;   // "or42"
    qz::UIBase* _coinsHint = nullptr;  // "or41"
    qz::Spine* _lockSkeleton = nullptr;
    qz::UIBase* _control = nullptr;
    const Prop* _prop = nullptr;
    bool _selected = false;
};

}  // namespace zub
