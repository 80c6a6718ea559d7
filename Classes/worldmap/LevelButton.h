#pragma once

#include <functional>
#include <string>

#include "engine/nodes/Node.h"

namespace eng {
class Node;
}
namespace qz {
class AniPlayer;
class Spine;
class UIBase;
}  // namespace qz

namespace zub {

// One level on a map page: locked, current or passed, its number and earned stars, and a tap
// that opens the level's standby form. The body is "or1" of the layout "maplist"; its state is
// only what its elements show.
class LevelButton : public eng::Node {
public:
    enum State { LOCKED = 0, CURRENT = 1, PASSED = 2 };
    static constexpr const char* LAYOUT = "maplist";
    static constexpr const char* BODY = "or1";
    static constexpr const char* GIFT_SCHEDULE = "perFrameCheckGiftChange";
    static constexpr const char* GIFT_SPINE = "spine";
    static constexpr float CHAPTER_DELAY = 0.2f;
    // Clip actions of "bt1".
    static constexpr int TEACHING_UNLOCK = 0;
    static constexpr int FIRST_MAP_APPEAR = 1;
    static constexpr int FIRST_MAP_LOCKED = 2;
    static constexpr int APPEAR = 3;
    static constexpr int LOCKED_LOOK = 4;
    static constexpr int OPENING = 5;
    static constexpr int UNLOCKED_LOOK = 6;
    // Star box i shows action i + these.
    static constexpr int STAR_FILLING = 3;
    static constexpr int STAR_EMPTY = 6;
    static constexpr int STAR_FILLED = 9;
    static constexpr int STAR_BOXES = 3;

    static LevelButton* create();
    ~LevelButton() override;
    bool init() override;

    void setLevel(int level);
    int getLevel() const { return _level; }
    void initNormal();
    void unlock();
    void switchState(int state);
    // The state the player's progress gives the level.
    State stateOfProgress() const;
    // Stars the best score earns; 0 for a level the level file lacks.
    int starCount() const;

    // Fills the boxes from the level's previous star count to the earned one, then calls back
    // once; at once when no box fills. The page node is not used.
    void runStars(eng::Node* page, std::function<void()> callback);
    void playUnlockEffect(std::function<void()> callback);
    void addBeginNextLevelButtonEffect(std::function<void()> callback);
    void addButtonAppearEffect();

    void showMapGift();
    void showMapGift(std::function<void()> callback);
    void hideMapGift();

    // Coins collected on the button, shown on its badge.
    void addCoin(int count);
    // The collected coins leave the badge; then the callback.
    void runCoin(std::function<void()> callback);
    // Every frame until the end time (seconds of the clock seam) the gift label shows the
    // seconds left.
    void perFrameCheckGiftChange(long endTime);
    int getCoinCount() const { return _coinCount; }

    qz::UIBase* getBody() const { return _body; }
    // An element of the body; "or1" is the body itself.
    qz::UIBase* part(const std::string& name) const;
    qz::AniPlayer* playerOf(const std::string& name) const;
    qz::Spine* getGiftSpine() const;

private:
    void _showUnlockedUI();
    void showStars();
    void show(const char* name, bool visible) const;
    void playAction(const char* name, int action) const;
    void fillStar(int box, int earned, const std::function<void()>& done);
    void openStandby();
    bool firstMapLevel() const;
    void showGiftSeconds(long endTime);

    qz::UIBase* _body = nullptr;  // a child
    qz::UIBase* _giftTimeLabel = nullptr;
    int _level = 0;
    int _coinCount = 0;
};

}  // namespace zub
