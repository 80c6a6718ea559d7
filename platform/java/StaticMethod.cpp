/*
 * Calls the static methods held by JavaSide with native argument and result types.
 * getStaticMethodInfo fills a MethodInfo, and the typed calls pass it to one helper that converts
 * the arguments, invokes by method ID and leaves the result to be unpacked.
 */
#include "java/StaticMethod.h"

#include "java/JavaSide.h"

namespace jvm {

namespace {

// What is neither int nor bool is read as a String handle and passed on as its text.
Value call(const MethodInfo& info, const std::vector<Arg>& args) {
    std::vector<Value> values;
    for (const Arg& arg : args) {
        if (const int* i = std::get_if<int>(&arg)) values.emplace_back(*i);
        else if (const bool* b = std::get_if<bool>(&arg)) values.emplace_back(*b);
        else values.emplace_back(Env::textOf(std::get<String>(arg)));
    }
    return JavaSide::get()->invoke(info.methodID, values);
}

// A result of another type gives zero, false or null instead of throwing.
template <class T>
T as(const Value& value) {
    const T* got = std::get_if<T>(&value);
    return got ? *got : T();
}

}  // namespace

bool StaticMethod::getStaticMethodInfo(MethodInfo& info, const char* classPath, const char* name,
                                       const char* signature) {
    const int id = JavaSide::get()->methodId(classPath, name, signature);
    // Leaves before findClass, so a failed look-up creates no reference and does not touch `info`.
    if (id < 0) return false;
    info.env = Env::get();
    info.classID = info.env->findClass(classPath);
    info.methodID = id;
    return true;
}

void StaticMethod::callVoid(const MethodInfo& info, const std::vector<Arg>& args) {
    call(info, args);
}

bool StaticMethod::callBool(const MethodInfo& info, const std::vector<Arg>& args) {
    return as<bool>(call(info, args));
}

String StaticMethod::callString(const MethodInfo& info, const std::vector<Arg>& args) {
    const auto text = as<std::optional<std::string>>(call(info, args));
    return text ? info.env->newStringUTF(text->c_str()) : nullptr;
}

int StaticMethod::callInt(const MethodInfo& info, const std::vector<Arg>& args) {
    return as<int>(call(info, args));
}

long long StaticMethod::callLong(const MethodInfo& info, const std::vector<Arg>& args) {
    return as<long long>(call(info, args));
}

double StaticMethod::callDouble(const MethodInfo& info, const std::vector<Arg>& args) {
    return as<double>(call(info, args));
}

}  // namespace jvm
