/*
 * Gives tests skeleton files of their own, or takes the built ones away, by writing into new
 * folders and putting those folders on the file search path. A skeleton source is JSON text that
 * the external m3skel program turns into assets, while hiding writes stub files under the names of
 * real skeletons. Folders are not removed here.
 */
#include "tests/support/SkeletonFixture.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "engine/files/FileUtils.h"
#include "tests/support/ProcessState.h"
#include "tests/support/ProgramRun.h"

namespace m3test {

namespace {

// The process id and the serial keep folders apart between processes and between calls. Clearing
// the folder first drops what an earlier process with the same id left there. An unset or empty
// variable falls back to /tmp.
std::string freshFolder() {
    static int serial = 0;
    const char* base = std::getenv("M3_WRITABLE_PATH");
    std::filesystem::path dir = std::filesystem::path(base && *base ? base : "/tmp") /
                                ("skeletons_" + std::to_string(::getpid()) + "_" + std::to_string(++serial));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir.string();
}

// The animation's keys: the bone turns over the whole duration, so it lasts that long.
std::string animationJson(const FixtureAnimation& a) {
    std::ostringstream out;
    out << "\"" << a.name << "\": {\"bones\": {\"body\": {\"rotate\": [{\"time\": 0, \"angle\": 0}, {\"time\": "
        << a.duration << ", \"angle\": 10}]}}";
    if (!a.events.empty()) {
        out << ", \"events\": [";
        for (size_t i = 0; i < a.events.size(); ++i)
            out << (i ? ", " : "") << "{\"time\": " << a.events[i].first << ", \"name\": \"" << a.events[i].second
                << "\"}";
        out << "]";
    }
    out << "}";
    return out.str();
}

}  // namespace

bool useSkeletons(const std::string& source) {
    const std::string dir = freshFolder();
    const std::string path = dir + "/source.json";
    // The unnamed stream closes at the end of this statement, so the text is fully on disk before
    // the tool reads it.
    std::ofstream(path) << source;
    ProgramRun run = runProgram({M3_SKEL_EXECUTABLE, path, dir});
    if (run.status != 0) {
        // ADD_FAILURE does not leave the function, hence the explicit return. The search path is
        // untouched in that case.
        ADD_FAILURE() << "m3skel failed: " << run.err;
        return false;
    }
    eng::FileUtils::getInstance()->addSearchPath(dir + "/", true);
    return true;
}

// A fresh folder whose unreadable files stand in front of the named skeletons.
std::string hidingFolder(const std::vector<std::string>& names) {
    const std::string dir = freshFolder();
    std::filesystem::create_directories(dir + "/EFFECT");
    for (const std::string& name : names) {
        std::ofstream(dir + "/EFFECT/" + name + ".json") << "{}";
        std::ofstream(dir + "/EFFECT/" + name + ".atlas") << "";
    }
    return dir + "/";
}

bool hideSkeletons(const std::vector<std::string>& names) {
    eng::FileUtils::getInstance()->addSearchPath(hidingFolder(names), true);
    return true;
}

void hideBuiltSkeletonsFromEveryTest(const std::vector<std::string>& keep) {
    std::vector<std::string> names;
    std::error_code error;
    // With the error code given, a folder that cannot be opened yields an empty range instead of
    // an exception, and nothing is hidden.
    for (const auto& entry : std::filesystem::directory_iterator(std::string(M3_GENERATED_ASSETS) + "/EFFECT", error)) {
        if (entry.path().extension() != ".json") continue;
        const std::string name = entry.path().stem().string();
        if (std::find(keep.begin(), keep.end(), name) == keep.end()) names.push_back(name);
    }
    keepSearchPath(hidingFolder(names));
}

std::string skeletonSource(const std::string& name, const std::vector<FixtureAnimation>& animations) {
    // A set, so that an event keyed by several animations is declared once.
    std::set<std::string> events;
    std::string keyed;
    for (const FixtureAnimation& a : animations) {
        keyed += (keyed.empty() ? "" : ", ") + animationJson(a);
        for (const auto& e : a.events) events.insert(e.second);
    }
    std::string declared;
    // The first name gets only an opening quote and later ones a comma before it: boom and pop
    // give "boom": {}, "pop": {}.
    for (const std::string& e : events) declared += (declared.empty() ? "\"" : ", \"") + e + "\": {}";
    // Names go in without escaping, so they must not hold quotes or backslashes.
    return R"({"skeletons": {")" + name + R"(": {
  "regions": {"body": {"size": [60, 60], "color": "ff3c8cff"}},
  "skeleton": {
    "bones": [{"name": "root"}, {"name": "body", "parent": "root"}],
    "slots": [{"name": "yuansu", "bone": "body", "attachment": "body"}],
    "skins": [{"name": "default", "attachments": {"yuansu": {"body": {"width": 60, "height": 60}}}}],
    "events": {)" + declared + R"(},
    "animations": {)" + keyed + R"(}
  }}}})";
}

std::string plainSkeleton(const std::string& name) {
    return skeletonSource(name, {{"stand", 0.5f, {}}, {"burst", 0.25f, {{0.1f, "boom"}}}});
}

}  // namespace m3test
