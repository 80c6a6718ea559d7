/*
 * Hands out heap-allocated string and class objects as handles and records each one with its kind,
 * so the live count is simply the size of that map. Character buffers are separate copies, tracked
 * in a second map. One mutex guards both maps, but the text inside an object is read without it,
 * so a handle must not be deleted while another thread still reads it.
 */
#include "java/Env.h"

#include <cstring>

#include "java/JavaSide.h"
#include "os/ProcessRegistry.h"

namespace jvm {

struct StringObject {
    std::string text;
};
struct ClassObject {
    std::string path;
};

namespace {
constexpr int STRING = 1;
constexpr int CLASS = 2;
}  // namespace

Env* Env::get() {
    static Env env;
    static const bool enlisted = sys::ProcessRegistry::enlistValue("jvm::Env", [] { env.clear(); });
    (void)enlisted;
    return &env;
}

String Env::newStringUTF(const char* utf8) {
    if (!utf8) return nullptr;
    String string = new StringObject{utf8};
    std::lock_guard<std::mutex> lock(_mutex);
    _references[string] = STRING;
    return string;
}

const char* Env::getStringUTFChars(String string) {
    if (!string) return nullptr;
    // The extra byte holds the closing zero, so "abc" takes 4 bytes. As the buffer is a copy, it
    // stays valid after the string itself is deleted, until it is released.
    char* chars = new char[string->text.size() + 1];
    std::memcpy(chars, string->text.c_str(), string->text.size() + 1);
    std::lock_guard<std::mutex> lock(_mutex);
    _chars[chars] = string;
    return chars;
}

void Env::releaseStringUTFChars(String, const char* chars) {
    if (!chars) return;
    std::lock_guard<std::mutex> lock(_mutex);
    // Frees only a pointer still on record, so releasing the same characters twice does nothing
    // the second time.
    if (_chars.erase(chars)) delete[] chars;
}

void Env::deleteLocalRef(void* reference) {
    if (!reference) return;
    std::lock_guard<std::mutex> lock(_mutex);
    auto found = _references.find(reference);
    if (found == _references.end()) return;
    // The handle arrives as a void pointer, so the recorded kind has to choose the type whose
    // destructor runs.
    if (found->second == STRING) delete static_cast<StringObject*>(reference);
    else delete static_cast<ClassObject*>(reference);
    _references.erase(found);
}

Class Env::findClass(const std::string& path) {
    if (!JavaSide::get()->hasClass(path)) return nullptr;
    Class javaClass = new ClassObject{path};
    std::lock_guard<std::mutex> lock(_mutex);
    _references[javaClass] = CLASS;
    return javaClass;
}

std::string Env::classPath(Class javaClass) {
    return javaClass ? javaClass->path : std::string();
}

std::optional<std::string> Env::textOf(String string) {
    if (!string) return std::nullopt;
    return string->text;
}

size_t Env::liveReferences() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _references.size();
}

size_t Env::unreleasedChars() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _chars.size();
}

void Env::clear() {
    std::lock_guard<std::mutex> lock(_mutex);
    for (auto& [reference, kind] : _references) {
        if (kind == STRING) delete static_cast<StringObject*>(reference);
        else delete static_cast<ClassObject*>(reference);
    }
    _references.clear();
    for (auto& entry : _chars) delete[] entry.first;
    _chars.clear();
}

}  // namespace jvm
