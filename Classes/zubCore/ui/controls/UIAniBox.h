#pragma once

#include "zubCore/ui/UIBase.h"

namespace qz {

// A box that shows a picture and, once the animation players are on hand, an animation of the
// layouts' animation table. Fields: 2 picture, 3 UI animation id (-1 none), 4 action number,
// 5 loop (1 on).
class UIAniBox : public UIBase {
public:
    static constexpr size_t FIELD_PICTURE = 2;
    static constexpr size_t FIELD_ANIMATION = 3;
    static constexpr size_t FIELD_ACTION = 4;
    static constexpr size_t FIELD_LOOP = 5;

    using UIBase::UIBase;
    static UIAniBox* create(const std::string& formName, const std::string& elementName,
                            const UISourceControlData& data);
    bool init() override;

    // Starts the animation over; without a player there is nothing to start.
    void reset();
    // The animation file of the box's UI animation id, empty when it has none.
    const std::string& getAnimationFile() const { return _animationFile; }
    int getActionNumber() const { return _actionNumber; }
    bool isLooping() const { return _loop; }
    // The skeleton player's program state; none while the box has no skeleton player.
    eng::GLProgramState* getBaseGLProgramState() override;

private:
    std::string _animationFile;
    int _actionNumber = 0;
    bool _loop = true;
};

}  // namespace qz
