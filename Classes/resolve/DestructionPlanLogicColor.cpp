// The bird's and the butterfly's steps; their rules live in ColorEffectLogic.
#include "board/GameBoardActionDataSet.h"
#include "resolve/ColorEffectLogic.h"
#include "resolve/DestructionPlanLogic.h"

// Called from runLogicAction rather than through the step table, so it does not wait for the
// record to be Running.
void DestructionPlanLogic::runGameItemSpecialCoverAction(GameBoardLogic* logic, Record* record) {
    ColorEffectLogic::runGameItemSpecialCoverAction(logic, record);
}

void DestructionPlanLogic::runingGameItemSpecialBombColorAction(GameBoardLogic* logic, Record* record) {
    ColorEffectLogic::runingGameItemSpecialBombColorAction(logic, record);
}

// Serves the line, wrap and butterfly spread types alike, so it gets no kind, unlike the flying
// step.
void DestructionPlanLogic::runingGameItemSpecialBombColorSpreadAction(GameBoardLogic* logic, Record* record) {
    ColorEffectLogic::runingGameItemSpecialBombColorSpreadAction(logic, record);
}

// The kind is fixed by the table entry for the record's type: Line, Wrap or Butterfly.
void DestructionPlanLogic::runingGameItemSpecialBombColorSpreadAction_flying(GameBoardLogic* logic,
                                                                             Record* record, TileConst kind) {
    ColorEffectLogic::runingGameItemSpecialBombColorSpreadAction_flying(logic, record, kind);
}

void DestructionPlanLogic::runingGameItemSpecialBombColorColorAction(GameBoardLogic* logic, Record* record) {
    ColorEffectLogic::runingGameItemSpecialBombColorColorAction(logic, record);
}

// When the view does not play the record, its target is picked as it turns from New to Running,
// which is before this step first runs.
void DestructionPlanLogic::runingGameItemSpecialBombButterflyAction(GameBoardLogic* logic, Record* record) {
    ColorEffectLogic::runingGameItemSpecialBombButterflyAction(logic, record);
}

void DestructionPlanLogic::runingGameItemSpecialBombButterflyButterflyAction(GameBoardLogic* logic,
                                                                             Record* record) {
    ColorEffectLogic::runingGameItemSpecialBombButterflyButterflyAction(logic, record);
}

// Shared by the wrap with butterfly and the line with butterfly types.
void DestructionPlanLogic::runingGameItemSpecialBombLineOrWrapButterflyAction(GameBoardLogic* logic,
                                                                              Record* record) {
    ColorEffectLogic::runingGameItemSpecialBombLineOrWrapButterflyAction(logic, record);
}
