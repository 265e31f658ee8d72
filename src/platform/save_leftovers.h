#pragma once
// A save that died between writing its temporary file and putting it in
// place (a crash, a power cut, a kill) leaves that temporary file behind.
// The old save is still whole beside it; the leftover is only clutter.
#include <functional>
#include <string>

namespace platform {

// Removes, from `folder` of the user folder, the regular files named as File::openAtomic names
// its temporary files (target + ".tmp" + pid + "." + count) whose target
// `ownsTarget` accepts and whose writing process no longer runs. Returns how
// many were removed.
int removeAbandonedTemporaries(const std::string& folder,
                               const std::function<bool(const std::string&)>& ownsTarget);

}  // namespace platform
