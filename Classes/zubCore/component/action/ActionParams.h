#pragma once

#include <cstddef>
#include <string>

#include "zubCore/component/action/ActionData.h"
#include "zubCore/component/action/QuarvActionDataManager.h"

namespace qz {

// Parameter k of a record, read from the pool of its kind; a position past its list reads the
// pool's default.
struct ActionParams {
    const ActionData& record;
    const QuarvActionDataManager& data;

    int index(size_t k) const { return k < record.parameters.size() ? record.parameters[k] : -1; }
    int i(size_t k) const { return data.getIntDataByFindIndex(index(k)); }
    float f(size_t k) const { return data.getFloatDataByFindIndex(index(k)); }
    const eng::Vec2& p(size_t k) const { return data.getVec2DataByFindIndex(index(k)); }
    const eng::Vec3& v(size_t k) const { return data.getVec3DataByFindIndex(index(k)); }
    const std::string& s(size_t k) const { return data.getStringDataByFindIndex(index(k)); }
};

}  // namespace qz
