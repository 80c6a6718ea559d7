#pragma once

#include <map>
#include <vector>

#include "zubCore/ui/UICustomBase.h"

namespace qz {
class Spine;
class UIButton;
class UILabelBase;
class UIListView;
class UIProgressBar;
}  // namespace qz

namespace zub {

// The skin detail "skin_intro": a carousel ("or4") of every skin, owned first, with the current
// skin's name, text, skill booster animation ("or11") and, for a locked skin, its unlock progress.
// The arrows "bt3" and "bt4" step through it; "bt1" opens the skin book again.
//
// A skin whose cell cannot be made still counts in the carousel order: the arrows step onto it and
// its texts show, and the list stays where it is, so the order and the list's items are kept
// apart (the item map) and a skin may have no skeleton.
class UIFormShowSkin : public qz::UICustomBase {
public:
    static constexpr const char* FORM_NAME = "skin_intro";
    static constexpr const char* BOOK_FORM = "skins_book";
    static constexpr const char* SKELETON = "skins";
    static constexpr const char* STAND = "stand_01";
    static constexpr int CELL_ACTION = 238;
    static constexpr float SIDE_SCALE = 0.6f;
    static constexpr float CENTRE_SCALE = 1.0f;
    static constexpr float SCALE_SECONDS = 0.3f;
    static constexpr float SCROLL_SECONDS = 1.0f;
    // Unlock paths of a locked skin.
    static constexpr int BY_LEVEL = 1;
    static constexpr int BY_SIGN_DAYS = 2;

    bool initWith(const qz::CustomControlCreateFuncParameters& parameters) override;
    void initUI(int skinIndex);
    void getListMap();
    void refreshTb();
    void doScaleAction(bool backward);
    void checkBtVisible();

    // The unlock progress of a locked skin, current and target by its path; 0 and 0 for another path.
    static void unlockProgress(int path, int levelThreshold, int dayThreshold, int& current, int& target);
    // The whole percent of current over target, unclamped; 0 for a target of 0.
    static int wholePercent(int current, int target);

    int getCurrentIndex() const { return _current; }
    const std::vector<int>& getCarouselOrder() const { return _order; }
    // The skeleton of a carousel index; null when its cell or skeleton could not be made.
    qz::Spine* skeletonAt(int index) const;
    // The list item of a carousel index; -1 when the skin has no cell.
    int listItemOf(int index) const;

private:
    void findElements();
    void buildCarousel();
    void move(int step);
    void showListItem(bool animated);

    std::vector<int> _owned;
    std::vector<int> _locked;
    std::vector<int> _order;
    std::map<int, int> _indexMap;
    std::map<int, qz::Spine*> _skeletons;
    std::map<int, int> _listItems;
    qz::UILabelBase* _name = nullptr;
    qz::UILabelBase* _ownedText = nullptr;
    qz::UILabelBase* _lockedHint = nullptr;
    qz::UILabelBase* _lockedText = nullptr;
    qz::UILabelBase* _percentText = nullptr;
    qz::UIProgressBar* _progress = nullptr;
    qz::UIBase* _progressGroup = nullptr;
    qz::UIBase* _lockedGroup = nullptr;
    qz::UIBase* _skill = nullptr;
    qz::UIButton* _previous = nullptr;
    qz::UIButton* _next = nullptr;
    qz::UIListView* _list = nullptr;
    int _current = 0;
};

}  // namespace zub
