#pragma once

#include <string>

#include "zubCore/ui/UICustomBase.h"

namespace qz {
class UIListView;
class SkeletonAnimation;
}  // namespace qz

namespace zub {

// The leaderboard form "rank": the podium skeleton "rank_top" with the top rows, the player's own
// row, and a pooled list of the rows around the player that pages at either end.
class UIFormRanking : public qz::UICustomBase {
public:
    static constexpr const char* FORM_NAME = "rank";
    static constexpr int ITEM_COUNT = 4997;

    static void registerForm();
    static UIFormRanking* popUp();

    // The parts are built once the layout has placed the elements, before the enter action.
    void beforeRunEnterAction() override;
    void initUI();
    void initTopThree();
    void initPlayerData();
    void initRanking();
    void changeTbState(const std::string& first, const std::string& second, bool useSecond, int value);
    void setLabel(const std::string& element, const std::string& text);
    float reInitRankHeight();
    void judgeIsOwnPlayer(int index);

    qz::UIListView* getList() const { return _list; }
    bool isLoadingMore() const { return _loadingMore; }
    bool isListEndReached() const { return _listEndReached; }
    bool isRankChangeMode() const { return _rankChangeMode; }
    int getVisibleRows() const { return _visibleRows; }

private:
    void followUp();
    void onReInitRankHeight();
    void jumpToRank(int rank);
    void fillItem(eng::Node* item, int index);
    void startLoading();
    void updateScrolling();
    // Runs the task on the game thread's next turn, unless the form is gone by then.
    void later(std::function<void()> task);

    std::string _lastRowUid;
    int _visibleRows = 0;
    int _itemCount = ITEM_COUNT;
    int _anchorRank = 0;
    float _itemHeight = 0.0f;
    float _scrollLimit = 0.0f;
    bool _rankChangeMode = false;
    bool _loadingMore = false;
    bool _listEndReached = false;
    qz::UIListView* _list = nullptr;
    float _listStartY = 0.0f;
    bool _built = false;
};

}  // namespace zub
