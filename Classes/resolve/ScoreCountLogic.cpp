#include "resolve/ScoreCountLogic.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "board/GameBoardLogic.h"
#include "board/GameItemData.h"
#include "engine/nodes/Director.h"
#include "screens/UIFormGame.h"
#include "zubCore/component/animation/Spine.h"
#include "zubCore/component/particle/ExtendParticleDataManager.h"
#include "zubCore/component/particle/ParticleGroup.h"
#include "zubCore/component/sound/SoundManager.h"

namespace {

constexpr int HIT_SOUND_MAX = 7;
// Set-off points by special type - 7, then the group bonus by special type - 7.
constexpr int SPECIAL_POINTS[8] = {200, 200, 200, 300, 20, 20, 30, 60};
constexpr int SPECIAL_FIRST = 7;
constexpr int SPECIAL_COUNT = 4;
constexpr int PRAISE_TAG = 15;
constexpr int PRAISE_Z = 10000;
constexpr int PRAISE_PARTICLE_Z = -1;

void playNumbered(const char* pattern, int number) {
    char name[64];
    std::snprintf(name, sizeof name, pattern, number);
    qz::SoundManager::getInstance()->playSound(name, false, 1.0f, nullptr);
}

// The praise's skeleton over the middle of the screen on the in-level form, leaving when its
// animation ends. Without a form (a level played alone) nothing shows.
void showPraise(GameBoardLogic* logic, const ScoreCountLogic::Praise& praise) {
    zub::UIFormGame* form = logic->form;
    qz::Spine* skeleton = form ? qz::Spine::create("combo") : nullptr;
    skel::TrackEntry* entry = skeleton ? skeleton->setAnimation(0, praise.animation, false) : nullptr;
    if (!entry) return;
    skeleton->setTag(PRAISE_TAG);
    skeleton->setTrackCompleteListener(entry, [skeleton](skel::TrackEntry*) { skeleton->removeFromParent(); });
    if (qz::ParticleGroup* group = qz::ExtendParticleDataManager::getInstance()->createParticleGroupByName(praise.particle)) {
        group->setPosition(0.0f, 0.0f);
        skeleton->addChild(group, PRAISE_PARTICLE_Z);
    }
    const eng::Size visible = eng::Director::getInstance()->getVisibleSize();
    skeleton->setPosition(visible.width / 2.0f, visible.height / 2.0f);
    form->addChild(skeleton, PRAISE_Z);
}

}  // namespace

void ScoreCountLogic::addScoreToTotal(GameBoardLogic* logic, int points) {
    if (!logic) return;
    logic->score += points;
    // Nothing else counts the score goal, and a goal that never fills could
    // never be passed: it follows the score, up to its total.
    GameTarget* goal = logic->targets.get(Tile::Score);
    if (!goal) return;
    const int before = goal->count;
    goal->count = std::min(goal->total, std::max(goal->count, logic->score));
    // The HUD learns of it the way it learns of every goal; it never derives it from the score.
    if (goal->count > before) {
        const eng::Vec2 centre = logic->getGameItemWorldPosInView(logic->book.center(true));
        logic->setTargetNumber({Tile::Score, 0}, goal->total - goal->count, centre, 0);
    }
}

void ScoreCountLogic::addCombo(GameBoardLogic* logic, int groups) {
    logic->comboCount += groups;
    playNumbered("sounds/battle_normal_hit%d.mp3", std::min(logic->comboCount, HIT_SOUND_MAX));
}

int ScoreCountLogic::getComboWithCount(GameBoardLogic* logic, int n) {
    return logic->comboCount + n;
}

ScoreCountLogic::Praise ScoreCountLogic::praiseFor(int comboCount) {
    if (comboCount >= 10) return Praise{"combo_5", "combo_02", 5};
    static const Praise BY_COUNT[] = {
        {"combo_1", "combo", 1}, {"combo_2", "combo", 2}, {"combo_3", "combo", 3}, {"combo_4", "combo", 4}};
    if (comboCount >= 6) return BY_COUNT[comboCount - 6];
    return Praise{};
}

void ScoreCountLogic::endCombo(GameBoardLogic* logic) {
    if (!logic || logic->playStatus != GamePlayStatusPlaying) return;
    Praise praise = praiseFor(logic->comboCount);
    if (praise.animation) {
        showPraise(logic, praise);
        playNumbered("music/combo_%d.mp3", praise.level);
    }
    logic->comboCount = 0;
}

int ScoreCountLogic::getItemDestroyBaseScore(TileConst kind) {
    if (kind == Tile::Animal) return 10;
    if (kind == Tile::Coin || kind == Tile::Coin2 || kind == Tile::Crystal) return 100;
    return 0;
}

int ScoreCountLogic::getScoreWithItemBomb(const GameItemData* cell) {
    if (!cell || cell->kind != Tile::Animal) return 0;
    int i = cell->specialType - SPECIAL_FIRST;
    return (i >= 0 && i < SPECIAL_COUNT) ? SPECIAL_POINTS[i] : 0;
}

int ScoreCountLogic::getScoreWithSpecialTypeCombine(int specialType) {
    int i = specialType - SPECIAL_FIRST;
    return (i >= 0 && i < SPECIAL_COUNT) ? SPECIAL_POINTS[i + SPECIAL_COUNT] : 0;
}
