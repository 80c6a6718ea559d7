#pragma once

#include <map>
#include <string>
#include <vector>

#include "board/Level.h"

// Every level of the game by number, for the life of the process: filled
// once from the level file, single levels replaced by downloads.
class LevelManager {
public:
    // A level element of the file that did not become a level.
    struct Skipped {
        size_t index = 0;  // position in the file's array
        int number = -1;   // its "totalLevel" when it had one
        std::string reason;
    };

    static constexpr const char* DEFAULT_FILE = "data/levels.json";

    // The one store, never freed. Tests may make stores of their own.
    static LevelManager* getInstance();
    LevelManager();

    std::map<int, Level> levels;

    // Reads the level file of that name; an empty name is the bundled one.
    // False (logged) when the file is missing, does not parse or is no array.
    bool initialize(const std::string& fileName = DEFAULT_FILE);
    bool initializeFromText(const std::string& text, const std::string& name);

    // Stores a downloaded level element once it has been built and checked;
    // anything else keeps the stored level. True when it was stored.
    bool replaceLevel(const std::string& version, const std::string& text);

    // Null when there is no such level. Addresses stay valid.
    Level* get(int number);
    size_t size() const { return levels.size(); }

    // Elements of the last initialize that were skipped, with the reason.
    const std::vector<Skipped>& getSkipped() const { return skipped; }

private:
    void addElement(const rapidjson::Value& element, size_t index, const std::string& name);

    std::vector<Skipped> skipped;
};
