#include "player/RDTeachData.h"

namespace zub {

std::map<int, RDTeachData>& RDTeachData::records() {
    static std::map<int, RDTeachData> table;
    return table;
}

const RDTeachData* RDTeachData::getTeachData(int id) {
    auto it = records().find(id);
    return it == records().end() ? nullptr : &it->second;
}

void RDTeachData::addTeachData(const RDTeachData& record) {
    records()[record.id] = record;
}

void RDTeachData::clearTeachData() {
    records().clear();
}

}  // namespace zub
