#pragma once

namespace zub {

// Installs the form creators of the world map: its main form "map" and its own pop-up "tools".
// The layout-only pop-ups of the unlock show ("tip_clear", "get_tips") need none.
void registerWorldMapForms();

}  // namespace zub
