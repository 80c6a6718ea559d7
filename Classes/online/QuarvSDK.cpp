#include "online/QuarvSDK.h"

#include <optional>

#include "java/ScriptedJava.h"

namespace {

std::string callString(const char* name, const char* signature, int argument) {
    std::optional<std::string> answer;
    if (!jni::ScriptedJava::callStaticStringMethod(QuarvSDK::JAVA_CLASS, name, signature, argument, answer))
        return std::string();
    return answer.value_or(std::string());
}

}  // namespace

std::string QuarvSDK::getConfig(int number) {
    return callString("getConfig", "(I)Ljava/lang/String;", number);
}

std::string QuarvSDK::getPaymentDatas() {
    return callString("getPaymentDatas", "()Ljava/lang/String;", 0);
}

std::string QuarvSDK::getRemoteConfigString(const std::string& key, const std::string& fallback) {
    static const char* const name = "getRemoteConfigString";
    static const char* const signature = "(Ljava/lang/String;)Ljava/lang/String;";
    if (jni::ScriptedJava::isMarkedMissing(JAVA_CLASS, name, signature)) return "{}";
    // Until the online services land the Java side has the method and no remote values.
    std::optional<std::string> answer;
    jni::ScriptedJava::callStaticTextMethod(JAVA_CLASS, name, signature, key, answer);
    return answer && !answer->empty() ? *answer : fallback;
}
