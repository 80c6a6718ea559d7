#pragma once

#include <functional>
#include <string>
#include <vector>

// The one door to the app's Java side. Outgoing calls look up a static method of
// "com/android/client/Quarv" (PostEmail: of the activity class); a method that cannot be found
// gives the call's fallback (nothing, false, "" or 0) and calls nothing. Answers come back
// through the exported Java_com_android_client_Quarv_* functions, which post to the game thread;
// there a posted answer calls its slot as the slot stands then, so an empty slot drops it.
class QuarvSDK {
public:
    static const std::string SDK_CLASS_NAME_;
    static const std::string ACTIVITY_CLASS_NAME_;
    static const std::string AD_GAME_START;
    static const std::string AD_GAME_PAUSE;
    static const std::string AD_GAME_PASSLEVEL;
    static const std::string AD_GAME_CUSTOM;
    static const std::string AD_GAME_STARTAD;
    static const std::string AD_GAME_HOMECUSTOM;

    // The seven slots; texts handed to a slot are valid for the call only.
    static std::function<void(int result, int payId)> onPaymentResultCallback;
    static std::function<void(bool success, int rewardId)> onRewardAdResultCallback;
    static std::function<void(int kind, const std::string& placement)> onAdClosedCallback;
    static std::function<void(int kind, const std::string& placement)> onAdshowdCallback;
    static std::function<void()> onRestoreSuccessCallback;
    static std::function<void(int operation, bool success, int extra)> onSNSCallback;
    static std::function<void(const std::string& picturePath, const std::string& target)> onMirefenIconClickCallback;

    static void onQuit();
    static void rateUs();
    static void postEmail(const std::string& address, const std::string& subject);
    static bool isNetworkConnected();
    static void getApp(const std::string& target);
    static void pay(int payId);
    static std::string getPaymentDatas();
    static bool hasRewardAd(const std::string& tag);
    static void showRewardAd(const std::string& tag, int rewardId);
    static bool hasFullAd(const std::string& placement);
    static void showFullAd(const std::string& placement);
    static bool hasBanner(const std::string& tag);
    static void showBanner(int position);
    static void closeBanner();
    static bool hasMirefenBannerAd();
    static void showMirefenBannerAd(int x, int y, int width, int height, const std::string& config);
    static void closeMirefenBannerAd();
    static bool isMirefenAdAvailable();
    static void showMirefenIconAd(int x, int y, int width, int height, const std::string& config);
    static void closeMirefenIconAd();
    static void login();
    static void logout();
    static bool isLogin();
    static std::string me();
    // 1 app id, 2 data-server base, 7 country, 9 app version, 11 device user id; "" for none.
    static std::string getConfig(int index);
    // The Java side's value, `fallback` for a null or empty one, "{}" when the method is missing.
    static std::string getRemoteConfigString(const std::string& key, const std::string& fallback);
    static void trackEvent(const std::string& event);

    // Answered here, never by the Java side.
    static void onCreate() {}
    static void rateInApp() {}
    static int getRemoteConfigInt(const std::string&, int fallback) { return fallback; }
    static long getRemoteConfigLong(const std::string&, long fallback) { return fallback; }
    static double getRemoteConfigDouble(const std::string&, double fallback) { return fallback; }
    static bool getRemoteConfigBoolean(const std::string&, bool fallback) { return fallback; }
    static int getScreenWidth() { return 0; }
    static int getScreenHeight() { return 0; }
    static int getScreenDesignWidth() { return 0; }
    static int getScreenDesignHeight() { return 0; }
    static int justShowFullAd() { return 0; }
    static int isIPhoneX() { return 0; }
    static int isIPad() { return 0; }

    // Offered, with no caller yet.
    static void toast(const std::string& text);
    static void pushLocalMessage(const std::string& key, const std::string& title, const std::string& body,
                                 int delay, int interval, bool repeat, const std::string& extra1,
                                 const std::string& extra2);
    static void cancelLocalNotification(const std::string& key);
    static std::string friends();
    static void like();
    static void invite();
    static bool hasApp(const std::string& target);
    static void launchApp(const std::string& target);
    static void callVoidMethod(const std::string& name);
    static void callVoidMethod(const std::string& name, const std::string& text);
    static void callVoidMethod(const std::string& name, int value);
    static void callVoidMethod(const std::string& name, const std::string& text, int value);
    static void callVoidMethod(const std::string& name, int a, int b, int c, int d, const std::string& text);
    static void callVoidMethod(const std::string& name, const std::string& first, const std::string& second);
    static bool callBoolMethod(const std::string& name);
    static bool callBoolMethod(const std::string& name, const std::string& text);
    static std::string callUTFMethod(const std::string& name);
    static std::string callUTFMethod(const std::string& name, int value);
    // "{}" when the method is missing.
    static std::string callUTFMethod(const std::string& name, const std::string& text);
    static int callIntMethod(const std::string& name, const std::string& text);
    static long long callLongMethod(const std::string& name, const std::string& text);
    static double callDoubleMethod(const std::string& name, const std::string& text);

    // The exports by symbol name, for the check that each can be found as the Java side finds it.
    struct Export {
        const char* symbol;
        void* address;
    };
    static const std::vector<Export>& exports();
};
