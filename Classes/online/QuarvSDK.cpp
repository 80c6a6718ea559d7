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
