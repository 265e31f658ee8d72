#pragma once
// A test cell run in a child process, for what must not touch the test
// itself: a file size limit that makes every longer write fail as on a full
// disk, or a user without root's privileges, for whom a file without read
// permission or a folder without write permission really is one. The cell's
// answer ("" when all is as expected) comes back through a pipe.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>
#include <string>

namespace child_process {

constexpr uid_t nobody = 65534;

// Root reads and writes whatever the permissions say: the child gives it up.
inline bool giveUpRoot() {
    return ::geteuid() != 0 || (::setgid(nobody) == 0 && ::setuid(nobody) == 0);
}

// Writes past `bytes` fail (EFBIG, with SIGXFSZ ignored) for this process alone.
inline void limitFileSize(rlim_t bytes) {
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{bytes, bytes};
    ::setrlimit(RLIMIT_FSIZE, &limit);
}

inline std::string run(const std::function<bool()>& prepare,
                       const std::function<std::string()>& cell) {
    int channel[2];
    if (::pipe(channel) != 0) return "no pipe";
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        const std::string result = prepare() ? cell() : "the child could not be prepared";
        if (!result.empty()) {
            [[maybe_unused]] auto wrote = ::write(channel[1], result.data(), result.size());
        }
        ::_exit(0);
    }
    ::close(channel[1]);
    std::string result;
    char buffer[256];
    for (ssize_t got; (got = ::read(channel[0], buffer, sizeof buffer)) > 0;)
        result.append(buffer, static_cast<std::size_t>(got));
    ::close(channel[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status)) result += " (the child died)";
    return result;
}

inline std::string runWithoutRoot(const std::function<std::string()>& cell) {
    if (::geteuid() != 0) return cell();
    return run(giveUpRoot, cell);
}

}  // namespace child_process
