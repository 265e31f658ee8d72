#pragma once
// A player's own level can carry settings the numbered levels take from their
// number: which level's rules it plays by, the world it is shown in, the
// commands dealt at its start and a hint shown as it begins. They travel in
// one entity record of a kind no creator knows, so the file stays a plain
// level file: any loader skips the record and plays the level as before.
//
// The record: x, y the cell the hint's hand points at; par1 the rules level
// (0 none); par2 the world, counted from 1 (0 none); par3 the commands dealt,
// one decimal digit a command (1-4 arrows, 5 a bridge; 0 the usual four
// arrows); the line that holds icona in other records holds the hint text,
// its screen lines parted by "|".
#include <string>
#include <string_view>

#include "level/level_record.h"

constexpr int kindLevelSettings = 300;

// The longest hint kept, and the most commands a start hand holds (the bar
// shows nine).
constexpr std::size_t maxHintBytes = 160;
constexpr int maxStartCommands = 9;
// The last numbered level whose rules a level may take.
constexpr int maxRulesLevel = 90;

struct LevelSettings {
    bool present = false;
    int rulesLevel = 0;
    int world = 0;
    int startHand = 0;  // as par3 stores it
    std::string hint;
    int handX = 0;
    int handY = 0;
};

// The settings a record carries, its hint in its text. The hint keeps printable
// letters only (Latin-1, as every text the game reads: one byte a letter,
// accented ones from 160 up) and at most maxHintBytes of them, so whatever a
// file holds, the hint scroll gets one tidy line of text.
LevelSettings settingsFromRecord(const LevelRecord& record);
std::string tidyHint(std::string_view text);
// The first maxLetters letters of a text; with one byte a letter any cut
// falls between two letters.
std::string_view cutAtLetter(std::string_view text, std::size_t maxLetters);
// The commands of a start hand, first dealt first; digits that name no
// command are passed over. Empty for 0: the level deals as usual.
std::string startCommands(int startHand);
// The hand's par3 for a list of command codes (at most maxStartCommands).
int startHandOf(std::string_view commands);

// The settings of the level loaded last; none before a level was loaded or
// when its file carried none.
const LevelSettings& loadedLevelSettings();
void setLoadedLevelSettings(const LevelSettings& settings);
