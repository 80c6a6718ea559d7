/*
 * Looks up forms, controls and board cells on the tutorial's behalf and turns them into rects in
 * world coordinates. The calls build on one another: a control's area needs the control, which
 * needs its open form. Nothing is kept between calls, so a caller sees a form's closing at its
 * next lookup. When a lookup fails, the step reports it through endMissing, which closes the whole
 * tutorial rather than that step alone.
 */
#include "tutorial/TeachGameLookup.h"

#include "engine/base/Log.h"
#include "screens/UIFormGame.h"
#include "view/GameBoardView.h"
#include "zubCore/UIManager.h"
#include "zubCore/component/teach/TeachManager.h"
#include "zubCore/component/teach/TeachStepTools.h"

namespace zub {

namespace {

// A form opened by name is the node itself, or its first element when the node is a container.
UIFormGame* asLevelScreen(qz::UIBase* node) {
    if (node == nullptr) return nullptr;
    if (auto* screen = dynamic_cast<UIFormGame*>(node)) return screen;
    const auto& elements = node->getElements();
    // An empty container and a first element of another type both give null.
    return elements.empty() ? nullptr : dynamic_cast<UIFormGame*>(elements.front());
}

}  // namespace

qz::UIBase* TeachGameLookup::findForm(const std::string& name) {
    qz::UIManager* ui = qz::UIManager::getInstance();
    if (qz::UIBase* form = ui->getFormByName(name, 0)) return form;
    const auto& popUps = ui->getPopUpStack();
    // The walk runs from the back of the stack, where the newest pop-up is, so of two with the
    // same name the upper one is found.
    for (auto it = popUps.rbegin(); it != popUps.rend(); ++it)
        if ((*it)->getUIElementName() == name) return *it;
    return nullptr;
}

qz::UIBase* TeachGameLookup::findControl(const std::string& form, const std::string& control) {
    qz::UIBase* open = findForm(form);
    return open ? open->findChildByName(open->getUIElementName(), control) : nullptr;
}

bool TeachGameLookup::controlArea(const std::string& form, const std::string& control, eng::Rect& area) {
    const qz::UIBase* found = findControl(form, control);
    if (found == nullptr) return false;
    const qz::UIManager* ui = qz::UIManager::getInstance();
    const eng::Size layout = ui->getBlockRect(form, control).size;
    // A layout size of 100 by 40 at scale 1.5 on both axes becomes 150 by 60; centred on (300,
    // 200), its rect starts at (225, 170).
    const eng::Size size(layout.width * ui->getLayoutScaleX(), layout.height * ui->getLayoutScaleY());
    const eng::Vec2 centre = found->getWorldPosition();
    area = eng::Rect(centre.x - size.width / 2, centre.y - size.height / 2, size.width, size.height);
    return true;
}

UIFormGame* TeachGameLookup::levelScreen(const std::string& name) {
    return asLevelScreen(qz::UIManager::getInstance()->getFormByName(name, 0));
}

eng::Rect TeachGameLookup::cellSquare(const UIFormGame* screen, const IntCoord& cell) {
    const float width = CELL_SIDE * GameBoardView::GameBoardView_ScaleX;
    const float height = CELL_SIDE * GameBoardView::GameBoardView_ScaleY;
    // Without a screen the square is centred on the origin.
    const eng::Vec2 centre = screen ? screen->convertIntCoordToPos(cell) : eng::Vec2();
    return eng::Rect(centre.x - width / 2, centre.y - height / 2, width, height);
}

bool TeachGameLookup::contains(const eng::Rect& rect, const eng::Vec2& point) {
    return qz::TeachStepTools::contains(rect, point);
}

void TeachGameLookup::endMissing(int tutorial, int step, const std::string& what) {
    eng::logWarn("tutorial %d step %d: %s; the tutorial ends", tutorial, step, what.c_str());
    qz::TeachManager::getInstance()->setTeachEnd();
}

}  // namespace zub
