#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "engine/files/SettingsStore.h"

namespace zub {

// The settings-store keys of one profile record, in the order they are written and read, with the
// default a fresh install gets. A record is written in one batch, so it reaches the file whole.
template <class R>
class StoredFields {
public:
    using Member = std::variant<int R::*, bool R::*, float R::*, int64_t R::*, std::string R::*>;
    struct Field {
        const char* key;
        Member member;
        double number;     // load default of a number or a flag
        const char* text;  // load default of a text
    };

    explicit StoredFields(std::vector<Field> fields) : _fields(std::move(fields)) {}

    size_t size() const { return _fields.size(); }
    const std::vector<Field>& fields() const { return _fields; }

    void save(const R& record) const {
        eng::SettingsStore* store = eng::SettingsStore::getInstance();
        eng::SettingsStore::Batch batch;
        for (const Field& f : _fields) {
            std::visit([&](auto member) { put(store, f.key, record.*member); }, f.member);
        }
    }

    void load(R& record) const {
        eng::SettingsStore* store = eng::SettingsStore::getInstance();
        for (const Field& f : _fields) {
            std::visit([&](auto member) { get(store, f, record.*member); }, f.member);
        }
    }

private:
    static void put(eng::SettingsStore* s, const char* key, int v) { s->setIntegerForKey(key, v); }
    static void put(eng::SettingsStore* s, const char* key, bool v) { s->setBoolForKey(key, v); }
    static void put(eng::SettingsStore* s, const char* key, float v) { s->setFloatForKey(key, v); }
    // Held wide, stored as the store's int.
    static void put(eng::SettingsStore* s, const char* key, int64_t v) {
        s->setIntegerForKey(key, static_cast<int>(v));
    }
    static void put(eng::SettingsStore* s, const char* key, const std::string& v) { s->setStringForKey(key, v); }

    static void get(eng::SettingsStore* s, const Field& f, int& v) {
        v = s->getIntegerForKey(f.key, static_cast<int>(f.number));
    }
    static void get(eng::SettingsStore* s, const Field& f, bool& v) { v = s->getBoolForKey(f.key, f.number != 0); }
    static void get(eng::SettingsStore* s, const Field& f, float& v) {
        v = s->getFloatForKey(f.key, static_cast<float>(f.number));
    }
    static void get(eng::SettingsStore* s, const Field& f, int64_t& v) {
        v = s->getIntegerForKey(f.key, static_cast<int>(f.number));
    }
    static void get(eng::SettingsStore* s, const Field& f, std::string& v) { v = s->getStringForKey(f.key, f.text); }

    std::vector<Field> _fields;
};

}  // namespace zub
