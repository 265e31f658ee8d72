/*
 * Ties two script verbs to hooks that are set from outside. Each verb looks up its hook when it
 * runs, so hooks and verbs can be registered in either order.
 */
#include "app/script_verbs.h"

#include <utility>

#include "platform/script.h"

namespace {

std::function<std::string()> stateWriter;
std::function<void(int, int, int, int)> placeHandler;

void writeState(const platform::ScriptCommand& command) {
    platform::writeScriptFile(command, stateWriter ? stateWriter() : "{}");
}

void placeFromScript(const platform::ScriptCommand& command) {
    if (!placeHandler) return;
    // Arguments keep their script order: "place 3 4 7 500" calls the hook with x 3, y 4, code 7
    // and ms 500.
    placeHandler(platform::scriptNumber(command, 0), platform::scriptNumber(command, 1),
                 platform::scriptNumber(command, 2), platform::scriptNumber(command, 3));
}

}  // namespace

void addGameScriptVerbs() {
    platform::addScriptVerbs({
        {"state", 1, platform::ScriptArgs::Path, writeState},
        {"place", 4, platform::ScriptArgs::Integers, placeFromScript},
    });
}

void setStateWriter(std::function<std::string()> writeJson) { stateWriter = std::move(writeJson); }

void setPlaceHandler(std::function<void(int x, int y, int code, int ms)> place) {
    placeHandler = std::move(place);
}
