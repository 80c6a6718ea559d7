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
    methods()[Key(classPath, name, signature)] = std::move(method);
}

bool ScriptedJava::hasStaticMethod(const std::string& classPath, const std::string& name,
                                   const std::string& signature) {
    return methods().count(Key(classPath, name, signature)) > 0;
}

bool ScriptedJava::callStaticStringMethod(const std::string& classPath, const std::string& name,
                                          const std::string& signature, int argument,
                                          std::optional<std::string>& out) {
    auto it = methods().find(Key(classPath, name, signature));
    if (it == methods().end()) return false;
    out = it->second(argument);
    return true;
}

void ScriptedJava::clear() {
    methods().clear();
}

}  // namespace jni
