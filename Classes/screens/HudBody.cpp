#include "screens/HudBody.h"

#include "zubCore/UIManager.h"

namespace zub {

qz::UIBase* HudBody::build(const std::string& form, const std::string& element) {
    qz::UIBase* body = qz::UIManager::getInstance()->createUIControlByName(form, element, true);
    // Placed before it has a parent: its children land relative to it.
    if (body) body->onFormReady();
    return body;
}

qz::UIBase* HudBody::buildInto(eng::Node* parent, const std::string& form, const std::string& element, int z) {
    qz::UIBase* body = build(form, element);
    if (!body) return nullptr;
    body->setPosition(eng::Vec2(0, 0));
    if (parent) parent->addChild(body, z);
    return body;
}

}  // namespace zub
