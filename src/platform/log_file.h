#pragma once
// The diagnostic log's file: emptied at the start, then one line appended
// per call. It is opened so that a symbolic link in its place is refused,
// and made private to the player.
#include <string>

namespace platform {

enum class LogWrite { Written, LinkRefused, Failed };

// Creates the file empty (or empties it) in the user folder.
LogWrite startLogFile(const std::string& path);
// Appends the bytes at the end, creating the file when it is missing.
LogWrite appendLogLine(const std::string& path, const std::string& bytes);

}  // namespace platform
