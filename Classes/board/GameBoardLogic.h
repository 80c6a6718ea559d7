#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "board/AnimalTypeConfig.h"
#include "board/BoardChanges.h"
#include "board/BlockRule.h"
#include "board/FallingColumn.h"
#include "board/FallingLink.h"
#include "board/GameBoardActionArray.h"
#include "board/ExploreWalk.h"
#include "board/GameBoardSnapshot.h"
#include "board/GameItemBook.h"
#include "board/GameItemStatusType.h"
#include "board/GamePlayStatus.h"
#include "board/GamePropsType.h"
#include "board/GameTargetBook.h"
#include "board/IntCoord.h"
#include "board/InteractionSuggestType.h"
#include "board/TileConst.h"
#include "engine/base/Vec2.h"

class GameBoardView;
class GameMode;
class GenerateCondition;
class Level;
class RandomObject;
class StateMachine;
namespace zub {
class UIFormGame;
}

// The logic of the one level being played: the board, its goals and
// counters, the action lists handed to the view, the turn machine and the
// game mode. The rule classes read and change these fields directly.
class GameBoardLogic {
public:
    using Element = std::pair<int, int>;
    using ProducerList = std::vector<std::pair<int, int>>;
    using KindColor = GameTargetBook::KindColor;

    // Per-group tallies of the match effects, keyed by group id.
    struct MatchEffectMaps {
        std::map<int, int> groupIndex;
        std::map<int, int> groupByIndex;
        std::map<int, int> animalCount;
        std::map<int, int> crystalCount;
        std::map<int, int> bombScore;
        std::map<int, int> effectCount;
        std::map<int, bool> goldFloor;

        void clear();
    };

    std::map<IntCoord, std::map<IntCoord, bool>> effectHitMap;
    std::map<IntCoord, bool> coveredCells;
    GameItemBook book;
    GameTargetBook targets;
    std::vector<GameBoardSnapshot> snapshots;
    GameBoardActionArray actions;
    std::vector<std::vector<int>> effectHelpMap;
    std::vector<FallingColumn> fallingScanList;
    std::vector<IntCoord> matchCheckQueue;
    std::vector<IntCoord> lineChangeCandidates;
    std::map<int, int> matchGroups;
    std::map<int, IntCoord> mergePositions;
    std::map<IntCoord, FallingColumn> fallingColumns;
    // Per cell of the book, in book order, made with the falling help map.
    std::vector<FallingLink> fallingLinks;
    uint64_t fallingLinksBook = 0;
    std::vector<int> starScores;
    std::vector<BlockRule> blockRules;
    std::vector<AnimalTypeConfig> levelColors;
    std::vector<IntCoord> adviseCells;
    IntCoord adviseDirection = IntCoord::NPOS;
    std::map<int, ProducerList> producerPools;
    std::map<int, ProducerList> producerLists;
    std::map<int, int> producerFlags;
    std::map<int, int> producerCounters;
    std::map<Element, int> elementCounts;
    std::map<Element, int> keepGenerated;
    std::map<int, std::vector<GenerateCondition*>> generateConditions;
    MatchEffectMaps matchEffectMaps;
    GamePlayStatus playStatus = GamePlayStatusNone;
    bool propInUse = false;
    bool holdFalling = false;
    bool waiting = false;
    bool needCheckFalling = true;
    bool stableBegan = false;
    bool stable = false;
    bool bonusPhase = false;
    bool moveRulesPending = false;
    bool ingredientDue = false;
    bool blockersChanged = false;
    bool venomDestroyedInStep = false;
    bool mossHitInStep = false;
    int ingredientsCollected = 0;
    int ingredientsTotal = 0;
    int ingredientsPlaced = 0;
    int ingredientStep = 0;
    int ingredientSpawnDensity = 0;
    int ingredientsOnScreenMax = 0;
    int score = 0;
    int levelNumber = 0;
    int movesLeft = 0;
    int moveLimit = 0;
    int bonusMoves = 0;
    int movesUsed = 0;
    int comboCount = 0;
    // Rounds of matches found by the match check since the board last came to rest.
    int cascadeRounds = 0;
    int productCounter = 0;
    int roosts = 0;
    std::vector<IntCoord> lastActionCells;
    GameMode* mode = nullptr;              // owned
    std::shared_ptr<RandomObject> random;  // shared with the rules that keep it
    StateMachine* stateMachine = nullptr;  // owned
    GameBoardView* view = nullptr;         // set by the view
    zub::UIFormGame* form = nullptr;       // set by the in-level form
    int chargeBombEnergy = 0;
    int gunRotationFlag = 0;
    int collectFloorState = -1;
    std::vector<std::function<void()>> waitingTimers;
    // Power gathered by collected power gems for the next explore record.
    int exploreSteps = 0;
    // The explore hero's walk: its holds and the wait for a gem's flight.
    ExploreWalk explore;

    // --- creation and teardown ---

    // Null when the level cannot be played (unreadable or uncolourable
    // board); the reason is logged with the level number.
    static GameBoardLogic* create(Level* level, unsigned failures);
    static GameBoardLogic* getCurrentLogic();

    GameBoardLogic();
    GameBoardLogic(const GameBoardLogic&) = delete;
    GameBoardLogic& operator=(const GameBoardLogic&) = delete;
    ~GameBoardLogic();

    bool initByConfig(Level* level, unsigned failures);
    void onGameInit();

    // --- frame loop, moves and end of level ---

    void updateGame(float dt);
    void setup();
    void fallingMatchUpdate(float dt);
    void tryStableHandle();
    void setNeedCheckFalling(bool switchState);
    void updateFallingAndBlockStatus();
    void refreshComplete();
    void swapedItemAndMatch(const std::array<IntCoord, 2>& pair);
    void setGamePlayStatus(GamePlayStatus status);
    void settle();
    void useMoves();
    void resetStepRecords();
    void addMoves(int moves);
    void resurrect(int moves);
    void markVenomDestroyedInStep();
    void addScoreAction(GameItemData* cell, int points, float frames);
    GameBoardSnapshot& takeSnapshot();
    // False, with nothing changed, when there is no undo entry.
    bool useSnapshot();

    // --- board queries and bookkeeping ---

    // The changed cells of the board, linked to the book's cells as they are now.
    BoardChanges& cellChanges() {
        if (!_cellChanges.attachedTo(book)) _cellChanges.attach(book);
        return _cellChanges;
    }

    bool isPosValid(int row, int column) const;
    bool isPosValid(const IntCoord& c) const;
    bool isPosValid(const std::vector<IntCoord>& coords) const;
    bool isGridVisible(int row, int column) const;
    bool isGridVisible(const IntCoord& c) const;
    bool isGridVisibleAndUsed(const IntCoord& c) const;
    eng::Vec2 getGameItemWorldPosInView(const IntCoord& c) const;
    void forEachItems(const std::function<void(GameItemData*)>& callback, bool wholeBook) const;
    int getItemAmountByItemType(TileConst kind) const;
    int getIngredientsOnScreen() const;
    bool isItemAllStable() const;

    void addToOrderList();
    void updateElemCountsOnBoard();
    int countsOnBoard(const Element& element) const;
    void removeMapColor(const Element& element);
    void addMapColor(const Element& element);
    // 0 when the level deals no colour.
    AnimalTypeConfig randomColor();
    bool isConditionOK(int producer);
    Element generateElement(int producer);

    bool tryDoOrderList(const IntCoord& c, const KindColor& key, int n, int extra, GameItemStatusType cause);
    void setTargetNumber(const KindColor& key, int remaining, const eng::Vec2& at, int extra);
    bool isCollectFloorEnable();
    bool isCollectFloorCollectEnable(const IntCoord& c) const;
    bool isCollectFloorCollectEnable() const;

    void clearItemEffect();
    void countItemEffectSideForSwap();
    void addItemEffectSide(int row, int column, int side, bool neighbours);
    void subItemEffectSide(int row, int column, int side, bool clearHelp);
    std::vector<IntCoord> getMatchCoords(const IntCoord& c) const;
    bool checkMatchQuick(const IntCoord& c, AnimalTypeConfig color) const;
    std::pair<int, int> checkMaxMatchTimes(const IntCoord& c, AnimalTypeConfig color) const;
    AnimalTypeConfig getBirdEliminateColor() const;
    int getGunRotation() const;
    void checkItemBlock();
    void checkItemBlock(GameItemData* cell);
    void checkItemBlock(const IntCoord& c);

    // --- hints, advice and booster placement ---

    void startWaitingOperation();
    void stopWaitingOperation();
    void startAIPropAdvise();
    void stopAIPropAdvise();
    void showEliminateAdvise();
    void hideEliminateAdvise();
    bool showSuggest(const std::vector<InteractionSuggestType>& types,
                     const std::vector<GamePropsType>& props);
    static GamePropsType bestPropsTypeForSuggest();
    static bool hasTeacher();
    bool usePropsChangeAnimal(const std::function<TileConst(int)>& kindOf, int count);
    bool usePropsChangeAnimal(TileConst kind, int count);
    bool usePropsChangeAnimal(std::initializer_list<TileConst> kinds);
    bool usePropsChangeAnimal(const std::vector<TileConst>& kinds);
    void usePrevProps(const std::function<void()>& callback);
    bool canUsePrevProps(GamePropsType prop) const;

private:
    // Form actions of the bonus: the delayed step and the move count-down.
    static constexpr int BONUS_TAG = 9530;
    static constexpr int BONUS_COUNTDOWN_TAG = 9531;

    static GameBoardLogic* _currentLogic;
    static const bool _currentEnlisted;

    bool buildBook(Level* level);
    void applyTestSettings();
    void checkEndAfterRefresh();
    void reportPass();
    void passFinal();
    void failLevel();
    void startBonus();
    void bonusStep();
    int settleBonus() const;
    void restoreSnapshot(const GameBoardSnapshot& entry);
    void markEffectSide(int row, int column, int side);
    void markFacingSides(int row, int column, int side, int delta);
    bool isSwappableAnimalOnPage() const;
    void runAdvice(int step);
    void startAutoAttack();

    // The pass goes to the form once, whichever path reaches it first.
    bool _passReported = false;
    bool _failing = false;
    BoardChanges _cellChanges;
    // Engine callbacks that outlive the logic find it expired.
    std::shared_ptr<int> _lifeToken = std::make_shared<int>(0);
};
