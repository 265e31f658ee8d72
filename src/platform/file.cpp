#include "platform/file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstring>
#include <filesystem>
#include <limits>

namespace platform {

namespace fs = std::filesystem;

namespace {

static_assert(sizeof(float) == 4 && std::numeric_limits<float>::is_iec559,
              "the data files store IEEE 754 single-precision reals");

// Files and folders the game makes hold the player's progress: theirs alone.
constexpr mode_t kPrivateFile = 0600;
constexpr mode_t kPrivateFolder = 0700;
// The longest name one folder entry may have on the file systems we meet.
constexpr std::size_t kNameMax = NAME_MAX;

WriteProblem lastSaveProblem = WriteProblem::None;

WriteProblem writeProblemFrom(int error) {
    switch (error) {
        case ENOSPC:
        case EDQUOT:
            return WriteProblem::DiskFull;
        case EROFS:
        case EACCES:
        case EPERM:
            return WriteProblem::ReadOnly;
        default:
            return WriteProblem::Other;
    }
}

// One level at a time, so that only the folders made here are private.
void makeFolder(const fs::path& folder) {
    std::error_code error;
    if (folder.empty() || fs::is_directory(folder, error)) return;
    makeFolder(folder.parent_path());
    ::mkdir(folder.c_str(), kPrivateFolder);
}

// A fresh user folder has none of the game's subfolders yet; the first
// write makes them rather than being lost.
void makeParentFolder(const std::string& resolved) { makeFolder(fs::path(resolved).parent_path()); }

// A rename asks only the folder's permission, so a save would replace a file
// the player made read-only; and root passes every access check, so the
// file's mode bits decide. A link is replaced, never what it points to.
WriteProblem replaceProblemAt(const std::string& resolved) {
    struct stat info {};
    if (resolved.empty() || ::lstat(resolved.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return WriteProblem::None;
    if (::access(resolved.c_str(), W_OK) != 0)
        return errno == EROFS ? WriteProblem::ReadOnly : WriteProblem::FileReadOnly;
    if ((info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return WriteProblem::FileReadOnly;
    return WriteProblem::None;
}

ReadCheck problemFromErrno(int error) {
    if (error == ENOENT || error == ENOTDIR) return {ReadProblem::Missing, "does not exist"};
    if (error == EISDIR) return {ReadProblem::NotAFile, "not a regular file"};
    return {ReadProblem::Unreadable, std::strerror(error)};
}

// Opens without blocking (a named pipe would otherwise wait for a writer
// for ever) and takes only a regular file within maxBytes; a device such
// as /dev/zero behind a link would read until memory runs out. -1 when
// refused, with the reason in `check`.
int openRegularFile(const std::string& resolved, int flags, std::int64_t maxBytes,
                    ReadCheck& check) {
    check = {};
    if (resolved.empty()) {
        check = {ReadProblem::Missing, "not a game path"};
        return -1;
    }
    const int fd = ::open(resolved.c_str(), flags | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        check = problemFromErrno(errno);
        return -1;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        check = problemFromErrno(errno);
    } else if (!S_ISREG(info.st_mode)) {
        check = {ReadProblem::NotAFile, "not a regular file"};
    } else if (maxBytes >= 0 && info.st_size > maxBytes) {
        check = {ReadProblem::TooLarge, "too large (" + std::to_string(info.st_size) + " bytes)"};
    }
    if (check.ok()) return fd;
    ::close(fd);
    return -1;
}

// The whole of a file already resolved to a folder; a file that grew past
// maxBytes since it was measured is refused all the same.
ReadCheck readResolvedChecked(const std::string& resolved, std::int64_t maxBytes,
                              std::string& bytes) {
    bytes.clear();
    ReadCheck check;
    const int fd = openRegularFile(resolved, O_RDONLY, maxBytes, check);
    if (fd < 0) return check;
    char chunk[65536];
    for (;;) {
        const ssize_t got = ::read(fd, chunk, sizeof chunk);
        if (got == 0) break;
        if (got < 0) {
            if (errno == EINTR) continue;
            check = problemFromErrno(errno);
            break;
        }
        bytes.append(chunk, static_cast<std::size_t>(got));
        if (maxBytes >= 0 && static_cast<std::int64_t>(bytes.size()) > maxBytes) {
            check = {ReadProblem::TooLarge, "too large"};
            break;
        }
    }
    ::close(fd);
    if (!check.ok()) bytes.clear();
    return check;
}

bool readResolvedFile(const std::string& resolved, std::string& bytes) {
    return readResolvedChecked(resolved, kAnySize, bytes).ok();
}

std::uint32_t decodeLittleEndian(const std::uint8_t bytes[4]) {
    return static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8 |
           static_cast<std::uint32_t>(bytes[2]) << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
}

void encodeLittleEndian(std::uint32_t value, std::uint8_t bytes[4]) {
    for (int i = 0; i < 4; ++i) bytes[i] = static_cast<std::uint8_t>(value >> (8 * i));
}

// A fresh name beside the target, unique within this process and between
// processes, so two saves never share a temporary file. A target whose name
// leaves no room for the mark within one folder entry's length is cut
// before its extension, so the leftover sweep still knows whose it was.
std::string temporaryPathFor(const std::string& target) {
    static std::atomic<unsigned> counter{0};
    const std::string mark = ".tmp" + std::to_string(getpid()) + "." + std::to_string(counter++);
    const fs::path path(target);
    std::string name = path.filename().string();
    if (name.size() + mark.size() > kNameMax) {
        const std::string extension = path.extension().string();
        const std::size_t room = kNameMax - mark.size() - std::min(extension.size(), kNameMax / 2);
        name = name.substr(0, std::min(room, name.size() - extension.size())) + extension;
    }
    return (path.parent_path() / (name + mark)).string();
}

// The rename itself is only durable once the folder is synced too; some
// file systems refuse it, which is fine.
void syncFolderOf(const std::string& path) {
    std::string folder = fs::path(path).parent_path().string();
    if (folder.empty()) folder = ".";
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

const char* fopenMode(FileMode mode) {
    switch (mode) {
        case FileMode::Read:
            return "rb";
        case FileMode::Write:
            return "wb";
        case FileMode::ReadWrite:
            return "r+b";
    }
    return "rb";
}

}  // namespace

// ---- Opening and closing ------------------------------------------------------

// A file opened to be changed in place that only the data folder has: the
// change goes to a copy in the user folder, and the data file stays as it
// was. Returns the path to open, or "" when there is nothing to open.
std::string File::copyUpForChange(const std::string& path) {
    const std::string mine = resolveWritePath(path);
    const std::string found = resolvePath(path);
    if (found.empty() || found == mine) return found;
    std::string bytes;
    if (!readResolvedFile(found, bytes)) return "";
    std::unique_ptr<File> copy = openAtomicAt(mine);
    if (!copy) return "";
    copy->writeBytes(bytes.data(), bytes.size());
    return copy->commit() ? mine : "";
}

File::File(std::FILE* handle, std::string path, std::string tempPath)
    : handle_(handle), path_(std::move(path)), tempPath_(std::move(tempPath)) {}

File::~File() { close(); }

std::unique_ptr<File> File::open(const std::string& path, FileMode mode) {
    std::string resolved;
    switch (mode) {
        case FileMode::Read:
            resolved = resolvePath(path);
            break;
        case FileMode::Write:
            resolved = resolveWritePath(path);
            if (!resolved.empty()) makeParentFolder(resolved);
            break;
        case FileMode::ReadWrite:
            resolved = copyUpForChange(path);
            break;
    }
    if (resolved.empty()) return nullptr;
    const int flags = mode == FileMode::Read        ? O_RDONLY
                      : mode == FileMode::ReadWrite ? O_RDWR
                                                    : O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW;
    const int fd = ::open(resolved.c_str(), flags | O_NONBLOCK | O_CLOEXEC, kPrivateFile);
    if (fd < 0) return nullptr;
    struct stat info {};
    std::FILE* handle = nullptr;
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) handle = ::fdopen(fd, fopenMode(mode));
    if (handle == nullptr) {
        ::close(fd);
        return nullptr;
    }
    return std::unique_ptr<File>(new File(handle, resolved, ""));
}

std::unique_ptr<File> File::openChecked(const std::string& path, std::int64_t maxBytes,
                                        ReadCheck& check) {
    const std::string resolved = resolvePath(path);
    const int fd = openRegularFile(resolved, O_RDONLY, maxBytes, check);
    if (fd < 0) return nullptr;
    std::FILE* handle = ::fdopen(fd, "rb");
    if (handle == nullptr) {
        check = problemFromErrno(errno);
        ::close(fd);
        return nullptr;
    }
    return std::unique_ptr<File>(new File(handle, resolved, ""));
}

std::unique_ptr<File> File::openAtomic(const std::string& path) {
    return openAtomicAt(resolveWritePath(path));
}

std::unique_ptr<File> File::openAtomicAt(const std::string& resolved) {
    if (resolved.empty()) return nullptr;
    if (const WriteProblem kept = replaceProblemAt(resolved); kept != WriteProblem::None) {
        lastSaveProblem = kept;
        return nullptr;
    }
    const std::string temp = temporaryPathFor(resolved);
    makeParentFolder(resolved);
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kPrivateFile);
    if (fd < 0) {
        lastSaveProblem = writeProblemFrom(errno);
        return nullptr;
    }
    std::FILE* handle = ::fdopen(fd, "wb");
    if (handle == nullptr) {
        lastSaveProblem = writeProblemFrom(errno);
        ::close(fd);
        std::remove(temp.c_str());
        return nullptr;
    }
    return std::unique_ptr<File>(new File(handle, resolved, temp));
}

// An atomic file closed without commit() is abandoned: the target keeps its
// old contents and the temporary file goes away.
void File::close() {
    if (handle_ != nullptr) {
        if (std::fclose(handle_) != 0) failed_ = true;
        handle_ = nullptr;
    }
    if (!tempPath_.empty()) {
        std::remove(tempPath_.c_str());
        tempPath_.clear();
    }
}

// The first failure's reason is the one the player is told.
void File::noteWriteFailure() {
    failed_ = true;
    if (writeProblem_ == WriteProblem::None) writeProblem_ = writeProblemFrom(errno);
}

bool File::prepareCommit() {
    if (prepared_) return true;
    if (tempPath_.empty() || handle_ == nullptr) return false;
    const bool ok = !failed_ && std::ferror(handle_) == 0;
    if (std::fflush(handle_) != 0) noteWriteFailure();
    if (::fsync(fileno(handle_)) != 0) noteWriteFailure();
    if (std::fclose(handle_) != 0) noteWriteFailure();
    handle_ = nullptr;
    prepared_ = ok && !failed_;
    if (!prepared_) abandonTemporary();
    return prepared_;
}

bool File::commit() {
    if (!prepareCommit()) return false;
    if (std::rename(tempPath_.c_str(), path_.c_str()) != 0) {
        noteWriteFailure();
        abandonTemporary();
        return false;
    }
    syncFolderOf(path_);
    lastSaveProblem = writeProblem_;
    tempPath_.clear();
    prepared_ = false;
    return true;
}

// The old file stays as it was; the first reason a write failed is the one
// the player is told.
void File::abandonTemporary() {
    std::remove(tempPath_.c_str());
    tempPath_.clear();
    prepared_ = false;
    failed_ = true;
    if (writeProblem_ == WriteProblem::None) writeProblem_ = WriteProblem::Other;
    lastSaveProblem = writeProblem_;
}

// ---- Position -----------------------------------------------------------------

void File::prepareFor(LastAccess access) {
    if (handle_ != nullptr && lastAccess_ != LastAccess::None && lastAccess_ != access) {
        std::fseek(handle_, 0, SEEK_CUR);
    }
    lastAccess_ = access;
}

// The game's loops read "while not at the end", so the end is a position,
// not the C flag that only turns on after a read has failed.
bool File::eof() { return handle_ == nullptr || position() >= size(); }

void File::seek(std::int64_t position) {
    if (handle_ == nullptr || ::fseeko(handle_, position, SEEK_SET) != 0) failed_ = true;
    lastAccess_ = LastAccess::None;
}

std::int64_t File::position() { return handle_ == nullptr ? 0 : ::ftello(handle_); }

std::int64_t File::size() {
    if (handle_ == nullptr) return 0;
    if (lastAccess_ == LastAccess::Write) std::fflush(handle_);
    struct stat info {};
    if (::fstat(fileno(handle_), &info) != 0) return 0;
    return info.st_size;
}

// ---- Reading ------------------------------------------------------------------

std::string File::readLine() {
    prepareFor(LastAccess::Read);
    std::string line;
    if (handle_ == nullptr) return line;
    for (int c = std::getc(handle_); c != EOF && c != '\n'; c = std::getc(handle_)) {
        if (c != '\r') line += static_cast<char>(c);
    }
    return line;
}

// Reading past the end is not an error for the game (it gets zeros) but it
// is remembered, so a loader can tell a truncated file from a good one.
bool File::readRaw(void* data, std::size_t size) {
    prepareFor(LastAccess::Read);
    if (size == 0) return true;
    if (handle_ == nullptr || std::fread(data, 1, size, handle_) != size) {
        failed_ = true;
        return false;
    }
    return true;
}

std::int32_t File::readInt() {
    std::uint8_t bytes[4] = {};
    if (!readRaw(bytes, 4)) return 0;
    return static_cast<std::int32_t>(decodeLittleEndian(bytes));
}

float File::readFloat() {
    std::uint8_t bytes[4] = {};
    if (!readRaw(bytes, 4)) return 0.0f;
    std::uint32_t bits = decodeLittleEndian(bytes);
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

std::uint8_t File::readByte() {
    std::uint8_t byte = 0;
    return readRaw(&byte, 1) ? byte : 0;
}

// The length comes from the file, so it is checked against what is left
// before anything is allocated: a damaged profile must not ask for 2 GB.
std::string File::readString() {
    std::uint8_t bytes[4] = {};
    if (!readRaw(bytes, 4)) return "";
    auto length = static_cast<std::int32_t>(decodeLittleEndian(bytes));
    if (length < 0 || length > size() - position()) {
        failed_ = true;
        return "";
    }
    std::string text(static_cast<std::size_t>(length), '\0');
    return readRaw(text.data(), text.size()) ? text : "";
}

// ---- Writing ------------------------------------------------------------------

void File::writeBytes(const void* data, std::size_t size) {
    prepareFor(LastAccess::Write);
    if (handle_ == nullptr) {
        failed_ = true;
        return;
    }
    if (size > 0 && std::fwrite(data, 1, size, handle_) != size) noteWriteFailure();
}

void File::writeLine(const std::string& text) {
    writeBytes(text.data(), text.size());
    writeBytes("\r\n", 2);
}

void File::writeInt(std::int32_t value) {
    std::uint8_t bytes[4];
    encodeLittleEndian(static_cast<std::uint32_t>(value), bytes);
    writeBytes(bytes, 4);
}

void File::writeFloat(float value) {
    std::uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    std::uint8_t bytes[4];
    encodeLittleEndian(bits, bytes);
    writeBytes(bytes, 4);
}

void File::writeByte(std::uint8_t value) { writeBytes(&value, 1); }

void File::writeString(const std::string& text) {
    writeInt(static_cast<std::int32_t>(text.size()));
    writeBytes(text.data(), text.size());
}

// ---- Folders and whole files ----------------------------------------------------

bool isPlainFileName(const std::string& name) {
    if (name.empty() || name == "." || name.find("..") != std::string::npos) return false;
    return std::none_of(name.begin(), name.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte < 32 || byte == 127 || c == '/' || c == '\\';
    });
}

bool fileExists(const std::string& path) {
    std::error_code error;
    return !path.empty() && fs::exists(resolvePath(path), error);
}

bool isDirectory(const std::string& path) {
    std::error_code error;
    return !path.empty() && fs::is_directory(resolvePath(path), error);
}

bool isRegularFile(const std::string& path) {
    std::error_code error;
    return !path.empty() && fs::is_regular_file(resolvePath(path), error);
}

bool makeDirectory(const std::string& path) {
    const std::string resolved = path.empty() ? "" : resolveWritePath(path);
    if (resolved.empty()) return false;
    makeFolder(fs::path(resolved).lexically_normal());
    std::error_code error;
    return fs::is_directory(resolved, error);
}

bool createEmptyFile(const std::string& path) {
    const std::string resolved = resolveWritePath(path);
    if (resolved.empty()) return false;
    makeParentFolder(resolved);
    const int fd =
        ::open(resolved.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC,
               kPrivateFile);
    return fd >= 0 && ::close(fd) == 0;
}

// Only the user folder's file: what the data folder holds is not ours to
// delete, and a file there shows through again.
bool deleteFile(const std::string& path) {
    const std::string resolved = path.empty() ? "" : resolveWritePath(path);
    std::error_code error;
    if (resolved.empty() || fs::is_directory(resolved, error)) return false;
    return std::remove(resolved.c_str()) == 0;
}

std::vector<std::string> listDirectory(const std::string& path) {
    std::vector<std::string> names;
    for (const std::string& folder : resolveAllLayers(path)) {
        std::error_code error;
        fs::directory_iterator it(folder, error);
        for (; !error && it != fs::directory_iterator(); it.increment(error)) {
            names.push_back(it->path().filename().string());
        }
    }
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

bool readWholeFile(const std::string& path, std::string& bytes) {
    return readResolvedFile(resolvePath(path), bytes);
}

ReadCheck readWholeFileChecked(const std::string& path, std::int64_t maxBytes, std::string& bytes) {
    return readResolvedChecked(resolvePath(path), maxBytes, bytes);
}

ReadCheck checkReadable(const std::string& path, std::int64_t maxBytes) {
    ReadCheck check;
    const int fd = openRegularFile(resolvePath(path), O_RDONLY, maxBytes, check);
    if (fd >= 0) ::close(fd);
    return check;
}

bool writeWholeFileAtomically(const std::string& path, const std::string& bytes) {
    std::unique_ptr<File> file = File::openAtomic(path);
    if (!file) return false;
    file->writeBytes(bytes.data(), bytes.size());
    return file->commit();
}

WriteProblem lastWriteProblem() { return lastSaveProblem; }

WriteProblem checkReplaceable(const std::string& path) {
    return replaceProblemAt(resolveWritePath(path));
}

bool isRegularFileAt(const std::string& resolved) {
    ReadCheck check;
    const int fd = openRegularFile(resolved, O_RDONLY, kAnySize, check);
    if (fd >= 0) ::close(fd);
    return fd >= 0;
}

// A real file made and removed again: a read-only mount, an immutable
// folder and a full disk all refuse it, where asking for permission would
// not tell.
WriteProblem checkFolderWritable(const std::string& path) {
    const std::string resolved = resolveWritePath(path);
    if (resolved.empty()) return WriteProblem::Other;
    makeParentFolder(resolved);
    const std::string probe = temporaryPathFor(resolved);
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kPrivateFile);
    if (fd < 0) return writeProblemFrom(errno);
    const char byte = 0;
    WriteProblem problem = WriteProblem::None;
    if (::write(fd, &byte, 1) != 1 || ::fsync(fd) != 0) problem = writeProblemFrom(errno);
    ::close(fd);
    ::unlink(probe.c_str());
    return problem;
}

}  // namespace platform
