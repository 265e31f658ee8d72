/*
 * Runs the platform file layer against real files in a temporary folder: opening in each mode,
 * reading and writing text and binary values, atomic replacement, path resolution and folder
 * handling. The fixture points the process-wide data directory at a fresh folder and leaves the
 * user directory empty, so relative paths read and write in that one place. Most tests put bytes
 * on disk or read them back through plain streams, which checks the on-disk format apart from the
 * class that produced it. Where a test reads back what File wrote, it closes or commits first.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/file.h"

namespace fs = std::filesystem;
using platform::File;
using platform::FileMode;

namespace {

// Every test gets its own data folder, so tests never see each other's files.
class FileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The counter outlives the fixture object, which gtest builds anew for each test, and the
        // process id keeps test programs running side by side apart.
        static int counter = 0;
        folder_ = fs::temp_directory_path() /
                  ("zorvinks-file-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
        fs::create_directories(folder_);
        platform::setDataDirectory(folder_.string());
        // With no user folder set, writes resolve into the data folder too, so bytesOf finds what
        // the tests write.
        platform::setUserDirectory("");
    }
    void TearDown() override {
        // Both directories are global to the process and would otherwise still point into a folder
        // that is about to vanish.
        platform::setDataDirectory("");
        platform::setUserDirectory("");
        fs::remove_all(folder_);
    }

    // A missing file gives an empty string here, the same as an empty file, because the stream
    // iterators start out at their end.
    std::string bytesOf(const std::string& name) {
        std::ifstream in(folder_ / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // The unnamed stream closes at the end of the statement, so the bytes are on disk before the
    // caller opens the file. It truncates an existing file and does not create parent folders.
    void putBytes(const std::string& name, const std::string& bytes) {
        std::ofstream(folder_ / name, std::ios::binary) << bytes;
    }

    fs::path folder_;
};

TEST_F(FileTest, WrittenLinesEndWithCrLf) {
    auto file = File::open("lines.txt", FileMode::Write);
    ASSERT_TRUE(file);
    file->writeLine("abc");
    file->writeLine("");
    // Closing comes before the comparison so that output still held in a buffer reaches the disk
    // first.
    file->close();
    EXPECT_EQ(bytesOf("lines.txt"), "abc\r\n\r\n");
}

TEST_F(FileTest, ReadLineEndsAtLfAndDropsEveryCr) {
    struct Case {
        std::string bytes;
        std::vector<std::string> lines;
    };
    // LF alone ends a line and a CR vanishes wherever it stands: "a\rb\r\n\r\n" gives "ab" and
    // then an empty line. Text after the last LF still counts as a line.
    const Case cases[] = {
        {"one\ntwo\n", {"one", "two"}},
        {"one\r\ntwo\r\n", {"one", "two"}},
        {"a\rb\r\n\r\n", {"ab", ""}},
        {"no end", {"no end"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        putBytes("in.txt", c.bytes);
        auto file = File::open("in.txt", FileMode::Read);
        ASSERT_TRUE(file);
        for (const std::string& expected : c.lines) EXPECT_EQ(file->readLine(), expected);
        // The end shows as soon as the last line is taken, without a failed read first, and one
        // read more gives an empty line.
        EXPECT_TRUE(file->eof());
        EXPECT_EQ(file->readLine(), "");
    }
}

TEST_F(FileTest, NumbersAreLittleEndianByteForByte) {
    auto file = File::open("numbers.dat", FileMode::Write);
    file->writeInt(0x01020304);
    file->writeInt(-2);
    file->writeFloat(1.0f);
    file->writeByte(0xAB);
    file->close();
    // The length 13 is three 4-byte values plus one byte. It has to be given because the literal
    // holds zero bytes and would otherwise stop after the first eight. Low bytes come first: -2 is
    // FFFFFFFE, and 1.0f is 3F800000, stored as 00 00 80 3F.
    const std::string expected("\x04\x03\x02\x01\xFE\xFF\xFF\xFF\x00\x00\x80\x3F\xAB", 13);
    EXPECT_EQ(bytesOf("numbers.dat"), expected);

    file = File::open("numbers.dat", FileMode::Read);
    EXPECT_EQ(file->readInt(), 0x01020304);
    EXPECT_EQ(file->readInt(), -2);
    EXPECT_EQ(file->readFloat(), 1.0f);
    EXPECT_EQ(file->readByte(), 0xAB);
    EXPECT_TRUE(file->good());
}

TEST_F(FileTest, StringsRoundTrip) {
    auto file = File::open("s.dat", FileMode::Write);
    file->writeString("Zorvink");
    file->writeString("");
    file->close();
    // A string is a 4-byte little-endian length and then its bytes, with no terminator: 4 + 7 for
    // the name and 4 for the empty string make 15.
    EXPECT_EQ(bytesOf("s.dat"), std::string("\x07\0\0\0Zorvink\0\0\0\0", 15));
    file = File::open("s.dat", FileMode::Read);
    EXPECT_EQ(file->readString(), "Zorvink");
    EXPECT_EQ(file->readString(), "");
    EXPECT_TRUE(file->good());
}

TEST_F(FileTest, ReadingPastTheEndYieldsZerosAndIsRemembered) {
    putBytes("short.dat", "xy");
    auto file = File::open("short.dat", FileMode::Read);
    // Two bytes are too few for an int, and the result is 0, not the half-filled value 0x7978.
    EXPECT_EQ(file->readInt(), 0);
    EXPECT_FALSE(file->good());
    EXPECT_EQ(file->readFloat(), 0.0f);
    EXPECT_EQ(file->readByte(), 0);
    EXPECT_EQ(file->readString(), "");
    EXPECT_EQ(file->readLine(), "");
}

TEST_F(FileTest, ReadStringRefusesImpossibleLengths) {
    // Three bytes follow the length, so 4 is the closest miss. A length taken at its word would
    // ask for about 2 GB in the INT32_MAX case.
    for (std::int32_t length : {-1, 4, 1000, INT32_MAX}) {
        SCOPED_TRACE(length);
        auto file = File::open("bad.dat", FileMode::Write);
        file->writeInt(length);
        file->writeBytes("abc", 3);
        file->close();
        file = File::open("bad.dat", FileMode::Read);
        EXPECT_EQ(file->readString(), "");
        EXPECT_FALSE(file->good());
    }
}

TEST_F(FileTest, ReadWriteKeepsTheTailOfALongerFile) {
    const std::string original = "longer line\r\nsecond\r\n";
    putBytes("rw.txt", original);
    auto file = File::open("rw.txt", FileMode::ReadWrite);
    ASSERT_TRUE(file);
    file->writeLine("short");
    file->close();
    // "short\r\n" is 7 bytes and covers just "longer ", so "line\r\nsecond\r\n" stays behind it.
    // ReadWrite neither truncates the file nor, as the next check shows, creates a missing one.
    EXPECT_EQ(bytesOf("rw.txt"), "short\r\n" + original.substr(7));
    EXPECT_FALSE(File::open("missing.txt", FileMode::ReadWrite));
}

TEST_F(FileTest, ReadWriteCanWriteRightAfterReading) {
    putBytes("rw.txt", "first\r\nsecond\r\n");
    auto file = File::open("rw.txt", FileMode::ReadWrite);
    EXPECT_EQ(file->readLine(), "first");
    // The caller does no seek between reading and writing, so the write has to land at offset 7,
    // right after the line just read, whatever was read ahead. "SECOND\r\n" then covers the 8
    // bytes of "second\r\n" and the size stays 7 + 8 = 15.
    file->writeLine("SECOND");
    file->seek(0);
    EXPECT_EQ(file->readLine(), "first");
    EXPECT_EQ(file->readLine(), "SECOND");
    EXPECT_EQ(file->size(), 15);
    EXPECT_TRUE(file->good());
}

TEST_F(FileTest, WritingToAReadOnlyFileFails) {
    putBytes("ro.txt", "data");
    auto file = File::open("ro.txt", FileMode::Read);
    file->writeLine("nope");
    // The refused write shows up in good(), which is where callers have to look for it.
    EXPECT_FALSE(file->good());
    EXPECT_EQ(bytesOf("ro.txt"), "data");
}

TEST_F(FileTest, AtomicWriterWithoutCommitKeepsTheOldFile) {
    putBytes("save.dat", "old");
    {
        auto file = File::openAtomic("save.dat");
        ASSERT_TRUE(file);
        file->writeLine("new");
    }
    EXPECT_EQ(bytesOf("save.dat"), "old");
    // Comparing the whole listing also proves that no temporary file stays behind once the
    // uncommitted writer is destroyed.
    EXPECT_EQ(platform::listDirectory(""), std::vector<std::string>{"save.dat"});
}

TEST_F(FileTest, CommittedAtomicWriterReplacesTheFile) {
    putBytes("save.dat", "old contents");
    auto file = File::openAtomic("save.dat");
    file->writeLine("new");
    EXPECT_TRUE(file->commit());
    // The writer is still alive here, so commit itself must have finished the replacement, not its
    // destructor.
    EXPECT_EQ(bytesOf("save.dat"), "new\r\n");
    EXPECT_EQ(platform::listDirectory(""), std::vector<std::string>{"save.dat"});
}

TEST_F(FileTest, AtomicWriterIntoAFolderThatCannotExistFails) {
    // A regular file stands where the path needs a folder, which fails whatever rights the test
    // runs with.
    putBytes("plain", "a file, not a folder");
    EXPECT_FALSE(File::openAtomic("plain/save.dat"));
    EXPECT_FALSE(platform::writeWholeFileAtomically("plain/save.dat", "x"));
    EXPECT_EQ(platform::listDirectory(""), std::vector<std::string>{"plain"});
}

TEST_F(FileTest, AtomicWriterMakesAMissingFolder) {
    EXPECT_TRUE(platform::writeWholeFileAtomically("user/scores/save.dat", "x"));
    EXPECT_EQ(bytesOf("user/scores/save.dat"), "x");
}

// A disk that fills up mid-save, simulated with a file-size limit.
TEST_F(FileTest, AtomicWriterThatRunsOutOfSpaceLeavesTheOldFile) {
    putBytes("save.dat", "old");
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Writing past the limit raises SIGXFSZ, which by default ends the process. Ignored, it turns
    // into an ordinary write error.
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Lowering the soft limit alone lets an unprivileged process raise it again afterwards.
    small.rlim_cur = 1024;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);

    auto file = File::openAtomic("save.dat");
    file->writeBytes(std::string(64 * 1024, 'z').data(), 64 * 1024);
    bool committed = file->commit();

    // The limit and the handler hold for the whole process, so they go back before the checks
    // print anything or another test writes.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_FALSE(committed);
    EXPECT_EQ(bytesOf("save.dat"), "old");
    EXPECT_EQ(platform::listDirectory(""), std::vector<std::string>{"save.dat"});
}

TEST_F(FileTest, PathsResolveAgainstTheDataAndUserFolders) {
    platform::setDataDirectory("/data");
    struct Case {
        const char* userFolder;
        const char* path;
        const char* forReading;
        const char* forWriting;
    };
    // The user folders do not exist, so every read falls through to the data.
    const Case cases[] = {
        {"", "maps/1.map", "/data/maps/1.map", "/data/maps/1.map"},
        {"", "user/a.user", "/data/user/a.user", "/data/user/a.user"},
        {"/data", "user/a.user", "/data/user/a.user", "/data/user/a.user"},
        {"/nowhere/u", "user/a.user", "/data/user/a.user", "/nowhere/u/user/a.user"},
        {"/nowhere/u/", "game/log.txt", "/data/game/log.txt", "/nowhere/u/game/log.txt"},
        {"/nowhere/u", "/abs/file", "/abs/file", "/abs/file"},
    };
    // Writes go under the user folder when one is set, a trailing slash on it adds no second one,
    // and an absolute path passes through unchanged.
    for (const Case& c : cases) {
        platform::setUserDirectory(c.userFolder);
        EXPECT_EQ(platform::resolvePath(c.path), c.forReading) << c.userFolder << " " << c.path;
        EXPECT_EQ(platform::resolveWritePath(c.path), c.forWriting)
            << c.userFolder << " " << c.path;
    }
    platform::setDataDirectory("");
    platform::setUserDirectory("");
    EXPECT_EQ(platform::resolvePath("gfx/a.png"), "gfx/a.png");
}

TEST_F(FileTest, FoldersAreMadeListedAndEmptied) {
    EXPECT_TRUE(platform::makeDirectory("user/deep/er"));
    EXPECT_TRUE(platform::isDirectory("user/deep"));
    EXPECT_TRUE(platform::createEmptyFile("user/b.user"));
    EXPECT_TRUE(platform::createEmptyFile("user/a.user"));
    // The listing is sorted, though b was created before a. It names files and folders alike and
    // does not descend, so "er" is absent.
    EXPECT_EQ(platform::listDirectory("user"),
              (std::vector<std::string>{"a.user", "b.user", "deep"}));
    EXPECT_TRUE(platform::fileExists("user/a.user"));
    EXPECT_TRUE(platform::deleteFile("user/a.user"));
    EXPECT_FALSE(platform::fileExists("user/a.user"));
    EXPECT_FALSE(platform::deleteFile("user/deep"));
    EXPECT_TRUE(platform::listDirectory("nowhere").empty());
}

TEST_F(FileTest, WholeFilesRoundTripEveryByte) {
    // A NUL, a CR LF pair and a byte above 127 would each expose text handling; the explicit 6
    // keeps the NUL from ending the string.
    const std::string bytes("a\0b\r\n\xff", 6);
    EXPECT_TRUE(platform::writeWholeFileAtomically("whole.bin", bytes));
    std::string read;
    EXPECT_TRUE(platform::readWholeFile("whole.bin", read));
    EXPECT_EQ(read, bytes);
    EXPECT_FALSE(platform::readWholeFile("missing.bin", read));
}

TEST_F(FileTest, EndOfFileIsAPosition) {
    putBytes("ab.dat", "ab");
    auto file = File::open("ab.dat", FileMode::Read);
    EXPECT_EQ(file->size(), 2);
    EXPECT_FALSE(file->eof());
    file->seek(1);
    EXPECT_EQ(file->position(), 1);
    EXPECT_EQ(file->readByte(), 'b');
    // Reaching the size is enough for eof(), unlike C's feof, which waits for a read to fail.
    EXPECT_TRUE(file->eof());
}

}  // namespace
