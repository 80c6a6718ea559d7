#pragma once

#include "turn/BaseStableState.h"

// Brings an ingredient out through a rabbit hat; not on any list.
class RabbitState : public BaseStableState {
public:
    void onEnter() override;
    void onComplete() override;
    bool isMatched() override;
    // Queues one record per collected cell and answers how many.
    int play();
};
