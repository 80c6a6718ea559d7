/*
 * Shows a teacher beside an animated message and holds back the close button until the message has
 * played. initWithTeachData hides and locks the button first, then hooks the fade-in to the end of
 * the message's clip, or starts it at once when there is no clip. The teacher's own animation runs
 * independently of both.
 */
#include "tutorial/UIFormTeach.h"

#include <memory>

#include "engine/actions/Actions.h"
#include "zubCore/UIManager.h"
#include "zubCore/component/animation/AniPlayer.h"
#include "zubCore/component/animation/Spine.h"
#include "zubCore/ui/controls/UIButton.h"

namespace zub {

namespace {

// Fades the close button in, then lets it take touches.
void fadeIn(qz::UIButton* close) {
    close->runAction(eng::Sequence::create({eng::FadeIn::create(UIFormTeach::CLOSE_FADE_SECONDS),
                                            eng::CallFunc::create([close] { close->setEnableUserTouch(true); })}));
}

void showTeacher(qz::UIBase* holder) {
    qz::Spine* teacher = qz::Spine::create(UIFormTeach::TEACHER);
    if (teacher == nullptr) return;
    teacher->setAnimation(0, UIFormTeach::TEACHER_SHOW, false);
    // Queued on the same track as the first animation, so the three play one after another, each
    // once.
    teacher->addAnimation(0, UIFormTeach::TEACHER_STAND, false, 0);
    teacher->addAnimation(0, UIFormTeach::TEACHER_DEAD, false, 0);
    holder->addChild(teacher, UIFormTeach::TEACHER_Z);
}

}  // namespace

void registerTutorialForms() {
    qz::UIManager::getInstance()->registerUIFormCreateFunc(UIFormTeach::FORM_NAME,
                                                           qz::CreateSimpleT<UIFormTeach>::create);
}

void UIFormTeach::initWithTeachData(const RDTeachData::Record* record) {
    auto* close = findChildByName<qz::UIButton>(FORM_NAME, "bt1");
    auto* message = findChildByName<qz::UIAniBox>(FORM_NAME, "or5");
    auto* teacherBox = findChildByName<qz::UIAniBox>(FORM_NAME, "or6");
    // Checked before the first change, so a layout lacking one of them is not left with a hidden,
    // locked button.
    if (!close || !message || !teacherBox) return;
    close->setOpacity(0);
    close->setEnableUserTouch(false);
    qz::AniPlayer* player = message->getAniPlayer();
    qz::BaseAniPlayer* clip = player ? player->getPlayer() : nullptr;
    if (clip == nullptr) {
        // Nothing would ever tell that the message has played: the form could not be closed.
        fadeIn(close);
    } else {
        if (record) clip->setActionID(record->animation.actionId, true, 0);
        // The play-over function may be called more than once; the flag lets only the first call
        // start the fade. It is shared because it has to outlive this method.
        auto shown = std::make_shared<bool>(false);
        player->setPlayOverFunction([close, shown](void*) {
            if (*shown) return;
            *shown = true;
            fadeIn(close);
        });
    }
    // A second tap while the form closes does nothing.
    close->setTouchEndCallback([close](qz::UIBase*) { close->setEnableUserTouch(false); });
    showTeacher(teacherBox);
}

}  // namespace zub
