/*
 * Reads the level's settings out of their record among the entities, and builds the edit step that
 * puts changed ones back. Reading and writing find the record through the same settingsIndex, so
 * the record shown is the one replaced. steppedLevelSetting only works on a copy: its result has
 * to go through levelSettingsStep, and that step be performed, before the level changes.
 */
#include "editor/level_settings_edit.h"

#include <algorithm>
#include <string>

#include "editor/setting_steps.h"
#include "level/level_codes.h"
#include "shell/world_scenery.h"

namespace {

// The hand's most bridges; arrows fill the rest of the bar.
constexpr int maxStartBridges = 5;

// Searches from the back, so of several settings records the last one counts. The test comes
// before the decrement: index 0 is still looked at, and an empty list ends at once with -1.
int settingsIndex(const EditLevel& level) {
    for (std::size_t i = level.entities.size(); i-- > 0;) {
        if (level.entities[i].tipo == kindLevelSettings) return static_cast<int>(i);
    }
    return -1;
}

// Has to test each field recordOf fills from the settings: one left out would be lost whenever the
// others are at their defaults, as no record is then kept.
bool allDefault(const LevelSettings& s) {
    return s.rulesLevel == 0 && s.world == 0 && s.startHand == 0 && s.hint.empty() &&
           s.handX == 0 && s.handY == 0;
}

LevelRecord recordOf(const LevelSettings& s) {
    LevelRecord e;
    e.tipo = kindLevelSettings;
    e.x = s.handX;
    e.y = s.handY;
    e.par1 = s.rulesLevel;
    e.par2 = s.world;
    e.par3 = s.startHand;
    e.text = s.hint;
    return e;
}

// The arrows in the order the game deals its first four, then the bridges.
int handOf(int arrows, int bridges) {
    // The arrows run through four codes in a row: 6 of them give commandUp + 0, 1, 2, 3, 0, 1.
    // This needs the four arrow codes to follow one another.
    std::string commands;
    for (int i = 0; i < arrows; ++i) commands += static_cast<char>('0' + commandUp + i % 4);
    commands.append(static_cast<std::size_t>(bridges), static_cast<char>('0' + commandBridge));
    return startHandOf(commands);
}

}  // namespace

LevelSettings levelSettingsOf(const EditLevel& level) {
    const int index = settingsIndex(level);
    if (index < 0) return {};
    return settingsFromRecord(level.entities[static_cast<std::size_t>(index)]);
}

EditStep levelSettingsStep(const EditLevel& level, const LevelSettings& settings) {
    const int index = settingsIndex(level);
    if (allDefault(settings)) {
        if (index < 0) return {};
        return {eraseEntity(level, index)};
    }
    LevelRecord record = recordOf(settings);
    if (index < 0) return {insertEntity(static_cast<int>(level.entities.size()), record)};
    const LevelRecord& old = level.entities[static_cast<std::size_t>(index)];
    // What a file put in the lines no setting uses is kept.
    record.dx = old.dx;
    record.dy = old.dy;
    record.speed = old.speed;
    record.valore = old.valore;
    record.comando = old.comando;
    record.timer = old.timer;
    record.duration = old.duration;
    record.maxDuration = old.maxDuration;
    record.azioni = old.azioni;
    // Compared only after the unused lines are copied over; otherwise a value in one of them would
    // make unchanged settings look like a change.
    if (record == old) return {};
    return {replaceEntity(level, index, record)};
}

int startArrows(const LevelSettings& settings) {
    const std::string commands = startCommands(settings.startHand);
    // Whatever is not a bridge counts as an arrow, so the two counts together make up the whole
    // hand.
    return static_cast<int>(std::count_if(commands.begin(), commands.end(),
                                          [](char c) { return c != '0' + commandBridge; }));
}

int startBridges(const LevelSettings& settings) {
    const std::string commands = startCommands(settings.startHand);
    return static_cast<int>(std::count(commands.begin(), commands.end(), '0' + commandBridge));
}

LevelSettings steppedLevelSetting(const LevelSettings& settings, LevelSetting setting, int delta) {
    LevelSettings s = settings;
    switch (setting) {
        case LevelSetting::Rules: {
            // No setting plays by level 1's rules, so 1 is kept as none.
            const int rules = wrap(std::max(s.rulesLevel, 1), delta, 1, maxRulesLevel);
            // A step up from no setting counts from 1 and gives 2. The step back down gives 1,
            // stored as 0, so the record can go if nothing else is set.
            s.rulesLevel = rules == 1 ? 0 : rules;
            break;
        }
        case LevelSetting::World:
            s.world = wrap(s.world, delta, 0, kWorldCount);
            break;
        case LevelSetting::Arrows: {
            const int bridges = startBridges(s);
            const int arrows = wrap(startArrows(s), delta, 0, maxStartCommands - bridges);
            // Only the two counts go into the new hand; handOf lays the arrows out afresh in its
            // own order.
            s.startHand = handOf(arrows, bridges);
            break;
        }
        case LevelSetting::Bridges: {
            const int arrows = startArrows(s);
            // Bridges are held both to their own limit of 5 and to what the arrows leave of the
            // hand.
            const int room = std::min(maxStartBridges, maxStartCommands - arrows);
            s.startHand = handOf(arrows, wrap(startBridges(s), delta, 0, room));
            break;
        }
        case LevelSetting::Hint:
        case LevelSetting::Hand:
            break;
    }
    return s;
}
