#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "zubCore/component/animation/AnimationID.h"
#include "player/RDDelegate.h"

namespace zub {

// Tutorial entries (table 12) by tutorial id, which the table holds as an unsigned 16-bit number.
class RDTeachData : public RDDelegate {
public:
    struct Record {
        uint16_t id = 0;
        qz::AnimationID animation;
        std::string text;
    };

    bool init() override;
    // The record of an id, or null.
    const Record* getTeachData(int id) const;
    const std::map<uint16_t, Record>& getTeachDataMap() const { return _records; }
    // Tests build a record of their own.
    void addTeachData(const Record& record) { _records[record.id] = record; }

private:
    std::map<uint16_t, Record> _records;
};

}  // namespace zub
