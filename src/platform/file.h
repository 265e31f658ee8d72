#pragma once
// Files with the game's conventions: one byte per character, lines written
// with CR LF, a line read up to LF with any CR dropped, 32-bit integers and
// reals little-endian. Reading past the end yields empty lines and zeros.
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "platform/file_layers.h"

namespace platform {

enum class FileMode { Read, Write, ReadWrite };

// Why a file could not be read. Only Missing means the file is not there;
// any other answer is a file the player has, which is left as it is.
enum class ReadProblem { None, Missing, Unreadable, NotAFile, TooLarge };
struct ReadCheck {
    ReadProblem problem = ReadProblem::None;
    std::string reason;  // for the log: "Permission denied", "not a regular file", ...
    bool ok() const { return problem == ReadProblem::None; }
    bool missing() const { return problem == ReadProblem::Missing; }
};
// No size limit: the file only has to be a regular one.
constexpr std::int64_t kAnySize = -1;

// Why the last save failed, in the words the player is told. FileReadOnly:
// the file itself allows no writing (mode 0444), which the game takes as
// the player's wish to keep it as it is.
enum class WriteProblem { None, DiskFull, ReadOnly, FileReadOnly, Other };

class File {
public:
    // Read: must exist in either folder. Write: created or truncated in the
    // user folder, with the folders leading to it. ReadWrite: must exist,
    // never truncated; a file only the data folder has is copied into the
    // user folder first, so the change lands there. Returns nullptr when the
    // file cannot be opened.
    // Only regular files are opened: a pipe, device, folder or socket in a
    // file's place is refused (opening never blocks on it).
    static std::unique_ptr<File> open(const std::string& path, FileMode mode);
    // Reading, with the reason when it fails; a file over maxBytes is refused
    // before anything is read.
    static std::unique_ptr<File> openChecked(const std::string& path, std::int64_t maxBytes,
                                             ReadCheck& check);

    // Writes go to a temporary file beside `path`; commit() puts it in place
    // with one rename, so a crash or a full disk never leaves a half-written
    // file where a good one was. Dropping the object without commit() keeps
    // the old file. A target that allows no writing is not replaced
    // (nullptr, FileReadOnly).
    static std::unique_ptr<File> openAtomic(const std::string& path);

    ~File();
    File(const File&) = delete;
    File& operator=(const File&) = delete;

    std::string readLine();
    std::int32_t readInt();
    float readFloat();
    std::uint8_t readByte();
    // A string stored as a 32-bit length followed by its bytes.
    std::string readString();

    void writeLine(const std::string& text);
    void writeInt(std::int32_t value);
    void writeFloat(float value);
    void writeByte(std::uint8_t value);
    void writeString(const std::string& text);
    void writeBytes(const void* data, std::size_t size);

    bool eof();
    void seek(std::int64_t position);
    std::int64_t position();
    std::int64_t size();
    // False once any read or write failed (short write, disk full).
    bool good() const { return !failed_; }

    // Atomic files only: flush, sync and rename over the target. Returns
    // false (and leaves the old file untouched) if anything failed.
    bool commit();
    // Atomic files only: the first half of commit(), everything written
    // flushed and synced into the temporary file, which is not yet in place.
    // Several files written so before any is committed are replaced together
    // or not at all, short of a failing rename. False if anything failed.
    bool prepareCommit();
    void close();

    // What the first failed write or commit ran into.
    WriteProblem writeProblem() const { return writeProblem_; }

private:
    File(std::FILE* handle, std::string path, std::string tempPath);
    // The same for a path already resolved to a folder.
    static std::unique_ptr<File> openAtomicAt(const std::string& resolved);
    static std::string copyUpForChange(const std::string& path);
    std::FILE* handle_ = nullptr;
    std::string path_;
    std::string tempPath_;  // non-empty for atomic files
    bool prepared_ = false;  // an atomic file's bytes are all in its temporary file
    bool failed_ = false;
    WriteProblem writeProblem_ = WriteProblem::None;
    void noteWriteFailure();
    void abandonTemporary();
    // C streams need a seek between a write and a read on the same file.
    enum class LastAccess { None, Read, Write };
    LastAccess lastAccess_ = LastAccess::None;
    void prepareFor(LastAccess access);
    bool readRaw(void* data, std::size_t size);
};

// A name read from a file that is to become part of a path: not empty, no
// path separator, no "..", no NUL or other control byte, so it stays a plain
// file name inside the folder it is meant for.
bool isPlainFileName(const std::string& name);

// In either folder.
bool fileExists(const std::string& path);
bool isDirectory(const std::string& path);
// A regular file, or a link to one (looked at without opening it).
bool isRegularFile(const std::string& path);
// In the user folder: the data folder is never changed. Each folder made
// is private (0700), like the files in it.
bool makeDirectory(const std::string& path);
bool createEmptyFile(const std::string& path);
bool deleteFile(const std::string& path);
// Names of the entries of a folder in both layers (no "." or ".."), sorted,
// each once; empty if none.
std::vector<std::string> listDirectory(const std::string& path);
// Whole file as bytes; false if it cannot be read.
bool readWholeFile(const std::string& path, std::string& bytes);
// The same, refusing anything but a regular file of at most maxBytes, and
// telling why.
ReadCheck readWholeFileChecked(const std::string& path, std::int64_t maxBytes, std::string& bytes);
// Whether the file could be read now (opened, regular, within maxBytes),
// without reading it.
ReadCheck checkReadable(const std::string& path, std::int64_t maxBytes);
// A path already resolved to a folder names a regular file (checked without
// blocking): what the picture, sound and font decoders open must not be a
// pipe that never ends or a device that never stops giving bytes.
bool isRegularFileAt(const std::string& resolved);
// Replaces a file atomically with the given bytes.
bool writeWholeFileAtomically(const std::string& path, const std::string& bytes);
// Why the last failed save (an atomic file or a whole-file write) failed.
WriteProblem lastWriteProblem();
// Whether a file can be made in the folder of a game path now; the reason
// when it cannot.
WriteProblem checkFolderWritable(const std::string& path);
// Whether a save may put a new file in place of the user folder's `path`:
// None when there is none or it may be written; FileReadOnly when its mode
// allows no writing (looked at in the mode bits, which root's access check
// would ignore); ReadOnly on a read-only file system.
WriteProblem checkReplaceable(const std::string& path);

}  // namespace platform
