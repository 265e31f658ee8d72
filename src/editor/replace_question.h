#pragma once
// The question a save asks before it replaces a level of another name:
// "Replace the level NAME?" with Yes and No, over the middle of the field.
#include <string>

void drawReplaceQuestion(const std::string& name);

enum class ReplaceAnswer { None, Yes, No };
ReplaceAnswer replaceAnswerAt(int x, int y);
