/*
 * Keeps the words of a sub-command and hands them out by removing them, so the words still there
 * at the end are the positional ones. A missing or empty value is only remembered in a flag that
 * stays set, so a caller can take all its options first and ask once afterwards.
 */
#include "Arguments.h"

#include <algorithm>

#include "app/Tools.h"

Arguments::Arguments(int argc, char** argv, int first) {
    for (int i = first; i < argc; ++i) words.emplace_back(argv[i]);
}

std::string Arguments::takeOption(const std::string& name) {
    for (size_t i = 0; i < words.size(); ++i) {
        if (words[i] != name) continue;
        if (i + 1 == words.size()) {
            missingValue = true;
            words.erase(words.begin() + static_cast<long>(i));
            return std::string();
        }
        // The next word is the value whatever it looks like: "--level --seed 5" gives the level
        // "--seed" and leaves "5" behind.
        std::string value = words[i + 1];
        words.erase(words.begin() + static_cast<long>(i), words.begin() + static_cast<long>(i) + 2);
        // An empty value would read as "not given".
        if (value.empty()) missingValue = true;
        return value;
    }
    return std::string();
}

std::vector<std::string> Arguments::takeOption(const std::string& name, size_t count) {
    for (size_t i = 0; i < words.size(); ++i) {
        if (words[i] != name) continue;
        // Cut off at the last word: with 3 words, the name at index 1 and 2 values wanted, `end`
        // is 3 and one value comes back.
        const size_t end = std::min(words.size(), i + 1 + count);
        std::vector<std::string> values(words.begin() + static_cast<long>(i) + 1, words.begin() + static_cast<long>(end));
        words.erase(words.begin() + static_cast<long>(i), words.begin() + static_cast<long>(end));
        for (const std::string& value : values) missingValue = missingValue || value.empty();
        if (values.size() < count) missingValue = true;
        return values;
    }
    return {};
}

bool Arguments::takeFlag(const std::string& name) {
    for (size_t i = 0; i < words.size(); ++i) {
        if (words[i] != name) continue;
        words.erase(words.begin() + static_cast<long>(i));
        return true;
    }
    return false;
}

// Takes the front word even if it is an option's name, so options that may stand before it have to
// be taken first.
std::string Arguments::takeFirst() {
    if (words.empty()) return std::string();
    std::string first = words.front();
    words.erase(words.begin());
    return first;
}

bool Arguments::parseNumber(const std::string& word, int& value, int least) {
    int read = 0;
    if (!Tools::wholeNumber(word, read) || read < least) return false;
    value = read;
    return true;
}
