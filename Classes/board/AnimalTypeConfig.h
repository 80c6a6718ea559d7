#pragma once

// An animal colour: 0 for none, 1 to 6 the six animal colours.
using AnimalTypeConfig = int;

namespace AnimalColor {
constexpr AnimalTypeConfig None = 0;
constexpr AnimalTypeConfig First = 1;
constexpr AnimalTypeConfig Last = 6;
}  // namespace AnimalColor

// Special type of an animal cell. Butterfly exists only while an animal
// definition turns an animal into a butterfly.
namespace SpecialType {
constexpr int None = 0;
constexpr int Line = 7;
constexpr int Column = 8;
constexpr int Wrap = 9;
constexpr int Bird = 10;
constexpr int Butterfly = 11;
}  // namespace SpecialType
