#pragma once

#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace qz {

class InputStream;
class TeachDataManager;

// One pass over "teachData.bin" in file order, into an empty manager. Equal values of a kind share
// one pool id, given in the order values first appear.
class TeachDataReader {
public:
    TeachDataReader(InputStream& stream, TeachDataManager& into) : _stream(stream), _into(into) {}
    // False for a broken file, with the place where it broke and why.
    bool read(std::string& problem);

private:
    bool readTypes();
    bool readTutorials();
    bool readStep(int tutorial, int step);
    bool readValue(int kind, int& id);
    // A count read as a signed 16-bit number: below 1 means none; -1 when the bytes left cannot
    // hold that many entries of at least minBytes each.
    int count(size_t minBytes, const std::string& what);
    bool fail(const std::string& what);
    // False, naming the place, once a read ran past the end.
    bool intact(const std::string& where);

    template <class Key, class Value>
    static int pooled(std::map<Key, int>& ids, std::vector<Value>& pool, const Key& key, const Value& value) {
        auto found = ids.emplace(key, static_cast<int>(pool.size()));
        if (found.second) pool.push_back(value);
        return found.first->second;
    }

    InputStream& _stream;
    TeachDataManager& _into;
    std::string _problem;
    std::map<int, int> _intIds;
    std::map<std::string, int> _stringIds;
    std::map<int, int> _floatIds;
    std::map<std::pair<int, int>, int> _pointIds;
    std::map<std::tuple<int, int, int, int>, int> _rectIds;
    std::map<std::pair<int, int>, int> _aniIds;
};

}  // namespace qz
