#pragma once

// A drawing layer of a cell view; 18 is the main item.
using TileZOrder = int;

namespace TileLayer {
constexpr TileZOrder Main = 18;
}  // namespace TileLayer
