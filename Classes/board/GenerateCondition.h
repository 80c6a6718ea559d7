#pragma once

#include <utility>

class GameBoardLogic;

// A producer's rule that may decide the next element it drops.
class GenerateCondition {
public:
    // (1, colour bit) for an animal, (2, kind) for an item.
    using Element = std::pair<int, int>;

    explicit GenerateCondition(GameBoardLogic* owner) : logic(owner) {}
    virtual ~GenerateCondition() = default;
    GenerateCondition(const GenerateCondition&) = delete;
    GenerateCondition& operator=(const GenerateCondition&) = delete;

    // Whether the rule generates now.
    virtual bool isConditionOK() = 0;
    // Books a generation and answers the element.
    virtual Element generateElement() = 0;
    // Called each time falling and matching starts.
    virtual bool setup() = 0;

    GameBoardLogic* logic = nullptr;
};
