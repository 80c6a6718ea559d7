#pragma once

#include <string>
#include <vector>

namespace qz {

// One declared step type of the tutorial data: its name and the kind of each field position.
struct SourceTeachType {
    // The kinds a field position can have; any other number has nothing in the file.
    enum BaseElementType : int {
        INT = 1,
        STRING = 2,
        RECT = 3,
        FLOAT = 4,
        ANI = 5,
        LIST = 6,
        VEC2 = 7,
        ACTION = 8,
    };

    std::string name;
    std::vector<int> fieldKinds;

    // The kind at a position, 0 past the declared fields.
    int kindAt(int field) const {
        return field >= 0 && field < static_cast<int>(fieldKinds.size()) ? fieldKinds[field] : 0;
    }
    static bool isKind(int kind) { return kind >= INT && kind <= ACTION; }
};

}  // namespace qz
