#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "zubCore/SingletonT.h"

namespace qz {

class InputStream;
class SpineAnimationData;

// The editor's exported tables ("gamedata.bin") and the system and quest variables
// ("Scene/questvar.bin"). Both files start with a magic and a version and end with a
// CRC-32; a file that fails any check is refused as a whole and reported with its name.
// Look-ups outside the tables answer 0, empty text, an empty list or -1 for links.
class EditorDataManager : public SingletonT<EditorDataManager> {
public:
    enum CellKind : uint8_t { CELL_INT = 0, CELL_TEXT = 1, CELL_INT_LIST = 2 };
    enum WatchKind { WATCH_BEFORE_STORE = 0, WATCH_AFTER_STORE = 1, WATCH_NEXT_FRAME = 2 };
    using VariateListener = std::function<void(int oldValue, int newValue)>;

    static const char GAMEDATA_MAGIC[4];
    static const char QUESTVAR_MAGIC[4];
    static constexpr uint16_t FORMAT_VERSION = 1;

    bool initGameDataWithFile(const std::string& path);
    bool initSystemVariatesAndQuestVarWithFile(const std::string& path);

    bool hasTable(int table) const;
    int getDataCountByType(int table) const;
    int getColumnCount(int table) const;
    int getCellKind(int table, int row, int column) const;
    int getIntValue(int table, int row, int column) const;
    template <class T>
    T getValue(int table, int row, int column) const {
        return static_cast<T>(getIntValue(table, row, column));
    }
    const std::string& getString(int table, int row, int column) const;
    const std::vector<int>& getVector(int table, int row, int column) const;
    int getLinkDataCount(int table, int row) const;
    int getLinkDataType(int table, int row, int link) const;
    int getLinkDataIndex(int table, int row, int link) const;

    int getSystemVariateCount() const { return static_cast<int>(_systemVariates.size()); }
    int getSystemVariateValue(int number) const;
    void setSystemVariateValue(int number, int value);
    // kind 0 reports before the value is stored, 1 after, 2 on the next frame.
    void setSystemVariateWatch(int number, int kind, VariateListener listener);
    void removeSystemVariateWatch(int number);

    int getQuestVariateCount() const { return static_cast<int>(_questVariates.size()); }
    bool hasQuestVariate(int number) const;
    int getQuestVariateValue(int number) const;
    void setQuestVariateValue(int number, int value);
    const std::string& getQuestVariateName(int number) const;
    int getQuestVariateNumber(const std::string& name) const;

    // Table 0 names the animation files: row = animation number, column 0 = file name.
    static constexpr int ANIMATION_TABLE = 0;
    const std::string& getAnimationFileName(int animationNumber) const;
    // The shared skeleton of a name, built on first use; null (nothing cached, so a later call
    // tries again) when it does not load.
    std::shared_ptr<SpineAnimationData> getSpineAnimationDataBy(const std::string& name);
    // Whether the skeleton of that name has been built and is kept.
    bool hasSpineAnimationData(const std::string& name) const { return _spineData.count(name) > 0; }
    std::shared_ptr<SpineAnimationData> getSpineAnimationDataByIndex(int animationNumber);
    // Seconds of the skeleton animation named by the action; -1 when there is none.
    float getSpineAnimationDurationBy(int animationDataIndex, int actionIndex);

private:
    struct Cell {
        uint8_t kind = CELL_INT;
        int value = 0;
        std::string text;
        std::vector<int> list;
    };
    struct Link {
        int table = 0;
        int row = 0;
    };
    struct Row {
        std::vector<Cell> cells;
        std::vector<Link> links;
    };
    struct Table {
        int columns = 0;
        std::vector<Row> rows;
    };
    struct QuestVariate {
        std::string name;
        int value = 0;
    };
    struct Watch {
        int kind = 0;
        VariateListener listener;
    };
    using Tables = std::map<int, Table>;

    static bool readHeader(InputStream& stream, const char magic[4], std::string& error);
    static bool readTable(InputStream& stream, Table& table, std::string& error);
    static bool readRow(InputStream& stream, int columns, Row& row, std::string& error);
    static bool readCell(InputStream& stream, Cell& cell, std::string& error);
    static bool checkLinks(const Tables& tables, std::string& error);
    static bool readTables(InputStream& stream, Tables& tables, std::string& error);
    static bool readVariates(InputStream& stream, std::vector<int16_t>& system,
                             std::map<int, QuestVariate>& quest, std::string& error);
    static bool checkTrailer(InputStream& stream, std::string& error);

    const Row* findRow(int table, int row) const;
    const Cell* findCell(int table, int row, int column) const;
    const Link* findLink(int table, int row, int link) const;

    Tables _tables;
    std::vector<int16_t> _systemVariates;
    std::map<int, Watch> _watches;
    std::map<int, QuestVariate> _questVariates;
    std::unordered_map<std::string, std::shared_ptr<SpineAnimationData>> _spineData;
};

}  // namespace qz
