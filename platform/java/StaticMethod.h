#pragma once

#include <vector>

#include "java/Env.h"
#include "java/Handles.h"

namespace jvm {

// A static method found by lookup: the environment, the class (a local reference the caller
// deletes) and the method.
struct MethodInfo {
    Env* env = nullptr;
    Class classID = nullptr;
    int methodID = -1;
};

// Static-method look-up and calls, the way the native side reaches the Java side.
class StaticMethod {
public:
    // False, with nothing to delete, when the class or the method is missing.
    static bool getStaticMethodInfo(MethodInfo& info, const char* classPath, const char* name,
                                    const char* signature);

    static void callVoid(const MethodInfo& info, const std::vector<Arg>& args);
    static bool callBool(const MethodInfo& info, const std::vector<Arg>& args);
    // A new local reference, or null.
    static String callString(const MethodInfo& info, const std::vector<Arg>& args);
    static int callInt(const MethodInfo& info, const std::vector<Arg>& args);
    static long long callLong(const MethodInfo& info, const std::vector<Arg>& args);
    static double callDouble(const MethodInfo& info, const std::vector<Arg>& args);
};

}  // namespace jvm
