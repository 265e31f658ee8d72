#include "platform/file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <filesystem>
#include <limits>

namespace platform {

namespace fs = std::filesystem;

namespace {

static_assert(sizeof(float) == 4 && std::numeric_limits<float>::is_iec559,
              "the data files store IEEE 754 single-precision reals");

// A fresh user folder has none of the game's subfolders yet; the first
// write makes them rather than being lost.
void makeParentFolder(const std::string& resolved) {
    const fs::path folder = fs::path(resolved).parent_path();
    std::error_code error;
    if (!folder.empty()) fs::create_directories(folder, error);
}

// The whole of a file already resolved to a folder.
bool readResolvedFile(const std::string& resolved, std::string& bytes) {
    bytes.clear();
    if (resolved.empty()) return false;
    std::FILE* handle = std::fopen(resolved.c_str(), "rb");
    if (handle == nullptr) return false;
    char chunk[65536];
    std::size_t got;
    while ((got = std::fread(chunk, 1, sizeof chunk, handle)) > 0) bytes.append(chunk, got);
    bool ok = std::ferror(handle) == 0;
    std::fclose(handle);
    if (!ok) bytes.clear();
    return ok;
}

std::uint32_t decodeLittleEndian(const std::uint8_t bytes[4]) {
    return static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8 |
           static_cast<std::uint32_t>(bytes[2]) << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
}

void encodeLittleEndian(std::uint32_t value, std::uint8_t bytes[4]) {
    for (int i = 0; i < 4; ++i) bytes[i] = static_cast<std::uint8_t>(value >> (8 * i));
}

// A fresh name beside the target, unique within this process and between
// processes, so two saves never share a temporary file.
std::string temporaryPathFor(const std::string& target) {
    static std::atomic<unsigned> counter{0};
    return target + ".tmp" + std::to_string(getpid()) + "." + std::to_string(counter++);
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
    std::FILE* handle = std::fopen(resolved.c_str(), fopenMode(mode));
    if (handle == nullptr) return nullptr;
    return std::unique_ptr<File>(new File(handle, resolved, ""));
}

std::unique_ptr<File> File::openAtomic(const std::string& path) {
    return openAtomicAt(resolveWritePath(path));
}

std::unique_ptr<File> File::openAtomicAt(const std::string& resolved) {
    if (resolved.empty()) return nullptr;
    const std::string temp = temporaryPathFor(resolved);
    makeParentFolder(resolved);
    // 0666 so that the umask, not this code, decides who may read the save.
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) return nullptr;
    std::FILE* handle = ::fdopen(fd, "wb");
    if (handle == nullptr) {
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

bool File::commit() {
    if (tempPath_.empty() || handle_ == nullptr) return false;
    bool ok = !failed_ && std::ferror(handle_) == 0;
    ok = std::fflush(handle_) == 0 && ok;
    ok = ::fsync(fileno(handle_)) == 0 && ok;
    ok = std::fclose(handle_) == 0 && ok;
    handle_ = nullptr;
    if (ok) ok = std::rename(tempPath_.c_str(), path_.c_str()) == 0;
    if (ok) {
        syncFolderOf(path_);
    } else {
        std::remove(tempPath_.c_str());
        failed_ = true;
    }
    tempPath_.clear();
    return ok;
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
    if (size > 0 && std::fwrite(data, 1, size, handle_) != size) failed_ = true;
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

bool makeDirectory(const std::string& path) {
    const std::string resolved = path.empty() ? "" : resolveWritePath(path);
    if (resolved.empty()) return false;
    std::error_code error;
    fs::create_directories(resolved, error);
    return fs::is_directory(resolved, error);
}

bool createEmptyFile(const std::string& path) {
    const std::string resolved = resolveWritePath(path);
    if (resolved.empty()) return false;
    makeParentFolder(resolved);
    std::FILE* handle = std::fopen(resolved.c_str(), "wb");
    return handle != nullptr && std::fclose(handle) == 0;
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

bool writeWholeFileAtomically(const std::string& path, const std::string& bytes) {
    std::unique_ptr<File> file = File::openAtomic(path);
    if (!file) return false;
    file->writeBytes(bytes.data(), bytes.size());
    return file->commit();
}

}  // namespace platform
