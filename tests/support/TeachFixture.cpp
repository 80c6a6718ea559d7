/*
 * Turns tutorials described as C++ values into the packed file the game reads, and can start one.
 * The functions form a chain: the source text is built from the bundled JSON, written and packed
 * by the external qzpack program, loaded into TeachDataManager, and run by TeachManager. A failed
 * packing travels up the chain as an empty path and then as false.
 */
#include "tests/support/TeachFixture.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "zubCore/component/teach/TeachDataManager.h"
#include "zubCore/component/teach/TeachManager.h"

namespace m3test {

namespace {

// Declared with no fields, and registered by no step-type set.
constexpr int IDLE_TYPE = 5;

// A file that cannot be opened reads as empty text, which then fails to parse in teachSource.
std::string readText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The result ends in a slash because callers append file names directly.
std::string freshFolder() {
    const char* base = std::getenv("M3_WRITABLE_PATH");
    std::filesystem::path root = base && *base ? base : std::filesystem::temp_directory_path();
    static int made = 0;
    std::filesystem::path dir = root / ("teach-" + std::to_string(::getpid()) + "-" + std::to_string(++made));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir.string() + "/";
}

}  // namespace

std::string teachSource(const std::vector<TeachTutorial>& tutorials) {
    rapidjson::Document source;
    source.Parse(readText(std::string(M3_QZPACK_DATA) + "/teachdata.json").c_str());
    // After a parse error the document is still null, so this test covers a missing or broken file
    // too.
    if (!source.IsObject() || !source.HasMember("types")) return "";
    rapidjson::Document::AllocatorType& memory = source.GetAllocator();
    rapidjson::Value list(rapidjson::kArrayType);
    for (const TeachTutorial& tutorial : tutorials) {
        rapidjson::Value steps(rapidjson::kArrayType);
        for (const TeachStep& step : tutorial) {
            rapidjson::Value entry(rapidjson::kObjectType);
            entry.AddMember("type", step.type, memory);
            rapidjson::Document values;
            values.Parse(step.values.c_str());
            // The parsed values live in the allocator of their own document, which dies with this
            // iteration. The deep copy moves them into the memory of the source.
            entry.AddMember("values", rapidjson::Value(values, memory), memory);
            if (step.valueCount >= 0) entry.AddMember("valueCount", step.valueCount, memory);
            // PushBack moves the entry and leaves it null, so its members must be added before.
            steps.PushBack(entry, memory);
        }
        rapidjson::Value object(rapidjson::kObjectType);
        object.AddMember("steps", steps, memory);
        list.PushBack(object, memory);
    }
    // Operator[] of rapidjson does not add a missing member, so the bundled file must already have
    // "tutorials".
    source["tutorials"] = list;
    rapidjson::StringBuffer text;
    rapidjson::Writer<rapidjson::StringBuffer> writer(text);
    source.Accept(writer);
    return text.GetString();
}

std::string packTutorials(const std::vector<TeachTutorial>& tutorials) {
    const std::string dir = freshFolder();
    std::ofstream(dir + "teachdata.json") << teachSource(tutorials);
    // The single quotes keep paths with spaces whole in the shell.
    const std::string command = std::string("'") + M3_QZPACK_EXECUTABLE + "' teach '" + dir +
                                "teachdata.json' '" + dir + "teachData.bin'";
    const int status = std::system(command.c_str());
    // The exit code means something only for a normal exit, so that is checked first. A killed
    // tool counts as failure.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? dir + "teachData.bin" : "";
}

bool loadTutorials(const std::vector<TeachTutorial>& tutorials) {
    const std::string file = packTutorials(tutorials);
    return !file.empty() && qz::TeachDataManager::getInstance()->initWithFile(file);
}

bool startOneStepTutorial() {
    if (!loadTutorials({{TeachStep{IDLE_TYPE}}})) return false;
    qz::TeachManager* runner = qz::TeachManager::getInstance();
    // The step type gets default callback data before the run reaches a step of that type.
    runner->registerTeachSourceTypeCallBack(IDLE_TYPE, qz::TeachSourceTypeCallBackData());
    runner->runTeachByIndex(0);
    return runner->getCurrentTeachId() == 0;
}

}  // namespace m3test
