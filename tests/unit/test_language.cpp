// Loading the texts and hints of a language, with the fall-back rules and
// damaged files.
#include <string>

#include "screens/language.h"
#include "shell_test_support.h"

namespace {

std::string numberedLines(const std::string& prefix, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += prefix + std::to_string(i) + "\r\n";
    return text;
}

class LanguageTest : public ShellTest {};

TEST_F(LanguageTest, AnEmptyNameLoadsEnglishWithItsHints) {
    writeFile("game/english.lang", numberedLines("en", 80));
    writeFile("game/english.help.txt", "first|hint\nsecond\n");
    loadLanguage("");
    EXPECT_EQ(langName, "english");
    EXPECT_EQ(langText[12], "en12");
    EXPECT_EQ(helpText[0], "first|hint");
    EXPECT_EQ(helpText[1], "second");
    EXPECT_EQ(helpText[2], "");
}

TEST_F(LanguageTest, TheNameWithOrWithoutExtensionLoadsTheSameFiles) {
    writeFile("game/italiano.lang", "zero\nuno\n");
    for (const char* name : {"italiano", "italiano.lang"}) {
        // Without this the second pass could succeed on what the first one had loaded.
        resetLanguage();
        langName.clear();
        loadLanguage(name);
        EXPECT_EQ(langName, "italiano");
        EXPECT_EQ(langText[1], "uno");
    }
}

TEST_F(LanguageTest, AShorterLanguageKeepsTheRestOfThePreviousOne) {
    writeFile("game/long.lang", numberedLines("long", 75));
    writeFile("game/short.lang", numberedLines("short", 60));
    writeFile("game/long.help.txt", "kept hint\n");
    loadLanguage("long");
    loadLanguage("short");
    EXPECT_EQ(langText[59], "short59");
    // Short fills entries 0 to 59 only, so 60 to 74 still hold the texts of long.
    EXPECT_EQ(langText[60], "long60");
    EXPECT_EQ(langText[74], "long74");
    EXPECT_EQ(helpText[0], "kept hint");  // short has no help file
    EXPECT_EQ(langName, "short");
}

TEST_F(LanguageTest, AMissingLanguageChangesNothing) {
    writeFile("game/english.lang", "a\nb\n");
    loadLanguage("english");
    loadLanguage("klingon");
    EXPECT_EQ(langName, "english");
    EXPECT_EQ(langText[1], "b");
}

TEST_F(LanguageTest, LongLinesBinaryBytesAndExtraLinesAreHarmless) {
    std::string text = std::string(1 << 16, 'w') + "\n";
    // The length is given because the text contains a zero byte, and the literal is split so that
    // the "a" is not read as part of the \x80 escape.
    text += std::string(
        "bin\0\x01\xff\x80"
        "ary\r\n",
        12);
    text += numberedLines("x", 200);
    writeFile("game/odd.lang", text);
    loadLanguage("odd");
    // The 65536 characters are cut to 1024 and the rest of that line is dropped, not carried into
    // entry 1. The zero byte of the next line is dropped too.
    EXPECT_EQ(langText[0].size(), 1024u);
    EXPECT_EQ(langText[1], std::string("bin\x01\xff\x80"
                                       "ary"));
    // Two lines come before x0, so entry 99 holds x97; the file goes on for another 102 lines.
    EXPECT_EQ(langText[99], "x97");
}

TEST_F(LanguageTest, AFileNamedWithAnotherExtensionAfterLangIsLabelledByItsStem) {
    writeFile("game/deutsch.lang.old", "null\n");
    loadLanguage("deutsch.lang.old");
    // The file is opened under its full name, but the label ends where ".lang" begins.
    EXPECT_EQ(langName, "deutsch");
    EXPECT_EQ(langText[0], "null");
}

}  // namespace
