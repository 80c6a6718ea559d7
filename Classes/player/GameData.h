#pragma once

#include <map>
#include <string>

namespace eng {
class Node;
}
namespace qz {
class UILabelTTF;
}

// A product of the store; its value is the pay id (the ad-free purchase is 1).
using PayType = int;

// What the running app shares between scenes and forms and never stores.
class GameData {
public:
    // A store product's price as the store gives it.
    struct LocalPrice {
        std::string price;
        float priceAmount = 0.0f;
        std::string currency;
    };

    static GameData* getInstance();
    // Back to the values of a fresh run; for tests.
    static void resetInstance();

    // Start-up: the level and map from the profile, then the timer, the version and the prices.
    void loadAll();
    // Adds 1 to the seconds counter every second of the scheduler, under the key "Timer".
    void initTimer();
    void loadVersion();
    void readLocalPayInfo();
    // Sets the label to the product's local price text; nothing without a label or a price.
    void showLocalPrice(PayType pay, qz::UILabelTTF* label) const;
    // Jumps the node by the amplitude in five steps of 0.05 s, gliding back each time.
    void shakeScreen(eng::Node* node, float amplitude);
    // The tap hint "click" at the parent's origin, fading in after the delay; without loop it
    // fades out when its play ends. Null when the skeleton does not load.
    eng::Node* addClickSpine(eng::Node* parent, float delay, bool loop);

    int mapId = 0;
    int levelId = 0;
    int prevStars = 0;
    // Revives in the level being played.
    int reviveCount = 0;
    bool starsImproved = false;
    bool newLevelUnlocked = false;
    bool newMapUnlocked = false;
    bool levelStartFlag = false;
    // Boosters chosen before the level: booster number to count.
    std::map<int, int> prevProps;
    bool paymentFlag = true;
    int seconds = 0;
    bool replayFlag = false;
    // Set and cleared by the map form; not owned.
    eng::Node* mapForm = nullptr;
    int reservedSecondaryCurrency = 0;
    std::string version;
    bool loginFlag = true;
    bool registerFlag = true;
    bool cloudPullFlag = true;
    bool cloudConflictFlag = false;
    bool cloudNoConflictFlag = false;
    bool serverDataLoading = false;
    bool isChangingScene = false;
    bool isChangingWithLoading = true;
    bool revivalGiftFormType = false;
    bool nextLevelPending = true;
    bool interstitialShown = false;
    std::map<PayType, LocalPrice> localPrices;
};
