#include "Arguments.h"

#include <cstdlib>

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
        std::string value = words[i + 1];
        words.erase(words.begin() + static_cast<long>(i), words.begin() + static_cast<long>(i) + 2);
        return value;
    }
    return std::string();
}

bool Arguments::takeFlag(const std::string& name) {
    for (size_t i = 0; i < words.size(); ++i) {
        if (words[i] != name) continue;
        words.erase(words.begin() + static_cast<long>(i));
        return true;
    }
    return false;
}

std::string Arguments::takeFirst() {
    if (words.empty()) return std::string();
    std::string first = words.front();
    words.erase(words.begin());
    return first;
}

bool Arguments::parseNumber(const std::string& word, long& value) {
    char* end = nullptr;
    value = std::strtol(word.c_str(), &end, 10);
    return !word.empty() && end != word.c_str() && *end == '\0';
}

bool Arguments::parseSeed(const std::string& word, long& value) {
    return parseNumber(word, value) && value >= 1 && value <= 0x7fffffffL;
}
