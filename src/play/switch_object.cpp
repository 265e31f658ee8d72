// Switches: a plate that runs its scripted actions whenever a walker stands
// on it. Once spent it is no longer drawn, but actions not used up still run.
#include "level/level_codes.h"
#include "level/level_model.h"
#include "platform/draw.h"
#include "play/entity_creators.h"
#include "play/entity_order.h"
#include "play/entity_steps.h"
#include "play/level_objects.h"
#include "play/switch_actions.h"
#include "play/walker_contacts.h"
#include "shell/assets.h"
#include "shell/game_state.h"

namespace {

constexpr int switchFrameMs = 125;

void setFrame(tentity& entitySwitch, int frame) {
    entitySwitch.icona = frame;
    entitySwitch.iconaMax = frame;
    entitySwitch.iconaMin = frame;
}

}  // namespace

EntityPtr createSwitch(int x, int y, const std::vector<tazione>& actions) {
    EntityPtr entitySwitch = newEntityAt(x, y, kindSwitch, 0, 0, 0);
    setFrame(*entitySwitch, switchIconUnused);
    entitySwitch->iconaDuration = switchFrameMs;
    entitySwitch->azioni = actions;
    appendEntity(entitySwitch);
    entitySwitch->my_link = switchList.pushBack(entitySwitch);
    return entitySwitch;
}

void stepSwitch(const EntityPtr& entitySwitch) {
    if (entitySwitch->status == statusFinished) return;
    platform::drawImage(imgCommands, static_cast<float>(cellCorner(entitySwitch->x) + scrollX),
                        static_cast<float>(cellCorner(entitySwitch->y) + scrollY),
                        entitySwitch->icona);
}

// An action may open a modal panel or add to the lists; indexing (not a
// range loop) keeps the walk valid whatever it does.
void switchContact(const EntityPtr& entitySwitch, const EntityPtr&) {
    EntityPtr keep = entitySwitch;
    if (keep->icona == switchIconUnused) setFrame(*keep, switchIconUsed);
    for (std::size_t i = 0; i < keep->azioni.size(); ++i) runSwitchAction(keep->azioni[i], *keep);
}
