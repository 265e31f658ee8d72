#pragma once
// The code tables that give the integer fields of the level records their
// meaning. The records keep plain ints (the level files store them so); these
// names are for the rules that test them.
#include <array>

// Entity kinds, tentity.tipo.
constexpr int kindSpawner = 1;
constexpr int kindBase = 2;
constexpr int kindTeleporter = 3;
constexpr int kindSwitch = 4;
constexpr int kindAccelerator = 5;
constexpr int kindColourChanger = 6;
constexpr int kindCreature = 7;
constexpr int kindBonus = 8;
constexpr int kindWalker = 100;
constexpr int kindPlacedCommand = 200;

// How many walkers a spawner releases before it stops for good. The level
// files have no line of their own for it, so it sits in the record's comando
// line, which no other rule of a spawner reads and every shipped level
// leaves 0: no limit, as spawners always were.
constexpr int spawnerNoLimit = 0;

// Creature kinds, par1 of a creature.
constexpr int creaturePointer = 0;
constexpr int creatureSnapper = 1;
constexpr int creatureTrapdoor = 2;
constexpr int creatureHazard = 3;
constexpr int creatureWanderer = 4;
constexpr int creatureGlyph = 10;
constexpr int creatureDrifter = 50;
constexpr int creatureOrnament = 99;

// Switch action codes, tazione.tipo; par[0], par[1] is the target cell of
// most. Code 8 does nothing and is kept.
constexpr int actionBridge = 1;       // the target cell gets a bridge
constexpr int actionRemoveFloor = 2;  // the target cell loses its floor
constexpr int actionPlaceAccelerator = 3;
constexpr int actionPlaceColourChanger = 4;  // colour par[2]
constexpr int actionPlaceSnapper = 5;
constexpr int actionPlacePointer = 6;
constexpr int actionPlaceTrapdoor = 7;
constexpr int actionLightsOn = 9;
constexpr int actionDarkness = 10;
constexpr int actionHint = 11;  // help text par[2]
constexpr int actionPaintObjective = 12;
constexpr int actionGlyphSequence = 13;    // par[0] glyphs
constexpr int actionPlaceTeleporter = 14;  // to par[2], par[3], exit par[4]
constexpr int actionPlaceBonus = 15;       // bonus kind par[2]
constexpr int actionMoveBase = 16;         // base number par[2]

// Bonus kinds, valore (from par1) of a bonus.
constexpr int bonusSlowDown = 1;  // every entity at half speed
constexpr int bonusExtraArrow = 2;
constexpr int bonusNewQueue = 3;
constexpr int bonusOpenBases = 4;
constexpr int bonusClearCommands = 5;  // every placed command removed
constexpr int bonusBridge = 6;         // a bridge command joins the queue
constexpr int bonusReverseAll = 7;
constexpr int bonusStars = 8;  // points
constexpr int bonusExtraLife = 9;
constexpr int bonusSpeedUp = 10;     // every entity at double speed, up to a limit
constexpr int bonusNothing = 11;     // shows its picture, does nothing
constexpr int bonusBlankFirst = 12;  // 12 and 13 do nothing and show nothing
constexpr int bonusBlankLast = 13;
constexpr int bonusClone = 14;
constexpr int bonusAddReversed = 15;
constexpr int bonusEasierGoals = 16;  // every active goal's credit times 0.9
constexpr int bonusHarderGoals = 17;  // times 1.1
constexpr int bonusKindCount = 17;

// Direction codes: spawners, teleporters, walkers (par3), placed commands
// (valore) and creatures. dirDX / dirDY (level_model.h) map 0..4 to steps.
constexpr int dirNone = 0;
constexpr int dirUp = 1;
constexpr int dirRight = 2;
constexpr int dirDown = 3;
constexpr int dirLeft = 4;
constexpr int dirRandom = 5;  // replaced by a random 1..4 where it is used

// 1 <-> 3 and 2 <-> 4; other codes have no opposite and are kept.
constexpr int reverseDirection(int code) {
    switch (code) {
        case dirUp:
            return dirDown;
        case dirRight:
            return dirLeft;
        case dirDown:
            return dirUp;
        case dirLeft:
            return dirRight;
        default:
            return code;
    }
}

// Command codes, tavailCommand.tipo and a placed command's valore. The arrows
// are the direction codes; the bridge is never placed as an entity.
constexpr int commandUp = 1;
constexpr int commandRight = 2;
constexpr int commandDown = 3;
constexpr int commandLeft = 4;
constexpr int commandBridge = 5;

// Colour codes of walkers, bases, spawners and colour changers; also the
// index into goals. A base of colourWhite accepts every colour.
constexpr int colourWhite = 0;
constexpr int colourBlue = 1;
constexpr int colourRed = 2;
constexpr int colourGreen = 3;
constexpr int colourYellow = 4;
constexpr int colourCount = 5;

struct RgbColour {
    int r, g, b;
};

// How the minimap, the bases' roofs and the spawners' rims show each colour code.
constexpr std::array<RgbColour, colourCount> minimapColours = {{
    {255, 255, 255},
    {18, 67, 235},
    {245, 67, 67},
    {0, 192, 0},
    {255, 255, 0},
}};

// tmappa.icona values that rules look at; every other value is plain floor.
constexpr int tileNoFloor = 0;
constexpr int tileTrap = 6;        // under a trapdoor: commands vanish, never painted
constexpr int tileBridge = 9;      // made by the bridge command and switch action 1
constexpr int tilePaintMark = 56;  // frame pulsed over painted cells
constexpr int tileFrameCount = 64;

// tmappa.tipo, the paint mark.
constexpr int paintNone = 0;
constexpr int paintDone = 1;

// tentity.status.
constexpr int statusFinished = -1;  // lost, arrived, used up or removed
constexpr int statusActive = 1;
constexpr int statusSpawnerStopped = 2;

// A switch's icona: never stepped on, stepped on.
constexpr int switchIconUnused = 7;
constexpr int switchIconUsed = 8;

// tentity.duration of a placed command that never expires (bonuses carry it too).
constexpr int durationPermanent = -1;

// tavailCommand.valore.
constexpr int commandPermanent = 0;
constexpr int commandTimed = 1;

// Where things sit in a 64-pixel cell: the corner, the sprite origin of
// moving entities and items, and the centre used for particle effects.
constexpr int cellPixels = 64;
constexpr int cellCorner(int cell) { return cell * cellPixels; }
constexpr int cellSpriteOrigin(int cell) { return cell * cellPixels + 12; }
constexpr int cellCentre(int cell) { return cell * cellPixels + 32; }
