#pragma once

#include <map>
#include <string>

#include "zubCore/SingletonT.h"

namespace qz {

// Texts by key from "UI/texts.json" (docs/form-layout.md), read on first use. Only the default
// language is served, with the fonts the layouts name.
class MultiLanguageManager : public SingletonT<MultiLanguageManager> {
public:
    static constexpr const char* DEFAULT_FILE = "UI/texts.json";

    // Replaces the table with that file's; false (and an empty table) when it is missing or
    // malformed, reported with its name.
    bool initWithFile(const std::string& path);
    // The text of a key; empty for an unknown key. The callers always ask for the plain text of
    // the current language (interpretation 1, fall back to the key's default text).
    std::string getString(const std::string& key, int interpretation = 1, bool useDefault = true);
    bool hasString(const std::string& key);

    // One language is served, so its fonts are the base language's: a font path comes back as it
    // is, and the current language is always BASE_LANGUAGE.
    static constexpr const char* BASE_LANGUAGE = "en";
    std::string getCurrentLanguageFontPath(const std::string& font) const { return font; }
    std::string getCurrentLanguage() const { return BASE_LANGUAGE; }

private:
    friend class SingletonT<MultiLanguageManager>;
    MultiLanguageManager() = default;
    void ensureLoaded();

    std::map<std::string, std::string> _texts;
    bool _loaded = false;
};

}  // namespace qz
