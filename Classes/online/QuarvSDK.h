#pragma once

#include <string>

// The SDK bridge to the app's Java side ("com/android/client/Quarv"). Only what the game data
// asks for is here yet; a missing Java method, or a null answer, gives the empty text.
class QuarvSDK {
public:
    static constexpr const char* JAVA_CLASS = "com/android/client/Quarv";

    // A configuration text by number: 1 the app id, 9 the app version.
    static std::string getConfig(int number);
    // The store's products as JSON text: pay id -> {"price", "price_amount", "currency"}.
    static std::string getPaymentDatas();
    // The remote-configuration value of a key: the Java side's value when it is neither null nor
    // empty, else `fallback`; "{}" when the Java method is missing.
    static std::string getRemoteConfigString(const std::string& key, const std::string& fallback);
};
