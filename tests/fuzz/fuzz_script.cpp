// libFuzzer target: any bytes as the text of a --script file. The parser
// either refuses it with a line number or gives commands the runner accepts.
#include <cstdlib>

#include "fuzz_support.h"
#include "platform/script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    platform::ScriptParse parsed = platform::parseScript(fuzz::asText(data, size));
    if (!parsed.ok && parsed.error.empty()) std::abort();
    int lastFrame = 0;
    for (const platform::ScriptCommand& command : parsed.commands) {
        // The runner walks the commands in frame order.
        if (command.frame < lastFrame || command.verb.empty()) std::abort();
        lastFrame = command.frame;
    }
    return 0;
}
