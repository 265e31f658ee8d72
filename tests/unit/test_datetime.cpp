/*
 * Checks the platform's date text and its two clock modes. The date tests compare formatLocalTime
 * with a date put together by hand from English month names, first in the current locale and then
 * in a foreign one, so month names must not follow the process locale. The clock test drives the
 * stepped clock, which moves on request alone, and then returns to real time. Locale and clock
 * mode are shared by the whole process, so each test that changes one sets it back at its end.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <ctime>
#include <string>

#include "platform/clock.h"
#include "platform/datetime.h"

namespace {

// Indexed by tm_mon, which counts from 0, so January is entry 0.
const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                               "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// "%d %b %Y" worked out by hand, in English, for the current local day.
std::string expectedDayMonthYear() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char day[8];
    std::snprintf(day, sizeof day, "%02d", local.tm_mday);
    return std::string(day) + " " + kMonths[local.tm_mon] + " " +
           std::to_string(local.tm_year + 1900);
}

// Run on either side of the call, so a test crossing midnight still passes.
void expectEnglishDate() {
    std::string before = expectedDayMonthYear();
    std::string actual = platform::formatLocalTime("%d %b %Y");
    std::string after = expectedDayMonthYear();
    EXPECT_TRUE(actual == before || actual == after) << actual;
}

TEST(DateTime, MonthNamesAreEnglish) { expectEnglishDate(); }

TEST(DateTime, MonthNamesStayEnglishInAnotherLocale) {
    // The result of setlocale points to storage that a later call may overwrite, so the name is
    // copied into a string before the locale changes.
    std::string saved = std::setlocale(LC_ALL, nullptr);
    const char* const candidates[] = {"de_DE.UTF-8", "fr_FR.UTF-8", "it_IT.UTF-8",
                                      "es_ES.UTF-8", "de_DE",       "it_IT"};
    bool switched = false;
    // Which locales are installed differs between machines; the first one that can be set is
    // enough. With none, the test stops with a message, since it would otherwise prove nothing.
    for (const char* name : candidates) {
        if (std::setlocale(LC_ALL, name) != nullptr) {
            switched = true;
            break;
        }
    }
    ASSERT_TRUE(switched) << "locales-all, installed by scripts/install-deps.sh, is missing";
    expectEnglishDate();
    std::setlocale(LC_ALL, saved.c_str());
}

TEST(DateTime, PatternsOtherThanNamesPassThrough) {
    struct Case {
        const char* pattern;
        const char* expected;
    };
    // A doubled percent sign stands for one plain sign. In "%%b" the b must therefore stay a
    // letter and not turn into a month name.
    const Case cases[] = {{"", ""}, {"log", "log"}, {"%%b", "%b"}, {"100%%", "100%"}};
    for (const Case& c : cases) EXPECT_EQ(platform::formatLocalTime(c.pattern), c.expected);
}

TEST(Clock, SteppedClockMovesOnlyByWholeSteps) {
    platform::useSteppedClock(16);
    EXPECT_TRUE(platform::clockIsStepped());
    EXPECT_EQ(platform::millisecs(), platform::gameClockStartMs);
    // Sleeping does not move the stepped clock. Only the two single steps count, 2 * 16 = 32 ms.
    // After useSteppedClock(0) real time passes again, and sleeping for 20 ms shows on the clock.
    platform::sleepMs(1000);
    EXPECT_EQ(platform::millisecs(), platform::gameClockStartMs);
    platform::advanceClockOneStep();
    platform::advanceClockOneStep();
    EXPECT_EQ(platform::millisecs(), platform::gameClockStartMs + 32);

    platform::useSteppedClock(0);
    EXPECT_FALSE(platform::clockIsStepped());
    int start = platform::millisecs();
    platform::sleepMs(20);
    EXPECT_GE(platform::millisecs() - start, 20);
}

}  // namespace
