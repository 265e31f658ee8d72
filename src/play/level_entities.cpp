// What the records of a level file become: each kind goes to its creator.
#include "play/level_entities.h"

#include "level/level_codes.h"
#include "level/level_files.h"
#include "play/entity_creators.h"
#include "play/level_own_settings.h"
#include "play/play_state.h"

namespace {

constexpr int walkersPerSpawner = 150;

void createFromRecord(tentity& record) {
    switch (record.tipo) {
        case kindSpawner:
            createSpawner(record.x, record.y, record.par1, record.par2, record.par3,
                          record.comando);
            // Each spawner adds its share to the cap, so a level with three allows 3 * 150 = 450.
            // The sum is right only if resetLevelState zeroed walkerCap before the records arrive.
            walkerCap += walkersPerSpawner;
            break;
        case kindBase:
            createBase(record.x, record.y, record.par1);
            break;
        case kindTeleporter:
            createTeleporter(record.x, record.y, record.par1, record.par2, record.par3);
            break;
        case kindSwitch:
            createSwitch(record.x, record.y, record.azioni);
            break;
        case kindAccelerator:
        case kindColourChanger:
        case kindCreature:
            // The record doubles as the template; setupItem copies what it needs into a fresh
            // entity.
            setupItem(record.tipo, record);
            break;
        case kindBonus:
            setupItem(kindBonus, record);
            break;
        case kindLevelSettings:
            // The settings record only marks the moment: the values come from the loader, not from
            // the record's fields.
            applyLevelSettings(loadedLevelSettings());
            break;
        default:
            break;  // unknown kinds are skipped; their actions were read past
    }
}

}  // namespace

// Must run before a level is loaded, or its records do not reach these creators.
void installLevelCreators() { setLevelEntityCreator(createFromRecord); }
