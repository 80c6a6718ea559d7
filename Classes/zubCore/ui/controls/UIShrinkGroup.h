#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "zubCore/ui/UIBase.h"

namespace qz {

class UICheckBox;

// Folds some of its own elements into a switch (a check box beside it in its parent) and
// unfolds them again. Members carry an unlock level; those at or below the level read from a
// system variable take part and are packed, in their order, into the first places.
// Fields: 2 the switch's element name, 3 members as "name|level|order|...", 4 the system
// variable (negative: none), 5 the move duration in seconds, 6 the element whose layout centre
// is where newly admitted members come from. Block 7 = 1 starts hidden.
class UIShrinkGroup : public UIBase {
public:
    static constexpr size_t FIELD_SWITCH = 2;
    static constexpr size_t FIELD_MEMBERS = 3;
    static constexpr size_t FIELD_VARIATE = 4;
    static constexpr size_t FIELD_DURATION = 5;
    static constexpr size_t FIELD_ANCHOR = 6;
    static constexpr int MOVE_TAG = 9101;
    static constexpr int LOCK_TAG = 9102;

    struct ShrinkChildData {
        UIBase* control = nullptr;
        int32_t level = 0;
        int32_t order = 0;
    };

    using UIBase::UIBase;
    static UIShrinkGroup* create(const std::string& formName, const std::string& elementName,
                                 const UISourceControlData& data);
    bool init() override;
    void update(float dt) override;

    void delayInitBy(const std::string& switchName, const std::string& memberList);
    void doChildShrinkLogic(bool unfold, bool instant);
    void firstShowChild();
    void showChildInUpdate(bool secondBounce);
    void removeSpecifyChildByName(const std::string& name);

    const std::vector<ShrinkChildData>& getMembers() const { return _members; }
    const std::vector<eng::Vec2>& getPlaces() const { return _places; }
    UICheckBox* getSwitch() const { return _switch; }
    const eng::Vec2& getGatherPoint() const { return _gatherPoint; }
    bool isInitialised() const { return _initialised; }
    int getCurrentLevel() const { return _level; }

private:
    std::vector<ShrinkChildData> takingPart() const;
    void lockSwitch();
    void readMembers(const std::string& memberList);

    std::vector<ShrinkChildData> _members;  // sorted by order, ties in list order
    std::vector<eng::Vec2> _places;
    UICheckBox* _switch = nullptr;          // an element of the parent, which outlives the group's use
    eng::Vec2 _gatherPoint;
    float _duration = 0.0f;
    std::function<int()> _levelSource;
    int _level = -1;
    bool _initialised = false;
};

}  // namespace qz
