/*
 * Keeps the static methods in a vector whose index is the method id, with a map from class path,
 * name and signature to that id. Callers look an id up with methodId and pass it to invoke, which
 * logs the call, tells the listener and runs the handler. Entries are not erased, so an id keeps
 * its meaning; removal only empties the handler, which the lookups treat as missing.
 */
#include "java/JavaSide.h"

#include "java/ScriptedQuarv.h"
#include "os/ProcessRegistry.h"

namespace jvm {

JavaSide* JavaSide::get() {
    static JavaSide* side = [] {
        auto* made = new JavaSide();  // lives as long as the process; exports may outlive statics
        sys::ProcessRegistry::enlistValue("jvm::JavaSide", [] {
            // This function calls get again, so it must not run until the initialiser around it
            // has finished.
            JavaSide* self = JavaSide::get();
            self->removeAll();
            self->_calls.clear();
            self->_listener = nullptr;
            ScriptedQuarv::get()->reset(*self);
        });
        // Passes the new object directly, because calling get here would re-enter the
        // initialisation of the same static.
        ScriptedQuarv::get()->reset(*made);
        return made;
    }();
    return side;
}

void JavaSide::defineMethod(const std::string& classPath, const std::string& name, const std::string& signature,
                            Handler handler) {
    Key key{classPath, name, signature};
    auto found = _ids.find(key);
    if (found != _ids.end()) {
        // Defining a known key again keeps its id, so an id looked up before a removal works once
        // more.
        _methods[found->second].handler = std::move(handler);
        return;
    }
    // The size is read before the push, so it equals the new entry's index: the first method gets
    // 0, the next 1.
    _ids[key] = static_cast<int>(_methods.size());
    _methods.push_back({key, std::move(handler)});
}

void JavaSide::removeMethod(const std::string& classPath, const std::string& name, const std::string& signature) {
    auto found = _ids.find(Key{classPath, name, signature});
    if (found != _ids.end()) _methods[found->second].handler = nullptr;
}

void JavaSide::removeAll() {
    for (Method& method : _methods) method.handler = nullptr;
}

bool JavaSide::hasClass(const std::string& classPath) const {
    // A class exists only through its methods: once the last handler is emptied, the class is gone
    // too.
    for (const Method& method : _methods)
        if (method.handler && std::get<0>(method.key) == classPath) return true;
    return false;
}

int JavaSide::methodId(const std::string& classPath, const std::string& name, const std::string& signature) const {
    auto found = _ids.find(Key{classPath, name, signature});
    if (found == _ids.end() || !_methods[found->second].handler) return -1;
    return found->second;
}

Value JavaSide::invoke(int id, const std::vector<Value>& args) {
    if (id < 0 || id >= static_cast<int>(_methods.size()) || !_methods[id].handler) return {};
    const Method& method = _methods[id];
    // Logged before the handler runs, so calls the handler makes in turn appear after this one.
    _calls.push_back({std::get<0>(method.key), std::get<1>(method.key), std::get<2>(method.key), args});
    if (_listener) _listener(_calls.back());
    Handler handler = method.handler;  // a handler may redefine methods
    return handler(args);
}

std::string JavaSide::format(const Value& value) {
    struct Formatter {
        std::string operator()(std::monostate) const { return ""; }
        std::string operator()(bool b) const { return b ? "true" : "false"; }
        std::string operator()(int i) const { return std::to_string(i); }
        std::string operator()(long long l) const { return std::to_string(l); }
        // Prints six decimals, so 0.5 becomes "0.500000".
        std::string operator()(double d) const { return std::to_string(d); }
        std::string operator()(const std::optional<std::string>& s) const { return s ? *s : "null"; }
    };
    return std::visit(Formatter{}, value);
}

std::string JavaSide::Call::text() const {
    std::string out = name + "(";
    // The comma goes before every argument but the first: a method "f" with 3 and true gives
    // "f(3,true)", and one without arguments gives "f()".
    for (size_t i = 0; i < args.size(); ++i) out += (i ? "," : "") + format(args[i]);
    return out + ")";
}

}  // namespace jvm
