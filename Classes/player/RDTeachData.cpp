#include "player/RDTeachData.h"

#include "os/ProcessRegistry.h"

namespace zub {

std::map<int, RDTeachData>& RDTeachData::records() {
    static std::map<int, RDTeachData> table;
    static const bool enlisted =
        sys::ProcessRegistry::enlistValue("RDTeachData", &RDTeachData::clearTeachData);
    (void)enlisted;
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
