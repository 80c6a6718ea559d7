#include "resolve/FallingSpeedConfig.h"

#include "os/ProcessRegistry.h"

float FallingSpeedConfig::startSpeed = FallingSpeedConfig::DEFAULT_START;
float FallingSpeedConfig::acceleration = FallingSpeedConfig::DEFAULT_ACCELERATION;
float FallingSpeedConfig::topSpeed = FallingSpeedConfig::DEFAULT_TOP;
float FallingSpeedConfig::passSpeed = FallingSpeedConfig::DEFAULT_PASS;
static const bool speedsEnlisted =
    sys::ProcessRegistry::enlistValue("FallingSpeedConfig", &FallingSpeedConfig::reset);

void FallingSpeedConfig::reset() {
    startSpeed = DEFAULT_START;
    acceleration = DEFAULT_ACCELERATION;
    topSpeed = DEFAULT_TOP;
    passSpeed = DEFAULT_PASS;
}
