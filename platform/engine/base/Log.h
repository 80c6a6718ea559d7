#pragma once

#include <cstdarg>
#include <string>
#include <vector>

namespace eng {

enum class LogLevel { Debug, Info, Warn, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

#define ENG_PRINTF_FORMAT(fmt, args) __attribute__((format(printf, fmt, args)))

// The developer log. Every line is kept (the most recent ones) so tests can read what was said.
// Warn and Error go to stderr; Debug and Info only when M3_LOG_VERBOSE is set.
void log(LogLevel level, const char* fmt, ...) ENG_PRINTF_FORMAT(2, 3);
void vlog(LogLevel level, const char* fmt, va_list args) ENG_PRINTF_FORMAT(2, 0);
void logDebug(const char* fmt, ...) ENG_PRINTF_FORMAT(1, 2);
void logInfo(const char* fmt, ...) ENG_PRINTF_FORMAT(1, 2);
void logWarn(const char* fmt, ...) ENG_PRINTF_FORMAT(1, 2);
void logError(const char* fmt, ...) ENG_PRINTF_FORMAT(1, 2);

class Log {
public:
    static constexpr size_t kCapacity = 1000;

    // Writes an already formatted line.
    static void write(LogLevel level, const std::string& text);
    // The kept lines, oldest first.
    static std::vector<LogLine> lines();
    // Whether a kept line contains the text.
    static bool contains(const std::string& text);
    // Content asked for by name that is not there (a skeleton, an animation, a particle group, a
    // frame ...): one warning "missing KIND NAME" per kind and name until the log is cleared, so
    // a look asked for every frame says it once.
    static void missing(const std::string& kind, const std::string& name);
    static constexpr const char* MISSING = "missing ";
    static void clear();

    static const char* levelName(LogLevel level);
};

}  // namespace eng
