/*
 * Holds four static speeds that start at the compiled defaults, are overwritten together from the
 * play-settings record, and return to the defaults through reset, which is also enlisted with the
 * process registry under the class name.
 */
#include "resolve/FallingSpeedConfig.h"

#include "engine/base/Log.h"
#include "os/ProcessRegistry.h"
#include "player/RDGamePlayConfig.h"
#include "player/RunDataManager.h"

float FallingSpeedConfig::startSpeed = FallingSpeedConfig::DEFAULT_START;
float FallingSpeedConfig::acceleration = FallingSpeedConfig::DEFAULT_ACCELERATION;
float FallingSpeedConfig::topSpeed = FallingSpeedConfig::DEFAULT_TOP;
float FallingSpeedConfig::passSpeed = FallingSpeedConfig::DEFAULT_PASS;
bool FallingSpeedConfig::loggedMissing = false;
static const bool speedsEnlisted =
    sys::ProcessRegistry::enlistValue("FallingSpeedConfig", &FallingSpeedConfig::reset);

bool FallingSpeedConfig::applyPlayConfig() {
    const auto* config = zub::RunDataManager::getInstance()->find<zub::RDGamePlayConfig>();
    // A missing record and a record without a row end the same way: all four speeds stay as they
    // are, so values taken by an earlier call survive a later one that fails.
    if (config == nullptr || !config->hasRow) {
        if (!loggedMissing) eng::logWarn("the play settings have no row; the falling speeds keep their defaults");
        loggedMissing = true;
        return false;
    }
    startSpeed = config->fallStartSpeed;
    acceleration = config->fallAcceleration;
    topSpeed = config->fallTopSpeed;
    passSpeed = config->passSpeed;
    return true;
}

void FallingSpeedConfig::reset() {
    startSpeed = DEFAULT_START;
    acceleration = DEFAULT_ACCELERATION;
    topSpeed = DEFAULT_TOP;
    passSpeed = DEFAULT_PASS;
    // Clearing the flag lets the warning be logged once more after a reset.
    loggedMissing = false;
}
