#include "platform/log_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "platform/file_layers.h"

namespace platform {

namespace {

constexpr mode_t kPrivateFile = 0600;
constexpr mode_t kPrivateFolder = 0700;

// O_NOFOLLOW refuses a link in the file's place (ELOOP); O_NONBLOCK keeps a
// named pipe there from hanging the game, and fstat refuses it.
LogWrite writeToLog(const std::string& path, int flags, const std::string& bytes) {
    const std::string resolved = resolveWritePath(path);
    if (resolved.empty()) return LogWrite::Failed;
    const std::filesystem::path folder = std::filesystem::path(resolved).parent_path();
    if (!folder.empty()) ::mkdir(folder.c_str(), kPrivateFolder);
    const int fd =
        ::open(resolved.c_str(), flags | O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC,
               kPrivateFile);
    if (fd < 0) return errno == ELOOP ? LogWrite::LinkRefused : LogWrite::Failed;
    struct stat info {};
    LogWrite result = LogWrite::Failed;
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
        const ssize_t wrote = bytes.empty() ? 0 : ::write(fd, bytes.data(), bytes.size());
        if (wrote == static_cast<ssize_t>(bytes.size())) result = LogWrite::Written;
    }
    ::close(fd);
    return result;
}

}  // namespace

// Truncating only after the file is known to be a regular one of ours:
// O_TRUNC with the open would empty whatever stood there first.
LogWrite startLogFile(const std::string& path) {
    const LogWrite opened = writeToLog(path, 0, "");
    if (opened != LogWrite::Written) return opened;
    const std::string resolved = resolveWritePath(path);
    const int fd = ::open(resolved.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return errno == ELOOP ? LogWrite::LinkRefused : LogWrite::Failed;
    struct stat info {};
    const bool emptied =
        ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && ::ftruncate(fd, 0) == 0;
    ::close(fd);
    return emptied ? LogWrite::Written : LogWrite::Failed;
}

LogWrite appendLogLine(const std::string& path, const std::string& bytes) {
    return writeToLog(path, O_APPEND, bytes);
}

}  // namespace platform
