#pragma once

#include <cstddef>
#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "java/Handles.h"

namespace jvm {

// The native interface environment: strings and local references. It keeps count of the live
// references and of the characters read and not released, so a caller that leaks either shows.
// Thread-safe: the exports use it from the Java side's threads.
class Env {
public:
    static Env* get();

    // A Java string from UTF-8 text; null text gives a null string.
    String newStringUTF(const char* utf8);
    // The string's UTF-8 characters, to be released; null for a null string.
    const char* getStringUTFChars(String string);
    void releaseStringUTFChars(String string, const char* chars);
    // Deletes a local reference (a class or a string); null is ignored.
    void deleteLocalRef(void* reference);

    // The class of a path, as a new local reference; null when there is no such class.
    Class findClass(const std::string& path);
    static std::string classPath(Class javaClass);
    // What the Java side sees of a string argument: its text, or nothing for null.
    static std::optional<std::string> textOf(String string);

    size_t liveReferences() const;
    size_t unreleasedChars() const;
    // Frees everything still live (between tests).
    void clear();

private:
    mutable std::mutex _mutex;
    std::map<void*, int> _references;  // handle -> 1 for a string, 2 for a class
    std::map<const char*, String> _chars;
};

}  // namespace jvm
