#include "level/level_settings.h"

#include "level/level_codes.h"

namespace {

LevelSettings loaded;

bool isCommand(char digit) { return digit >= '0' + commandUp && digit <= '0' + commandBridge; }

}  // namespace

std::string tidyHint(std::string_view text) {
    std::string hint;
    for (char c : text) {
        // Control characters would break the line the file keeps it on.
        if (static_cast<unsigned char>(c) < ' ' || c == '\x7f') continue;
        hint += c;
    }
    return std::string(cutAtLetter(hint, maxHintBytes));
}

std::string_view cutAtLetter(std::string_view text, std::size_t maxBytes) {
    if (text.size() <= maxBytes) return text;
    std::size_t end = maxBytes;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return text.substr(0, end);
}

LevelSettings settingsFromRecord(const tentity& record, std::string_view textLine) {
    LevelSettings settings;
    settings.present = true;
    settings.handX = record.x;
    settings.handY = record.y;
    settings.rulesLevel = record.par1;
    settings.world = record.par2;
    settings.startHand = record.par3;
    settings.hint = tidyHint(textLine);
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
