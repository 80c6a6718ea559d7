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
    // A string-returning method that takes one string argument.
    using TextMethod = std::function<std::optional<std::string>(const std::string& argument)>;

    static void setStringMethod(const std::string& classPath, const std::string& name,
                                const std::string& signature, StringMethod method);
    // False when the class has no such method.
    static bool hasStaticMethod(const std::string& classPath, const std::string& name, const std::string& signature);
    // False when the method is missing; `out` is then untouched.
    static bool callStaticStringMethod(const std::string& classPath, const std::string& name,
                                       const std::string& signature, int argument, std::optional<std::string>& out);
    static void setTextMethod(const std::string& classPath, const std::string& name,
                              const std::string& signature, TextMethod method);
    static bool callStaticTextMethod(const std::string& classPath, const std::string& name,
                                     const std::string& signature, const std::string& argument,
                                     std::optional<std::string>& out);
    // Marks a method missing even where its caller has a built-in default for it.
    static void markMissing(const std::string& classPath, const std::string& name, const std::string& signature);
    static bool isMarkedMissing(const std::string& classPath, const std::string& name, const std::string& signature);
    // Forgets every scripted method and mark.
    static void clear();

private:
    using Key = std::tuple<std::string, std::string, std::string>;
    static std::map<Key, StringMethod>& methods();
    static std::map<Key, TextMethod>& textMethods();
    static std::map<Key, bool>& missing();
};

}  // namespace jni
