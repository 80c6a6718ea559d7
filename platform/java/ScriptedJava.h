#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <tuple>

namespace jni {

// Stand-in for the Android Java side behind the SDK bridge: static methods of Java classes,
// scripted by tests, looked up by class path, method name and signature. A method left out is
// missing, as on a device whose Java side lacks it; a string result may be null (nullopt).
class ScriptedJava {
public:
    // Every string-returning method takes at most one int argument here.
    using StringMethod = std::function<std::optional<std::string>(int argument)>;

    static void setStringMethod(const std::string& classPath, const std::string& name,
                                const std::string& signature, StringMethod method);
    // False when the class has no such method.
    static bool hasStaticMethod(const std::string& classPath, const std::string& name, const std::string& signature);
    // False when the method is missing; `out` is then untouched.
    static bool callStaticStringMethod(const std::string& classPath, const std::string& name,
                                       const std::string& signature, int argument, std::optional<std::string>& out);
    // Forgets every scripted method.
    static void clear();

private:
    using Key = std::tuple<std::string, std::string, std::string>;
    static std::map<Key, StringMethod>& methods();
};

}  // namespace jni
