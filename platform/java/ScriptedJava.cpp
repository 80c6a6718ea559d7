/*
 * Keeps three tables keyed by class path, name and signature: methods taking an int, methods
 * taking a text, and keys marked missing. Each table is created on first use inside its accessor,
 * and the other two accessors go through methods() so that the clearing is registered whichever
 * table is used first. The marks are only a record: calls and hasStaticMethod do not consult them,
 * so a caller has to ask isMarkedMissing itself.
 */
#include "java/ScriptedJava.h"

#include "os/ProcessRegistry.h"

namespace jni {

std::map<ScriptedJava::Key, ScriptedJava::StringMethod>& ScriptedJava::methods() {
    static std::map<Key, StringMethod> table;
    static const bool enlisted = sys::ProcessRegistry::enlistValue("jni::ScriptedJava", &ScriptedJava::clear);
    (void)enlisted;
    return table;
}

void ScriptedJava::setStringMethod(const std::string& classPath, const std::string& name,
                                   const std::string& signature, StringMethod method) {
    // Setting the same key again replaces the earlier method.
    methods()[Key(classPath, name, signature)] = std::move(method);
}

std::map<ScriptedJava::Key, ScriptedJava::TextMethod>& ScriptedJava::textMethods() {
    static std::map<Key, TextMethod> table;
    methods();  // enlists the clearing of both tables
    return table;
}

void ScriptedJava::setTextMethod(const std::string& classPath, const std::string& name,
                                 const std::string& signature, TextMethod method) {
    textMethods()[Key(classPath, name, signature)] = std::move(method);
}

bool ScriptedJava::callStaticTextMethod(const std::string& classPath, const std::string& name,
                                        const std::string& signature, const std::string& argument,
                                        std::optional<std::string>& out) {
    auto it = textMethods().find(Key(classPath, name, signature));
    // False means no such method and leaves the output alone. A method that ran and gave null
    // returns true with an empty output, so the two cases stay distinct.
    if (it == textMethods().end()) return false;
    // The stored function runs in place, so it must not replace its own entry or clear the tables
    // while running.
    out = it->second(argument);
    return true;
}

std::map<ScriptedJava::Key, bool>& ScriptedJava::missing() {
    static std::map<Key, bool> table;
    // Called only for its side effect, since a key may be marked before any method is set.
    methods();
    return table;
}

void ScriptedJava::markMissing(const std::string& classPath, const std::string& name, const std::string& signature) {
    missing()[Key(classPath, name, signature)] = true;
}

bool ScriptedJava::isMarkedMissing(const std::string& classPath, const std::string& name,
                                   const std::string& signature) {
    return missing().count(Key(classPath, name, signature)) > 0;
}

bool ScriptedJava::hasStaticMethod(const std::string& classPath, const std::string& name,
                                   const std::string& signature) {
    const Key key(classPath, name, signature);
    // An entry in either table is enough. A key that is both set and marked missing still counts
    // as present here.
    return methods().count(key) > 0 || textMethods().count(key) > 0;
}

bool ScriptedJava::callStaticStringMethod(const std::string& classPath, const std::string& name,
                                          const std::string& signature, int argument,
                                          std::optional<std::string>& out) {
    // Searches only the methods that take an int; one set through setTextMethod is not found here.
    auto it = methods().find(Key(classPath, name, signature));
    if (it == methods().end()) return false;
    out = it->second(argument);
    return true;
}

void ScriptedJava::clear() {
    methods().clear();
    textMethods().clear();
    missing().clear();
}

}  // namespace jni
