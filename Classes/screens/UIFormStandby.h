#pragma once

#include <functional>
#include <map>

#include "zubCore/ui/UICustomBase.h"

struct SkinType;

namespace qz {
class AniPlayer;
class Spine;
class UIButton;
class UIListView;
}  // namespace qz

namespace zub {

class PrePropNode;

// The pop-up "standby" before a level: level number, title in the player's skin, the ranking
// button, the pre-level gift and the skin list. Its start either switches to the level scene or,
// over a running level, restarts it through "Refresh_replayGame".
class UIFormStandby : public qz::UICustomBase {
public:
    static constexpr const char* FORM_NAME = "standby";
    static constexpr int SKIN_HINT_TAG = 25000;
    static constexpr const char* HEART_SKELETON = "heart_use";
    static constexpr const char* HEART_ANIMATION = "heart_use";
    static constexpr const char* HEART_SOUND = "sounds/standby_heart.mp3";

    // Opens "standby" as a pop-up without blur; null when what opens is not this form.
    static UIFormStandby* popUp();

    bool initWith(const qz::CustomControlCreateFuncParameters& parameters) override;
    // The callback is accepted and not run.
    void initWithLevelId(int level, std::function<void()> callback);
    void openChangeSkin();
    void exitRankBtAni();
    // A heart flies to "or12" (its flight is the skeleton's animation) and the callback runs when
    // it has landed; at once when the form lacks "or12" or the skeleton.
    void fly(std::function<void()> callback);

    // Set by the pause form before initWithLevelId: opened over a running level.
    void setReplay(bool replay) { _isReplay = replay; }
    bool isNormalStyle() const { return _isNormalStyle; }
    // The level initWithLevelId gave it, 0 before.
    int getLevelId() const { return _level; }
    bool isRankAvailable() const { return _rankAvailable; }
    int getRankTrend() const { return _rankTrend; }
    qz::Spine* getRankIcon() const { return _rankIcon; }
    PrePropNode* getPrePropNode() const { return _prePropNode; }
    // Set while the form's flight animation runs; the back key leaves the form open meanwhile.
    bool isFlying() const { return _isFlying != 0; }
    void setFlying(bool flying) { _isFlying = flying ? 1 : 0; }

private:
    void decideRank();
    void buildRankIcon();
    void wireRankButtons();
    void buildTitle();
    void wireNormalButtons(bool firstGift, bool firstOrdinary);
    void wireFirstMapButtons();
    void normalStart();
    void firstMapStart();
    void startOver();
    void close(qz::UIBase* button);
    qz::UIBase* buildSkinRow(int position, const SkinType& skin, bool* selected);
    void watchListScroll();
    void onListMoved();
    void touchSkinRow(qz::UIBase* row, int position, const SkinType& skin, bool unlocked);
    void showLockedHint(const SkinType& skin);
    void selectSkinRow(qz::UIBase* row, int skinIndex);
    void scrollToRow(qz::UIBase* row);
    void setArrow(const char* element, bool shown);
    bool isArrowShown(const char* element) const;

    std::map<int, qz::AniPlayer*> _skinPlayers;
    qz::UIListView* _skinList = nullptr;
    // The container's x when the list was set up, the first row's width and the rows' total.
    float _listStartX = 0.0f;
    float _rowWidth = 0.0f;
    float _listWidth = 0.0f;
    qz::AniPlayer* _selectedSkinPlayer = nullptr;
    qz::UIBase* _selectedSkinFrame = nullptr;
    bool _isReplay = false;
    PrePropNode* _prePropNode = nullptr;
    bool _isNormalStyle = false;
    qz::UIButton* _rankButton = nullptr;
    qz::Spine* _rankIcon = nullptr;
    int _rankTrend = 1;
    bool _rankAvailable = false;
    bool _loggedInAtStart = false;
    int _level = 0;
    qz::Spine* _title = nullptr;
    unsigned char _isFlying = 0;
};

}  // namespace zub
