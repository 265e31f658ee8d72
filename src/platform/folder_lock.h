#pragma once
// One game per user folder. Two copies saving into the same folder would
// roll each other's progress back, so the game holds an advisory lock on
// the folder that holds user/ for as long as it runs. The system lets go of
// it when the process ends, however it ends, so a crash leaves no stale lock.
namespace platform {

enum class FolderLock {
    Held,           // this copy holds it now
    HeldByAnother,  // another copy of the game runs on this folder
    NotPossible     // no lock can be taken here (the game runs without one)
};

FolderLock lockUserFolder();

}  // namespace platform
