/*
 * Exercises the engine's file utilities on a real disk: reading, path lookup, writing, and
 * swapping in a delegate. The fixture borrows the shared instance, remembers its three path
 * settings and gives each test its own temporary folder, so a test may repoint the paths freely.
 * Teardown drops any delegate, puts the settings back and deletes the folder. Several write tests
 * look at the result through plain streams and folder listings, so a fault in the utilities' own
 * reading cannot hide one in their writing.
 */
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <set>

#include "engine/files/FileUtils.h"
#include "tests/support/FileSizeLimit.h"

namespace {

namespace fs = std::filesystem;

// A fresh folder inside the test program's writable folder, and the file utilities' set-up restored.
class FileUtilsTest : public ::testing::Test {
protected:
    void SetUp() override {
        files = eng::FileUtils::getInstance();
        savedAssets = files->getAssetsRoot();
        savedWritable = files->getWritablePath();
        savedSearch = files->getSearchPaths();
        // mkdtemp replaces the six X characters in place, so it needs a writable buffer and not a
        // literal. The writable path already ends with a slash, which puts the new folder inside
        // it.
        std::string pattern = savedWritable + "files-XXXXXX";
        ASSERT_NE(::mkdtemp(&pattern[0]), nullptr);
        folder = pattern + "/";
    }

    void TearDown() override {
        // The delegate goes first, so that the settings below land on the plain instance. The
        // pointer is fetched again because a test may have destroyed or replaced the one taken in
        // SetUp.
        eng::FileUtils::setDelegate(nullptr);
        files = eng::FileUtils::getInstance();
        files->setAssetsRoot(savedAssets);
        files->setWritablePath(savedWritable);
        files->setSearchPaths(savedSearch);
        // With an error code the removal does not throw, so a folder that is already gone or
        // cannot be deleted does not fail the test.
        std::error_code error;
        fs::remove_all(folder, error);
    }

    // Writes without going through the utilities under test, replacing any old content. The stream
    // is a temporary, so it is flushed and closed before the method returns.
    void put(const std::string& path, const std::string& content) {
        fs::create_directories(fs::path(path).parent_path());
        std::ofstream(path, std::ios::binary) << content;
    }

    // A file that cannot be opened also gives an empty string, so an empty result alone does not
    // prove that the file exists.
    static std::string slurp(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    // Lists direct children only, by bare name. Directory order is unspecified, so a set makes the
    // comparison stable, and dot files are included, which lets a leftover temporary show up.
    std::set<std::string> entries(const std::string& dir) const {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir)) names.insert(entry.path().filename());
        return names;
    }

    eng::FileUtils* files = nullptr;
    std::string folder;
    std::string savedAssets;
    std::string savedWritable;
    std::vector<std::string> savedSearch;
};

// Covers a relative miss, an empty name, an absolute miss, and a folder named both ways. A folder
// exists on disk but must not count as a file, nor resolve as one.
TEST_F(FileUtilsTest, MissingFilesReadEmpty) {
    fs::create_directories(folder + "adir");
    files->setAssetsRoot(folder);
    const std::string names[] = {"no/such/file.txt", "", folder + "missing.bin", "adir", folder + "adir"};
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(files->isFileExist(name));
        EXPECT_EQ(files->getStringFromFile(name), "");
        EXPECT_TRUE(files->getDataFromFile(name).isNull());
    }
    EXPECT_EQ(files->fullPathForFilename("no/such/file.txt"), "");
    EXPECT_EQ(files->fullPathForFilename("adir"), "");
}

TEST_F(FileUtilsTest, ReadsTextAndBytesWhole) {
    // The length is given because the text holds a zero byte: without it the string would end
    // after "a". The five bytes are a, 0, b, 0xff and a newline.
    const std::string content("a\0b\xff\n", 5);
    put(folder + "data/blob.bin", content);
    files->setAssetsRoot(folder);
    EXPECT_TRUE(files->isFileExist("data/blob.bin"));
    EXPECT_EQ(files->getStringFromFile("data/blob.bin"), content);
    eng::Data data = files->getDataFromFile(folder + "data/blob.bin");
    EXPECT_EQ(std::string(data.getBytes(), data.getBytes() + data.getSize()), content);
}

TEST_F(FileUtilsTest, ResolvesSearchPathsBeforeTheAssetsRoot) {
    put(folder + "assets/a.txt", "root");
    put(folder + "assets/b.txt", "root b");
    put(folder + "assets/hd/a.txt", "hd");
    put(folder + "extra/a.txt", "extra");
    files->setAssetsRoot(folder + "assets");
    EXPECT_EQ(files->getAssetsRoot(), folder + "assets/");
    EXPECT_EQ(files->getStringFromFile("a.txt"), "root");

    files->addSearchPath("hd");  // relative: under the assets root
    EXPECT_EQ(files->fullPathForFilename("a.txt"), folder + "assets/hd/a.txt");
    // The second argument puts this folder ahead of "hd", so "extra" now wins for a.txt. Neither
    // search path holds b.txt, so that lookup falls through to the assets root.
    files->addSearchPath(folder + "extra", true);
    EXPECT_EQ(files->getStringFromFile("a.txt"), "extra");
    EXPECT_EQ(files->getStringFromFile("b.txt"), "root b");
    // An absolute name comes back unchanged even though no such file exists, while a relative miss
    // resolves to an empty string.
    EXPECT_EQ(files->fullPathForFilename(folder + "nowhere.txt"), folder + "nowhere.txt");
}

TEST_F(FileUtilsTest, WritablePathEndsWithSlashAndIsCreated) {
    files->setWritablePath(folder + "deep/er");
    EXPECT_EQ(files->getWritablePath(), folder + "deep/er/");
    EXPECT_TRUE(fs::is_directory(folder + "deep/er"));
}

TEST_F(FileUtilsTest, WritablePathDefaultsToTheEnvironment) {
    // Copied into a string because setenv may invalidate the pointer that getenv returned.
    std::string saved = std::getenv("M3_WRITABLE_PATH") ? std::getenv("M3_WRITABLE_PATH") : "";
    ::setenv("M3_WRITABLE_PATH", (folder + "env").c_str(), 1);
    // The next getInstance builds a new object while the variable is set, and that is when the
    // default is picked up. The old pointer is dead from here on, hence the new fetch.
    eng::FileUtils::destroyInstance();
    files = eng::FileUtils::getInstance();
    EXPECT_EQ(files->getWritablePath(), folder + "env/");
    EXPECT_TRUE(fs::is_directory(folder + "env"));
    ::setenv("M3_WRITABLE_PATH", saved.c_str(), 1);
}

TEST_F(FileUtilsTest, WriteReplacesAtomicallyAndLeavesNoTemporary) {
    const std::string target = folder + "save.json";
    ASSERT_TRUE(files->writeStringToFile("first", target));
    ASSERT_TRUE(files->writeStringToFile("second, longer", target));
    // Exactly one entry may remain after the writes, so a temporary file left beside the target
    // would fail the listing check.
    EXPECT_EQ(slurp(target), "second, longer");
    EXPECT_EQ(entries(folder), std::set<std::string>{"save.json"});

    eng::Data bytes;
    bytes.fastSet({0, 1, 2});
    ASSERT_TRUE(files->writeDataToFile(bytes, target));
    EXPECT_EQ(files->getDataFromFile(target), bytes);
    // Empty data is a valid write: it succeeds and cuts the file to zero bytes instead of leaving
    // the former three.
    ASSERT_TRUE(files->writeDataToFile(eng::Data(), target));
    EXPECT_EQ(fs::file_size(target), 0u);
    EXPECT_EQ(entries(folder), std::set<std::string>{"save.json"});
}

// A replacement built as a new file would carry that file's own mode, so 0600 survives only if the
// write carries it over.
TEST_F(FileUtilsTest, WriteKeepsTheFileMode) {
    const std::string target = folder + "private.txt";
    put(target, "old");
    ::chmod(target.c_str(), 0600);
    ASSERT_TRUE(files->writeStringToFile("new", target));
    EXPECT_EQ(fs::status(target).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
}

// Writing does not create parent folders, unlike setWritablePath and createDirectory.
TEST_F(FileUtilsTest, WriteIntoAMissingFolderFails) {
    EXPECT_FALSE(files->writeStringToFile("x", folder + "missing/file.txt"));
    EXPECT_FALSE(fs::exists(folder + "missing"));
    EXPECT_TRUE(entries(folder).empty());
}

TEST_F(FileUtilsTest, WriteOverAFolderFailsAndCleansUp) {
    fs::create_directories(folder + "taken");
    EXPECT_FALSE(files->writeStringToFile("x", folder + "taken"));
    EXPECT_TRUE(fs::is_directory(folder + "taken"));
    EXPECT_EQ(entries(folder), std::set<std::string>{"taken"});
}

// A write cut short by the file-size limit must leave the old content whole.
TEST_F(FileUtilsTest, FailedWriteKeepsTheOldContent) {
    const std::string target = folder + "profile.json";
    put(target, "old content");
    // Starts as true, so the false expected below can only have come from the write itself.
    bool written = true;
    ASSERT_TRUE(m3test::withFileSizeLimit(64, [&] { written = files->writeStringToFile(std::string(4096, 'n'), target); }));
    EXPECT_FALSE(written);
    EXPECT_EQ(slurp(target), "old content");
    // The partly written temporary must be gone too, not just the old content kept.
    EXPECT_EQ(entries(folder), std::set<std::string>{"profile.json"});
}

TEST_F(FileUtilsTest, RelativeWriteTargetsGoUnderTheWritablePath) {
    files->setWritablePath(folder);
    ASSERT_TRUE(files->writeStringToFile("hi", "note.txt"));
    EXPECT_EQ(slurp(folder + "note.txt"), "hi");
    EXPECT_TRUE(files->removeFile("note.txt"));
    EXPECT_FALSE(fs::exists(folder + "note.txt"));
    EXPECT_TRUE(files->createDirectory("a/b"));
    EXPECT_TRUE(files->isDirectoryExist(folder + "a/b"));
}

TEST_F(FileUtilsTest, LongFileNamesStillWrite) {
    // Common Linux file systems cap a name at 255 bytes, so 250 leaves room for five more. A
    // temporary named by adding a longer suffix to the target would fail here.
    const std::string name(250, 'n');
    ASSERT_TRUE(files->writeStringToFile("long", folder + name));
    EXPECT_EQ(slurp(folder + name), "long");
    EXPECT_EQ(entries(folder), std::set<std::string>{name});
}

// Stands in for a delegate that rebuilds assets; it answers both kinds of read.
class PrefixingFiles : public eng::FileUtils {
public:
    std::string getStringFromFile(const std::string& name) override {
        // The qualified call reaches the base version; an unqualified one would call this override
        // again without end.
        return "delegate:" + eng::FileUtils::getStringFromFile(name);
    }
    // Marks byte reads differently from text reads. If the base text read went through this
    // override, "{}" would come back as "delegate:D{}" and not "delegate:{}".
    eng::Data getDataFromFile(const std::string& name) override {
        eng::Data plain = eng::FileUtils::getDataFromFile(name);
        std::vector<unsigned char> bytes{'D'};
        bytes.insert(bytes.end(), plain.getBytes(), plain.getBytes() + plain.getSize());
        return eng::Data(std::move(bytes));
    }
};

TEST_F(FileUtilsTest, DelegateServesTextAndByteReads) {
    put(folder + "assets/level.json", "{}");
    files->setAssetsRoot(folder + "assets");
    files->setWritablePath(folder + "w");
    eng::FileUtils::setDelegate(new PrefixingFiles());
    eng::FileUtils* active = eng::FileUtils::getInstance();
    ASSERT_NE(dynamic_cast<PrefixingFiles*>(active), nullptr);

    EXPECT_EQ(active->getStringFromFile("level.json"), "delegate:{}");
    eng::Data data = active->getDataFromFile("level.json");
    EXPECT_EQ(std::string(data.getBytes(), data.getBytes() + data.getSize()), "D{}");
    // Everything else is inherited, with the set-up already made.
    EXPECT_TRUE(active->isFileExist("level.json"));
    EXPECT_EQ(active->getWritablePath(), folder + "w/");
    EXPECT_EQ(active->getAssetsRoot(), folder + "assets/");

    // Removing the delegate brings back plain reads, and the paths set before it was installed
    // must still hold.
    eng::FileUtils::setDelegate(nullptr);
    EXPECT_EQ(eng::FileUtils::getInstance()->getStringFromFile("level.json"), "{}");
    EXPECT_EQ(eng::FileUtils::getInstance()->getWritablePath(), folder + "w/");
}

}  // namespace
