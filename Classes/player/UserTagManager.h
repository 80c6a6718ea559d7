#pragma once

#include <memory>

#include "player/UserTagModel.h"

// Sorts the player into segments from the history in the tag file; forwards to its model.
class UserTagManager {
public:
    static UserTagManager* getInstance();

    // Reads the tag file and records this launch. Called once at start-up, after the profile.
    void load();
    void addPayCash(int payId, float cash) { model->pay(payId, cash); }
    void useProp(int propId) { model->useProp(propId); }
    void passTopLevel() { model->passTopLevel(); }
    void failTopLevel() { model->failTopLevel(); }
    int getUserTag(int group, int subgroup) const { return model->getUserTag(group, subgroup); }
    // Starts over with an empty history in memory; the file is left until the next save.
    void init() { model = std::make_unique<UserTagModel>(); }
    UserTagModel* getModel() const { return model.get(); }

private:
    UserTagManager() : model(std::make_unique<UserTagModel>()) {}

    static UserTagManager* instance;
    std::unique_ptr<UserTagModel> model;
};
