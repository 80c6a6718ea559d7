#pragma once

#include <string>
#include <vector>

// The words after the sub-command. Options are taken out as they are read;
// what remains are the positional words.
class Arguments {
public:
    Arguments(int argc, char** argv, int first);

    // The value after `name`, removed with it; empty when absent. A name
    // without a value, or with an empty one, sets `missingValue`.
    std::string takeOption(const std::string& name);
    bool hasMissingValue() const { return missingValue; }
    // The `count` values after `name`, removed with it; empty when absent. Fewer
    // values than asked for, or an empty one, sets `missingValue`.
    std::vector<std::string> takeOption(const std::string& name, size_t count);

    // Whether the word `name` was given; it is removed.
    bool takeFlag(const std::string& name);

    // The first word, removed; empty when there is none.
    std::string takeFirst();

    const std::vector<std::string>& positional() const { return words; }

    // Every number of every sub-command: digits only (no sign, space or
    // other base), within int and at least `least`. False leaves `value`.
    static bool parseNumber(const std::string& word, int& value, int least = 0);

private:
    std::vector<std::string> words;
    bool missingValue = false;
};
