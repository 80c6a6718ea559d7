#pragma once

#include <string>

#include <rapidjson/document.h>

#include "zubCore/ui/UILayoutData.h"

namespace qz {

// Reads one form file into a layout, appending its fields to the data's pool. On a refusal the
// error names the place and nothing of the form stays in the pool.
class UIFormReader {
public:
    UIFormReader(UILayoutData& data, int formNumber) : _data(data), _formNumber(formNumber) {}

    bool read(const std::string& text, UIFormLayout& out, std::string& error);

private:
    bool readElements(const rapidjson::Value& list, int parent, int depth, UIFormLayout& out,
                      std::string& error);
    bool readElement(const rapidjson::Value& value, int parent, int depth, UIFormLayout& out,
                     std::string& error);
    bool readBlocks(const rapidjson::Value& value, UIFormElement& element, std::string& error);
    bool readFields(const rapidjson::Value& value, int elementNumber, UIFormElement& element,
                    std::string& error);

    UILayoutData& _data;
    int _formNumber;
};

}  // namespace qz
