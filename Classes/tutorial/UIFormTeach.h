#pragma once

#include "player/RDTeachData.h"
#include "zubCore/ui/UICustomBase.h"

namespace zub {

// The tutorial text form "basic_th_1": a teacher shows up beside an animated message, and the close
// button "bt1" fades in and takes touches once the message has played. Its layout's click action on
// "bt1" closes it.
class UIFormTeach : public qz::UICustomBase {
public:
    static constexpr const char* FORM_NAME = "basic_th_1";
    static constexpr const char* TEACHER = "guide";
    static constexpr const char* TEACHER_SHOW = "teacher_show";
    static constexpr const char* TEACHER_STAND = "teacher_stand";
    static constexpr const char* TEACHER_DEAD = "teacher_dead";
    static constexpr int TEACHER_Z = 10;
    static constexpr float CLOSE_FADE_SECONDS = 0.5f;

    // Fills the form from a level's tutorial record: the message plays the record's animation
    // index. Missing "bt1", "or5" or "or6" leaves the form as its layout built it.
    void initWithTeachData(const RDTeachData::Record* record);
};

// Installs the tutorial's form creators ("basic_th_1").
void registerTutorialForms();

}  // namespace zub
