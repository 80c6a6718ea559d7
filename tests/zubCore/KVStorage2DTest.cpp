/*
 * Exercises a store of values under two integer keys, on real SQLite files in temporary folders. A
 * store reads its rows when opened, collects set and remove calls as pending operations and writes
 * them in save or when destroyed, so many tests close one store and open another to see what
 * reached the disk. rowCount and tableCount look at the same file through connections of their
 * own. Several tests make the database fail, by a lock, permissions or a bad path, and check that
 * pending writes are kept. The last two use the shared instance, which must be destroyed around a
 * change of the writable path.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <unistd.h>

#include <filesystem>
#include <memory>

#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "tests/zubCore/TestFiles.h"
#include "zubCore/component/storage/KVStorage2D.h"
#include "zubCore/component/storage/SQLInstance.h"
#include "zubCore/component/storage/SQLite.h"
#include "zubCore/component/storage/SQLiteQuery.h"

namespace {

using qz::KVStorage2D;
using qz::SQLite;

class TwoKeyStore : public ::testing::Test {
protected:
    void SetUp() override {
        // A new folder for each test keeps rows from carrying over. The log is cleared because
        // some tests search it for a message, or for the absence of one.
        path = fwtest::makeTempDir() + "store.db";
        eng::Log::clear();
    }

    // Every call opens another connection to the same file, so two stores made here share data
    // only through the disk.
    std::shared_ptr<SQLite> openDatabase() { return std::make_shared<SQLite>(path); }
    std::unique_ptr<KVStorage2D> openStore(const std::string& table = "progress") {
        return std::make_unique<KVStorage2D>(openDatabase(), table);
    }
    int rowCount(const std::string& table) {
        // The -1 survives if the query delivers no row, which keeps a failed query apart from an
        // empty table. The name is pasted into the statement as it is, so a table named by a
        // keyword must be passed already quoted.
        int count = -1;
        SQLite db(path);
        db.execute("SELECT count(*) FROM " + table + ";",
                   [&](int, int, const char* text, int) { count = std::atoi(text); });
        return count;
    }
    int tableCount() {
        int count = -1;
        SQLite db(path);
        db.execute("SELECT count(*) FROM sqlite_master WHERE type='table';",
                   [&](int, int, const char* text, int) { count = std::atoi(text); });
        return count;
    }

    std::string path;
};

TEST_F(TwoKeyStore, ValuesSurviveReopeningTheDatabase) {
    {
        auto store = openStore();
        // The explicit length 18 is needed because of the zero byte inside; taken as a plain C
        // string, the text would end after 10 characters.
        store->set(1, 2, std::string("text with \0 inside", 18));
        store->set(1, 3, static_cast<int32_t>(-42));
        // Above 2147483647, the largest int32_t, so a detour through a signed 32 bit value would
        // show.
        store->set(7, 0, static_cast<uint32_t>(4000000000u));
        store->set(7, 1, 0.1f);
        store->set(7, 2, 1.0f);
        store->set(9, 9, true);
        EXPECT_TRUE(store->save());
    }
    // The first store and its connection are gone by now, so the values below come from the file.
    auto store = openStore();
    std::string text;
    int32_t number = 0;
    uint32_t big = 0;
    float real = 0;
    bool flag = false;
    ASSERT_TRUE(store->get(1, 2, text));
    EXPECT_EQ(text, std::string("text with \0 inside", 18));
    ASSERT_TRUE(store->get(1, 3, number));
    EXPECT_EQ(number, -42);
    ASSERT_TRUE(store->get(7, 0, big));
    EXPECT_EQ(big, 4000000000u);
    ASSERT_TRUE(store->get(7, 1, real));
    EXPECT_FLOAT_EQ(real, 0.1f);
    ASSERT_TRUE(store->get(9, 9, flag));
    EXPECT_TRUE(flag);
    // A float read as a string shows its short decimal form: 0.1f as "0.1" and 1.0f as "1",
    // without trailing zeros.
    store->get(7, 1, text);
    EXPECT_EQ(text, "0.1");
    store->get(7, 2, text);
    EXPECT_EQ(text, "1");
    EXPECT_FALSE(store->get(5, 5, text));
}

TEST_F(TwoKeyStore, DestroyingAStoreWritesItsPendingOperations) {
    // The temporary store dies at the end of this statement without a save call, so its destructor
    // has to do the writing.
    openStore()->set(3, 4, "kept");
    std::string value;
    EXPECT_TRUE(openStore()->get(3, 4, value));
    EXPECT_EQ(value, "kept");
}

TEST_F(TwoKeyStore, SettingTheStoredValueRecordsNothing) {
    auto store = openStore();
    store->set(1, 1, "a");
    EXPECT_EQ(store->pendingCount(), 1u);
    store->save();
    // The value equals the one already held, so no operation is recorded and a later save has
    // nothing to write for it.
    store->set(1, 1, "a");
    EXPECT_EQ(store->pendingCount(), 0u);
}

TEST_F(TwoKeyStore, SetThenRemoveBeforeSavingLeavesAPendingDelete) {
    {
        auto store = openStore();
        store->set(1, 1, "old");
        store->save();
        store->set(1, 1, "new");
        // The delete takes the place of the pending set under the same keys, hence one operation.
        // It must not simply cancel the set, because "old" is already in the table and would come
        // back on reopening.
        EXPECT_TRUE(store->remove(1, 1));
        EXPECT_EQ(store->pendingCount(), 1u);
    }
    std::string value;
    EXPECT_FALSE(openStore()->get(1, 1, value));
    EXPECT_EQ(rowCount("progress"), 0);
}

TEST_F(TwoKeyStore, RemovingNothingAnswersFalseAndRecordsNothing) {
    auto store = openStore();
    EXPECT_FALSE(store->remove(1, 1));
    EXPECT_FALSE(store->remove(1));
    store->set(1, 1, "x");
    store->save();
    EXPECT_FALSE(store->remove(1, 2));
    EXPECT_EQ(store->pendingCount(), 0u);
}

TEST_F(TwoKeyStore, RemovingAKey0DeletesEveryValueUnderIt) {
    {
        auto store = openStore();
        store->set(1, 1, "a");
        store->set(1, 2, "b");
        store->set(2, 1, "c");
        store->save();
        EXPECT_TRUE(store->remove(1));
        // One pending delete for each value under key 1, so two. The range is empty at once,
        // before anything is saved.
        EXPECT_EQ(store->pendingCount(), 2u);
        EXPECT_EQ(store->begin(1), store->end(1));
    }
    // The destructor has written the deletes by now; only the row under key 2 remains.
    EXPECT_EQ(rowCount("progress"), 1);
}

TEST_F(TwoKeyStore, RemoveAllThenSaveAndResetEmptyTheTable) {
    auto store = openStore();
    store->set(1, 1, "a");
    store->set(2, 2, "b");
    store->save();
    // removeAll takes effect in the table with the next save, whereas reset further down empties
    // the table itself and also discards the pending (4, 4).
    EXPECT_TRUE(store->removeAll());
    store->save();
    EXPECT_EQ(rowCount("progress"), 0);

    store->set(3, 3, "c");
    store->save();
    store->set(4, 4, "pending");
    store->reset();
    EXPECT_EQ(rowCount("progress"), 0);
    EXPECT_EQ(store->pendingCount(), 0u);
}

TEST_F(TwoKeyStore, ImportWritesAtOnceAndIterationFollowsKey1) {
    auto store = openStore();
    // Imported with second key 2 before 1, yet iteration yields "one" first: values under one
    // first key come in the order of the second key. Nothing is pending, because import goes
    // straight to the table.
    store->import(5, 2, "two");
    store->import(5, 1, "one");
    EXPECT_EQ(store->pendingCount(), 0u);
    EXPECT_EQ(rowCount("progress"), 2);
    std::vector<std::string> seen;
    for (auto it = store->begin(5); it != store->end(5); ++it) seen.push_back(it->second);
    EXPECT_EQ(seen, (std::vector<std::string>{"one", "two"}));
}

TEST_F(TwoKeyStore, RefusesTableNamesThatAreNotPlainIdentifiers) {
    // Makes a table that one of the names below tries to drop. The table count is taken
    // afterwards, so both a dropped and an added table would change it.
    openStore("other")->set(1, 1, "safe");
    const int tables = tableCount();
    // sqlite_master is plain in form but belongs to SQLite, which reserves the sqlite_ prefix. The
    // last name fails for its letter outside ASCII.
    const char* names[] = {"",     "1abc",          "a b",  "x; DROP TABLE other",
                           "t'--", "sqlite_master", "x(y)", "naïve"};
    for (const char* name : names) {
        SCOPED_TRACE(name);
        KVStorage2D store(openDatabase(), name);
        EXPECT_FALSE(store.isUsable());
        store.set(1, 1, "lost");
        EXPECT_FALSE(store.save());
    }
    EXPECT_EQ(tableCount(), tables);
    EXPECT_EQ(rowCount("other"), 1);
    EXPECT_TRUE(eng::Log::contains("refused table name"));
    EXPECT_TRUE(KVStorage2D::isPlainIdentifier("Player_Progress2"));
}

TEST_F(TwoKeyStore, TableExistBindsTheName) {
    // Opening a store creates its table even when no value is set.
    openStore("present");
    SQLite db(path);
    EXPECT_TRUE(db.tableExist("present"));
    // Pasted into a statement, this text would turn the condition true for every row; bound as a
    // parameter, it is just a name that no table has.
    EXPECT_FALSE(db.tableExist("x' OR '1'='1"));
    EXPECT_FALSE(db.tableExist("absent"));
}

TEST_F(TwoKeyStore, AFailedCommitKeepsItsPendingWrites) {
    auto store = openStore();
    store->set(1, 1, "first");
    store->set(1, 2, "second");

    // A separate raw connection holds the exclusive lock, so the save below cannot commit. The
    // store was opened earlier, so its table already exists and only the writing fails.
    sqlite3* locker = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &locker), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(locker, "BEGIN EXCLUSIVE;", nullptr, nullptr, nullptr), SQLITE_OK);
    EXPECT_FALSE(store->save());
    EXPECT_EQ(store->pendingCount(), 2u);
    EXPECT_TRUE(eng::Log::contains("writes kept"));
    sqlite3_exec(locker, "ROLLBACK;", nullptr, nullptr, nullptr);
    sqlite3_close(locker);

    // With the lock gone, the same two operations go through without being set again.
    EXPECT_TRUE(store->save());
    EXPECT_EQ(store->pendingCount(), 0u);
    EXPECT_EQ(rowCount("progress"), 2);
}

TEST_F(TwoKeyStore, ATableThatCouldNotBeMadeIsMadeByTheNextSave) {
    sqlite3* locker = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &locker), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(locker, "BEGIN EXCLUSIVE;", nullptr, nullptr, nullptr), SQLITE_OK);
    // Here the lock is taken before the store opens, so creating the table fails. The store still
    // accepts values, and save tries the creation again.
    auto store = openStore();
    EXPECT_TRUE(eng::Log::contains("cannot create table progress"));
    store->set(1, 1, "kept");
    EXPECT_FALSE(store->save());
    EXPECT_EQ(store->pendingCount(), 1u);
    sqlite3_exec(locker, "ROLLBACK;", nullptr, nullptr, nullptr);
    sqlite3_close(locker);

    EXPECT_TRUE(store->save());
    // The new store is built before the assignment destroys the old one, so the value it reads
    // must have been written by save and not by the old destructor.
    store = openStore();
    std::string value;
    EXPECT_TRUE(store->get(1, 1, value));
    EXPECT_EQ(value, "kept");
}

TEST_F(TwoKeyStore, RowsThatCouldNotBeReadAtFirstAreReadByTheNextSaveUnderTheNewerValues) {
    {
        auto store = openStore();
        store->set(1, 1, "old");
        store->set(2, 2, "stored");
        ASSERT_TRUE(store->save());
    }
    sqlite3* locker = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &locker), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(locker, "BEGIN EXCLUSIVE;", nullptr, nullptr, nullptr), SQLITE_OK);
    auto store = openStore();
    std::string value;
    // False here means that the row could not be loaded, not that it is missing from the file.
    EXPECT_FALSE(store->get(2, 2, value));
    store->set(1, 1, "new");
    sqlite3_exec(locker, "ROLLBACK;", nullptr, nullptr, nullptr);
    sqlite3_close(locker);

    // This save also catches up on the loading. The pending "new" must win over the "old" read
    // from the file, while (2, 2), which was not touched, appears with its stored value.
    EXPECT_TRUE(store->save());
    EXPECT_TRUE(store->get(2, 2, value));
    EXPECT_EQ(value, "stored");
    EXPECT_TRUE(store->get(1, 1, value));
    EXPECT_EQ(value, "new");
}

TEST_F(TwoKeyStore, AFolderMadeReadOnlyAndWritableAgainShowsTheRetry) {
    if (::geteuid() == 0) GTEST_SKIP() << "permissions do not bind root";
    { SQLite create(path); create.execute("PRAGMA user_version = 1;"); }
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    std::filesystem::permissions(folder, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    auto store = openStore();
    store->set(1, 1, "kept");
    EXPECT_FALSE(store->save());
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
    EXPECT_TRUE(store->save());
    EXPECT_EQ(rowCount("progress"), 1);
}

TEST_F(TwoKeyStore, TableNamesThatAreKeywordsSaveAndReadBack) {
    // These names pass the identifier check but are SQL keywords, so they work only if the store
    // quotes them in its statements.
    for (const char* name : {"order", "group", "select", "table", "index"}) {
        {
            auto store = openStore(name);
            ASSERT_TRUE(store->isUsable()) << name;
            store->set(3, 4, std::string(name));
            EXPECT_TRUE(store->save()) << name;
        }
        auto store = openStore(name);
        std::string value;
        EXPECT_TRUE(store->get(3, 4, value)) << name;
        EXPECT_EQ(value, name);
        EXPECT_TRUE(store->remove(3, 4));
        EXPECT_TRUE(store->save()) << name;
        store->reset();
        // rowCount adds no quotes of its own, so they are supplied here.
        EXPECT_EQ(rowCount(std::string("\"") + name + "\""), 0) << name;
    }
    EXPECT_FALSE(eng::Log::contains("KVStorage2D"));
}

TEST_F(TwoKeyStore, AFailedOpenLeavesAConnectionOnWhichEverythingFails) {
    // The folder does not exist, so opening fails, but the object is still there and answers each
    // call with a failure. Zero is SQLITE_OK, hence the check for another result.
    auto db = std::make_shared<SQLite>("/nonexistent/folder/store.db");
    EXPECT_FALSE(db->isOpen());
    EXPECT_FALSE(db->execute("SELECT 1;"));
    EXPECT_NE(db->getLastResult(), 0);
    KVStorage2D store(db, "progress");
    store.set(1, 1, "x");
    EXPECT_FALSE(store.save());
    EXPECT_EQ(store.pendingCount(), 1u);
}

TEST_F(TwoKeyStore, ASharedFileThatIsNoDatabaseIsKeptAsideAndAFreshOneSaves) {
    const std::string dir = fwtest::makeTempDir();
    // Remembered so that it can be put back below; the path is global state that later tests would
    // otherwise inherit.
    const std::string saved = eng::FileUtils::getInstance()->getWritablePath();
    eng::FileUtils::getInstance()->setWritablePath(dir);
    const std::string garbage(5000, 'g');
    fwtest::writeText(dir + "qornGame.db", garbage);
    // The shared instance must be dropped after the path changes, so that the next store opens its
    // database in the new folder.
    qz::SQLInstance::destroyInstance();
    {
        KVStorage2D store("shared");
        store.set(1, 1, "after");
        EXPECT_TRUE(store.save());
    }
    qz::SQLInstance::destroyInstance();
    {
        KVStorage2D store("shared");
        std::string value;
        EXPECT_TRUE(store.get(1, 1, value));
        EXPECT_EQ(value, "after");
    }
    qz::SQLInstance::destroyInstance();
    eng::FileUtils::getInstance()->setWritablePath(saved);
    // The unreadable file is kept byte for byte under a new name instead of being overwritten.
    const fwtest::Bytes kept = fwtest::readFile(dir + "qornGame.db.damaged-1");
    EXPECT_EQ(std::string(kept.begin(), kept.end()), garbage);
    int reports = 0;
    for (const eng::LogLine& line : eng::Log::lines()) {
        if (line.text.find("is not a database") != std::string::npos) ++reports;
    }
    // Two stores were opened but only one report is made: the second finds the fresh database that
    // the first one left.
    EXPECT_EQ(reports, 1);
}

TEST_F(TwoKeyStore, SharedDatabaseLivesUnderTheWritablePath) {
    const std::string dir = fwtest::makeTempDir();
    eng::FileUtils::destroyInstance();
    eng::FileUtils::getInstance()->setWritablePath(dir);
    qz::SQLInstance::destroyInstance();
    {
        KVStorage2D store("shared");
        // No save call: the store's destructor writes the value at the end of this scope, before
        // the shared instance is destroyed.
        store.set(1, 1, "v");
    }
    qz::SQLInstance::destroyInstance();
    eng::FileUtils::destroyInstance();
    EXPECT_FALSE(fwtest::readFile(dir + "qornGame.db").empty());
}

}  // namespace
