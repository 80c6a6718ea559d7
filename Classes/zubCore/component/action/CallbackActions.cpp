/*
 * Turns one action record into an instant action that does its work when the sequence reaches it.
 * createCallbackAction uses the record type to pick a builder from a table; the builder reads the
 * parameters from the pools at once and returns a closure holding plain copies, which the engine
 * later calls with the node running the action. Forms, pop-ups and elements are captured by name
 * and looked up only at that moment, so a form opened or closed in between is handled, and a
 * failed lookup does nothing. State lives in the singletons the closures call, chiefly UIManager's
 * main forms and pop-up stack.
 */
#include "zubCore/component/action/CallbackActions.h"

#include <functional>
#include <string>

#include "engine/actions/InstantActions.h"
#include "engine/nodes/Director.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Scheduler.h"
#include "zubCore/UIManager.h"
#include "zubCore/component/action/QuarvActionCreater.h"
#include "zubCore/component/animation/AniPlayer.h"
#include "zubCore/component/particle/ExtendParticleDataManager.h"
#include "zubCore/component/particle/ParticleGroup.h"
#include "zubCore/component/sound/SoundManager.h"
#include "zubCore/ui/UIBase.h"

namespace qz {

namespace {

using NodeCall = std::function<void(eng::Node*)>;
using Builder = NodeCall (*)(const ActionParams&);

// Types 45 and 46 and source 0 of type 58 all pass this layer; their records have no parameter to
// choose another.
constexpr int MAIN_LAYER = 0;

UIManager* forms() { return UIManager::getInstance(); }

// The topmost pop-up of that form name, or null.
UIBase* topPopUpNamed(const std::string& name) {
    const std::vector<UIBase*>& stack = forms()->getPopUpStack();
    // The back of the vector is the top of the stack, so the walk runs backwards: with A, B, A
    // open, asking for A gives the last one.
    for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
        if ((*it)->getUIFormName() == name) return *it;
    }
    return nullptr;
}

// Accepts null so that callers can hand over a lookup result unchecked.
void runOutOf(UIBase* form) {
    if (form) form->runOutAction();
}

// A missing node counts as hidden, so sound and music actions do nothing without a target.
bool visible(eng::Node* target) { return target && target->isVisible(); }

NodeCall runGameAction(const ActionParams& in) {
    const int index = in.i(0);
    return [index](eng::Node* target) {
        if (target) QuarvActionDataManager::getInstance()->runActionByNode(target, index, -1);
    };
}

NodeCall closeMainForm(const ActionParams& in) {
    const std::string name = in.s(0);
    return [name](eng::Node*) {
        // The form must be fetched before its map entry goes, since the name is the only way to
        // reach it here; the pointer is then used to detach it from the scene.
        UIBase* form = forms()->getFormByName(name, MAIN_LAYER);
        forms()->removeExistFormFromMapByName(name, MAIN_LAYER);
        if (form) form->removeFromParent();
    };
}

NodeCall runMainForm(const ActionParams& in) {
    const std::string name = in.s(0);
    return [name](eng::Node*) { forms()->runWithFormByName(name, MAIN_LAYER); };
}

// A UIBase target closes the pop-up that carries its form name. Any other target, null included,
// fails the cast and closes the top pop-up instead.
NodeCall closeOwnPopUp(const ActionParams&) {
    return [](eng::Node* target) {
        if (auto* form = dynamic_cast<UIBase*>(target)) {
            forms()->removePopUpFormByName(form->getUIFormName());
        } else {
            forms()->removePopUpForm();
        }
    };
}

NodeCall runOwnPopUpOut(const ActionParams&) {
    return [](eng::Node* target) {
        auto* form = dynamic_cast<UIBase*>(target);
        // The out action runs on the topmost pop-up with the target's form name, not on the target
        // itself; when no open pop-up has that name, nothing runs.
        runOutOf(form ? topPopUpNamed(form->getUIFormName()) : forms()->getTopPopUpForm());
    };
}

NodeCall popUp(const ActionParams& in) {
    const std::string name = in.s(0);
    return [name](eng::Node*) { forms()->popUpFormByName(name, false); };
}

NodeCall hide(const ActionParams&) {
    return [](eng::Node* target) {
        if (target) target->setVisible(false);
    };
}

NodeCall show(const ActionParams&) {
    return [](eng::Node* target) {
        if (target) target->setVisible(true);
    };
}

NodeCall playSound(const ActionParams& in) {
    const std::string name = in.s(0);
    return [name](eng::Node* target) {
        // Visibility is tested when the action runs, so a node hidden after the action was built
        // stays silent.
        if (visible(target)) SoundManager::getInstance()->playSound(name, false, 1.0f, nullptr);
    };
}

NodeCall closePopUp(const ActionParams& in) {
    const std::string name = in.s(0);
    return [name](eng::Node*) { forms()->removePopUpFormByName(name); };
}

NodeCall runPopUpOut(const ActionParams& in) {
    const std::string name = in.s(0);
    return [name](eng::Node*) { runOutOf(topPopUpNamed(name)); };
}

NodeCall playMusic(const ActionParams& in) {
    const std::string name = in.s(0);
    return [name](eng::Node* target) {
        // This test comes before the empty-name case, so a hidden node can neither start music nor
        // stop what is playing.
        if (!visible(target)) return;
        if (name.empty()) {
            SoundManager::getInstance()->setMusicStop();
        } else {
            SoundManager::getInstance()->playMusic(name, true, 1.0f, nullptr, false);
        }
    };
}

NodeCall switchTouch(const ActionParams& in) {
    const int value = in.i(0);
    return [value](eng::Node* target) {
        auto* form = dynamic_cast<UIBase*>(target);
        // Only 0 and 1 are switches; a value such as 2 leaves the form's touch state as it was.
        if (form && (value == 0 || value == 1)) form->setEnableUserTouch(value == 1);
    };
}

// Source 0 looks among the main forms of layer 0, source 1 down the pop-up stack.
UIBase* formFromSource(int source, const std::string& name) {
    if (source == 0) return forms()->getFormByName(name, MAIN_LAYER);
    if (source == 1) return topPopUpNamed(name);
    // An unknown source finds no form, which makes runElementAction do nothing.
    return nullptr;
}

// The running node is ignored: the element is found afresh on each run through its form, so the
// action can drive an element in a different form.
NodeCall runElementAction(const ActionParams& in) {
    const int source = in.i(0);
    const std::string formName = in.s(1);
    const std::string elementName = in.s(2);
    const int index = in.i(3);
    return [source, formName, elementName, index](eng::Node*) {
        UIBase* form = formFromSource(source, formName);
        UIBase* element = form ? form->findChildByName(form->getUIFormName(), elementName) : nullptr;
        if (element) QuarvActionDataManager::getInstance()->runActionByNode(element, index, -1);
    };
}

NodeCall reorder(const ActionParams& in) {
    const int z = in.i(0);
    return [z](eng::Node* target) {
        if (target) target->setLocalZOrder(z);
    };
}

// The player leaves its parent on a later game-thread turn: never inside its own play-over call.
void removeWhenOver(AniPlayer* player) {
    player->setPlayOverFunction([player](void*) {
        // The closure holds a bare pointer, so this reference keeps the player alive until the
        // deferred call, even if its parent drops it first. The release must stay last there, as
        // it may free the player.
        player->retain();
        eng::Director::getInstance()->getScheduler()->performFunctionInGameThread([player] {
            player->removeFromParent();
            player->release();
        });
    });
}

NodeCall attachAnimation(const ActionParams& in) {
    const std::string file = in.s(0);
    const int action = in.i(1);
    return [file, action](eng::Node* target) {
        // A new player is made on each run. It plays once rather than looping, because its removal
        // hangs on the play-over call.
        AniPlayer* player = AniPlayer::create(file, action, 0, true, ANI_PLAY_ONCE, ANI_FORWARD);
        if (!target || !player) return;
        removeWhenOver(player);
        target->addChild(player);
    };
}

NodeCall attachEffect(const ActionParams& in) {
    const std::string name = in.s(0);
    return [name](eng::Node* target) {
        ParticleGroup* group = ExtendParticleDataManager::getInstance()->createParticleGroupByName(name);
        if (!target || !group) return;
        // Places the effect at the origin of the target's own space.
        group->setPosition(eng::Vec2::ZERO);
        target->addChild(group);
    };
}

constexpr int FIRST_NODE_TYPE = 44;
constexpr int LAST_NODE_TYPE = 61;
// This type lies inside the range but has no builder, so createCallbackAction has to turn it away
// by name.
constexpr int REMOVE_SELF_TYPE = 53;

// The slot is the type minus 44, so type 56 reads slot 12, playMusic. Entries must keep type
// order, and each slot except that of 53 must be filled, since the pointer is called without a
// null check.
const Builder kBuilders[LAST_NODE_TYPE - FIRST_NODE_TYPE + 1] = {
    /* 44 */ runGameAction, /* 45 */ closeMainForm, /* 46 */ runMainForm, /* 47 */ closeOwnPopUp,
    /* 48 */ runOwnPopUpOut, /* 49 */ popUp, /* 50 */ hide, /* 51 */ show, /* 52 */ playSound,
    /* 53 */ nullptr, /* 54 */ closePopUp, /* 55 */ runPopUpOut, /* 56 */ playMusic, /* 57 */ switchTouch,
    /* 58 */ runElementAction, /* 59 */ reorder, /* 60 */ attachAnimation, /* 61 */ attachEffect,
};

}  // namespace

eng::FiniteTimeAction* createCallbackAction(int type, const ActionParams& in) {
    if (type == 43) {
        // The handler is looked up when the action runs, so one installed later still hears it.
        const int value = in.i(0);
        return eng::CallFunc::create([value] { QuarvActionCreater::getInstance()->callFunc(value); });
    }
    // Guards the table index and the null slot of type 53; the null result tells the caller that
    // the type is not handled here.
    if (type < FIRST_NODE_TYPE || type > LAST_NODE_TYPE || type == REMOVE_SELF_TYPE) return nullptr;
    // The builder runs now, and only its closure is kept. ActionParams holds references to the
    // record and the manager, so a builder must copy values out and never capture it.
    return eng::CallFuncN::create(kBuilders[type - FIRST_NODE_TYPE](in));
}

}  // namespace qz
