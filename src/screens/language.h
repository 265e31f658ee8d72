#pragma once
// The texts of the current language: line n of "game/<language>.lang" is
// text n (written Ln), line k of "game/<language>.help.txt" is hint k.
#include <array>
#include <string>

constexpr int languageLineCount = 100;

extern std::array<std::string, languageLineCount> langText;
extern std::array<std::string, languageLineCount> helpText;

// By file name ("english.lang") or plain name ("english"); "" means english.
// A language that cannot be opened changes nothing; one without a help file
// keeps the previous hints. Lines a file lacks keep their previous text, and
// lines after the hundredth are ignored.
void loadLanguage(const std::string& name);

// Every text back to "", as at program start.
void resetLanguage();
