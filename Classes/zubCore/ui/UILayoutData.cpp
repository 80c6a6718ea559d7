#include "zubCore/ui/UILayoutData.h"

#include <rapidjson/document.h>

#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "zubCore/ui/UIFormReader.h"

namespace qz {

namespace {

// Form names become file paths: plain names only.
bool isPlainName(const std::string& name) {
    if (name.empty() || name.size() > 64) return false;
    for (char c : name) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                           c == '_' || c == '-';
        if (!plain) return false;
    }
    return true;
}

std::string folderOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

bool readDesignSize(const rapidjson::Value& doc, eng::Size& out) {
    if (!doc.HasMember("designSize")) return false;
    const auto& size = doc["designSize"];
    if (!size.IsArray() || size.Size() != 2 || !size[0].IsNumber() || !size[1].IsNumber()) return false;
    out = eng::Size(size[0].GetFloat(), size[1].GetFloat());
    return out.width > 0 && out.height > 0;
}

}  // namespace

void UILayoutData::clear() { *this = UILayoutData(); }

bool UILayoutData::loadIndex(const std::string& path) {
    clear();
    const std::string text = eng::FileUtils::getInstance()->getStringFromFile(path);
    rapidjson::Document doc;
    doc.Parse<rapidjson::kParseIterativeFlag>(text.c_str(), text.size());
    if (text.empty() || doc.HasParseError() || !doc.IsObject()) {
        eng::logError("form index %s does not read", path.c_str());
        return false;
    }
    if (!readDesignSize(doc, _designSize) || !doc.HasMember("forms") || !doc["forms"].IsArray()) {
        eng::logError("form index %s: no \"designSize\" pair or no \"forms\" list", path.c_str());
        return false;
    }
    if (doc.HasMember("animations") && doc["animations"].IsObject()) {
        for (const auto& member : doc["animations"].GetObject())
            if (member.value.IsString()) _aniFiles[std::atoi(member.name.GetString())] = member.value.GetString();
    }
    const std::string folder = folderOf(path) + "forms/";
    for (const auto& entry : doc["forms"].GetArray()) {
        const std::string name = entry.IsString() ? entry.GetString() : std::string();
        const int number = static_cast<int>(_formNames.size());
        _formNames.push_back(name);
        _forms.emplace_back();
        std::string error;
        if (!isPlainName(name)) {
            eng::logError("form index %s: form %d has no plain name (letters, digits, _ and -)", path.c_str(),
                          number);
            continue;
        }
        const std::string file = folder + name + ".json";
        if (!readForm(file, number, error)) {
            _forms[number] = UIFormLayout();
            eng::logError("form file %s refused: %s", file.c_str(), error.c_str());
        }
    }
    _loaded = true;
    return true;
}

bool UILayoutData::readForm(const std::string& file, int number, std::string& error) {
    const std::string text = eng::FileUtils::getInstance()->getStringFromFile(file);
    if (text.empty()) {
        error = "does not read";
        return false;
    }
    UIFormLayout layout;
    if (!UIFormReader(*this, number).read(text, layout, error)) return false;
    if (layout.name != _formNames[number]) {
        error = "names the form \"" + layout.name + "\"";
        return false;
    }
    _forms[number] = std::move(layout);
    return true;
}

int UILayoutData::formNumber(const std::string& name) const {
    for (size_t i = 0; i < _formNames.size(); ++i)
        if (_formNames[i] == name && !_forms[i].name.empty()) return static_cast<int>(i);
    return -1;
}

const UIFormLayout* UILayoutData::form(int number) const {
    if (number < 0 || number >= static_cast<int>(_forms.size()) || _forms[number].name.empty()) return nullptr;
    return &_forms[number];
}

int UILayoutData::findElement(const UIFormLayout& layout, const std::string& name, int under) const {
    // File order is depth first with parents ahead, so the subtree of `under` is the run of
    // elements after it up to the first one outside it.
    const int count = static_cast<int>(layout.elements.size());
    for (int i = under + 1; i < count; ++i) {
        if (under >= 0) {
            int up = layout.elements[i].parent;
            while (up > under) up = layout.elements[up].parent;
            if (up != under) break;
        }
        if (layout.elements[i].name == name) return i;
    }
    return -1;
}

const UIFormElement* UILayoutData::element(const std::string& formName, const std::string& name) const {
    const UIFormLayout* layout = form(formName);
    if (!layout) return nullptr;
    const int number = findElement(*layout, name);
    return number < 0 ? nullptr : &layout->elements[number];
}

const UIFormElement* UILayoutData::element(int formNumber, int number) const {
    const UIFormLayout* layout = form(formNumber);
    if (!layout || number < 0 || number >= static_cast<int>(layout->elements.size())) return nullptr;
    return &layout->elements[number];
}

std::string UILayoutData::aniFileName(int id) const {
    auto it = _aniFiles.find(id);
    return it == _aniFiles.end() ? std::string() : it->second;
}

void UILayoutData::warnKind(const UIFieldValue& value, const char* wanted) const {
    const UIFormElement* owner = element(value.form, value.element);
    eng::logWarn("form \"%s\" element \"%s\": a field read as %s is not one",
                 value.form >= 0 && value.form < static_cast<int>(_formNames.size()) ? _formNames[value.form].c_str()
                                                                                    : "?",
                 owner ? owner->name.c_str() : "?", wanted);
}

int64_t UILayoutData::integerAt(uint32_t index) const {
    if (index >= _fields.size()) return 0;
    const UIFieldValue& value = _fields[index];
    switch (value.kind) {
        case UIFieldValue::Kind::Int: return value.integer;
        case UIFieldValue::Kind::Float: warnKind(value, "an integer"); return static_cast<int64_t>(value.number);
        case UIFieldValue::Kind::Text: warnKind(value, "an integer"); return 0;
    }
    return 0;
}

float UILayoutData::floatAt(uint32_t index) const {
    if (index >= _fields.size()) return 0.0f;
    const UIFieldValue& value = _fields[index];
    switch (value.kind) {
        case UIFieldValue::Kind::Float: return static_cast<float>(value.number);
        case UIFieldValue::Kind::Int: return static_cast<float>(value.integer);  // widening, no warning
        case UIFieldValue::Kind::Text: warnKind(value, "a number"); return 0.0f;
    }
    return 0.0f;
}

std::string UILayoutData::textAt(uint32_t index) const {
    if (index >= _fields.size()) return std::string();
    const UIFieldValue& value = _fields[index];
    if (value.kind == UIFieldValue::Kind::Text) return value.text;
    warnKind(value, "a text");
    return std::string();
}

}  // namespace qz
