/*
 * Formats printf-style messages, keeps the latest lines in memory and echoes some of them to
 * stderr. The logging functions go through vlog to Log::write, which alone stores lines. One
 * non-recursive mutex guards both the kept lines and the names said missing, so code holding it
 * must not call a Log method that locks.
 */
#include "engine/base/Log.h"

#include <cstdio>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <set>
#include <utility>

#include "os/ProcessRegistry.h"

namespace eng {

namespace {

// The log may be written from a file delegate on any thread, and by singletons torn down at exit,
// so its storage is never destroyed.
std::mutex& logMutex() {
    static std::mutex* mutex = new std::mutex();
    return *mutex;
}

// The kinds and names said missing since the last clear; guarded by the log's mutex.
std::set<std::pair<std::string, std::string>>& missingSaid() {
    static auto* said = new std::set<std::pair<std::string, std::string>>();
    return *said;
}

// Callers hold the log's mutex. The static initialiser runs once, so Log::clear is enlisted a
// single time, on first use.
std::deque<LogLine>& keptLines() {
    static std::deque<LogLine>* lines = [] {
        auto* made = new std::deque<LogLine>();
        sys::ProcessRegistry::enlistValue("eng::Log", &Log::clear);
        return made;
    }();
    return *lines;
}

// Relies on the enum's order. The environment is read again for each lower-level line, and a
// variable set to an empty value counts as unset.
bool echoes(LogLevel level) {
    if (level >= LogLevel::Warn) return true;
    const char* verbose = std::getenv("M3_LOG_VERBOSE");
    return verbose != nullptr && verbose[0] != '\0';
}

// Measures first, then prints. The measuring pass uses a copy because a va_list cannot be read
// twice; a formatting error gives an empty string.
std::string format(const char* fmt, va_list args) {
    va_list measure;
    va_copy(measure, args);
    int size = std::vsnprintf(nullptr, 0, fmt, measure);
    va_end(measure);
    if (size <= 0) return std::string();
    std::string text(static_cast<size_t>(size), '\0');
    std::vsnprintf(&text[0], text.size() + 1, fmt, args);
    return text;
}

}  // namespace

void vlog(LogLevel level, const char* fmt, va_list args) {
    Log::write(level, fmt ? format(fmt, args) : std::string());
}

void log(LogLevel level, const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    vlog(level, fmt, args);
    va_end(args);
}

// A variadic function cannot pass on its "...", so each wrapper opens its own va_list. The macro
// expects the enclosing parameter to be named fmt.
#define ENG_LOG_AT(level)   \
    va_list args;           \
    va_start(args, fmt);    \
    vlog(level, fmt, args); \
    va_end(args)

void logDebug(const char* fmt, ...) {
    ENG_LOG_AT(LogLevel::Debug);
}
void logInfo(const char* fmt, ...) {
    ENG_LOG_AT(LogLevel::Info);
}
void logWarn(const char* fmt, ...) {
    ENG_LOG_AT(LogLevel::Warn);
}
void logError(const char* fmt, ...) {
    ENG_LOG_AT(LogLevel::Error);
}

void Log::write(LogLevel level, const std::string& text) {
    std::string line = text;
    // The echo adds a newline itself, so one trailing newline is dropped; a second one would stay.
    if (!line.empty() && line.back() == '\n') line.pop_back();
    std::lock_guard<std::mutex> lock(logMutex());
    if (echoes(level)) std::fprintf(stderr, "[%s] %s\n", levelName(level), line.c_str());
    auto& lines = keptLines();
    lines.push_back({level, std::move(line)});
    while (lines.size() > kCapacity) lines.pop_front();
}

std::vector<LogLine> Log::lines() {
    std::lock_guard<std::mutex> lock(logMutex());
    return std::vector<LogLine>(keptLines().begin(), keptLines().end());
}

bool Log::contains(const std::string& text) {
    std::lock_guard<std::mutex> lock(logMutex());
    for (const LogLine& line : keptLines()) {
        if (line.text.find(text) != std::string::npos) return true;
    }
    return false;
}

void Log::missing(const std::string& kind, const std::string& name) {
    {
        // The inner block lets go of the mutex before write locks it again; holding it across the
        // call would deadlock. emplace reports false for a pair already said.
        std::lock_guard<std::mutex> lock(logMutex());
        if (!missingSaid().emplace(kind, name).second) return;
    }
    write(LogLevel::Warn, MISSING + kind + " " + name);
}

void Log::clear() {
    std::lock_guard<std::mutex> lock(logMutex());
    keptLines().clear();
    missingSaid().clear();
}

const char* Log::levelName(LogLevel level) {
    // Indexed by the enum value, so the names must stay in LogLevel's order.
    static const char* const kNames[] = {"debug", "info", "warn", "error"};
    return kNames[static_cast<int>(level)];
}

}  // namespace eng
