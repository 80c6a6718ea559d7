/*
 * Converts property list XML into nested Value maps and back, with tinyxml2 doing the parsing.
 * Reading starts in parse, then readDict and readValue call each other down the tree, passing the
 * depth along; the first failure puts its reason in error and unwinds as false. Writing mirrors
 * this with writeMap and writeValue, which append to one string. readFile joins parse to FileUtils
 * and turns a failure into a log line.
 */
#include "engine/files/PropertyList.h"

#include <tinyxml2.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"

namespace eng {

namespace {

using tinyxml2::XMLElement;

bool readValue(const XMLElement* element, int depth, Value& out, std::string& error);

// Takes the child elements in pairs, a key and the element after it. Entries go into out as they
// are read, so after a failure out still holds the earlier ones, and the caller must discard them.
bool readDict(const XMLElement* element, int depth, ValueMap& out, std::string& error) {
    for (const XMLElement* key = element->FirstChildElement(); key != nullptr; key = key->NextSiblingElement()) {
        if (std::string(key->Name()) != "key") {
            error = std::string("a dict holds <") + key->Name() + "> where a key belongs";
            return false;
        }
        const XMLElement* value = key->NextSiblingElement();
        if (value == nullptr) {
            error = "a key without a value";
            return false;
        }
        Value v;
        // The root dict is read at depth 1, so its values are at 2. With a limit of 64, a value at
        // depth 64 is accepted, but anything inside it is refused.
        if (!readValue(value, depth + 1, v, error)) return false;
        // GetText gives null for an empty key element, and a string cannot be built from null, so
        // such a key becomes "". A repeated key replaces the earlier value.
        out[key->GetText() ? key->GetText() : ""] = std::move(v);
        // Moves onto the value, so that the loop's own step lands on the next key.
        key = value;
    }
    return true;
}

bool readValue(const XMLElement* element, int depth, Value& out, std::string& error) {
    // Checked before going deeper, so nested input cannot drive this recursion beyond the limit.
    if (depth > PropertyList::MAX_DEPTH) {
        error = "nested too deeply";
        return false;
    }
    const std::string name = element->Name();
    // An element without text gives null here; as "" it makes an empty string, or zero for a
    // number.
    const char* text = element->GetText() ? element->GetText() : "";
    if (name == "dict") {
        ValueMap map;
        // Passes its own depth on unchanged, since readDict adds the one for its values.
        if (!readDict(element, depth, map, error)) return false;
        out = Value(std::move(map));
    } else if (name == "array") {
        ValueVector items;
        for (const XMLElement* e = element->FirstChildElement(); e != nullptr; e = e->NextSiblingElement()) {
            Value v;
            if (!readValue(e, depth + 1, v, error)) return false;
            items.push_back(std::move(v));
        }
        out = Value(std::move(items));
    } else if (name == "string" || name == "data" || name == "date") {
        out = Value(std::string(text));
    } else if (name == "integer") {
        out = Value(static_cast<int>(std::strtol(text, nullptr, 10)));
    } else if (name == "real") {
        out = Value(std::strtod(text, nullptr));
    } else if (name == "true" || name == "false") {
        out = Value(name == "true");
    } else {
        error = "unknown element <" + name + ">";
        return false;
    }
    return true;
}

// Declared ahead because writeMap and writeValue call each other.
void writeValue(const Value& value, int indent, std::string& out);

// Works character by character, so the & of an entity just added is not escaped again: "a<b"
// becomes "a&lt;b". Quotes can stay, as the text is only placed between tags, not in attributes.
void writeEscaped(const std::string& text, std::string& out) {
    for (char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            default: out += c;
        }
    }
}

void line(int indent, const std::string& text, std::string& out) {
    out.append(static_cast<size_t>(indent), '\t');
    out += text;
    out += '\n';
}

void writeMap(const ValueMap& map, int indent, std::string& out) {
    line(indent, "<dict>", out);
    // Sorts pointers rather than copies of the keys; they stay valid because the map is not
    // changed meanwhile.
    std::vector<const std::string*> keys;
    for (const auto& entry : map) keys.push_back(&entry.first);
    std::sort(keys.begin(), keys.end(), [](const std::string* a, const std::string* b) { return *a < *b; });
    for (const std::string* key : keys) {
        std::string k = "<key>";
        writeEscaped(*key, k);
        line(indent + 1, k + "</key>", out);
        writeValue(map.at(*key), indent + 1, out);
    }
    line(indent, "</dict>", out);
}

void writeValue(const Value& value, int indent, std::string& out) {
    char number[64];
    switch (value.getType()) {
        case Value::Type::MAP: writeMap(value.asValueMap(), indent, out); return;
        case Value::Type::VECTOR:
            line(indent, "<array>", out);
            for (const Value& item : value.asValueVector()) writeValue(item, indent + 1, out);
            line(indent, "</array>", out);
            return;
        case Value::Type::BOOLEAN: line(indent, value.asBool() ? "<true/>" : "<false/>", out); return;
        case Value::Type::INTEGER: line(indent, "<integer>" + std::to_string(value.asInt()) + "</integer>", out); return;
        case Value::Type::FLOAT:
        case Value::Type::DOUBLE:
            // Nine significant digits are enough to restore a float exactly; a double is rounded
            // to them, so one third is written as 0.333333333.
            std::snprintf(number, sizeof(number), "%.9g", value.asDouble());
            line(indent, std::string("<real>") + number + "</real>", out);
            return;
        // Remaining types are written as their text. Data and date were read as strings, so they
        // come out as string elements.
        default: {
            std::string s = "<string>";
            writeEscaped(value.asString(), s);
            line(indent, s + "</string>", out);
        }
    }
}

}  // namespace

bool PropertyList::parse(const std::string& xml, ValueMap& out, std::string& error) {
    out.clear();
    tinyxml2::XMLDocument document;
    if (document.Parse(xml.data(), xml.size()) != tinyxml2::XML_SUCCESS) {
        error = document.ErrorStr() ? document.ErrorStr() : "not XML";
        return false;
    }
    const XMLElement* root = document.RootElement();
    // The plist wrapper is optional: a bare dict as the root is accepted too. Within a wrapper,
    // only the first child element is considered.
    if (root != nullptr && std::string(root->Name()) == "plist") root = root->FirstChildElement();
    if (root == nullptr || std::string(root->Name()) != "dict") {
        error = "the list holds no dict";
        return false;
    }
    if (!readDict(root, 1, out, error)) {
        // Drops the entries read before the failure, so callers never see half a list.
        out.clear();
        return false;
    }
    return true;
}

ValueMap PropertyList::readFile(const std::string& name) {
    ValueMap map;
    std::string text = FileUtils::getInstance()->getStringFromFile(name);
    std::string error;
    // FileUtils answers a missing file with empty text, so emptiness is the test here.
    if (text.empty()) {
        logError("cannot read the property list %s: no such file", name.c_str());
    } else if (!parse(text, map, error)) {
        logError("cannot read the property list %s: %s", name.c_str(), error.c_str());
    }
    return map;
}

std::string PropertyList::write(const ValueMap& map) {
    std::string out =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
        "<plist version=\"1.0\">\n";
    writeMap(map, 0, out);
    out += "</plist>\n";
    return out;
}

}  // namespace eng
