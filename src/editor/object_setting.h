#pragma once
// The settings an object (or a switch's action) shows on the settings row,
// named apart from the rules that step them so that both the object rules
// and the action rules can name them without including each other.

// A setting of an object, changed in steps by clicks.
// Exit (the teleporter's exit) and the cells of a switch's action are picked
// on the grid, not stepped.
enum class Setting {
    Direction,
    Colour,
    Interval,
    Count,  // how many walkers a spawner releases
    Exit,
    ExitDirection,
    CreatureKind,
    Facing,
    BonusKind,
    // Creatures: a pointer's turning period (0 still), a trapdoor's two
    // times (open and shut each last their sum), a snapper's frame time, a
    // hazard's look, a glyph's place in the sequence.
    TurnMs,
    TrapdoorMs,
    TrapdoorMoreMs,
    SnapMs,
    Look,
    GlyphPlace,
    // The shown action of a switch: its code, the cell it acts on (a hint's
    // hand), a new teleporter's destination, and the parameters each code reads.
    Action,
    ActionCell,
    HandCell,
    Destination,
    ActionColour,
    ActionBiteMs,
    ActionTurnMs,
    ActionTrapdoorMs,
    ActionTrapdoorMoreMs,
    ActionOnce,
    HintNumber,
    GlyphCount,
    ActionExit,
    ActionBonus,
    BaseNumber
};
