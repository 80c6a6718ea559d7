#pragma once

namespace zub {

// Installs the creators of the forms around a level: "standby", "pause", "retry", "more_5",
// "win" and "goal". The level screen's own registration calls it.
void registerLevelEndForms();

}  // namespace zub
