#pragma once

#include <functional>
#include <map>

#include "zubCore/SingletonT.h"
#include "zubCore/component/teach/TeachSourceTypeCallBackData.h"

namespace eng {
class Event;
class Touch;
}  // namespace eng

namespace qz {

class UITeachLayerBase;

// The tutorial runner: starts a tutorial of the tutorial data, puts one tutorial layer above every
// form, hands the layer's touches and frames to the callbacks of the current step, moves on when a
// step asks, and after the last step removes the layer and calls the end callback.
class TeachManager : public SingletonT<TeachManager> {
public:
    // Told of each step as it is entered (before its enter callback) and of each end as the layer
    // goes (before the end callback); for traces. Either may be empty.
    struct Watch {
        std::function<void(int tutorial, int step, int type)> entered;
        std::function<void(int tutorial)> ended;
    };

    // Replaces an earlier record of that type.
    void registerTeachSourceTypeCallBack(int type, TeachSourceTypeCallBackData record);
    bool isTeachSourceTypeRegistered(int type) const { return _registry.count(type) > 0; }

    // Starts nothing for an index out of the data, and refuses (with a log line) while a tutorial
    // runs. Step 0 is entered before this returns.
    void runTeachByIndex(int tutorial);
    // Leaves the current step: the next is entered at once, or the tutorial ends after the last.
    void runNextTeachData();
    // The same, posted to the game-thread queue; dropped when the step it was posted in is no longer
    // current by the time the queue runs (its tutorial ended, or it moved on already).
    void postNextTeachData();
    // runNextTeachData for the current step, to be called later (at the end of an action): it does
    // nothing once that step is no longer current.
    std::function<void()> nextTeachDataCall() const;
    // Ends the tutorial: the layer goes, and then the end callback runs, from the game-thread queue.
    void setTeachEnd();
    // Forgets the tutorial and the layer, touching nothing else.
    void clear();

    // The layer's listener and frame.
    bool doTouchBegan(UITeachLayerBase* layer, eng::Touch* touch, eng::Event* event);
    void doTouchMoved(UITeachLayerBase* layer, eng::Touch* touch, eng::Event* event);
    void doTouchEnded(UITeachLayerBase* layer, eng::Touch* touch, eng::Event* event);
    void update(UITeachLayerBase* layer, float seconds);
    // The layer left the scene (its scene was replaced): the runner goes idle without ending.
    void layerLeft(UITeachLayerBase* layer);

    // -1 while no tutorial runs.
    int getCurrentTeachId() const { return _teachIndex; }
    int getCurrentStepIndex() const { return _stepIndex; }
    bool isTeaching() const { return _teachIndex >= 0; }
    UITeachLayerBase* getTeachLayer() const { return _layer; }
    // Counts the tutorials started; a task posted in one run knows whether it is still that run.
    unsigned getRunNumber() const { return _run; }

    void setWatch(Watch watch) { _watch = std::move(watch); }

    // Assigned by the starter of a tutorial; the runner calls it at each end and never clears it.
    std::function<void()> endCallback;

private:
    friend class SingletonT<TeachManager>;
    TeachManager() = default;

    const TeachSourceTypeCallBackData* currentRecord() const;
    // Enters the current step, and the steps that its enter moves on to, one after the other.
    void enterCurrentStep();

    int _teachIndex = -1;
    int _stepIndex = 0;
    std::map<int, TeachSourceTypeCallBackData> _registry;
    UITeachLayerBase* _layer = nullptr;
    unsigned _run = 0;
    bool _entering = false;
    bool _enterPending = false;
    Watch _watch;
};

}  // namespace qz
