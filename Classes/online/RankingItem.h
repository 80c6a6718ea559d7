#pragma once

#include <functional>
#include <string>

#include "engine/nodes/Node.h"
#include "online/RankingInfo.h"

namespace qz {
class UIBase;
}

// One row of the ranking list: the control "rank_02"/"or1", filled from a display row. The row
// of the player's own place carries the rank-change arrows.
class RankingItem : public eng::Node {
public:
    static constexpr const char* CONTROL_FORM = "rank_02";
    static constexpr const char* CONTROL = "or1";
    static constexpr int PICTURE_TAG = 10001;
    static constexpr int DEFAULT_AVATAR_TAG = 10005;

    static RankingItem* create();
    bool init() override;

    // Fills the row for display row `index`; the first and the last row ask for the page beside
    // them (unless a page is loading, or the end was reached) and stay hidden meanwhile.
    void initNode(int index, zub::RankType type, bool loading, bool endReached, std::function<void()> startLoading);
    void changeTbState(const std::string& first, const std::string& second, bool useSecond, int value);
    void changeCountry(const std::string& element, const std::string& countryCode);
    void showFBHeadIcon(const std::string& address, const std::string& uid, const std::string& element);
    qz::UIBase* getControl() const { return _control; }

    // Shared with the form: the first of two labels shows the value and the second hides, or the
    // reverse; the flag sprite of an element; the default avatar frame of a uid.
    static void switchLabels(qz::UIBase* root, const std::string& form, const std::string& first,
                             const std::string& second, bool useSecond, int value);
    static void setText(qz::UIBase* root, const std::string& form, const std::string& element, const std::string& text);
    static void show(qz::UIBase* root, const std::string& form, const std::string& element, bool visible);
    static void putFlag(qz::UIBase* holder, const std::string& countryCode, float scale);
    static std::string avatarFrameName(const std::string& uid);
    // The downloaded avatar of the uid, or empty when there is none.
    static std::string avatarFile(const std::string& uid);

private:
    void fillOwn(const zub::RankingInfo& row);
    void fillOther(const zub::RankingInfo& row);

    qz::UIBase* _control = nullptr;
};
