/*
 * Carries a statement and its values to SQLite::execute, which binds them in the order they were
 * added. An index bound twice keeps the later value; one never bound is NULL.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace qz {

// A statement text with its bound values (parameter index from 1).
class SQLiteQuery {
public:
    struct Binding {
        int index = 0;
        std::string bytes;
        // Chooses between binding as text and as blob, which SQLite never treats as equal.
        bool text = false;
    };

    explicit SQLiteQuery(std::string sql) : _sql(std::move(sql)) {}

    SQLiteQuery& bindBlob(int index, std::string bytes) {
        _bindings.push_back(Binding{index, std::move(bytes), false});
        return *this;
    }
    SQLiteQuery& bindText(int index, std::string text) {
        _bindings.push_back(Binding{index, std::move(text), true});
        return *this;
    }
    const std::string& getSql() const { return _sql; }
    const std::vector<Binding>& getBindings() const { return _bindings; }

private:
    std::string _sql;
    std::vector<Binding> _bindings;
};

}  // namespace qz
