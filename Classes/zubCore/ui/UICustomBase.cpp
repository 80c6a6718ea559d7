/*
 * Builds a coded form or control in a fixed order: names and indexes first, as block look-ups need
 * them, then the children, and joining the parent last.
 */
#include "zubCore/ui/UICustomBase.h"

#include "zubCore/UIManager.h"

namespace qz {

bool UICustomBase::initWith(const CustomControlCreateFuncParameters& parameters) {
    if (!init()) return false;
    setUIElementName(parameters.formName, parameters.elementName);
    setElementIndex(parameters.formIndex, parameters.elementIndex);
    UIManager::getInstance()->createChildren(this, parameters.formIndex, parameters.elementIndex);
    if (parameters.parent) parameters.parent->addElement(this);
    return true;
}

}  // namespace qz
