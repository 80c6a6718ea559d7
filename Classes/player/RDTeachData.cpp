#include "player/RDTeachData.h"

#include "player/RDTable.h"

namespace zub {

bool RDTeachData::init() {
    const RDTable t(12);
    for (int r = 0; r < t.rows(); ++r) {
        const auto id = static_cast<uint16_t>(t.integer(r, 0));
        _records[id] = {id, t.animation(r, 1), t.text(r, 2)};
    }
    return true;
}

const RDTeachData::Record* RDTeachData::getTeachData(int id) const {
    // An id the 16-bit key cannot hold has no record.
    if (id < 0 || id > UINT16_MAX) return nullptr;
    auto it = _records.find(static_cast<uint16_t>(id));
    return it == _records.end() ? nullptr : &it->second;
}

}  // namespace zub
