// The table of the ten best games and its file "user/hiscore.dat": ten
// records of score, level, name line, completed flag and last level time.
#include <algorithm>
#include <numeric>

#include "platform/file.h"
#include "platform/font.h"
#include "screens/language.h"
#include "screens/score_report.h"
#include "shell/file_notices.h"
#include "shell/game_state.h"
#include "shell/text_drawing.h"
#include "shell/text_numbers.h"

namespace {

const char* const highScorePath = highScoreFilePath;
// Ten records are well under a kilobyte; a file far larger is not a table.
constexpr std::int64_t highScoreFileLimit = 1 << 20;
constexpr int maxStoredName = 64;  // a name line longer than this marks a damaged file
constexpr int shownNameLength = 8;

void setEntry(int i, int entryScore, int level, const std::string& name, int completed,
              int levelTime) {
    hiscoreScore[i] = entryScore;
    hiscoreLevel[i] = level;
    hiscoreName[i] = name;
    hiscoreCompleted[i] = completed;
    hiscoreLevelTime[i] = levelTime;
}

void setDefaultEntry(int i) { setEntry(i, 10000 - 1000 * i, 1, "Zorvinks", 0, 0); }

// The name line, or nothing when the file ends first or the line is far
// longer than any name: from there on the file cannot be trusted.
// Control bytes count toward the limit too, or a file of zeros would be
// read to its end one byte at a time.
bool readNameLine(platform::File& file, std::int64_t& left, std::string& name) {
    name.clear();
    for (int taken = 0; left > 0 && taken <= maxStoredName + 1; ++taken) {
        const char c = static_cast<char>(file.readByte());
        --left;
        if (c == '\n') return true;
        if (static_cast<unsigned char>(c) < 32) continue;  // CR and other control bytes
        name += c;
    }
    return false;
}

// Whole records only; returns how many were read.
int readRecords(platform::File& file) {
    std::int64_t left = file.size();
    int count = 0;
    for (; count < highScoreCount; ++count) {
        if (left < 8) break;
        const int entryScore = file.readInt();
        const int level = file.readInt();
        left -= 8;
        std::string name;
        if (!readNameLine(file, left, name) || left < 8) break;
        const int completed = file.readInt();
        const int levelTime = file.readInt();
        left -= 8;
        setEntry(count, entryScore, level, name, completed, levelTime);
    }
    return count;
}

// The insertion rule needs the best first; a damaged file may not be.
void sortTable() {
    std::array<int, highScoreCount> order{};
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [](int a, int b) { return hiscoreScore[a] > hiscoreScore[b]; });
    const auto scores = hiscoreScore;
    const auto levels = hiscoreLevel;
    const auto names = hiscoreName;
    const auto completed = hiscoreCompleted;
    const auto times = hiscoreLevelTime;
    for (int i = 0; i < highScoreCount; ++i) {
        const int from = order[i];
        setEntry(i, scores[from], levels[from], names[from], completed[from], times[from]);
    }
}

}  // namespace

void fillDefaultHighScores() {
    for (int i = 0; i < highScoreCount; ++i) setDefaultEntry(i);
}

// A file that ends early keeps the records it holds whole; the missing ones
// are the default table's entries at those places.
// A file that is there but cannot be read is kept: the game plays with the
// default table and never writes over it.
void loadHighScores() {
    highScoreFileKept = false;
    platform::ReadCheck check;
    auto file = platform::File::openChecked(highScorePath, highScoreFileLimit, check);
    if (!file && !check.missing()) {
        noteUnreadableFile(highScorePath, check);
        highScoreFileKept = true;
        fillDefaultHighScores();
        return;
    }
    if (!file) {
        logLine("Hiscore - No file found!");
        fillDefaultHighScores();
        saveHighScores();
        logLine("Hiscore - Load save (initialized)");
        return;
    }
    const int read = readRecords(*file);
    if (read == highScoreCount && file->position() < file->size())
        logLine("Hiscore - bytes after the ten records ignored");
    file->close();
    for (int i = read; i < highScoreCount; ++i) setDefaultEntry(i);
    if (read < highScoreCount)
        logLine("Hiscore - file incomplete, defaults from " + std::to_string(read));
    sortTable();
}

void saveHighScores() {
    if (highScoreFileKept) {
        logLine("Hiscore - not saved over a file that cannot be read");
        return;
    }
    if (!saveMayReplace(highScorePath, highScoreFileLimit)) return;
    auto file = platform::File::openAtomic(highScorePath);
    if (!file) {
        noteSaveFailed(highScorePath, platform::lastWriteProblem());
        return;
    }
    for (int i = 0; i < highScoreCount; ++i) {
        file->writeInt(hiscoreScore[i]);
        file->writeInt(hiscoreLevel[i]);
        file->writeLine(hiscoreName[i]);
        file->writeInt(hiscoreCompleted[i]);
        file->writeInt(hiscoreLevelTime[i]);
    }
    if (file->commit()) {
        noteSaveWorked(highScorePath);
    } else {
        noteSaveFailed(highScorePath, file->writeProblem());
    }
}

void insertHighScore(int newScore, const std::string& name, int level) {
    if (newScore == 0) return;
    for (int i = 0; i < highScoreCount; ++i) {
        if (hiscoreScore[i] >= newScore) continue;
        for (int j = highScoreCount - 1; j > i; --j) {
            setEntry(j, hiscoreScore[j - 1], hiscoreLevel[j - 1], hiscoreName[j - 1],
                     hiscoreCompleted[j - 1], hiscoreLevelTime[j - 1]);
        }
        // A longer name would make the saved file read back as damaged.
        setEntry(i, newScore, level, name.substr(0, maxStoredName), gameCompleted, lastLevelTime);
        return;
    }
}

void drawHighScoreTable() {
    drawText(langText[textLevelWord], 200, 150, 0, 0);
    drawText(langText[textNameWord], 300, 150, 0, 0);
    drawText(langText[textScoreWord], 450, 150, 0, 0);
    for (int i = 0; i < highScoreCount; ++i) {
        const float y = static_cast<float>(180 + 20 * i);
        drawText(padNumber(i + 1, 3), 180, y, 0, 0);
        drawText(padNumber(hiscoreLevel[i], 6), 200, y, 0, 0);
        drawText(hiscoreName[i].substr(0, shownNameLength), 300, y, 0, 0);
        const std::string shownScore = padNumber(hiscoreScore[i], 7);
        drawText(shownScore, static_cast<float>(500 - platform::textWidth(shownScore)), y, 0, 0);
    }
}
