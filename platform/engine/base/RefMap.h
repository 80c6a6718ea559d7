#pragma once

#include <cstddef>
#include <map>
#include <string>

namespace eng {

// Reference-counted objects by name: an entry holds a reference, and lets go of it when it is
// replaced, erased or cleared.
template <class T>
class RefMap {
public:
    RefMap() = default;
    ~RefMap() { clear(); }
    RefMap(const RefMap&) = delete;
    RefMap& operator=(const RefMap&) = delete;

    void insert(const std::string& key, T* object) {
        if (object == nullptr) return;
        object->retain();
        auto it = _entries.find(key);
        if (it == _entries.end()) {
            _entries.emplace(key, object);
            return;
        }
        it->second->release();
        it->second = object;
    }
    // Null for a key never inserted.
    T* at(const std::string& key) const {
        auto it = _entries.find(key);
        return it == _entries.end() ? nullptr : it->second;
    }
    bool contains(const std::string& key) const { return _entries.count(key) != 0; }
    void erase(const std::string& key) {
        auto it = _entries.find(key);
        if (it == _entries.end()) return;
        it->second->release();
        _entries.erase(it);
    }
    // The first entry holding the object.
    void eraseObject(const T* object) {
        for (auto it = _entries.begin(); it != _entries.end(); ++it) {
            if (it->second != object) continue;
            it->second->release();
            _entries.erase(it);
            return;
        }
    }
    void clear() {
        for (auto& entry : _entries) entry.second->release();
        _entries.clear();
    }
    size_t size() const { return _entries.size(); }

private:
    std::map<std::string, T*> _entries;
};

}  // namespace eng
