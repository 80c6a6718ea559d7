#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/base/Rect.h"
#include "engine/base/Vec2.h"
#include "zubCore/SingletonT.h"
#include "zubCore/component/teach/SourceTeachType.h"
#include "zubCore/component/teach/TeachData.h"

namespace qz {

class InputStream;

// The tutorials of "teachData.bin" (tools/qzpack/README.md): the declared step types with their
// field kinds, and per tutorial its steps with their values, read once. Steps read a field by
// (tutorial, step, field) with the getter of its kind; a bad index, or a field of another kind,
// answers the getter's default.
class TeachDataManager : public SingletonT<TeachDataManager> {
public:
    // Replaces what was read before. A missing, empty or broken file (cut short, a step of an
    // undeclared type, a count its bytes cannot fill) is logged with the file and the place, and
    // leaves no tutorial at all.
    bool initWithFile(const std::string& path);

    int getTeachDataCount() const { return static_cast<int>(_tutorials.size()); }
    // -1 for a tutorial out of range.
    int getTeachDataCountByIndex(int tutorial) const;
    // -1 when either index is out of range.
    int getTeachDataSourceTypeByIndex(int tutorial, int step) const;
    // A shared empty record of step type -1 when either index is out of range.
    const TeachData& getTeachDataByIndex(int tutorial, int step) const;
    bool checkIndexVaild(int tutorial, int step, int field) const;
    const std::vector<SourceTeachType>& getSourceTypes() const { return _types; }

    int getTeachIntDataBy(int tutorial, int step, int field) const;
    const std::string& getTeachStringDataBy(int tutorial, int step, int field) const;
    float getTeachFloatDataBy(int tutorial, int step, int field) const;
    const eng::Rect& getTeachRectDataBy(int tutorial, int step, int field) const;
    const eng::Vec2& getTeachVec2DataBy(int tutorial, int step, int field) const;
    int getTeachListDataBy(int tutorial, int step, int field) const;
    int getTeachActionDataBy(int tutorial, int step, int field) const;
    // Two ints: the UI animation id and the clip index.
    const std::vector<int>& getTeachAniDataBy(int tutorial, int step, int field) const;

private:
    friend class SingletonT<TeachDataManager>;
    friend class TeachDataReader;
    TeachDataManager() = default;

    // The pool id of a field of that kind, or -1.
    int valueIdOf(int tutorial, int step, int field, int kind) const;
    void clear();

    std::vector<SourceTeachType> _types;
    // Per type and field position: the place of its id among the step's value ids, -1 for none.
    std::vector<std::vector<int>> _slots;
    std::vector<std::vector<TeachData>> _tutorials;
    // Ints serve the int, list and action kinds.
    std::vector<int> _ints;
    std::vector<std::string> _strings;
    std::vector<float> _floats;
    std::vector<eng::Vec2> _points;
    std::vector<eng::Rect> _rects;
    std::vector<std::vector<int>> _anis;
};

}  // namespace qz
