/*
 * Helpers for tests that work on real files: a folder of their own, whole-file reads and writes, a
 * run of the packer program and a builder for binary input. Typically a test makes its folder,
 * writes a source or hand-built bytes there, and packs or loads the result. Bytes is the form in
 * which the content passes between these helpers.
 */
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fwtest {

using Bytes = std::vector<unsigned char>;

// A fresh folder per test inside the test program's own writable folder, which the test
// main removes at the end of the run.
inline std::string makeTempDir() {
    const char* base = std::getenv("M3_WRITABLE_PATH");
    // A variable that is unset or empty falls back to the system's temporary folder.
    std::filesystem::path root =
        base && *base ? std::filesystem::path(base) : std::filesystem::temp_directory_path();
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string("zubCore_") + info->test_suite_name() + "_" + info->name();
    // Parameterised tests have slashes in their names, which would otherwise turn into nested
    // folders.
    for (char& c : name) {
        if (c == '/') c = '_';
    }
    // The process id keeps test programs that run side by side apart; whatever an earlier run left
    // under the same name is removed next.
    std::filesystem::path dir = root / (name + "_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    // The closing slash lets a caller append a file name directly.
    return dir.string() + "/";
}

inline void writeFile(const std::string& path, const Bytes& bytes) {
    std::filesystem::path target(path);
    if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

inline void writeText(const std::string& path, const std::string& text) {
    writeFile(path, Bytes(text.begin(), text.end()));
}

// A file that cannot be opened gives an empty result, just as an empty file does.
inline Bytes readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Runs the packer on a JSON source; answers its exit code.
inline int runPacker(const std::string& kind, const std::string& source, const std::string& output) {
    // The single quotes let the paths hold spaces, but a path must not hold a single quote itself.
    // The packer's error output is thrown away, so the exit code is all a caller learns.
    const std::string command = std::string("'") + M3_QZPACK_EXECUTABLE + "' " + kind + " '" + source +
                                "' '" + output + "' 2>/dev/null";
    const int status = std::system(command.c_str());
    // -1 stands for a packer that did not exit by itself, for example one ended by a signal.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Big-endian builder for hand-made data files.
struct ByteBuilder {
    Bytes bytes;
    ByteBuilder& u8(unsigned value) {
        bytes.push_back(static_cast<unsigned char>(value));
        return *this;
    }
    // High byte first: 0x0102 is stored as 01 02. Bits above the sixteenth are dropped by the cast
    // in u8.
    ByteBuilder& u16(unsigned value) { return u8(value >> 8).u8(value & 0xFF); }
    ByteBuilder& u32(uint32_t value) { return u16(value >> 16).u16(value & 0xFFFF); }
    // Writes the length in bytes as a u16 and then the characters, so "ab" becomes 00 02 61 62;
    // raw leaves the length out.
    ByteBuilder& text(const std::string& value) {
        u16(static_cast<unsigned>(value.size()));
        bytes.insert(bytes.end(), value.begin(), value.end());
        return *this;
    }
    ByteBuilder& raw(const std::string& value) {
        bytes.insert(bytes.end(), value.begin(), value.end());
        return *this;
    }
    // Covers the bytes added up to this call and not those that follow, so its place in the chain
    // matters.
    ByteBuilder& crc() {
        return u32(static_cast<uint32_t>(
            crc32(crc32(0L, Z_NULL, 0), bytes.data(), static_cast<uInt>(bytes.size()))));
    }
};

}  // namespace fwtest
