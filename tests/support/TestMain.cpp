#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/files/FileUtils.h"
#include "os/ProcessRegistry.h"
#include "tests/support/ProcessState.h"

#ifndef M3_TEST_ASSETS
#error "M3_TEST_ASSETS must name the bundled assets folder"
#endif

namespace {

// A fresh folder per test program run, so no test ever touches the user's real files.
std::string makeTemporaryFolder() {
    const char* base = std::getenv("M3_TEST_TMP");
    std::string parent = base != nullptr && base[0] != '\0' ? base : "/tmp";
    std::error_code error;
    std::filesystem::create_directories(parent, error);
    std::string pattern = parent + "/m3test-XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (::mkdtemp(name.data()) == nullptr) return std::string();
    return std::string(name.data()) + "/";
}

// A manager built in one test is gone before the next: each test starts from the process's start.
class ResetAfterEachTest : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo&) override { m3test::resetProcessState(); }
};

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    std::string folder = makeTemporaryFolder();
    if (folder.empty()) {
        std::perror("cannot create the test's writable folder");
        return 1;
    }
    // Also the default, so an instance rebuilt by a test lands here too.
    ::setenv("M3_WRITABLE_PATH", folder.c_str(), 1);
    eng::FileUtils::getInstance()->setWritablePath(folder);
    eng::FileUtils::getInstance()->setAssetsRoot(M3_TEST_ASSETS);
    ::testing::UnitTest::GetInstance()->listeners().Append(new ResetAfterEachTest());
    int result = RUN_ALL_TESTS();
    sys::ProcessRegistry::resetAll();
    std::error_code error;
    std::filesystem::remove_all(folder, error);
    return result;
}
