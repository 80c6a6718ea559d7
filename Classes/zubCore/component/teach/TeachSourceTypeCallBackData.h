#pragma once

#include <functional>

namespace eng {
class Event;
class Touch;
}  // namespace eng

namespace qz {

class UITeachLayerBase;

// One step type: its callbacks, called with the tutorial layer and the indexes of the tutorial and
// the step. A callback left unset (or set empty) keeps its default: began claims the touch, the
// others do nothing.
struct TeachSourceTypeCallBackData {
    using BeganCallBack = std::function<bool(UITeachLayerBase*, eng::Touch*, eng::Event*, int, int)>;
    using TouchCallBack = std::function<void(UITeachLayerBase*, eng::Touch*, eng::Event*, int, int)>;
    using UpdateCallBack = std::function<void(UITeachLayerBase*, int, int, float)>;
    using EnterCallBack = std::function<void(UITeachLayerBase*, int, int)>;

    int type = -1;
    BeganCallBack onTouchBeganCallBack_;
    TouchCallBack onTouchMovedCallBack_;
    TouchCallBack onTouchEndedCallBack_;
    UpdateCallBack onUpdateCallBack_;
    EnterCallBack onEnter_;
};

}  // namespace qz
