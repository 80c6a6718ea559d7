#pragma once

namespace qz {

// Gives the form manager one creator for each control type number 0 to 23. Types 9, 16, 17 and
// 23 build a plain placed control until their classes are on hand.
void registerUIDefaultCreater();

}  // namespace qz
