/*
 * Turns the JSON text of one form into a flat element list whose parents and children refer to
 * each other by position. Field values go into the pool in _data, and elements keep only their
 * indexes. After read has checked the head, readElements and readElement call each other down the
 * tree, so a parent comes before its children. The first problem ends the reading and leaves its
 * message in error.
 */
#include "zubCore/ui/UIFormReader.h"

#include <cstdint>
#include <limits>
#include <set>

#include <rapidjson/error/en.h>

namespace qz {

namespace {

std::string place(const UIFormElement& element) { return "element \"" + element.name + "\""; }

}  // namespace

bool UIFormReader::read(const std::string& text, UIFormLayout& out, std::string& error) {
    rapidjson::Document doc;
    // Iterative: a deeply nested file cannot exhaust the stack while it is parsed.
    doc.Parse<rapidjson::kParseIterativeFlag>(text.c_str(), text.size());
    if (doc.HasParseError()) {
        error = std::string("offset ") + std::to_string(doc.GetErrorOffset()) + ": " +
                rapidjson::GetParseError_En(doc.GetParseError());
        return false;
    }
    // Each member is tested for presence and type before use, because RapidJSON asserts on a
    // missing member or a wrong type.
    if (!doc.IsObject() || !doc.HasMember("name") || !doc["name"].IsString()) {
        error = "no \"name\" text";
        return false;
    }
    out.name = doc["name"].GetString();
    if (!doc.HasMember("elements") || !doc["elements"].IsArray()) {
        error = "no \"elements\" list";
        return false;
    }
    // A failed form must leave no fields behind in the pool, so its former size is kept for
    // cutting it back. The layout in out is not rolled back and is meaningful only after true.
    const size_t poolSize = _data._fields.size();
    if (!readElements(doc["elements"], -1, 1, out, error)) {
        _data._fields.resize(poolSize);
        return false;
    }
    return true;
}

bool UIFormReader::readElements(const rapidjson::Value& list, int parent, int depth, UIFormLayout& out,
                                std::string& error) {
    // Roots are at depth 1 and MAX_DEPTH itself is still allowed. This also bounds the recursion
    // here, which uses the stack even though the parse does not.
    if (depth > UILayoutData::MAX_DEPTH) {
        error = "elements nested deeper than " + std::to_string(UILayoutData::MAX_DEPTH);
        return false;
    }
    std::set<std::string> names;
    for (const auto& value : list.GetArray()) {
        // Noted before the call because the element's descendants are appended behind it. If
        // element 0 has two children, they become 1 and 2, and its next sibling is 3.
        const size_t number = out.elements.size();
        if (!readElement(value, parent, depth, out, error)) return false;
        const std::string& name = out.elements[number].name;
        // Names need to be unique only among siblings; elements under different parents may share
        // one.
        if (!names.insert(name).second) {
            error = "two siblings named \"" + name + "\"";
            return false;
        }
    }
    return true;
}

bool UIFormReader::readElement(const rapidjson::Value& value, int parent, int depth, UIFormLayout& out,
                               std::string& error) {
    const int number = static_cast<int>(out.elements.size());
    if (!value.IsObject() || !value.HasMember("name") || !value["name"].IsString() ||
        value["name"].GetStringLength() == 0) {
        error = "element " + std::to_string(number) + " has no name";
        return false;
    }
    out.elements.emplace_back();
    // This reference holds only until the element list grows, so blocks and fields are filled in
    // before the children are read.
    UIFormElement& element = out.elements.back();
    element.name = value["name"].GetString();
    element.parent = parent;
    if (!value.HasMember("type") || !value["type"].IsInt() || value["type"].GetInt() < 0 ||
        value["type"].GetInt() >= UILayoutData::CONTROL_TYPES) {
        error = place(element) + ": control type outside 0 to 23";
        return false;
    }
    element.data.type = static_cast<uint32_t>(value["type"].GetInt());
    if (value.HasMember("onRequest")) {
        if (!value["onRequest"].IsBool()) {
            error = place(element) + ": \"onRequest\" is not true or false";
            return false;
        }
        element.onRequest = value["onRequest"].GetBool();
    }
    if (value.HasMember("blocks") && !readBlocks(value["blocks"], element, error)) return false;
    if (value.HasMember("fields") && !readFields(value["fields"], number, element, error)) return false;
    if (parent < 0)
        out.roots.push_back(number);
    else
        out.elements[parent].children.push_back(number);
    if (!value.HasMember("children")) return true;
    if (!value["children"].IsArray()) {
        error = place(element) + ": \"children\" is not a list";
        return false;
    }
    return readElements(value["children"], number, depth + 1, out, error);
}

bool UIFormReader::readBlocks(const rapidjson::Value& value, UIFormElement& element, std::string& error) {
    if (!value.IsObject()) {
        error = place(element) + ": \"blocks\" is not an object";
        return false;
    }
    for (const auto& member : value.GetObject()) {
        const std::string key = member.name.GetString();
        // At most five digits and no sign, which keeps std::stoi below from throwing or
        // overflowing.
        const bool keyIsNumber = !key.empty() && key.size() < 6 && key.find_first_not_of("0123456789") == std::string::npos;
        if (!keyIsNumber) {
            error = place(element) + ": block type \"" + key + "\" is not a number";
            return false;
        }
        if (!member.value.IsInt() || member.value.GetInt() < std::numeric_limits<int16_t>::min() ||
            member.value.GetInt() > std::numeric_limits<int16_t>::max()) {
            error = place(element) + ": block " + key + " is not a 16-bit value";
            return false;
        }
        // If a block type occurs twice, the later value wins; "7" and "007" are the same type.
        element.blocks[std::stoi(key)] = static_cast<int16_t>(member.value.GetInt());
    }
    return true;
}

bool UIFormReader::readFields(const rapidjson::Value& value, int elementNumber, UIFormElement& element,
                              std::string& error) {
    if (!value.IsArray()) {
        error = place(element) + ": \"fields\" is not a list";
        return false;
    }
    int position = 0;
    for (const auto& field : value.GetArray()) {
        UIFieldValue stored;
        stored.form = _formNumber;
        stored.element = elementNumber;
        // Tested before IsNumber, which is true for integers too. So 3 is stored as Int and 3.0 as
        // Float, as is a whole number too large for 64 signed bits.
        if (field.IsInt64()) {
            stored.kind = UIFieldValue::Kind::Int;
            stored.integer = field.GetInt64();
        } else if (field.IsNumber()) {
            stored.kind = UIFieldValue::Kind::Float;
            stored.number = field.GetDouble();
        } else if (field.IsString()) {
            stored.kind = UIFieldValue::Kind::Text;
            stored.text = field.GetString();
        } else {
            error = place(element) + ": field " + std::to_string(position) + " is not a number or a text";
            return false;
        }
        // The size before the push is the index of the slot about to be filled. With 40 values in
        // the pool, three fields get 40, 41 and 42, and their order here is the position n that
        // UIBase's field getters take.
        element.data.fieldIndexes.push_back(static_cast<uint32_t>(_data._fields.size()));
        _data._fields.push_back(std::move(stored));
        ++position;
    }
    return true;
}

}  // namespace qz
