#pragma once
// One clickable box of the editor's settings row, apart from the view that
// lays the row out, so the rows of an object's and of the level's settings
// can build chips without including the view.
#include <string>

#include "editor/level_settings_edit.h"
#include "editor/object_setting.h"

struct Chip {
    enum class Kind {
        EntitySetting,
        Width,
        Height,
        Tiles,
        Keep,
        ShownAction,   // which action of a switch shows
        RemoveAction,  // takes the shown action off the switch
        NextPage,      // the rest of a row too long for the screen
        LevelSetting,  // one of the level's own settings
        MoreSettings   // the next page of the level's settings
    };
    Kind kind = Kind::Width;
    Setting setting = Setting::Direction;
    std::string text;
    int x = 0;
    int width = 0;
    LevelSetting levelSetting = LevelSetting::Rules;
};
