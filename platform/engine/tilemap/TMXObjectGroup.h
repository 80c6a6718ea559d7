#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/base/Value.h"

namespace eng {

// A map's named group of objects. Each object is a value map: "id", "name", "type", "x", "y",
// "width", "height" and its own properties by name. (x, y) is the bottom-left corner in the map
// node's space, y up from the map's bottom.
class TMXObjectGroup : public Ref {
public:
    TMXObjectGroup(std::string name, ValueMap properties, ValueVector objects);

    const std::string& getGroupName() const { return _name; }
    const ValueMap& getProperties() const { return _properties; }
    Value getProperty(const std::string& name) const;
    const ValueVector& getObjects() const { return _objects; }
    // The first object of the name; an empty map when none.
    ValueMap getObject(const std::string& name) const;

private:
    std::string _name;
    ValueMap _properties;
    ValueVector _objects;
};

}  // namespace eng
