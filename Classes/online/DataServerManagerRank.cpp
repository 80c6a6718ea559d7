/*
 * Moves the leaderboard between the server, memory and the cache file. A timer calls
 * checkRankRefresh, which leads either to a score post followed by a pull of the rows around the
 * player, or to lists filled from the cache that load has read. _rankList holds the last such set,
 * its first row being taken as the player's own, and _listRank holds the rows for display, which
 * pullRankDynamic extends at either end. _pullInFlight spans the post and the pull after it, and
 * _rankMutex is held while a reply changes the lists. load restores the state the timer acts on,
 * so it starts the timer last.
 */
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <cctype>
#include <cstdint>

#include "app/Tools.h"
#include "engine/base/Log.h"
#include "engine/base/Utf8.h"
#include "engine/files/AtomicFile.h"
#include "engine/files/FileUtils.h"
#include "engine/files/SettingsStore.h"
#include "engine/nodes/Director.h"
#include "engine/nodes/Scheduler.h"
#include "online/DataServerManager.h"
#include "os/Clock.h"
#include "player/UserManager.h"
#include "zubCore/Tools.h"
#include "zubCore/UIManager.h"

namespace zub {

namespace {

eng::SettingsStore* settings() { return eng::SettingsStore::getInstance(); }

std::string cachePath() {
    return eng::FileUtils::getInstance()->getWritablePath() + DataServerManager::RANK_CACHE_FILE;
}

int topLevel() { return UserManager::getInstance()->getUserRef()->getTopLevelId(); }

// The rows a list shows of a cache of n rows: without the first 4 from 6 rows, the first 3 of 5,
// the first 2 of 3; all of 0, 1, 2 or 4.
std::vector<RankingInfo> displayOfCache(const std::vector<RankingInfo>& rows) {
    const size_t n = rows.size();
    // With 8 rows, rows 4 to 7 remain, counted from 0; with 5 rows, 3 and 4; with 3 rows, only row
    // 2. skip never exceeds n, so the range below is valid for an empty cache too.
    const size_t skip = n >= 6 ? 4 : n == 5 ? 3 : n == 3 ? 2 : 0;
    return std::vector<RankingInfo>(rows.begin() + static_cast<long>(skip), rows.end());
}

// Whether reply row i of n goes to the display list.
bool displaysReplyRow(size_t i, size_t n) {
    // Counted from 0, a reply of 8 rows shows rows 4 to 7, one of 5 shows rows 1 and 2, and one of
    // 3 shows row 1. Replies of 1, 2 or 4 rows show nothing.
    if (n >= 6) return i >= 4;
    if (n == 5) return i == 1 || i == 2;
    return n == 3 && i == 1;
}

std::string percentDecode(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        // Both hex digits are checked first, because stoi throws on text that is no number.
        // "a%2Cb" becomes "a,b", while a cut or broken escape such as "%4" or "%zz" is copied as
        // it stands. The casts matter since isxdigit is undefined for a negative char.
        if (text[i] == '%' && i + 2 < text.size() && std::isxdigit(static_cast<unsigned char>(text[i + 1])) &&
            std::isxdigit(static_cast<unsigned char>(text[i + 2]))) {
            out += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

// A row object of the cache; false for an entry of the wrong shape.
bool readCacheRow(const rapidjson::Value& entry, RankingInfo& row) {
    if (!entry.IsObject()) return false;
    // All six members are required, with the same names that rankCacheText writes; a renamed key
    // makes every row of an existing cache unreadable. On false the row may be partly filled, so
    // the caller has to drop it.
    const std::pair<const char*, std::string*> texts[] = {
        {"uid", &row.uid}, {"countryCode", &row.countryCode}, {"nick", &row.nick}, {"picture", &row.picture}};
    const std::pair<const char*, int*> numbers[] = {{"rank", &row.rank}, {"score", &row.score}};
    for (const auto& t : texts) {
        auto found = entry.FindMember(t.first);
        if (found == entry.MemberEnd() || !found->value.IsString()) return false;
        t.second->assign(found->value.GetString(), found->value.GetStringLength());
    }
    for (const auto& n : numbers) {
        auto found = entry.FindMember(n.first);
        if (found == entry.MemberEnd() || !found->value.IsInt()) return false;
        *n.second = found->value.GetInt();
    }
    return true;
}

// The old cache: "%d,%s,%s,%s,%d,%s|" per row, "null" for an empty text.
std::vector<RankingInfo> oldCacheRows(const std::string& text) {
    std::vector<RankingInfo> rows;
    auto textOf = [](const std::string& part) { return part == "null" ? std::string() : part; };
    for (const std::string& piece : ::Tools::split(text, "|")) {
        const std::vector<std::string> parts = ::Tools::split(piece, ",");
        // Drops damaged pieces, and also whatever the split yields behind the last "|". Parts
        // beyond the sixth are ignored.
        if (parts.size() < 6) continue;
        RankingInfo row;
        row.rank = qz::Tools::toInt(parts[0]);
        row.uid = textOf(parts[1]);
        row.countryCode = textOf(parts[2]);
        row.nick = textOf(parts[3]);
        row.score = qz::Tools::toInt(parts[4]);
        row.picture = textOf(parts[5]);
        rows.push_back(row);
    }
    return rows;
}

}  // namespace

void DataServerManager::load() {
    eng::SettingsStore* store = settings();
    // The defaults describe a first run: no known rank, a refresh time of 0 and a set check flag,
    // which together send the first enabled check to the server.
    _lastRank = store->getIntegerForKey("LastRank", 0);
    _howManyRankUP = store->getIntegerForKey("HowManyRankUP", 0);
    _isNeedShowRankChangeForm = store->getBoolForKey("IsNeedShowRankChangeForm", false);
    _rankNextRefreshTime = store->getIntegerForKey("RankNextRefreshTime", 0);
    _needCheckRankFlag = store->getBoolForKey("NeedCheckRankFlag", true);
    _fileRank[0] = readRankFromFile(0);
    createRefreshScheduler();
}

void DataServerManager::createRefreshScheduler() {
    // Scheduled with this as the target, which is how the destructor finds and removes it.
    eng::Director::getInstance()->getScheduler()->schedule([this](float) { checkRankRefresh(); }, this, 0.1f, false,
                                                           REFRESH_KEY);
}

void DataServerManager::checkRankRefresh() {
    if (!_rankRefreshEnabled) return;
    const int now = static_cast<int>(sys::time());
    // A time of 0 means none was ever set. At now = 1000 it becomes 2200 and the check flag stays
    // as it was loaded; at 2200 the time is due, so the flag is set and the next time is 3400.
    if (_rankNextRefreshTime == 0 || _rankNextRefreshTime <= now) {
        const bool due = _rankNextRefreshTime != 0;
        _rankNextRefreshTime = now + REFRESH_SECONDS;
        // Moved on and saved before the pull, so a pull that fails is not repeated by the next
        // tick.
        settings()->setIntegerForKey("RankNextRefreshTime", _rankNextRefreshTime);
        if (due) {
            _needCheckRankFlag = true;
            settings()->setBoolForKey("NeedCheckRankFlag", true);
        }
        pullFromAllRank();
        return;
    }
    // Reached while the refresh time still lies ahead: once per run the lists are filled from the
    // cache, without a request.
    if (_checkedThisRun || _needCheckRankFlag) return;
    _checkedThisRun = true;
    // A cache of fewer than two rows is too little to show, so the flag turns the call below into
    // a server pull.
    if (_fileRank[0].size() < 2) _needCheckRankFlag = true;
    pullFromAllRank();
}

void DataServerManager::pullFromAllRank() {
    if (_needCheckRankFlag) {
        // Cleared before the post goes out, since the timer may tick again before the answer
        // comes.
        _needCheckRankFlag = false;
        settings()->setBoolForKey("NeedCheckRankFlag", false);
        _checkedThisRun = true;
        _pullInFlight = true;
        postScore([this](bool ok, const std::string& message) { pullAfterPost(ok, message); });
        return;
    }
    // _fileRank is the copy load read at the start; the file is not read again here.
    rankList(0) = _fileRank[0];
    listRank(0) = displayOfCache(_fileRank[0]);
}

void DataServerManager::pullOnceRank() {
    // Keeps a second pull from starting during one. The flag is released by pullAfterPost when the
    // post fails and otherwise by onAround, so each new way out of that chain has to release it as
    // well.
    if (_pullInFlight) return;
    _pullInFlight = true;
    postScore([this](bool ok, const std::string& message) { pullAfterPost(ok, message); });
}

void DataServerManager::postToAllRank() { postScore(nullptr); }

void DataServerManager::postScore(qz::ServerFunction::ResultCallback handler) {
    // The level is raised to at least 0 before the cast, because -1 would become
    // 18446744073709551615 as an unsigned 64-bit score. A null handler, as postToAllRank passes,
    // means that nobody here hears the result.
    _server.postRankScore(static_cast<uint64_t>(std::max(0, topLevel())), _rankTags.at(0), qz::LEADERBORAD_WEEK,
                          std::move(handler), true, false);
}

void DataServerManager::pullAfterPost(bool ok, const std::string& message) {
    // A post refused with the NOT_IN_ORDER text still goes on to the pull, as the board can be
    // read without a new score. The message has to match that text exactly; any other failure ends
    // the chain here.
    if ((!ok && message != NOT_IN_ORDER) || _rankTags.empty()) {
        _pullInFlight = false;
        return;
    }
    _server.pullRankDataByAround(_rankTags[0], qz::LEADERBORAD_WEEK, AROUND_ROWS,
                                 [this](bool ok, const std::string&, const std::vector<qz::LeaderBoardData>& rows) {
                                     onAround(0, ok, rows);
                                 });
}

std::vector<RankingInfo> DataServerManager::rowsOf(const std::vector<qz::LeaderBoardData>& rows, size_t from,
                                                   int offset) {
    std::vector<RankingInfo> out;
    for (size_t i = from; i < rows.size(); ++i) {
        RankingInfo row;
        // The offset turns places counted within a page into places on the board: with offset 20,
        // a row of rank 1 becomes 21. The pull around the player passes 0 and keeps the ranks as
        // they come.
        row.rank = rows[i].rank + offset;
        row.uid = rows[i].uid;
        row.countryCode = rows[i].countryCode;
        row.nick = rows[i].nick;
        // The score is held as an int, so 3000000000 is stored as 2147483647 instead of wrapping
        // to a negative number.
        row.score = static_cast<int>(std::clamp<int64_t>(rows[i].score, INT32_MIN, INT32_MAX));
        row.picture = praseExtraInfo(rows[i].extraData);
        out.push_back(row);
    }
    return out;
}

void DataServerManager::downloadPictures(const std::vector<RankingInfo>& rows) {
    for (const RankingInfo& row : rows) {
        // The player's own picture is left out; rows without an address or id are dropped in
        // downloadFBImage.
        if (row.uid != _fbId) downloadFBImage(row.picture, row.uid);
    }
}

void DataServerManager::onAround(RankType type, bool ok, const std::vector<qz::LeaderBoardData>& reply) {
    {
        // The mutex is not recursive, so nothing called inside this block may lock it again;
        // saveRankToFile and applyRankChange rely on the caller here.
        std::lock_guard<std::mutex> lock(_rankMutex);
        // A failed or empty reply leaves the lists, the saved rank and the cache file as they
        // were. It also guards rows.front() below, which needs at least one row.
        if (ok && !reply.empty()) {
            const std::vector<RankingInfo> rows = rowsOf(reply, 0, 0);
            rankList(type) = rows;
            listRank(type).clear();
            for (size_t i = 0; i < rows.size(); ++i) {
                if (displaysReplyRow(i, rows.size())) listRank(type).push_back(rows[i]);
            }
            // The rank change and the cache file belong to board 0; other boards change only their
            // lists in memory.
            if (type == 0) {
                applyRankChange(rows.front().rank);
                saveRankToFile(0, rankList(0));
            }
            downloadPictures(rankList(type));
        }
    }
    // Released for failed replies too, or no later pullOnceRank would get through.
    _pullInFlight = false;
}

void DataServerManager::applyRankChange(int rank) {
    // A last rank of 0 means none is known, so the first rank is just saved. After that, going
    // from 50 to 42 gives 8 places gained, and from 42 to 50 gives -8; an equal rank clears the
    // change form's flag.
    if (_lastRank != 0) {
        _howManyRankUP = _lastRank - rank;
        _isNeedShowRankChangeForm = rank != _lastRank;
        settings()->setIntegerForKey("HowManyRankUP", _howManyRankUP);
        settings()->setBoolForKey("IsNeedShowRankChangeForm", _isNeedShowRankChangeForm);
    }
    _lastRank = rank;
    settings()->setIntegerForKey("LastRank", _lastRank);
}

void DataServerManager::pullRankDynamic(RankType type, int index) {
    if (type < 0 || static_cast<size_t>(type) >= _rankTags.size()) return;
    std::vector<RankingInfo>& list = listRank(type);
    if (list.empty()) return;
    // The player's own place limits how far paging may go, 5000 places either way; without a
    // loaded set it counts as 0.
    const int own = rankList(type).empty() ? 0 : rankList(type).front().rank;
    int start = 0;
    int end = 0;
    bool before = index < 0;
    if (before) {
        const int first = list.front().rank;
        // With the first shown row at 30 and the player at 40, the page runs from 9 to 28. With
        // the first row at 1010 and the player at 6000, the limit wins: 1000 to 1008. The second
        // argument is at least 0, so start is never negative.
        start = std::max(first - 21, own > 5000 ? own - 5000 : 0);
        end = first >= 4 ? first - 2 : 1;
    } else {
        // An index inside the list needs no request. The next page is asked for with index equal
        // to the list's size, so that index - 1 is the last row.
        if (static_cast<size_t>(index) < list.size()) return;
        start = list[static_cast<size_t>(index) - 1].rank;
        // With the player at 40, a last row of 60 gives 60 to 79, and one of 5030 gives 5030 to
        // 5040. Both branches meet at 5021, where each yields 5040.
        end = start < own + 4981 ? start + 19 : own + 5000;
    }
    const int offset = start;
    _server.pullRankData(_rankTags[static_cast<size_t>(type)], qz::LEADERBORAD_WEEK, start, end,
                         [this, type, offset, before](bool ok, const std::string&,
                                                      const std::vector<qz::LeaderBoardData>& rows) {
                             onWindow(type, offset, before, ok, rows);
                         });
}

void DataServerManager::onWindow(RankType type, int offset, bool before, bool ok,
                                 const std::vector<qz::LeaderBoardData>& reply) {
    {
        std::lock_guard<std::mutex> lock(_rankMutex);
        if (ok && !reply.empty()) {
            // Starts at 1, so the first row of a page is not taken over; a reply of one row adds
            // nothing.
            const std::vector<RankingInfo> rows = rowsOf(reply, 1, offset);
            downloadPictures(rows);
            std::vector<RankingInfo>& list = listRank(type);
            // Inserting may move the whole vector, so pointers from getListRankInfo do not outlive
            // a page.
            list.insert(before ? list.begin() : list.end(), rows.begin(), rows.end());
        }
    }
    // Posted after failed replies as well, and outside the lock, so a receiver may call methods
    // that take the mutex.
    qz::UIManager::getInstance()->callUIRefreshFunctionsWithName("ReInitRankHeight", true);
}

// rankList and listRank use the map's operator[], so asking about a type without a list creates an
// empty one and gives 0.
int DataServerManager::getRankSize(RankType type) { return static_cast<int>(rankList(type).size()); }
int DataServerManager::getListRankSize(RankType type) { return static_cast<int>(listRank(type).size()); }

RankingInfo* DataServerManager::getRankInfo(RankType type, int index) {
    std::vector<RankingInfo>& list = rankList(type);
    // Null outside the list. The pointer leads into the vector itself and is good only until the
    // next reply or account change, so it should not be kept.
    return index >= 0 && static_cast<size_t>(index) < list.size() ? &list[static_cast<size_t>(index)] : nullptr;
}

RankingInfo* DataServerManager::getListRankInfo(RankType type, int index) {
    std::vector<RankingInfo>& list = listRank(type);
    return index >= 0 && static_cast<size_t>(index) < list.size() ? &list[static_cast<size_t>(index)] : nullptr;
}

int DataServerManager::getListIndexByRank(RankType type, int rank) {
    const std::vector<RankingInfo>& list = listRank(type);
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].rank == rank) return static_cast<int>(i);
    }
    // No shown row has that rank; of several with the same rank, the loop returns the first.
    return -1;
}

RankingInfo DataServerManager::getSelfRankInfo(int) {
    // Relies on the first row of a pulled or cached set being the player's. Before any set is
    // there, a row is made from local data, with rank -1 marking it as unplaced.
    if (!rankList(0).empty()) return rankList(0).front();
    RankingInfo row;
    row.rank = -1;
    row.uid = _fbId;
    row.countryCode = _server.getCountryCode();
    row.nick = _fbName;
    row.score = topLevel();
    row.picture = _fbPicture;
    return row;
}

void DataServerManager::setNeedShowRankChangeForm(bool on) {
    _isNeedShowRankChangeForm = on;
    settings()->setBoolForKey("IsNeedShowRankChangeForm", on);
}

std::string DataServerManager::praseExtraInfo(const std::string& extraData) {
    rapidjson::Document document;
    document.Parse(extraData.c_str(), extraData.size());
    if (document.HasParseError() || !document.IsString()) return std::string();
    const std::string text(document.GetString(), document.GetStringLength());
    const size_t last = text.rfind(',');
    // The exact copy behind the last comma wins, because the old form cannot tell an original "-"
    // from a replaced "&". The text "a-b,a%26b" gives "a&b"; "x=1-y=*20," has nothing behind its
    // comma and gives "x=1&y=%20" by the old way.
    if (last != std::string::npos && last + 1 < text.size()) return percentDecode(text.substr(last + 1));
    const std::string old = text.substr(0, text.find(','));
    return replace_all_distinct(replace_all_distinct(old, "-", "&"), "*", "%");
}

std::string DataServerManager::formatNickname(const std::string& text, uint8_t width) {
    return ::Tools::shortenNickname(text, width);
}

std::string DataServerManager::rankCacheText(const std::vector<RankingInfo>& rows) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    writer.StartArray();
    for (const RankingInfo& row : rows) {
        writer.StartObject();
        writer.Key("rank");
        writer.Int(row.rank);
        const std::pair<const char*, const std::string*> texts[] = {
            {"uid", &row.uid}, {"countryCode", &row.countryCode}, {"nick", &row.nick}};
        for (const auto& t : texts) {
            writer.Key(t.first);
            writer.String(t.second->c_str(), static_cast<rapidjson::SizeType>(t.second->size()));
        }
        writer.Key("score");
        writer.Int(row.score);
        writer.Key("picture");
        writer.String(row.picture.c_str(), static_cast<rapidjson::SizeType>(row.picture.size()));
        writer.EndObject();
    }
    writer.EndArray();
    return std::string(buffer.GetString(), buffer.GetSize());
}

std::vector<RankingInfo> DataServerManager::rankCacheRows(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    // The first visible character decides the format: "[" opens the JSON array, while an old row
    // begins with its rank number.
    if (text[first] != '[') return oldCacheRows(text);
    std::vector<RankingInfo> rows;
    rapidjson::Document document;
    document.Parse(text.c_str(), text.size());
    if (document.HasParseError() || !document.IsArray()) {
        eng::logWarn("%s: damaged, no rows read", RANK_CACHE_FILE);
        return rows;
    }
    for (const rapidjson::Value& entry : document.GetArray()) {
        RankingInfo row;
        // One bad entry costs only its own row; damage to the JSON as a whole, above, costs all of
        // them.
        if (readCacheRow(entry, row)) rows.push_back(row);
    }
    return rows;
}

void DataServerManager::removeCacheTemporaries() {
    // Called by both the read and the save, since either can come first; only the first call looks
    // at the disk.
    if (_cacheTemporariesRemoved) return;
    _cacheTemporariesRemoved = true;
    const int stale = eng::AtomicFile::removeTemporaries(cachePath());
    if (stale > 0) eng::logInfo("%s: removed %d unfinished temporary files", RANK_CACHE_FILE, stale);
}

std::vector<RankingInfo> DataServerManager::readRankFromFile(RankType type) {
    if (type != 0) return {};
    removeCacheTemporaries();
    eng::FileUtils* files = eng::FileUtils::getInstance();
    const std::string path = cachePath();
    if (!files->isFileExist(path)) return {};
    return rankCacheRows(files->getStringFromFile(path));
}

void DataServerManager::saveRankToFile(RankType type, const std::vector<RankingInfo>& rows) {
    // Board 0 alone has a cache file, and an empty set is not written, so it cannot wipe out an
    // earlier cache.
    if (type != 0 || rows.empty()) return;
    const std::string text = rankCacheText(rows);
    removeCacheTemporaries();
    if (!eng::AtomicFile::write(cachePath(), text.data(), text.size()))
        eng::logError("%s: cannot be written; the earlier cache stays", RANK_CACHE_FILE);
}

// ---- offered, no caller yet ----

void DataServerManager::requestRankDatas(RankType type) {
    // Takes the same in-flight flag as the score chain, so the two kinds of pull exclude each
    // other; onAround releases it.
    if (type < 0 || static_cast<size_t>(type) >= _rankTags.size() || _pullInFlight) return;
    _pullInFlight = true;
    _server.pullRankDataByAround(_rankTags[static_cast<size_t>(type)], qz::LEADERBORAD_WEEK, AROUND_ROWS,
                                 [this, type](bool ok, const std::string&, const std::vector<qz::LeaderBoardData>& rows) {
                                     onAround(type, ok, rows);
                                 });
}

void DataServerManager::requestRankDatasByStage(RankType type, int start, int end) {
    if (type < 0 || static_cast<size_t>(type) >= _rankTags.size() || start < 0 || end < start) return;
    _server.pullRankData(_rankTags[static_cast<size_t>(type)], qz::LEADERBORAD_WEEK, start, end,
                         [this, type, start](bool ok, const std::string&, const std::vector<qz::LeaderBoardData>& rows) {
                             // start serves as the rank offset, and false puts the rows at the end
                             // of the list, whatever places are already there.
                             onWindow(type, start, false, ok, rows);
                         });
}

void DataServerManager::setRankUp(int places) {
    // Changes the count alone; the last rank and the flag for the change form keep their values.
    _howManyRankUP = places;
    settings()->setIntegerForKey("HowManyRankUP", places);
}

void DataServerManager::textPostRank() {
    postScore([](bool ok, const std::string& message) {
        eng::logInfo("textPostRank ok=%d msg=%s", ok ? 1 : 0, message.c_str());
    });
}

void DataServerManager::changeAccountClearData() {
    {
        std::lock_guard<std::mutex> lock(_rankMutex);
        for (auto* lists : {&_rankList, &_listRank, &_fileRank})
            for (auto& entry : *lists) entry.second.clear();
    }
    _lastRank = 0;
    _howManyRankUP = 0;
    _isNeedShowRankChangeForm = false;
    _rankNextRefreshTime = 0;
    // Needed besides the zero time: checkRankRefresh does not set this flag for a time of 0, so
    // without it the next check would fill the lists from the emptied cache copy.
    _needCheckRankFlag = true;
    _checkedThisRun = false;
    eng::SettingsStore* store = settings();
    // The settings are reset along with the fields because load would otherwise bring the old
    // account's values back at the next start; the cache file goes for the same reason.
    store->setIntegerForKey("LastRank", 0);
    store->setIntegerForKey("HowManyRankUP", 0);
    store->setBoolForKey("IsNeedShowRankChangeForm", false);
    store->setIntegerForKey("RankNextRefreshTime", 0);
    store->setBoolForKey("NeedCheckRankFlag", true);
    eng::FileUtils::getInstance()->removeFile(cachePath());
    _cloudData = StorageDataKit();
}

}  // namespace zub
