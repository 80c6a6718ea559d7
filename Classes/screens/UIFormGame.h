#pragma once

#include <array>
#include <functional>
#include <string>
#include <utility>

#include "board/AnimalTypeConfig.h"
#include "board/GamePropsType.h"
#include "board/IntCoord.h"
#include "board/TileConst.h"
#include "engine/base/Vec2.h"
#include "screens/LevelFlyEffects.h"
#include "screens/LevelOpeningHost.h"
#include "zubCore/component/animation/PostGuarded.h"
#include "zubCore/ui/UICustomBase.h"

class GameBoardEvent;
class GameBoardLogic;
class GameBoardView;
class LevelTargetPanel;
class MoveOrTimeCounter;
class NewScoreProgress;
namespace eng {
class Node;
}
namespace qz {
class UIButton;
class UILabelTTF;
class UIProgressBar;
class Spine;
}  // namespace qz

namespace zub {

class PropItemPanel;
struct Prop;

// The form of a running level ("battleui"): it builds the level logic, the board view and the
// head-up display around the board, and is what the logic, the game mode, the turn flow and the
// board view call to show scores, moves, goals and effects. Every call they make is virtual, so a
// stand-in built with the bare constructor can record them without a layout or a level.
class UIFormGame : public qz::UICustomBase, public LevelOpeningHost {
public:
    using KindColor = std::pair<TileConst, AnimalTypeConfig>;
    using Next = std::function<void()>;
    static constexpr const char* FORM_NAME = "battleui";
    static constexpr int BOARD_Z = 67;
    static constexpr int BOARD_MASKED_Z = 10002;
    static constexpr int MASK_Z = 10001;
    static constexpr int EFFECT_Z = 10000;
    static constexpr int CLICK_TAG = 1213;
    static constexpr const char* MUSIC = "music/music_game.mp3";

    ~UIFormGame() override;
    // The form's construction: builds everything for GameData's current level; false, with the
    // level logged, when the level cannot be set up (nothing is left half-built).
    bool initWith(const qz::CustomControlCreateFuncParameters& parameters) override;
    void beforeRunEnterAction() override;
    // Whether board views made by forms from now on draw their sprites (off: a level simulated).
    static void setDrawing(bool on);
    static bool isDrawing();

    // ---- form life ----
    void initGame();
    void initUI();
    void registerUI();
    void updateLevel();
    virtual void replayGame();
    void resetProgress();
    void resetTargets();

    // ---- HUD ----
    virtual void refreshTopUI();
    virtual void refreshScore();
    virtual void refreshCoin() {}
    virtual void setMoveOrTimeCountCallback(int moves);
    virtual void setMoveCountCallback(int moves);
    virtual void showRemainStepsBlock(int moves);
    virtual void setMoveEffect();
    virtual void removeMoveEffect();
    virtual void setTargetNumber(const KindColor& goal, int remaining, const eng::Vec2& from, int variant);
    virtual void playLevelTargetPanelAnim(const std::function<void(eng::Node*)>& next);

    // ---- input ----
    virtual void setPauseBtnEnable(bool on);
    virtual void setAllTouchEnable(bool on);
    virtual void handleTouchBegin(const eng::Vec2& point);
    virtual void handleTouchMove(const eng::Vec2& point);
    virtual void handleTouchEnd(const eng::Vec2& point);
    virtual eng::Vec2 convertIntCoordToPos(const IntCoord& cell) const;
    virtual IntCoord covertPosToIntCoord(const eng::Vec2& point) const;

    // ---- boosters ----
    virtual void usePropCallBack(int prop);
    virtual void drawBlackBottom(int unused);
    virtual void clearBlackBottom();
    virtual void registerInteraction();
    virtual void showPropTip(int prop);
    virtual void stopPropTip(int prop);
    virtual void onShowSuggest(int prop);
    virtual void onHideSuggest();
    virtual void onShowSuggestTip(GamePropsType prop);
    virtual void rollbackProps(int /*prop*/) {}
    virtual bool checkPropEnough(int kind, int prop) const;

    // ---- the level's opening ----
    // The steps the goal intro runs on the form when its first picture lands (LevelOpeningHost).
    void setGameBoardViewVisibleTrue(Next next) override;
    void showOpening(Next next) override;
    void doGuide(Next next) override;
    void skinSkillTeach(Next next) override;
    void usePrevProp(Next next) override;
    // A chain stops once a replay has replaced the level it started on.
    std::function<bool()> openingGoesOn() override;
    // The opening without the goal intro: the panel's icons shown, then the chain.
    virtual void runOpeningChain();
    // The tutorial of the skin skill, on level 6 as the top level.
    static constexpr int SKILL_TUTORIAL_LEVEL = 6;
    static constexpr const char* GUIDE_FORM = "basic_th_1";

    // ---- level end ----
    virtual void passLevel(int score);
    virtual void popupFormRevive();
    virtual void popupFormFail();
    virtual void showBonusTime(const Next& done);
    virtual void playBonusStepAnimation(const IntCoord& at, const Next& done);
    virtual void winCloseUpAndDown();
    virtual bool checkAutoAttack();
    virtual void addMoreMove();
    void judgeSkinIsUnlockByLevel(int level);
    static constexpr const char* VICTORY = "victory";
    static constexpr const char* STREAK_PICTURE = "img/move_motion.png";
    static constexpr int REVIVE_MOVES = 8;

    // ---- skin skill ----
    virtual void initChangeSkinUI();
    void addEnergyNum(int points);
    void skinBarUpdate(float dt);
    void showTouchSpine();
    virtual void changeSkinState(int change);
    void resetSkinProgress();
    int getSkinEnergy() const { return _energy; }
    int getSkinEnergyGoal() const { return _energyGoal; }
    int getSkinEnergyThreshold() const { return _energyThreshold; }
    int getSkinBarStep() const { return _barStep; }
    bool isSkillCharged() const { return _charged; }
    bool isSkillInUse() const { return _skillInUse; }
    // Whether a skill bar counts energy (a skin with a positive energy goal and the bar's layout).
    bool hasSkillBar() const { return _skillBar != nullptr; }

    // ---- fly and effect animations ----
    void propFlyTo(const eng::Vec2& start, eng::Node* node, const eng::Vec2& target, const Next& done, bool raised);
    void propFlyTo(int index, int count, eng::Node* node, const eng::Vec2& target, const Next& done);
    void propFly(eng::Node* node, const eng::Vec2& target, const Next& done);
    void fly(eng::Node* node, const eng::Vec2& target, const Next& done);
    virtual void playAddMoveFlyEffect(const eng::Vec2& from, int moves, const Next& done);
    virtual void playAddMoveFlyEffect(int index, int count, int moves, const Next& done);
    virtual void playItemChangeFlyEffect(int index, int count, eng::Node* node, const eng::Vec2& to, const Next& done);
    virtual void playPowerfulSuggestFlyEffect(eng::Node* node, const eng::Vec2& target, const Next& done);
    virtual void playAddMoveEffect();
    virtual void playRefreshEffect(const Next& done);
    virtual void playComboEffect(const std::string& name, const Next& done);
    virtual void playRemainFiveMoveEffect();

    // ---- developer events (attached in a developer build only) ----
    static constexpr GamePropsType RETREAT_BOOSTER = 10010;
    // The level becomes `level` and restarts, unless auto-play repeats levels.
    void onDeveloperJump(int level);
    // One of the ten other developer events, by name, with its value; other names do nothing.
    void onDeveloperEvent(const std::string& name, int value);

    // ---- what the form holds ----
    int getLevelNumber() const { return _level; }
    GameBoardLogic* getLogic() const { return _logic; }
    GameBoardView* getBoardView() const { return _boardView; }
    MoveOrTimeCounter* getMoveCounter() const { return _moveCounter; }
    NewScoreProgress* getScoreProgress() const { return _scoreProgress; }
    LevelTargetPanel* getTargetPanel() const { return _targetPanel; }
    PropItemPanel* getPropPanel() const { return _propPanel; }
    // The form's own booster bar, over which the board places its offer bar; it stays empty.
    virtual eng::Node* getPropItemPanelNode() const;
    // Whether the opening chain has switched touch on (and nothing has switched it off since).
    bool isTouchOn() const { return _touchOn; }

protected:
    // Builds nothing: the form stand-ins of tests start here.
    UIFormGame() = default;
    // ---- the form's own booster bar ----
    // No part of the game fills the slot; a form that offers boosters puts its bar here (the form
    // holds it as a child), and the booster calls above then reach it.
    void setPropPanel(PropItemPanel* panel);
    friend struct qz::CreateSimpleT<UIFormGame>;

private:
    bool createLogic();
    void createBoardView();
    qz::UIBase* element(const char* name) const;
    qz::UIButton* pauseButton() const;

    int _level = 1;
    int _autoAttackCount = -1;
    GameBoardLogic* _logic = nullptr;
    GameBoardView* _boardView = nullptr;
    MoveOrTimeCounter* _moveCounter = nullptr;
    PropItemPanel* _propPanel = nullptr;
    qz::UIBase* _moveHolder = nullptr;
    qz::UIBase* _skipHint = nullptr;
    qz::UIButton* _skipButton = nullptr;
    NewScoreProgress* _scoreProgress = nullptr;
    LevelTargetPanel* _targetPanel = nullptr;
    LevelFlyEffects _effects;
    bool _touchOn = false;

    // The level's opening: replays counted, so a chain started before one stops (a new logic may
    // take the old one's address).
    unsigned _replays = 0;

    // The skin skill.
    void buildSkinLooks(const std::string& skinName, const Prop* prop);
    void buildSkillButton(int prop, int useWay);
    void buildSkillBar(int goal);
    void buildSkinButton();
    void useSkill(int prop, int useWay);
    void onItemBroken(GameBoardEvent* event);
    void sendSpark(const eng::Vec2& from);
    eng::Vec2 skillBarPoint() const;
    // The click hint, the two skeletons and the bar's control, in that order (null when absent).
    std::array<eng::Node*, 4> skinNodes() const;
    qz::UIProgressBar* _skillBar = nullptr;
    qz::UIBase* _skillBarControl = nullptr;
    qz::UILabelTTF* _skillLabel = nullptr;
    qz::Spine* _skinSpine = nullptr;
    qz::Spine* _skillBaseSpine = nullptr;
    qz::Spine* _clickSpine = nullptr;
    bool _sparkListenerRegistered = false;
    bool _charged = false;
    bool _skillInUse = false;
    bool _barGliding = false;
    int _energy = 0;
    int _energyGoal = 0;
    int _energyThreshold = 0;
    int _shownEnergy = 0;
    int _barStep = 1;

    // The level's end.
    // What the pass was recorded against: a skip's points come after the banner has passed the
    // level, and are recorded as if the pass had held them.
    struct PassRecord {
        bool made = false;
        int oldBest = 0;
        bool firstPass = false;
        int starsAdded = 0;
    };
    PassRecord _pass;
    void recordBest(int score);
    void endSkip();
    void leaveLevel();
    void advanceTopLevel();
    void bannerEnded(const Next& done);
    void skipBonus(qz::UIBase* button);
    void offerRevive();
    void nextAutoAttackLevel();

    // The developer events.
    void attachDeveloperEvents();
    void stepLevel(int delta);
    void addToGoals(int amount);
    void goalsOfOne();
    void autoMove(bool needsSwitch);
    qz::LifeToken _life = qz::makeLifeToken();
};

// Installs the level screen's form creators ("battleui") and those of the forms around a level.
void registerLevelScreenForms();

}  // namespace zub
