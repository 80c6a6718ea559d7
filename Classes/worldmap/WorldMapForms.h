#pragma once

namespace zub {

// Installs the form creators of the world map's own pop-ups ("tools"). The layout-only pop-ups
// of the unlock show ("tip_clear", "get_tips") need none.
void registerWorldMapForms();

}  // namespace zub
