#pragma once

#include <map>
#include <string>

namespace zub {

// The tutorial record of a level. Until the configuration records land none
// is loaded, so every level answers null unless a record was added.
class RDTeachData {
public:
    int id = 0;
    std::string animation;
    std::string text;

    static const RDTeachData* getTeachData(int id);
    static void addTeachData(const RDTeachData& record);
    static void clearTeachData();

private:
    static std::map<int, RDTeachData>& records();
};

}  // namespace zub
