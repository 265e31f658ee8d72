// Player profiles: the twelve-field file, loading and saving through the
// globals, and names and files that must not be trusted.
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "screens/language.h"
#include "screens/profile_file.h"
#include "screens/profile_store.h"
#include "screens/profiles.h"
#include "screens/score_report.h"
#include "screens/title_screen.h"
#include "shell_test_support.h"

namespace {

// Profiles load and save through globals, so each test starts from the same mode, screen setting
// and language and changes only what it is about.
class ProfileTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        gameMode = 1;
        fullScreen = 0;
        langName = "english";
    }
    void TearDown() override {
        // Tests move the mode away from 1, and the global outlives the fixture, so it is put back
        // before the base class tears down.
        gameMode = 1;
        ShellTest::TearDown();
    }

    // The level is the caller's choice. The mode goes in through the reserved field, as
    // reservedFieldFor(2). Fields not set here, such as the marker, keep the defaults of
    // ProfileData.
    static ProfileData annAt(int level) {
        ProfileData profile;
        profile.name = "ANN";
        profile.score = 12345;
        profile.level = level;
        profile.musicVolume = 0.3f;
        profile.sfxVolume = 0.7f;
        profile.language = "english";
        profile.speedBonuses = 5;
        profile.reserved = reservedFieldFor(2);
        return profile;
    }
};

TEST_F(ProfileTest, SavedProfileHasTwelveFieldsThenGameCfgAndLoadsBack) {
    score = 12345;
    currentLevel = 7;
    gameCompleted = 0;
    musicVolume = 0.3f;
    sfxVolume = 0.7f;
    speedBonuses = 5;
    gameMode = 2;
    saveProfile("ANN");
    const std::string bytes = readFile("user/ANN.user");
    // Ten fields take four bytes each and the two texts each end in CR LF, so 40 + 4 + 3 + 7 gives
    // 54.
    EXPECT_EQ(bytes.size(), 54u);  // 44 bytes of fields plus "ANN" and "english"
    EXPECT_EQ(bytes.substr(0, 5), "ANN\r\n");
    EXPECT_EQ(readFile("user/game.cfg"), "ANN\r\nenglish\r\n");

    // Every value is moved away from what was saved, so a match after loading can only come from
    // the file.
    score = 0;
    currentLevel = 1;
    musicVolume = sfxVolume = 1.0f;
    speedBonuses = 0;
    gameMode = 1;
    loadProfile("ANN");
    EXPECT_EQ(userName, "ANN");
    EXPECT_EQ(score, 12345);
    // This value is not set before saving; loading leaves it at the score's remainder by 5000,
    // here 2345.
    EXPECT_EQ(speedBonusPoints, 12345 % 5000);
    EXPECT_EQ(currentLevel, 7);
    EXPECT_EQ(levelInWorld, 7);
    EXPECT_FLOAT_EQ(musicVolume, 0.3f);
    EXPECT_FLOAT_EQ(sfxVolume, 0.7f);
    EXPECT_EQ(speedBonuses, 5);
    EXPECT_EQ(gameMode, 2);
}

// A missing file is no error: loading makes the name current and writes its file at once, so level
// 4 goes straight from the global into BOB's profile.
TEST_F(ProfileTest, AnUnknownNameBecomesANewProfileFromTheCurrentValues) {
    currentLevel = 4;
    loadProfile("BOB");
    EXPECT_EQ(userName, "BOB");
    EXPECT_TRUE(exists("user/BOB.user"));
    EXPECT_EQ(decodeProfile(readFile("user/BOB.user"), {}).level, 4);
}

// A file cut short keeps the fields it holds whole; every later field keeps
// the value the game had before loading (here: the defaults).
TEST_F(ProfileTest, AFileThatEndsEarlyKeepsWhatItHolds) {
    // With "ANN" the name line ends at byte 5, the score at 9 and the level at 13. The eighth
    // field ends at 33, the language line at 42, and three more numbers reach 54.
    const std::string whole = encodeProfile(annAt(9));
    ProfileData defaults;
    defaults.language = "italiano";
    struct Case {
        std::size_t length;
        int fieldsRead;
        int level;
        float music;
        std::string language;
    };
    // A cut inside a field loses that whole field: 11 bytes hold half of the level, so it stays 1.
    // At 40 bytes all the letters of "english" are there, but without the CR LF the language does
    // not count and "italiano" remains.
    const std::vector<Case> cases = {{0, 0, 1, 0.5f, "italiano"},
                                     {5, 1, 1, 0.5f, "italiano"},
                                     {11, 2, 1, 0.5f, "italiano"},
                                     {13, 3, 9, 0.5f, "italiano"},
                                     {29, 7, 9, 0.3f, "italiano"},
                                     {40, 8, 9, 0.3f, "italiano"},
                                     {whole.size() - 1, 11, 9, 0.3f, "english"},
                                     {whole.size(), 12, 9, 0.3f, "english"}};
    for (const Case& c : cases) {
        SCOPED_TRACE("length " + std::to_string(c.length));
        const ProfileData read = decodeProfile(whole.substr(0, c.length), defaults);
        EXPECT_EQ(read.fieldsRead, c.fieldsRead);
        EXPECT_EQ(read.level, c.level);
        EXPECT_FLOAT_EQ(read.musicVolume, c.music);
        EXPECT_EQ(read.language, c.language);
    }
}

TEST_F(ProfileTest, AbsurdValuesAreBroughtBackIntoRange) {
    ProfileData defaults;
    // The columns after the profile are what must come out of encoding and decoding it: level,
    // both volumes, speed bonuses, the game mode derived from the reserved field, and display
    // mode.
    struct Case {
        const char* what;
        ProfileData written;
        int level;
        float music;
        float sfx;
        int speedBonuses;
        int mode;
        int display;
    };
    // Each case changes one thing in an otherwise default profile, so a wrong result points at
    // that field.
    auto with = [](auto change) {
        ProfileData profile;
        profile.language = "english";
        change(profile);
        return profile;
    };
    // A NaN compares false with both ends of a range, so plain limit checks would let it through.
    // It must give the default volume of 0.5, while 7.0 and -1.0 go to the nearest end.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const std::vector<Case> cases = {
        {"level 0", with([](ProfileData& p) { p.level = 0; }), 1, 0.5f, 0.5f, 3, 1, 0},
        {"level -5", with([](ProfileData& p) { p.level = -5; }), 1, 0.5f, 0.5f, 3, 1, 0},
        {"volumes out", with([](ProfileData& p) {
             p.musicVolume = 7.0f;
             p.sfxVolume = -1.0f;
         }),
         1, 1.0f, 0.0f, 3, 1, 0},
        {"NaN volumes", with([&](ProfileData& p) {
             p.musicVolume = nan;
             p.sfxVolume = nan;
         }),
         1, 0.5f, 0.5f, 3, 1, 0},
        {"marker 0", with([](ProfileData& p) {
             p.marker = 0;
             p.speedBonuses = 0;
         }),
         1, 0.5f, 0.5f, 0, 1, 0},
        {"old file mode 0", with([](ProfileData& p) { p.reserved = 0; }), 1, 0.5f, 0.5f, 3, 1, 0},
        {"gentle", with([](ProfileData& p) { p.reserved = 1; }), 1, 0.5f, 0.5f, 3, 0, 0},
        {"hard", with([](ProfileData& p) { p.reserved = 3; }), 1, 0.5f, 0.5f, 3, 2, 0},
        {"mode 99", with([](ProfileData& p) { p.reserved = 99; }), 1, 0.5f, 0.5f, 3, 1, 0},
        {"display 7", with([](ProfileData& p) { p.displayMode = 7; }), 1, 0.5f, 0.5f, 3, 1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ProfileData read = decodeProfile(encodeProfile(c.written), defaults);
        EXPECT_EQ(read.level, c.level);
        EXPECT_FLOAT_EQ(read.musicVolume, c.music);
        EXPECT_FLOAT_EQ(read.sfxVolume, c.sfx);
        EXPECT_EQ(read.speedBonuses, c.speedBonuses);
        EXPECT_EQ(gameModeFromReserved(read.reserved), c.mode);
        EXPECT_EQ(read.displayMode, c.display);
    }
}

TEST_F(ProfileTest, AZeroMarkerGivesThreeSpeedBonuses) {
    ProfileData written = annAt(2);
    written.marker = 0;
    written.speedBonuses = 0;
    writeFile("user/ANN.user", encodeProfile(written));
    // The global starts at 0, as does the file's count, so the 3 can come from neither.
    speedBonuses = 0;
    loadProfile("ANN");
    EXPECT_EQ(speedBonuses, 3);
}

// A name from game.cfg or the user folder becomes part of a path: one that
// could leave user/ is refused, nothing is written, and no player is current.
TEST_F(ProfileTest, NamesThatCouldLeaveTheUserFolderAreRefused) {
    // The name with a NUL needs its explicit length: built from the bare literal it would end at
    // the NUL and become the acceptable name "A".
    const std::vector<std::string> names = {"../ANN", "A/B",  "..", "A\\B", std::string("A\0B", 3),
                                            "A\x01",  "ANN\r"};
    for (const std::string& name : names) {
        SCOPED_TRACE(printableName(name));
        // A current player is set first, so the test can see that a refused name clears it.
        userName = "OLD";
        EXPECT_FALSE(loadProfileChecked(name));
        EXPECT_EQ(userName, "");
        saveProfile(name);
        EXPECT_EQ(platform::listDirectory("user").size(), 0u);
        // This is where "../ANN" would land if it were joined to the user folder unchecked.
        EXPECT_FALSE(exists("ANN.user"));
    }
    // Spaces, dashes, underscores and lower-case letters pass. "..A" is refused although it is not
    // the parent folder itself.
    for (const std::string name : {"ANN", "ANN LEE", "A-1_b", "..A"})
        EXPECT_EQ(isSafeProfileName(name), name != "..A") << name;
}

TEST_F(ProfileTest, AFileFarLargerThanAProfileIsRefusedAndKept) {
    // One byte over the limit is enough to be refused.
    const std::string huge(profileSizeLimit + 1, 'x');
    writeFile("user/ANN.user", huge);
    userName = "ANN";
    EXPECT_FALSE(loadProfileChecked("ANN"));
    // Refused is not missing: the file stays, and so does the current player.
    EXPECT_EQ(userName, "ANN");
    EXPECT_EQ(readFile("user/ANN.user").size(), huge.size());
}

TEST_F(ProfileTest, ALanguageThatWouldLeaveTheGameFolderIsNotUsed) {
    ProfileData written = annAt(2);
    // Only the language is dropped: the rest of the profile still loads and ANN becomes current,
    // while the language in use stays.
    written.language = "../../etc/passwd";
    writeFile("user/ANN.user", encodeProfile(written));
    langName = "english";
    loadProfile("ANN");
    EXPECT_EQ(userName, "ANN");
    EXPECT_EQ(langName, "english");
}

TEST_F(ProfileTest, AnEmptyNameNeitherLoadsNorWrites) {
    // An empty name still clears the completed flag, but it does not even create the user folder.
    gameCompleted = 1;
    loadProfile("");
    saveProfile("");
    EXPECT_EQ(gameCompleted, 0);
    EXPECT_FALSE(exists("user"));
}

}  // namespace
