#include "level/level_settings.h"

#include <algorithm>

#include "level/level_codes.h"

namespace {

LevelSettings loaded;

bool isCommand(char digit) { return digit >= '0' + commandUp && digit <= '0' + commandBridge; }

// Texts are Latin-1, one byte a letter: below the space and from DEL to the
// no-break space are control codes, which would break the line the file
// keeps the hint on or draw as nothing; from 160 up are letters.
bool printable(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return (byte >= ' ' && byte < 0x7f) || byte >= 0xa0;
}

}  // namespace

std::string tidyHint(std::string_view text) {
    std::string hint;
    for (char c : text) {
        if (printable(c)) hint += c;
    }
    return std::string(cutAtLetter(hint, maxHintBytes));
}

std::string_view cutAtLetter(std::string_view text, std::size_t maxLetters) {
    return text.substr(0, std::min(text.size(), maxLetters));
}

LevelSettings settingsFromRecord(const LevelRecord& record) {
    LevelSettings settings;
    settings.present = true;
    settings.handX = record.x;
    settings.handY = record.y;
    settings.rulesLevel = record.par1;
    settings.world = record.par2;
    settings.startHand = record.par3;
    settings.hint = tidyHint(record.text);
    return settings;
}

std::string startCommands(int startHand) {
    std::string commands;
    for (char digit : std::to_string(startHand)) {
        if (isCommand(digit)) commands += digit;
    }
    return commands;
}

int startHandOf(std::string_view commands) {
    int hand = 0;
    int count = 0;
    for (char digit : commands) {
        if (!isCommand(digit) || count == maxStartCommands) continue;
        hand = hand * 10 + (digit - '0');
        ++count;
    }
    return hand;
}

const LevelSettings& loadedLevelSettings() { return loaded; }
void setLoadedLevelSettings(const LevelSettings& settings) { loaded = settings; }
