#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <variant>
#include <vector>

namespace jvm {

// A value crossing to or from the Java side: nothing (void), bool, int, long, double or a
// string (nullopt is a Java null).
using Value = std::variant<std::monostate, bool, int, long long, double, std::optional<std::string>>;

// The Java side's classes as the native side can reach them: static methods registered by
// (class path, name, signature). A method not registered is missing, as on a device whose Java
// side lacks it. Every call made is logged. Starts with the scripted "com/android/client/Quarv"
// and the activity class installed (ScriptedQuarv).
class JavaSide {
public:
    using Handler = std::function<Value(const std::vector<Value>& args)>;
    struct Call {
        std::string classPath;
        std::string name;
        std::string signature;
        std::vector<Value> args;
        // "name(arg,arg)", texts unquoted, bools true/false, a null "null".
        std::string text() const;
    };

    static JavaSide* get();

    void defineMethod(const std::string& classPath, const std::string& name, const std::string& signature,
                      Handler handler);
    void removeMethod(const std::string& classPath, const std::string& name, const std::string& signature);
    // Removes every method of every class.
    void removeAll();
    bool hasClass(const std::string& classPath) const;
    // The method's id, or -1 when it is missing.
    int methodId(const std::string& classPath, const std::string& name, const std::string& signature) const;
    // Runs the method of an id (logged); nothing for an unknown id.
    Value invoke(int id, const std::vector<Value>& args);

    const std::vector<Call>& calls() const { return _calls; }
    void clearCalls() { _calls.clear(); }
    // Told of each call as it is made (match3 prints them).
    void setCallListener(std::function<void(const Call&)> listener) { _listener = std::move(listener); }

    static std::string format(const Value& value);

private:
    using Key = std::tuple<std::string, std::string, std::string>;
    struct Method {
        Key key;
        Handler handler;
    };
    std::vector<Method> _methods;  // ids are indexes; a removed method keeps an empty handler
    std::map<Key, int> _ids;
    std::vector<Call> _calls;
    std::function<void(const Call&)> _listener;
};

}  // namespace jvm
