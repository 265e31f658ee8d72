#include "shell/game_config.h"

#include <algorithm>
#include <memory>

#include "platform/display.h"
#include "platform/file.h"
#include "shell/file_notices.h"
#include "shell/game_log.h"

std::string userName;
std::string langName;
int smoothScaling;

namespace {

const char* const kGameConfigPath = gameConfigPath;
// Two names are a few dozen bytes; a damaged file is read no further than
// this, and a line longer than any file name names nothing.
constexpr std::int64_t kConfigBytesRead = 4096;
// Far more than two names; a larger file is not a settings file, and is
// neither read nor written over.
constexpr std::int64_t kConfigFileLimit = 1 << 20;
constexpr std::size_t kNameBytes = 255;
const char* const kSmoothLine = "smooth";

// The next line within what is left of the budget; CR is dropped.
std::string readBoundedLine(platform::File& file, std::int64_t& left) {
    std::string line;
    while (left > 0) {
        --left;
        const char c = static_cast<char>(file.readByte());
        if (c == '\n') break;
        if (c != '\r') line += c;
    }
    return line;
}

// Both names become parts of paths (the profile under user/, the language
// under game/); one that could leave its folder is not taken.
std::string checkedName(const std::string& name, const char* what) {
    if (name.empty() || (name.size() <= kNameBytes && platform::isPlainFileName(name))) return name;
    logLine(std::string("user/game.cfg: ") + what + " ignored, not a plain file name");
    return "";
}

}  // namespace

void readGameConfig() {
    // A file that is there but cannot be read is left as it is, and never
    // written over.
    platform::ReadCheck check;
    std::unique_ptr<platform::File> file =
        platform::File::openChecked(kGameConfigPath, kConfigFileLimit, check);
    if (!file) {
        if (!check.missing()) noteUnreadableFile(kGameConfigPath, check);
        return;
    }
    noteFileReadable(kGameConfigPath);
    std::int64_t left = std::min(file->size(), kConfigBytesRead);
    const std::string profile = readBoundedLine(*file, left);
    const std::string language = readBoundedLine(*file, left);
    const std::string scaling = readBoundedLine(*file, left);
    file->close();
    userName = checkedName(profile, "profile name");
    langName = checkedName(language, "language name");
    smoothScaling = scaling == kSmoothLine ? 1 : 0;
    applyScalingChoice();
}

void applyScalingChoice() {
    platform::setScaleMode(smoothScaling == 1 ? platform::ScaleMode::Smooth
                                              : platform::ScaleMode::Sharp);
}

bool writeGameConfig(const std::string& name) {
    if (!saveMayReplace(kGameConfigPath, kConfigFileLimit)) return false;
    std::unique_ptr<platform::File> file = platform::File::openAtomic(kGameConfigPath);
    if (!file) {
        noteSaveFailed(kGameConfigPath, platform::lastWriteProblem());
        return false;
    }
    file->writeLine(name);
    file->writeLine(langName);
    if (smoothScaling == 1) file->writeLine(kSmoothLine);
    if (!file->commit()) {
        noteSaveFailed(kGameConfigPath, file->writeProblem());
        return false;
    }
    noteSaveWorked(kGameConfigPath);
    return true;
}

void resetGameConfig() {
    userName.clear();
    langName.clear();
    smoothScaling = 0;
    applyScalingChoice();
}
