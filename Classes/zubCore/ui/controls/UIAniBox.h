#pragma once

#include "zubCore/ui/UIBase.h"

namespace qz {
class AniPlayer;
}

namespace qz {

// A box that shows a picture and an animation player, centred, for the file the layouts' table
// gives its UI animation id; the animation plays while the box is shown. Fields: 2 picture,
// 3 UI animation id (-1 none), 4 action number, 5 loop (1 on; off plays once).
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

    // Starts the animation over.
    void reset();
    // Null when the box has no animation or its file does not load.
    AniPlayer* getAniPlayer() const { return _player; }
    void setVisible(bool visible) override;
    void setContentSize(const eng::Size& size) override;
    // The animation file of the box's UI animation id, empty when it has none.
    const std::string& getAnimationFile() const { return _animationFile; }
    int getActionNumber() const { return _actionNumber; }
    bool isLooping() const { return _loop; }
    // The skeleton player's program state; none while the box has no skeleton player.
    eng::GLProgramState* getBaseGLProgramState() override;

private:
    AniPlayer* _player = nullptr;  // a child
    std::string _animationFile;
    int _actionNumber = 0;
    bool _loop = true;
};

}  // namespace qz
