// What every reader of a player's or an installation's file does with a
// hostile one: empty, cut short, random bytes, 100 MB, absurd numbers, names
// that could leave their folder, lines past 64 KiB. The answer is always the
// same: it returns, the values it keeps are sane, a log line tells what was
// wrong, and no other file of the player changes.
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "level/level_files.h"
#include "platform/script.h"
#include "screens/language.h"
#include "screens/profile_file.h"
#include "screens/profile_store.h"
#include "screens/profiles.h"
#include "screens/score_report.h"
#include "screens/tutorial_file.h"
#include "screens/tutorial_pages.h"
#include "shell/game_config.h"
#include "shell/game_state.h"
#include "shell_test_support.h"

namespace {

// Feeds damaged and extreme inputs to the readers of profiles, high scores, settings, languages,
// tutorials and the world file, then checks the globals or values they leave behind. A test builds
// one good file, derives the shared damage from it with commonCases, adds cases of its own and
// hands the list to runCases. That places an input, snapshots the other files of the run folder,
// runs the reader, checks the kept values, compares the snapshot and looks for the expected log
// line. The script test differs: it passes its text straight to the parser without a file.
constexpr std::uintmax_t hugeFileBytes = 100u << 20;
constexpr std::size_t longLineBytes = (64u << 10) + 100;

// One input for a reader. The text in `what` is more than a label: runCases looks up the expected
// log line by it and some checks branch on it, so renaming a case means changing those places too,
// or its checks silently stop applying.
struct Hostile {
    std::string what;
    std::string bytes;
    bool huge = false;  // made sparse, 100 MB of zeros after `bytes`
};

// The generator's sequence is fixed by the C++ standard, so a given seed yields the same bytes on
// each run and platform, and a failure can be repeated.
std::string randomBytes(std::size_t count, unsigned seed) {
    std::mt19937 random(seed);
    std::string bytes(count, '\0');
    for (char& c : bytes) c = static_cast<char>(random() & 0xFF);
    return bytes;
}

// Writes the number low byte first, whatever the byte order of the machine: 9000 is 0x2328 and
// becomes 28 23 00 00. The cast to unsigned comes before the shift so that negative values give
// their two's complement bytes, -5 becoming FB FF FF FF.
std::string int32Bytes(std::int32_t value) {
    std::string out;
    for (int shift = 0; shift < 32; shift += 8)
        out += static_cast<char>((static_cast<std::uint32_t>(value) >> shift) & 0xFF);
    return out;
}

// The kinds every reader meets, made from one good file of its own.
std::vector<Hostile> commonCases(const std::string& good) {
    // The good bytes stay in most of these, so a reader may accept the start of a file and meet
    // the damage later, or the reverse. The control-byte string is built with an explicit length
    // of 12 because it begins with a NUL, which would otherwise end it at once.
    return {
        {"empty", ""},
        {"cut short", good.substr(0, good.size() / 2)},
        {"random bytes", randomBytes(4096, 18)},
        {"100 MB", good, true},
        {"line past 64 KiB", std::string(longLineBytes, 'A') + "\n" + good},
        {"NUL and control bytes", std::string("\0\x01\x1b[2J\x7f\n\0\0\r\n", 12) + good},
    };
}

class HostileFileTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        resetLanguage();
        resetLevelFiles();
        // The player's other files, which no reader may touch.
        writeFile("user/OTHER.user", "other profile");
        // These files give the snapshot in otherFiles something to lose: a reader that wrote to a
        // neighbouring name or followed a path out of its folder would change the comparison.
        writeFile("user/hiscore.dat.keep", "kept");
        writeFile("game/english.lang", "keep\n");
        captureLog();
    }
    void TearDown() override {
        resetLanguage();
        resetLevelFiles();
        ShellTest::TearDown();
    }

    // Growing the file keeps its first bytes and fills the rest with zeros up to 104857600 bytes,
    // so no buffer of that size is needed here. The write has to come first, since it sets the
    // length anew.
    void place(const std::string& relative, const Hostile& input) {
        writeFile(relative, input.bytes);
        if (input.huge) std::filesystem::resize_file(path(relative), hugeFileBytes);
    }

    // Every file of the run folder but the one under test and the log.
    std::map<std::string, std::string> otherFiles(const std::string& except) const {
        // Keyed by relative path with the whole content as value, so comparing two of these maps
        // notices a file that was added, removed or altered.
        std::map<std::string, std::string> files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder_)) {
            if (!entry.is_regular_file()) continue;
            const std::string relative = std::filesystem::relative(entry.path(), folder_).string();
            if (relative == except || relative == "captured_log.txt") continue;
            files[relative] = readFile(relative);
        }
        return files;
    }

    // Matches part of a line, which lets the expected texts leave out what varies, such as the
    // number of fields read before a cut.
    bool logged(const std::string& text) const {
        for (const std::string& line : loggedLines())
            if (line.find(text) != std::string::npos) return true;
        return false;
    }

    // Runs `read` on each input placed at `relative`; `check` looks at the
    // values kept, and `expectedLog` names the line each damaged input gives.
    template <class Read, class Check>
    void runCases(const std::string& relative, const std::vector<Hostile>& cases,
                  const std::map<std::string, std::string>& expectedLog, Read read, Check check) {
        // Nothing resets the game's globals between cases. A reader that refuses a file may
        // therefore leave the values of the case before, and the checks must hold for those as
        // well. It also makes the order of the cases matter to a check that relies on earlier
        // content.
        for (const Hostile& input : cases) {
            SCOPED_TRACE(relative + ": " + input.what);
            place(relative, input);
            const auto before = otherFiles(relative);
            // Removing the log here ties the lines found below to this one read. Without it, a
            // message from an earlier case could satisfy the search.
            std::filesystem::remove(path("captured_log.txt"));
            read();
            check(input);
            EXPECT_EQ(otherFiles(relative), before);
            // A case without an entry is still run and checked, but its logging is left open. That
            // suits inputs such as random bytes, where the point at which the reader gives up is
            // not fixed by the test.
            const auto line = expectedLog.find(input.what);
            if (line != expectedLog.end()) {
                EXPECT_TRUE(logged(line->second)) << "no log line with: " << line->second;
            }
        }
        // Clears the tested file away so that a later runCases in the same test does not find the
        // last damaged input among its other files.
        std::filesystem::remove(path(relative));
    }
};

TEST_F(HostileFileTest, AProfile) {
    ProfileData good;
    good.name = "ANN";
    good.language = "english";
    good.score = 4321;
    const std::string goodBytes = encodeProfile(good);
    // Changes the values and then encodes them as usual, so the file keeps a well-formed layout
    // and the reader gets as far as judging the numbers and names themselves.
    auto absurd = [&](const char* what, auto change) {
        ProfileData profile = good;
        change(profile);
        return Hostile{what, encodeProfile(profile)};
    };
    std::vector<Hostile> cases = commonCases(goodBytes);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    cases.push_back(absurd("huge numbers", [](ProfileData& p) {
        p.score = INT32_MAX;
        p.level = INT32_MAX;
        p.speedBonuses = INT32_MAX;
        p.lastLevelTime = INT32_MIN;
    }));
    cases.push_back(absurd("negative numbers", [](ProfileData& p) {
        p.score = INT32_MIN;
        p.level = INT32_MIN;
        p.speedBonuses = INT32_MIN;
    }));
    cases.push_back(absurd("NaN and infinite volumes", [&](ProfileData& p) {
        p.musicVolume = nan;
        p.sfxVolume = -std::numeric_limits<float>::infinity();
    }));
    // The explicit length of 15 keeps the NUL after OTHER and the x behind it. Without it the
    // string would stop at 13 characters and the embedded NUL would go untested.
    cases.push_back(absurd("names that leave the folder", [](ProfileData& p) {
        p.name = "../../etc/passwd";
        p.language = std::string("../user/OTHER\0x", 15);
    }));
    const std::map<std::string, std::string> expectedLog = {
        {"empty", "Profile ends early after 0 fields"},
        {"cut short", "Profile ends early after"},
        {"100 MB", "Cannot read user/ANN.user: too large"},
        {"line past 64 KiB", "Cannot read user/ANN.user: too large"},
    };
    runCases(
        "user/ANN.user", cases, expectedLog, [] { loadProfileChecked("ANN"); },
        [](const Hostile&) {
            EXPECT_GE(currentLevel, 1);
            EXPECT_LE(currentLevel, profileLevelLimit);
            EXPECT_GE(score, 0);
            EXPECT_LE(score, profileScoreLimit);
            EXPECT_GE(speedBonuses, 0);
            EXPECT_LE(speedBonuses, profileSpeedBonusLimit);
            // A NaN makes both comparisons false, so a volume that slipped through unchanged fails
            // here just as one outside 0 to 1 does.
            EXPECT_TRUE(musicVolume >= 0.0f && musicVolume <= 1.0f) << musicVolume;
            EXPECT_TRUE(sfxVolume >= 0.0f && sfxVolume <= 1.0f) << sfxVolume;
            EXPECT_TRUE(langName.empty() || platform::isPlainFileName(langName)) << langName;
            // The points of the levels still to come fit in the score.
            EXPECT_GT(INT32_MAX - score, 1000000);
            // Asks for room above the kept value, beyond its own limit: INT32_MAX is 2147483647,
            // so the level must stay below 2146483647 and later additions of up to a million
            // cannot overflow.
            EXPECT_GT(INT32_MAX - currentLevel, 1000000);
        });
}

TEST_F(HostileFileTest, TheHighScores) {
    // A record is two numbers, a name ended by CR LF, and two more numbers. With a one-digit index
    // that makes 4 + 4 + 4 + 4 + 4 = 20 bytes, and the scores fall from 9000 so the good table is
    // already in order.
    std::string good;
    for (int i = 0; i < highScoreCount; ++i)
        good += int32Bytes(9000 - i) + int32Bytes(2) + "P" + std::to_string(i) + "\r\n" +
                int32Bytes(0) + int32Bytes(0);
    std::vector<Hostile> cases = commonCases(good);
    // The odd record goes in front of the good ones. Its lowest possible score would break the
    // descending order checked below if it were kept at the top.
    cases.push_back({"absurd numbers", int32Bytes(INT32_MIN) + int32Bytes(-5) + "X\r\n" +
                                           int32Bytes(INT32_MAX) + int32Bytes(INT32_MIN) + good});
    cases.push_back({"names that leave the folder", int32Bytes(9999) + int32Bytes(1) +
                                                        std::string("../..\0/x\x1b\r\n", 11) +
                                                        int32Bytes(0) + int32Bytes(0) + good});
    const std::map<std::string, std::string> expectedLog = {
        {"empty", "Hiscore - file incomplete, defaults from 0"},
        {"cut short", "Hiscore - file incomplete, defaults from 5"},
        {"100 MB", "Cannot read user/hiscore.dat: too large"},
        {"line past 64 KiB", "Hiscore - file incomplete, defaults from 0"},
    };
    runCases(
        "user/hiscore.dat", cases, expectedLog, [] { loadHighScores(); },
        [](const Hostile&) {
            for (int i = 0; i < highScoreCount; ++i) {
                EXPECT_LE(hiscoreName[i].size(), 65u);
                // The cast matters where char is signed: a byte such as 0xE9 would compare as
                // negative and fail, although the rule here is about control characters below 32.
                for (char c : hiscoreName[i]) EXPECT_GE(static_cast<unsigned char>(c), 32);
                if (i > 0) {
                    EXPECT_GE(hiscoreScore[i - 1], hiscoreScore[i]);
                }
            }
        });
}

TEST_F(HostileFileTest, TheSettingsFile) {
    std::vector<Hostile> cases = commonCases("ANN\r\nenglish\r\n");
    cases.push_back({"profile name that leaves the folder", "../OTHER\r\nenglish\r\n"});
    cases.push_back({"language name that leaves the folder", "ANN\r\n../user/OTHER\r\n"});
    // Sixteen characters counted by hand, NUL included. Both names carry a control byte, and the
    // expected log line is the one for the language name.
    cases.push_back({"NUL inside a name", std::string("AN\0N\r\nengl\x01ish\r\n", 16)});
    const std::map<std::string, std::string> expectedLog = {
        {"line past 64 KiB", "user/game.cfg: profile name ignored"},
        {"profile name that leaves the folder", "user/game.cfg: profile name ignored"},
        {"language name that leaves the folder", "user/game.cfg: language name ignored"},
        {"NUL inside a name", "user/game.cfg: language name ignored"},
    };
    runCases(
        "user/game.cfg", cases, expectedLog,
        [] {
            // The name just read goes straight on to the language loader, so a bad name that
            // readGameConfig let through would reach a file path within the same case.
            readGameConfig();
            loadLanguage(langName);
        },
        [](const Hostile&) {
            for (const std::string& name : {userName, langName}) {
                EXPECT_TRUE(name.empty() || platform::isPlainFileName(name)) << name;
                EXPECT_LE(name.size(), 255u);
            }
        });
}

// The language and help files share their reader; both are checked, each
// loaded over a language already in place.
TEST_F(HostileFileTest, ALanguageAndItsHelpFile) {
    std::string good;
    // Line i holds T followed by i, so a text that ended up in the wrong slot can be recognised:
    // slot 7 has to read T7.
    for (int i = 0; i < languageLineCount; ++i) good += "T" + std::to_string(i) + "\r\n";
    std::vector<Hostile> cases = commonCases(good);
    cases.push_back(
        {"a thousand lines", good + good + good + good + good + good + good + good + good + good});
    const std::map<std::string, std::string> expectedLog = {
        {"empty", "Text file without lines"},
        {"100 MB", ": too large"},
        {"line past 64 KiB", "Text file too long, partly read"},
        {"a thousand lines", "Text file too long, partly read"},
    };
    auto sane = [](const std::array<std::string, languageLineCount>& texts) {
        for (const std::string& text : texts) {
            EXPECT_LE(text.size(), 1024u);
            EXPECT_EQ(text.find('\0'), std::string::npos);
            EXPECT_EQ(text.find('\r'), std::string::npos);
        }
    };
    for (const char* file : {"game/hostile.lang", "game/hostile.help.txt"}) {
        // Written again on each pass because runCases removed it at the end of the first one. The
        // second pass needs a good language file beside the damaged help file.
        writeFile("game/hostile.lang", good);
        loadLanguage("hostile");
        runCases(
            file, cases, expectedLog, [] { loadLanguage("hostile"); },
            [&](const Hostile& input) {
                EXPECT_EQ(langName, "hostile");
                sane(langText);
                sane(helpText);
                // The empty file is the first case and follows the good load above, so T7 here
                // shows that a file without lines leaves the earlier texts in place.
                if (input.what == "empty") {
                    EXPECT_EQ(langText[7], "T7");
                }
            });
    }
    // A name that is not a plain file name reads nothing.
    langText.fill("before");
    loadLanguage("../user/OTHER");
    EXPECT_EQ(langText[0], "before");
    EXPECT_TRUE(logged("Language refused, not a plain file name"));
}

// The tutorial is read as the screen reads it, then walked page by page as a
// player clicking through meets it.
TEST_F(HostileFileTest, ATutorial) {
    const std::string good =
        "*START_PAGE\nWelcome\n*IMAGE:1\n*END_PAGE\n*START_PAGE\nBye\n*END_PAGE\n*END_FILE\n";
    std::vector<Hostile> cases = commonCases(good);
    std::string manyPictures = "*START_PAGE\n";
    for (int i = 0; i < 100; ++i) manyPictures += "*IMAGE:" + std::to_string(i) + "\n";
    cases.push_back({"absurd picture numbers and counts",
                     "*START_PAGE\n*IMAGE:99999999999999999999\n*IMAGE:-2147483648\n*IMAGE:nan\n"
                     "*END_PAGE\n" +
                         manyPictures + "*END_PAGE\n*END_FILE\n"});
    std::string unclosed;
    // A thousand rounds of two lines give 2000 lines with no closing tag, which covers both the
    // line limit and the search for a page's end.
    for (int i = 0; i < 1000; ++i) unclosed += "*START_PAGE\nno end\n";
    cases.push_back({"pages never closed, a thousand lines", unclosed});
    cases.push_back({"tags without a star's text", "*\n*:\n*END_PAG\n::::\n*START_PAGE:x:y\n"});
    const std::map<std::string, std::string> expectedLog = {
        {"100 MB", "Cannot read game/tutorial.hostile.txt: too large"},
        {"line past 64 KiB", "Tutorial too long, partly read"},
        {"pages never closed, a thousand lines", "Tutorial too long, partly read"},
    };
    runCases(
        "game/tutorial.hostile.txt", cases, expectedLog,
        [] {
            // A file over the size limit is refused whole (and logged).
            const auto lines = readTutorialLines("hostile");
            if (!lines.has_value()) return;
            // A failed ASSERT inside this lambda leaves the lambda and not runCases, so the
            // comparison of the other files still follows and the next input still gets its turn.
            ASSERT_LE(lines->size(), static_cast<std::size_t>(tutorialMaxLines));
            for (const std::string& line : *lines) {
                EXPECT_LE(line.size(), static_cast<std::size_t>(tutorialMaxLineBytes));
                EXPECT_EQ(line.find('\0'), std::string::npos);
                EXPECT_EQ(line.find('\r'), std::string::npos);
            }
            int current = 0;
            while (current < static_cast<int>(lines->size()) &&
                   tutorialTag((*lines)[current]) == "START_PAGE") {
                const TutorialPage page = tutorialPageAt(*lines, current);
                if (!page.found) break;
                // The walk ends only if each page moves it forward. A page ending at or before its
                // own start would repeat for ever, so this stops the walk instead of merely noting
                // the failure.
                ASSERT_GT(page.endLine, current);
                EXPECT_LE(page.pictures.size(), static_cast<std::size_t>(tutorialMaxPictures));
                // With endLine on the closing tag, the good file goes from index 0 to 3, starts
                // again at 4, ends at 6 and stops at 7, where *END_FILE is no page start.
                current = page.endLine + 1;
            }
        },
        [](const Hostile&) {});
    // A language name that is not a plain file name opens nothing.
    writeFile("user/tutorial.x.txt", good);
    const std::vector<std::string> names = {"../user/x", "/etc/passwd", std::string("eng\0lish", 8),
                                            "eng\x1blish", ""};
    for (const std::string& name : names) {
        // Done for each name so that a refusal has to log its own line and cannot pass on the line
        // of the name before.
        std::filesystem::remove(path("captured_log.txt"));
        EXPECT_FALSE(readTutorialLines(name).has_value()) << name;
        EXPECT_TRUE(logged("Tutorial refused, not a plain file name")) << name;
    }
}

TEST_F(HostileFileTest, TheWorldFile) {
    std::vector<Hostile> cases = commonCases("12\r\n3\r\n1\r\n");
    // The first two numbers exceed even 64 bits. The check expects them held at the ends of the
    // 32-bit range, not wrapped round, and expects worldFileSpare to be non-zero although the
    // file's third number is 0.
    cases.push_back({"absurd numbers", "99999999999999999999\n-99999999999999999999\n0\n"});
    const std::map<std::string, std::string> expectedLog = {
        {"100 MB", "World file error: maps/world.wld too large"},
        {"empty", "File WLD loaded and processed"},
    };
    runCases(
        "maps/world.wld", cases, expectedLog, [] { loadWorldFile(); },
        [](const Hostile& input) {
            EXPECT_NE(worldFileSpare, 0);
            if (input.what == "absurd numbers") {
                EXPECT_EQ(completedRangeHigh, INT32_MAX);
                EXPECT_EQ(completedRangeLow, INT32_MIN);
            }
        });
}

// A test script is the developer's own file, but it is read the same way:
// it is taken or refused with a line number, never half-run.
TEST_F(HostileFileTest, AScript) {
    const std::string good = "0 mouse 10 20\n5 click left\n9 quit\n";
    std::vector<Hostile> cases = commonCases(good);
    cases.push_back({"absurd frames", "99999999999999 quit\n"});
    cases.push_back({"negative frame", "-5 quit\n"});
    for (const Hostile& input : cases) {
        if (input.huge) continue;  // the launcher reads the script whole, as any text
        SCOPED_TRACE(input.what);
        const platform::ScriptParse parsed = platform::parseScript(input.bytes);
        // The test accepts either outcome for the general damage, as long as a refusal names a
        // line. The two bad frame numbers below must be refused.
        if (!parsed.ok) {
            EXPECT_NE(parsed.error.find("line "), std::string::npos) << parsed.error;
        }
        if (input.what == "absurd frames" || input.what == "negative frame") {
            EXPECT_FALSE(parsed.ok);
        }
    }
}

}  // namespace
