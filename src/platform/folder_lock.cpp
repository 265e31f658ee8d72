#include "platform/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "platform/file_layers.h"

namespace platform {

// The folder's descriptor stays open until the process ends: closing it
// would let go of the lock.
FolderLock lockUserFolder() {
    static int heldFolder = -1;
    if (heldFolder >= 0) return FolderLock::Held;
    const std::string folder = resolveWritePath("");
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return FolderLock::NotPossible;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const bool taken = errno == EWOULDBLOCK;
        ::close(fd);
        return taken ? FolderLock::HeldByAnother : FolderLock::NotPossible;
    }
    heldFolder = fd;
    return FolderLock::Held;
}

}  // namespace platform
