#include "resolve/FallingSpeedConfig.h"

float FallingSpeedConfig::startSpeed = FallingSpeedConfig::DEFAULT_START;
float FallingSpeedConfig::acceleration = FallingSpeedConfig::DEFAULT_ACCELERATION;
float FallingSpeedConfig::topSpeed = FallingSpeedConfig::DEFAULT_TOP;
float FallingSpeedConfig::passSpeed = FallingSpeedConfig::DEFAULT_PASS;

void FallingSpeedConfig::reset() {
    startSpeed = DEFAULT_START;
    acceleration = DEFAULT_ACCELERATION;
    topSpeed = DEFAULT_TOP;
    passSpeed = DEFAULT_PASS;
}
