// The player tag file and the rank cache under kills in the middle of their writes.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/files/AtomicFile.h"
#include "engine/files/FileUtils.h"
#include "online/DataServerManager.h"
#include "player/UserTagModel.h"
#include "tests/kill/KilledWriter.h"

namespace {

namespace fs = std::filesystem;

constexpr int ROUNDS = 20;
// Bounds the acknowledgements waited for, not the writes: the child goes on until the kill lands.
// propOf keeps the numbers of two rounds apart while a round makes fewer than 1000 writes; write 5
// of round 2 is 2005.
constexpr unsigned MOST_WRITES_PER_ROUND = 30;
// Rows enough that a write takes long and a kill often lands inside one.
constexpr int PADDING_ROWS = 20000;

// The writable folder of one test, emptied before and removed after.
class KilledFileFolder {
public:
    // The saved path is joined without a separator, so it has to end in a slash.
    explicit KilledFileFolder(const std::string& name)
        : _saved(eng::FileUtils::getInstance()->getWritablePath()), _folder(_saved + name + "/") {
        std::error_code error;
        fs::remove_all(_folder, error);
        fs::create_directories(_folder);
        eng::FileUtils::getInstance()->setWritablePath(_folder);
    }
    // Runs also when an ASSERT leaves the test early, so the next test gets its path back. The
    // forked child ends by SIGKILL or _exit, so its copy of this object does not delete the folder
    // under the parent.
    ~KilledFileFolder() {
        eng::FileUtils::getInstance()->setWritablePath(_saved);
        std::error_code error;
        fs::remove_all(_folder, error);
    }

    // What a write killed between making its temporary and renaming it leaves, as one of
    // the rounds' kills may or may not have.
    void plantTemporary(const std::string& file) const {
        // The name has the prefix that temporaries() looks for, so each round's restart has
        // something to clear even if the kill left nothing.
        std::FILE* left = std::fopen((_folder + "." + file + ".tmp-Killed").c_str(), "wb");
        if (left) std::fclose(left);
    }

    // Temporaries of that file's killed writes.
    int temporaries(const std::string& file) const {
        int n = 0;
        for (const auto& entry : fs::directory_iterator(_folder)) {
            // rfind with position 0 can match at the start of the name and nowhere else, which
            // makes it a prefix test.
            if (entry.path().filename().string().rfind("." + file + ".tmp-", 0) == 0) ++n;
        }
        return n;
    }

private:
    // Must stay declared before _folder: members are initialised in this order, and _folder is
    // built from _saved.
    std::string _saved;
    std::string _folder;
};

// Write n of a round records booster round * 1000 + n after the rows of the rounds before.
int propOf(int round, unsigned n) { return round * 1000 + static_cast<int>(n); }

// Each round appends to the file the earlier rounds left, so the check covers both that old
// records stay and that new ones follow without gap or repeat.
TEST(KilledPlayerFileWriter, TheTagFileKeepsEveryAcknowledgedRecordAndNoTemporaryAfterTheNextStart) {
    // The seed goes into every failure message, so the same kill targets and pauses can be drawn
    // again; where the kill lands in a write still depends on timing.
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("random seed " + std::to_string(seed));
    std::mt19937 random(seed);
    KilledFileFolder folder("killed-tags");
    std::string padded = R"({"usePropRecord":[)";
    // The padding's propId of -1 cannot be mistaken for a recorded one, as those start at 1001.
    for (int k = 0; k < PADDING_ROWS; ++k) padded += std::string(k ? "," : "") + R"({"time":0,"propId":-1})";
    padded += "]}";
    ASSERT_TRUE(eng::AtomicFile::write(UserTagModel::path(), padded.data(), padded.size()));
    m3test::KilledWriter writer(random);
    int roundsLeavingATemporary = 0;
    // Count of records in the file before a round's child starts, and so also the index of that
    // child's first record.
    size_t expected = PADDING_ROWS;
    for (int round = 1; round <= ROUNDS; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const unsigned acknowledged = writer.runAndKill(
            [round](unsigned n) {
                // Changes the child's copy of the setting, not the parent's. SIGKILL ends the
                // process but not the kernel, which still holds what was written.
                eng::AtomicFile::setSyncToDisk(false);
                // The parent never runs this lambda, so its copy stays null and every forked child
                // loads the file once, at its first write, then keeps the model for the later
                // ones.
                static std::unique_ptr<UserTagModel> model;
                if (!model) {
                    model = std::make_unique<UserTagModel>();
                    model->load();
                }
                // The acknowledgement follows as soon as this returns, so the test demands that
                // the record is in the file by then.
                model->useProp(propOf(round, n));
                return true;
            },
            MOST_WRITES_PER_ROUND);
        ASSERT_GT(acknowledged, 0u) << "the writer did not run until killed";
        // Counted before the planting below, so that the printed figure covers real kills alone.
        if (folder.temporaries(UserTagModel::FILE_NAME) > 0) ++roundsLeavingATemporary;
        folder.plantTemporary(UserTagModel::FILE_NAME);

        // A new model in the parent stands for the next start. It has seen none of the child's
        // memory, so its records come from the file.
        UserTagModel restarted;
        restarted.load();
        EXPECT_EQ(folder.temporaries(UserTagModel::FILE_NAME), 0);
        const std::vector<PropRecord>& records = restarted.usePropRecord();
        // More records than acknowledged are fine: the kill can fall after a write is in place but
        // before its number is sent.
        ASSERT_GE(records.size(), expected + acknowledged);
        // With 20007 records before round 2 and 20012 after it, index 20007 must hold 2001 and
        // index 20011 must hold 2005.
        for (size_t i = expected; i < records.size(); ++i)
            ASSERT_EQ(records[i].propId, propOf(round, static_cast<unsigned>(i - expected + 1))) << i;
        // Takes in the unacknowledged records too, because the next child appends behind them.
        expected = records.size();
    }
    std::printf("%d of %d kills left a temporary of the tag file behind\n", roundsLeavingATemporary, ROUNDS);
}

// Gives 5000 rows in which nothing but the score depends on n. A file mixed from two writes would
// therefore show two different scores.
std::vector<zub::RankingInfo> rankRows(unsigned n) {
    std::vector<zub::RankingInfo> rows(PADDING_ROWS / 4);
    for (size_t i = 0; i < rows.size(); ++i) {
        rows[i].rank = static_cast<int>(i + 1);
        rows[i].uid = "p" + std::to_string(i);
        rows[i].nick = "nick";
        rows[i].countryCode = "DE";
        rows[i].picture = "https://pic.example/a.png";
        rows[i].score = static_cast<int>(n);
    }
    return rows;
}

// Unlike the tag file, each write here replaces the whole list, so one complete list must be
// found, from the last acknowledged write or a later one.
TEST(KilledPlayerFileWriter, TheRankCacheKeepsTheLastAcknowledgedListAndNoTemporaryAfterTheNextStart) {
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("random seed " + std::to_string(seed));
    std::mt19937 random(seed);
    KilledFileFolder folder("killed-rank");
    const std::string file = zub::DataServerManager::RANK_CACHE_FILE;
    m3test::KilledWriter writer(random);
    int roundsLeavingATemporary = 0;
    for (int round = 0; round < ROUNDS; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const unsigned acknowledged = writer.runAndKill(
            [](unsigned n) {
                eng::AtomicFile::setSyncToDisk(false);
                // Created once in each child, on its first write; the kill ends its life, so
                // nothing deletes it.
                static zub::DataServerManager* manager = new zub::DataServerManager();
                manager->saveRankToFile(0, rankRows(n));
                return true;
            },
            MOST_WRITES_PER_ROUND);
        ASSERT_GT(acknowledged, 0u) << "the writer did not run until killed";
        if (folder.temporaries(file) > 0) ++roundsLeavingATemporary;
        folder.plantTemporary(file);

        zub::DataServerManager restarted;
        const std::vector<zub::RankingInfo> rows = restarted.readRankFromFile(0);
        EXPECT_EQ(folder.temporaries(file), 0);
        // Fatal on a mismatch, which also keeps front() below from being called on an empty list.
        ASSERT_EQ(rows.size(), rankRows(0).size());
        const unsigned found = static_cast<unsigned>(rows.front().score);
        EXPECT_GE(found, acknowledged);
        for (const zub::RankingInfo& row : rows) ASSERT_EQ(row.score, rows.front().score);
    }
    std::printf("%d of %d kills left a temporary of the rank cache behind\n", roundsLeavingATemporary, ROUNDS);
}

}  // namespace
