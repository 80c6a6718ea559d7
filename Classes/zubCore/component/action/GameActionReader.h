#pragma once

#include <map>
#include <string>
#include <vector>

#include "zubCore/component/action/VecCompare.h"

namespace qz {

class InputStream;
class QuarvActionDataManager;
struct ActionData;

// Reads "gameaction.bin" into the manager's tables, interning every parameter value so equal
// values share one pool index. Refuses the whole file when it is truncated, holds a count that
// its bytes cannot fill, or nests records too deep.
class GameActionReader {
public:
    explicit GameActionReader(QuarvActionDataManager& manager) : _manager(manager) {}
    bool read(InputStream& in, std::string& error);

private:
    bool readTypes(InputStream& in, std::string& error);
    bool readGameActions(InputStream& in, std::string& error);
    bool readRecord(InputStream& in, ActionData& record, int depth, std::string& error);
    int readParameter(InputStream& in, int kind);
    bool countFits(InputStream& in, int count, int bytesEach, const char* what, std::string& error) const;

    template <class T, class Compare>
    static int intern(std::map<T, int, Compare>& seen, std::vector<T>& pool, const T& value) {
        auto found = seen.find(value);
        if (found != seen.end()) return found->second;
        const int index = static_cast<int>(pool.size());
        seen.emplace(value, index);
        pool.push_back(value);
        return index;
    }

    using Vec2Less = bool (*)(const eng::Vec2&, const eng::Vec2&);
    using Vec3Less = bool (*)(const eng::Vec3&, const eng::Vec3&);

    QuarvActionDataManager& _manager;
    std::map<int, int, std::less<int>> _intIndex;
    std::map<float, int, std::less<float>> _floatIndex;
    std::map<eng::Vec2, int, Vec2Less> _pointIndex{&compareVec2};
    std::map<eng::Vec3, int, Vec3Less> _vectorIndex{&compareVec3};
    std::map<std::string, int, std::less<std::string>> _stringIndex;
};

}  // namespace qz
