#pragma once

#include <gtest/gtest.h>
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/zubCore/TestFiles.h"
#include "zubCore/component/particle/ExtendParticleDataManager.h"

namespace fwtest {

// Particle libraries packed at test time from JSON sources.
class ParticleFiles {
public:
    ParticleFiles() : _dir(makeTempDir()) {}

    const std::string& dir() const { return _dir; }

    static rapidjson::Document parse(const std::string& json) {
        rapidjson::Document document;
        document.Parse(json.c_str());
        EXPECT_FALSE(document.HasParseError()) << json;
        return document;
    }
    // The description of every kind of record, at version 106.
    static rapidjson::Document fullSource() {
        return parse(std::string(readText(std::string(M3_TEST_DATA) + "/particles/library.json")));
    }
    static std::string readText(const std::string& path) {
        const Bytes bytes = readFile(path);
        return std::string(bytes.begin(), bytes.end());
    }
    static std::string text(const rapidjson::Value& value) {
        rapidjson::StringBuffer buffer;
        rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
        value.Accept(writer);
        return buffer.GetString();
    }

    // Runs the packer; answers its exit code and keeps what it said on stderr.
    int pack(const std::string& json, const std::string& output, std::string* said = nullptr) {
        const std::string source = _dir + "source-" + std::to_string(++_count) + ".json";
        const std::string errors = source + ".err";
        writeText(source, json);
        const std::string command = std::string("'") + M3_QZPACK_EXECUTABLE + "' particles '" + source + "' '" +
                                    output + "' 2>'" + errors + "'";
        const int status = std::system(command.c_str());
        if (said) *said = readText(errors);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    // Packs a source that must pack, and answers the bytes.
    Bytes packed(const std::string& json) {
        const std::string output = _dir + "packed-" + std::to_string(++_count) + ".bin";
        std::string said;
        EXPECT_EQ(pack(json, output, &said), 0) << said;
        return readFile(output);
    }
    Bytes packed(const rapidjson::Value& source) { return packed(text(source)); }

    // Writes the bytes to a file of their own and loads it into the library.
    bool load(const Bytes& bytes) {
        const std::string path = _dir + "library-" + std::to_string(++_count) + ".bin";
        writeFile(path, bytes);
        return qz::ExtendParticleDataManager::getInstance()->initWithFile(path);
    }
    std::string lastPath() const { return _dir + "library-" + std::to_string(_count) + ".bin"; }

private:
    std::string _dir;
    int _count = 0;
};

}  // namespace fwtest
