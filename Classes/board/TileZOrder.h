#pragma once

// A drawing layer of a cell view, 0 to 41. The number is also the key under
// which a cell view keeps the layer's node and that node's z order on the board.
using TileZOrder = int;

namespace TileLayer {
constexpr TileZOrder Count = 42;
constexpr TileZOrder Floor = 2;
constexpr TileZOrder GoldFloor = 3;
constexpr TileZOrder Tarot = 4;
constexpr TileZOrder Conveyor = 5;
constexpr TileZOrder DyeFloor = 7;
constexpr TileZOrder FlipFloor = 10;
constexpr TileZOrder Wormhole = 11;
constexpr TileZOrder Moss = 13;
constexpr TileZOrder Ice = 14;
constexpr TileZOrder RabbitHat = 17;
constexpr TileZOrder Main = 18;
constexpr TileZOrder Transfer = 19;
constexpr TileZOrder FallIn = 20;
constexpr TileZOrder Leave = 21;
constexpr TileZOrder Locker = 22;
constexpr TileZOrder Chest = 23;
constexpr TileZOrder Dandelion = 24;
constexpr TileZOrder CrystalBottle = 25;
constexpr TileZOrder Furball = 26;
constexpr TileZOrder TransferClip = 27;
constexpr TileZOrder Fence = 28;  // + side 0 to 3
constexpr TileZOrder Flying = 38;
// The aim's markers and the hint markers, and a layer above them.
constexpr TileZOrder Selection = 39;
constexpr TileZOrder AboveSelection = 40;
}  // namespace TileLayer
