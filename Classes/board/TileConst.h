#pragma once

// The number of an item kind or of one grade of a kind. Grade tile g of base
// kind k is at level g - k + 1. Each number is one bit of a level cell.
using TileConst = int;

// Names of the kind numbers the board model reads itself. Grades of a kind
// count up from the base named here.
namespace Tile {
constexpr TileConst NoCell = 0;
constexpr TileConst Animal = 1;
constexpr TileConst MixedProducer = 4;
constexpr TileConst Background = 6;
constexpr TileConst Locker = 7;
constexpr TileConst Ingredient = 8;
constexpr TileConst RabbitHat = 9;
constexpr TileConst PortalEnter = 11;
constexpr TileConst PortalExit = 12;
constexpr TileConst Coin = 13;  // 13..15
constexpr TileConst Lift = 16;
constexpr TileConst Snow = 18;  // 18..22
constexpr TileConst Butterfly = 23;
constexpr TileConst ExplorePower = 24;
constexpr TileConst Wall = 25;  // 25..28, one per side
constexpr TileConst Furball = 31;
constexpr TileConst FurballBlack = 32;
constexpr TileConst Spider = 33;
constexpr TileConst Crystal = 34;
constexpr TileConst Poison = 36;
constexpr TileConst EmptyMarker = 37;
constexpr TileConst AnimalProducer = 38;
constexpr TileConst IngredientProducer = 39;
constexpr TileConst BlockerProducer = 40;
constexpr TileConst Coin2 = 41;     // 41..43
constexpr TileConst DigJewel = 45;  // 45..47
constexpr TileConst PoisonBottle = 51;
constexpr TileConst ConveyorPortalEnter = 52;
constexpr TileConst ConveyorPortalExit = 53;
constexpr TileConst Line = 54;
constexpr TileConst Column = 55;
constexpr TileConst Wrap = 56;
constexpr TileConst Bird = 57;
constexpr TileConst HidePortalEnter = 58;
constexpr TileConst HidePortalExit = 59;
constexpr TileConst Tarot = 60;      // 60..64
constexpr TileConst AddStep = 65;    // 65..69
constexpr TileConst MagicLamp = 81;  // 81..83
constexpr TileConst Chameleon = 84;
constexpr TileConst Battery = 85;
constexpr TileConst WormHoleEnter = 86;
constexpr TileConst WormHoleExit = 87;
constexpr TileConst Ice = 90;  // 90..94
constexpr TileConst GoldFloor = 103;
constexpr TileConst LineProducer = 104;
constexpr TileConst ColumnProducer = 105;
constexpr TileConst WrapProducer = 106;
constexpr TileConst Dandelion = 107;
constexpr TileConst DandelionMark = 108;
constexpr TileConst DyeFloor = 111;       // 111..116
constexpr TileConst CollectFloor = 121;   // 121..126
constexpr TileConst ConveyorFloor = 130;  // 130..141
constexpr TileConst FlipFloor = 150;      // 150 closed, 151 open
constexpr TileConst FlipFloorOpen = 151;
constexpr TileConst HoneyPuddle = 160;
constexpr TileConst HoneyJar = 161;
constexpr TileConst FenceTop = 170;  // 170..172 by strength
constexpr TileConst FenceBottom = 180;
constexpr TileConst FenceLeft = 190;
constexpr TileConst FenceRight = 200;
constexpr TileConst RafflesiaHit = 210;  // the goal a rafflesia counts when hit; 211 when broken
constexpr TileConst Rafflesia = 211;     // 211..215
constexpr TileConst ExploreHero = 220;
constexpr TileConst ExploreTarget = 221;
constexpr TileConst ExplorePoint = 222;  // 222..223
constexpr TileConst ExploreFlag = 224;   // 224..225
constexpr TileConst ExploreRoadNone = 229;  // a road piece without a direction
constexpr TileConst ExploreRoad = 230;   // 230..241
constexpr TileConst Rock = 250;          // 250..253
constexpr TileConst Chest = 281;         // 281..284
constexpr TileConst Banger = 286;        // 286..289
constexpr TileConst Crown = 291;
constexpr TileConst Moss = 301;
constexpr TileConst RuleProducer = 311;  // 311..319
constexpr TileConst Gun = 320;           // 320..325, the grades below
constexpr TileConst GunRight = 320;
constexpr TileConst GunUp = 321;
constexpr TileConst GunLeft = 322;
constexpr TileConst GunDown = 323;
constexpr TileConst GunRightLeft = 324;
constexpr TileConst GunUpDown = 325;
constexpr TileConst Chest2 = 331;        // 331..334
constexpr TileConst CrystalBottle = 335;
constexpr TileConst CrystalBottleMark = 336;
constexpr TileConst NoItem = 337;
constexpr TileConst Score = 10000;
constexpr TileConst Collide = 10010;
// Goal and effect kinds of two specials swapped together.
constexpr TileConst LineLine = 10011;
constexpr TileConst WrapLine = 10012;
constexpr TileConst WrapWrap = 10013;
constexpr TileConst BirdLine = 10014;
constexpr TileConst BirdWrap = 10015;
constexpr TileConst BirdBird = 10016;
// Matched pieces mixing into a special.
constexpr TileConst MixAnimal = 10017;
// Booster looks on the board: the mark of an aimed cell and each booster's tip.
constexpr TileConst PropsSelect = 10030;
constexpr TileConst PropsTipHammer = 10031;
constexpr TileConst PropsTipCross = 10032;
constexpr TileConst PropsTipColor = 10033;
constexpr TileConst PropsTipWrap = 10034;
constexpr TileConst PropsTipRefresh = 10035;
constexpr TileConst PropsTipSwap = 10036;
constexpr TileConst PropsTipPowerful = 10037;

// Highest kind a level cell can carry.
constexpr TileConst LastLevelKind = 336;
}  // namespace Tile
