#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/base/Size.h"
#include "zubCore/ui/UISourceControlData.h"

namespace qz {

// One control field as the layout wrote it.
struct UIFieldValue {
    enum class Kind { Int, Float, Text };
    Kind kind = Kind::Int;
    int64_t integer = 0;
    double number = 0.0;
    std::string text;
    int form = -1;
    int element = -1;
};

struct UIFormElement {
    std::string name;
    std::map<int, int16_t> blocks;
    UISourceControlData data;
    std::vector<int> children;  // element numbers, in file order
    int parent = -1;
    bool onRequest = false;
};

struct UIFormLayout {
    std::string name;
    std::vector<UIFormElement> elements;  // file order: depth first, parents before children
    std::vector<int> roots;
};

// The layouts of every form (docs/form-layout.md): the index file and one file per form, read
// once. A form file that breaks a rule is refused with its file and place; the others load.
class UILayoutData {
public:
    static constexpr int MAX_DEPTH = 32;
    static constexpr int CONTROL_TYPES = 24;

    // False when the index does not read; a refused form file leaves the rest loaded.
    bool loadIndex(const std::string& path);
    void clear();
    bool loaded() const { return _loaded; }

    const eng::Size& getDesignSize() const { return _designSize; }
    int formNumber(const std::string& name) const;
    const UIFormLayout* form(int number) const;
    const UIFormLayout* form(const std::string& name) const { return form(formNumber(name)); }
    // The first element of that name in file order below `under` (-1: the whole form).
    int findElement(const UIFormLayout& layout, const std::string& name, int under = -1) const;
    const UIFormElement* element(const std::string& form, const std::string& name) const;
    const UIFormElement* element(int form, int element) const;
    std::string aniFileName(int id) const;

    // Typed reads of the field pool; a read of another kind converts numbers, gives the default
    // for text and warns once per read, naming form and element.
    int64_t integerAt(uint32_t index) const;
    float floatAt(uint32_t index) const;
    std::string textAt(uint32_t index) const;

private:
    bool readForm(const std::string& name, int number, std::string& error);
    void warnKind(const UIFieldValue& value, const char* wanted) const;

    bool _loaded = false;
    eng::Size _designSize;
    std::vector<UIFormLayout> _forms;
    std::vector<std::string> _formNames;
    std::map<int, std::string> _aniFiles;
    std::vector<UIFieldValue> _fields;
    friend class UIFormReader;
};

}  // namespace qz
