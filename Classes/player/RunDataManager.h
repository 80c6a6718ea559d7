#pragma once

#include <memory>
#include <vector>

#include "player/RDDelegate.h"
#include "zubCore/SingletonT.h"

namespace zub {

// Owns the configuration records, built once from the editor tables after they load. Callers find
// a record by its class at each use.
class RunDataManager : public qz::SingletonT<RunDataManager> {
public:
    // Builds the thirteen records in their fixed order.
    bool initDatas();

    // The first record of that class, or null.
    template <class T>
    T* find() const {
        for (const auto& record : _records) {
            if (auto* found = dynamic_cast<T*>(record.get())) return found;
        }
        return nullptr;
    }

    // Tests add a record of their own; the manager owns it.
    void addRecord(RDDelegate* record) { _records.emplace_back(record); }
    size_t size() const { return _records.size(); }

private:
    friend class qz::SingletonT<RunDataManager>;
    RunDataManager() = default;

    template <class T>
    void make();

    std::vector<std::unique_ptr<RDDelegate>> _records;
};

}  // namespace zub
