#pragma once
// The screens' part of the state dump: which loop is showing, the player's
// settings, and the rows of the current menu with where they are, so a
// script can find what to click.
#include "shell/json_writer.h"

void writeScreenState(JsonWriter& json);
