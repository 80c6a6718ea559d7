/*
 * Holds the tutorials in memory and answers lookups by tutorial, step and field. TeachDataReader
 * fills the private tables during initWithFile, which must succeed before there is anything to
 * find. A lookup goes from the step to its type, from the type's slot table to a value id, and
 * from there into the pool of that kind. References handed out point into these tables, so they
 * must not be kept across another initWithFile.
 */
#include "zubCore/component/teach/TeachDataManager.h"

#include "engine/base/Log.h"
#include "zubCore/component/stream/InputStream.h"
#include "zubCore/component/teach/TeachDataReader.h"

namespace qz {

namespace {
// The getters return references, so their defaults must outlive the call. NO_ANI has two entries,
// which lets callers read both ints without checking the size.
const std::string NO_STRING;
const eng::Rect NO_RECT(0, 0, 0, 0);
const eng::Vec2 NO_POINT(0, 0);
const std::vector<int> NO_ANI = {-1, -1};
const TeachData NO_STEP;
}  // namespace

// Everything is emptied together because value ids are positions in the pools and would mean
// nothing without them.
void TeachDataManager::clear() {
    _types.clear();
    _slots.clear();
    _tutorials.clear();
    _ints.clear();
    _strings.clear();
    _floats.clear();
    _points.clear();
    _rects.clear();
    _anis.clear();
}

bool TeachDataManager::initWithFile(const std::string& path) {
    // Cleared before the file is looked at, so a failed load never leaves the earlier tutorials in
    // place.
    clear();
    InputStream stream(path);
    if (stream.invalid()) {
        eng::logError("LoadFile :%s Failed!", path.c_str());
        return false;
    }
    std::string problem;
    if (!TeachDataReader(stream, *this).read(problem)) {
        // The reader writes straight into this object, so what it stored before the problem has to
        // go.
        clear();
        eng::logError("TeachDataManager: %s is broken at %s; no tutorial is kept", path.c_str(),
                      problem.c_str());
        return false;
    }
    return true;
}

int TeachDataManager::getTeachDataCountByIndex(int tutorial) const {
    if (tutorial < 0 || tutorial >= getTeachDataCount()) return -1;
    return static_cast<int>(_tutorials[tutorial].size());
}

const TeachData& TeachDataManager::getTeachDataByIndex(int tutorial, int step) const {
    const int steps = getTeachDataCountByIndex(tutorial);
    // For a bad tutorial steps is -1, so every step that is not negative is refused here as well.
    if (step < 0 || step >= steps) return NO_STEP;
    return _tutorials[tutorial][step];
}

int TeachDataManager::getTeachDataSourceTypeByIndex(int tutorial, int step) const {
    return getTeachDataByIndex(tutorial, step).typeId;
}

bool TeachDataManager::checkIndexVaild(int tutorial, int step, int field) const {
    // A bad tutorial or step yields the empty record with 0 values, so no field passes. The
    // field's kind is not looked at.
    return field >= 0 && field < getTeachDataByIndex(tutorial, step).valueCount;
}

int TeachDataManager::valueIdOf(int tutorial, int step, int field, int kind) const {
    if (!checkIndexVaild(tutorial, step, field)) return -1;
    const TeachData& data = _tutorials[tutorial][step];
    // Past the declared fields the kind is 0, which no getter asks for, so the slot table below is
    // not read out of range.
    if (_types[data.typeId].kindAt(field) != kind) return -1;
    // Positions without a kind take no slot: kinds 1, 0, 2 have slots 0, -1, 1, so field 2 finds
    // its id at valueIds[1].
    const int slot = _slots[data.typeId][field];
    return slot >= 0 && slot < static_cast<int>(data.valueIds.size()) ? data.valueIds[slot] : -1;
}

int TeachDataManager::getTeachIntDataBy(int tutorial, int step, int field) const {
    const int id = valueIdOf(tutorial, step, field, SourceTeachType::INT);
    // The id is not compared with the pool size, so the reader must store only ids that exist. A
    // result of 0 can be a real value or a missing field.
    return id < 0 ? 0 : _ints[id];
}

const std::string& TeachDataManager::getTeachStringDataBy(int tutorial, int step, int field) const {
    const int id = valueIdOf(tutorial, step, field, SourceTeachType::STRING);
    return id < 0 ? NO_STRING : _strings[id];
}

float TeachDataManager::getTeachFloatDataBy(int tutorial, int step, int field) const {
    const int id = valueIdOf(tutorial, step, field, SourceTeachType::FLOAT);
    return id < 0 ? 0.0f : _floats[id];
}

const eng::Rect& TeachDataManager::getTeachRectDataBy(int tutorial, int step, int field) const {
    const int id = valueIdOf(tutorial, step, field, SourceTeachType::RECT);
    return id < 0 ? NO_RECT : _rects[id];
}

const eng::Vec2& TeachDataManager::getTeachVec2DataBy(int tutorial, int step, int field) const {
    const int id = valueIdOf(tutorial, step, field, SourceTeachType::VEC2);
    return id < 0 ? NO_POINT : _points[id];
}

int TeachDataManager::getTeachListDataBy(int tutorial, int step, int field) const {
    const int id = valueIdOf(tutorial, step, field, SourceTeachType::LIST);
    // Shares the pool of the ints but answers -1 for a missing field, so that 0 stays usable as a
    // value.
    return id < 0 ? -1 : _ints[id];
}

int TeachDataManager::getTeachActionDataBy(int tutorial, int step, int field) const {
    const int id = valueIdOf(tutorial, step, field, SourceTeachType::ACTION);
    return id < 0 ? -1 : _ints[id];
}

const std::vector<int>& TeachDataManager::getTeachAniDataBy(int tutorial, int step, int field) const {
    const int id = valueIdOf(tutorial, step, field, SourceTeachType::ANI);
    return id < 0 ? NO_ANI : _anis[id];
}

}  // namespace qz
