#include "platform/save_leftovers.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <filesystem>
#include <optional>

#include "platform/file.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

// Must match the names File::openAtomic gives its temporary files.
constexpr std::string_view temporaryMark = ".tmp";

std::optional<long> digitsValue(std::string_view text) {
    long value = 0;
    const char* end = text.data() + text.size();
    auto [next, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || next != end || value < 0) return std::nullopt;
    return value;
}

struct TemporaryName {
    std::string target;
    long pid = 0;
};

// "hiscore.dat.tmp1234.7" -> target "hiscore.dat", pid 1234; nothing else matches.
std::optional<TemporaryName> parseTemporaryName(const std::string& name) {
    const std::size_t mark = name.rfind(temporaryMark);
    if (mark == std::string::npos || mark == 0) return std::nullopt;
    const std::string_view rest = std::string_view(name).substr(mark + temporaryMark.size());
    const std::size_t dot = rest.find('.');
    if (dot == std::string_view::npos) return std::nullopt;
    const auto pid = digitsValue(rest.substr(0, dot));
    if (!pid || !digitsValue(rest.substr(dot + 1))) return std::nullopt;
    return TemporaryName{name.substr(0, mark), *pid};
}

// Another copy of the game may be saving this very moment; its file is
// left alone. Our own process has not saved anything yet at start-up, but
// its name is skipped all the same.
bool writerIsGone(long pid) {
    if (pid <= 0) return true;
    if (pid == static_cast<long>(getpid())) return false;
    return ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

}  // namespace

int removeAbandonedTemporaries(const std::string& folder,
                               const std::function<bool(const std::string&)>& ownsTarget) {
    // Saves are only ever written to the user folder.
    const std::string resolved = resolveWritePath(folder);
    if (resolved.empty()) return 0;
    int removed = 0;
    std::error_code error;
    fs::directory_iterator it(resolved, error);
    for (; !error && it != fs::directory_iterator(); it.increment(error)) {
        const std::string name = it->path().filename().string();
        const std::optional<TemporaryName> temporary = parseTemporaryName(name);
        if (!temporary || !ownsTarget(temporary->target) || !writerIsGone(temporary->pid)) continue;
        std::error_code removal;
        if (!fs::is_regular_file(fs::symlink_status(it->path(), removal))) continue;
        if (fs::remove(it->path(), removal)) ++removed;
    }
    return removed;
}

}  // namespace platform
