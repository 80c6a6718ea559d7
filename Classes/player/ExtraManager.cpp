/*
 * Turns a JSON reply into offers that can be sold today and remembers which were bought. Control
 * runs through callbacks: loadPaymentData posts the request, onReply passes the text to
 * prasePayInfo, and that fills _offers by pay id and queues downloadPictures on the game thread.
 * Purchases are held in _bought under the offer's key, not its pay id, and every purchase writes
 * the whole list back as one string. An offer can be bought while today lies within its sale days
 * and its key is not marked as bought.
 */
#include "player/ExtraManager.h"

#include <strings.h>

#include <algorithm>
#include <set>

#include "app/StartupConfig.h"
#include "app/Tools.h"
#include "engine/base/Log.h"
#include "engine/files/AtomicFile.h"
#include "engine/files/FileUtils.h"
#include "engine/files/SettingsStore.h"
#include "engine/images/Image.h"
#include "engine/images/TextureCache.h"
#include "engine/network/HttpClient.h"
#include "engine/network/HttpRequest.h"
#include "engine/network/HttpResponse.h"
#include "engine/network/Url.h"
#include "engine/nodes/Director.h"
#include "engine/nodes/Scheduler.h"
#include "online/QuarvSDK.h"
#include "player/DayNumber.h"
#include "player/GameData.h"
#include "player/RDShop.h"
#include "player/RunDataManager.h"

using eng::network::HttpClient;
using eng::network::HttpRequest;
using eng::network::HttpResponse;
using eng::network::Url;

namespace {

// Pay ids the game's own products use whether or not the shop table lists them.
const std::set<int> kReservedPayIds = {1, 8, 104, 105, 106};

StartupConfig* config() {
    return qz::SingletonT<StartupConfig>::getInstance();
}

// Kind 12 is refused, like everything below 0 or above 14; readGoods then turns down the whole
// offer.
bool isGrantKind(int kind) {
    return (kind >= 0 && kind <= 11) || kind == 13 || kind == 14;
}

// Null both for a missing member and for one that is not a string, so callers need a single test.
// The pointer leads into the parsed document and must not outlive it.
const rapidjson::Value* textMember(const rapidjson::Value& object, const char* name) {
    auto it = object.FindMember(name);
    return it != object.MemberEnd() && it->value.IsString() ? &it->value : nullptr;
}

// Takes the length from the value, so a NUL inside the text does not cut it short. The value must
// not be null.
std::string text(const rapidjson::Value* value) {
    return std::string(value->GetString(), value->GetStringLength());
}

// "%", "-" and "," would break the stored list's pieces apart.
std::string escapeKey(const std::string& key) {
    std::string escaped;
    for (char c : key) {
        // Escaping the percent sign too keeps this reversible: "A-1%" is stored as "A%2D1%25", and
        // a key that already contains "%2D" is stored as "%252D" and comes back unchanged.
        if (c == '%') {
            escaped += "%25";
        } else if (c == '-') {
            escaped += "%2D";
        } else if (c == ',') {
            escaped += "%2C";
        } else {
            escaped += c;
        }
    }
    return escaped;
}

std::string unescapeKey(const std::string& stored) {
    static const std::pair<const char*, char> kEscapes[] = {{"%25", '%'}, {"%2D", '-'}, {"%2C", ','}};
    std::string key;
    for (size_t i = 0; i < stored.size(); ++i) {
        bool decoded = false;
        for (const auto& escape : kEscapes) {
            // Decoded text is not looked at again, so "%252D" gives "%2D" and not "-". Either
            // letter case matches, and a percent sign that starts none of the three escapes is
            // kept as it is.
            if (stored.size() - i >= 3 && strncasecmp(stored.c_str() + i, escape.first, 3) == 0) {
                key += escape.second;
                i += 2;
                decoded = true;
                break;
            }
        }
        if (!decoded) key += stored[i];
    }
    return key;
}

std::string plainName(std::string name) {
    // Separators and NULs go first, because removing them can bring two dots together: "./."
    // becomes ".." here, and the loop below then empties it.
    name.erase(
        std::remove_if(name.begin(), name.end(), [](char c) { return c == '/' || c == '\\' || c == '\0'; }),
        name.end());
    for (size_t at = name.find(".."); at != std::string::npos; at = name.find("..")) name.erase(at, 2);
    return name;
}

}  // namespace

void ExtraManager::loadAllExtaData() {
    // The saved purchases are read before the request goes out, so isBought can already answer
    // when the offers arrive.
    load();
    loadPaymentData();
}

void ExtraManager::loadPaymentData() {
    loadPaymentData(kListId, [](HttpClient*, HttpResponse* response) {
        // The reply comes later, when the manager may be gone, so the instance is looked up again
        // instead of being captured.
        if (ExtraManager::hasInstance()) ExtraManager::getInstance()->onReply(response);
    });
}

// When this returns false the reply function is not called. A missing server address is logged
// once per manager, the other refusals each time.
bool ExtraManager::loadPaymentData(int listId, ReplyFunction reply) {
    std::string address = config()->getOffersServer();
    if (address.empty()) {
        if (!_loggedNoAddress) eng::logInfo("offers: no server address is set; nothing is asked");
        _loggedNoAddress = true;
        return false;
    }
    if (Url::httpsHost(address).empty()) {
        eng::logError("offers: the server address is not an https address; nothing is asked");
        return false;
    }
    if (address.back() != '/') address += '/';
    const std::string body = "&appid=" + Url::percentEncode(QuarvSDK::getConfig(1)) +
                             "&lid=" + std::to_string(listId) +
                             "&version=" + Url::percentEncode(GameData::getInstance()->version);
    if (body.size() > kMaxBody) {
        eng::logError("offers: the request body would be %zu characters (at most %zu); not sent", body.size(),
                      kMaxBody);
        return false;
    }
    auto* request = new HttpRequest();
    request->setRequestType(HttpRequest::Type::POST);
    request->setUrl(address + kEndpoint);
    request->setRequestData(body.data(), body.size());
    request->setResponseCallback(std::move(reply));
    HttpClient::getInstance()->send(request);
    request->release();
    return true;
}

void ExtraManager::onReply(HttpResponse* response) {
    // Any status but 200, or an empty body, is dropped without a log, and the offers already held
    // stay.
    if (response->getResponseCode() != 200 || response->getResponseData().empty()) return;
    if (Url::httpsHost(response->getHttpRequest()->getUrl()).empty()) {
        eng::logError("offers: a reply that did not come over https is ignored");
        return;
    }
    prasePayInfo(response->getResponseText());
}

void ExtraManager::prasePayInfo(const std::string& body) {
    rapidjson::Document document;
    document.Parse(body.c_str(), body.size());
    if (document.HasParseError() || !document.IsObject()) return;
    auto data = document.FindMember("data");
    if (data == document.MemberEnd() || !data->value.IsObject()) return;
    // Each member is judged by itself, so one bad offer does not cost the others. The member's
    // name serves only the log; the pay id comes from "cgid".
    for (const auto& member : data->value.GetObject()) {
        PayInfo offer;
        if (!member.value.IsObject() || !readOffer(member.value, offer)) {
            eng::logWarn("offers: offer \"%s\" skipped", member.name.GetString());
            continue;
        }
        // emplace keeps the first offer of a pay id, so a repeat in this reply or a later one
        // changes nothing.
        _offers.emplace(offer.id, std::move(offer));
    }
    eng::Director::getInstance()->getScheduler()->performFunctionInGameThread([] {
        if (ExtraManager::hasInstance()) ExtraManager::getInstance()->downloadPictures();
    });
}

bool ExtraManager::readOffer(const rapidjson::Value& value, PayInfo& offer) const {
    const rapidjson::Value* cgid = textMember(value, "cgid");
    const rapidjson::Value* imgurl = textMember(value, "imgurl");
    const rapidjson::Value* saedate = textMember(value, "saedate");
    const rapidjson::Value* atitle = textMember(value, "atitle");
    auto goods = value.FindMember("goods");
    if (!cgid || !imgurl || !saedate || !atitle || goods == value.MemberEnd() || !goods->value.IsArray())
        return false;
    // The id is settled first, since the key and the messages of readGoods are built from it. A
    // false return can leave the offer partly filled; prasePayInfo then drops it.
    if (!Tools::wholeNumber(text(cgid), offer.id) || !isPayIdFree(offer.id)) {
        eng::logWarn("offers: pay id \"%s\" is not a free positive number", cgid->GetString());
        return false;
    }
    offer.key = text(atitle) + std::to_string(offer.id);
    offer.imageUrl = text(imgurl);
    const std::vector<int> days = praseDate(text(saedate));
    // Without two dates both days stay 0, and checkIsBetweenDate then finds today past the end:
    // the offer is held but is not on sale.
    if (days.size() == 2) {
        offer.startDay = days[0];
        offer.endDay = days[1];
    }
    return readGoods(goods->value, offer);
}

// Malformed entries are skipped; an entry that would grant an unknown kind or count refuses the offer.
bool ExtraManager::readGoods(const rapidjson::Value& goods, PayInfo& offer) const {
    for (const auto& entry : goods.GetArray()) {
        const rapidjson::Value* id = entry.IsObject() ? textMember(entry, "goods_id") : nullptr;
        const rapidjson::Value* num = entry.IsObject() ? textMember(entry, "goods_num") : nullptr;
        if (!id || !num) continue;
        RewardInfo reward;
        // Each number is tested only after wholeNumber has filled it, so the order of these
        // conditions matters. Counts from 1 to kMaxGoodsCount pass, both ends included.
        if (!Tools::wholeNumber(text(id), reward.goodsId) || !isGrantKind(reward.goodsId) ||
            !Tools::wholeNumber(text(num), reward.goodsNum) || reward.goodsNum < 1 ||
            reward.goodsNum > kMaxGoodsCount) {
            eng::logWarn("offers: offer %d grants \"%s\" x \"%s\", which no purchase may", offer.id,
                         id->GetString(), num->GetString());
            return false;
        }
        offer.goods.push_back(reward);
    }
    return true;
}

// Keeps an offer from sharing a pay id with a product of the shop table or a reserved one. When no
// shop table is found, only the sign and the reserved ids are checked.
bool ExtraManager::isPayIdFree(int id) const {
    if (id <= 0 || kReservedPayIds.count(id)) return false;
    const auto* shop = zub::RunDataManager::getInstance()->find<zub::RDShop>();
    return !shop || !shop->getItemById(id);
}

// "2024/3/1 00:00-2024/3/31 23:59" gives 738945 and 738975. Since "-" parts the two dates, it
// cannot also stand inside one: "2024-3-1" yields two pieces that are no dates, hence two zeros. A
// first day of 0 sets no lower limit, while a last day of 0 ends the sale.
std::vector<int> ExtraManager::praseDate(const std::string& text) {
    if (text.empty()) return {};
    const std::vector<std::string> parts = Tools::split(text, "-");
    if (parts.size() < 2) return {};
    return {stringToDateDays(parts[0]), stringToDateDays(parts[1])};
}

int ExtraManager::stringToDateDays(const std::string& text) {
    if (text.empty()) return 0;
    // The time of day is cut off at the first space, so sales begin and end on whole days.
    const std::vector<std::string> parts = Tools::split(text.substr(0, text.find(' ')), "/");
    if (parts.size() < 3) return 0;
    // Clamping keeps the month inside the table of DayNumber::of. The day is not matched to the
    // month's length: 31 February 2023 counts on to the number of 3 March.
    const int year = std::clamp(Tools::leadingInt(parts[0]), 1900, 9999);
    const int month = std::clamp(Tools::leadingInt(parts[1]), 1, 12);
    const int day = std::clamp(Tools::leadingInt(parts[2]), 1, 31);
    return DayNumber::of(year, month, day);
}

// The key already ends in the id and the id is added again: for key "Pack205" and id 205 the file
// is "Pack205_205.png" and the texture "Pack205205". Only the file name goes through plainName;
// the texture key keeps the characters of the title.
ExtraManager::PictureNames ExtraManager::pictureNames(const std::string& key, int id) {
    const std::string number = std::to_string(id);
    return {plainName(key) + "_" + number + ".png", key + number};
}

void ExtraManager::downloadPictures() {
    for (const auto& entry : _offers) {
        const PayInfo& offer = entry.second;
        const std::string path =
            eng::FileUtils::getInstance()->getWritablePath() + pictureNames(offer.key, offer.id).file;
        // A picture already on disk is passed over altogether, so this path adds no texture for
        // it.
        if (eng::FileUtils::getInstance()->isFileExist(path)) continue;
        // The id is captured, not the offer's address; the callback looks the offer up again and
        // does nothing if it is not found.
        const int id = offer.id;
        downloadImage(offer.imageUrl, [id](HttpClient*, HttpResponse* response) {
            if (!ExtraManager::hasInstance()) return;
            const PayInfo* offer = ExtraManager::getInstance()->getPayInfoById(id);
            if (offer) ExtraManager::getInstance()->storePicture(*offer, response);
        });
    }
}

bool ExtraManager::downloadImage(const std::string& url, ReplyFunction reply) {
    const std::string host = Url::httpsHost(url);
    const std::vector<std::string>& hosts = config()->getOfferPictureHosts();
    // The test for an empty host must stay: with no https server address configured, httpsHost
    // gives an empty text there too, and the two would compare equal. Hosts must match in full, so
    // a subdomain needs its own entry in the list.
    const bool allowed = !host.empty() && (host == Url::httpsHost(config()->getOffersServer()) ||
                                           std::find(hosts.begin(), hosts.end(), host) != hosts.end());
    if (!allowed) {
        eng::logWarn("offers: picture \"%s\" is not on an allowed https host; not fetched", url.c_str());
        return false;
    }
    auto* request = new HttpRequest();
    request->setRequestType(HttpRequest::Type::GET);
    request->setUrl(url);
    request->setMaxResponseSize(kMaxPicture);
    request->setResponseCallback(std::move(reply));
    HttpClient::getInstance()->send(request);
    request->release();
    return true;
}

// Decoded before it is written, so a body that is no picture leaves no file and is fetched again.
void ExtraManager::storePicture(const PayInfo& offer, HttpResponse* response) {
    const std::vector<char>& body = response->getResponseData();
    if (!response->isSucceed() || response->getResponseCode() != 200 || body.empty()) {
        eng::logWarn("offers: picture of offer %d not downloaded (%ld %s)", offer.id,
                     response->getResponseCode(), response->getErrorBuffer().c_str());
        return;
    }
    auto* image = new eng::Image();
    const PictureNames names = pictureNames(offer.key, offer.id);
    // The file and the texture come from the same bytes. A failed write is only logged, and the
    // texture is still added, so the picture can be shown in this run.
    if (image->initWithImageData(reinterpret_cast<const unsigned char*>(body.data()), body.size())) {
        const std::string path = eng::FileUtils::getInstance()->getWritablePath() + names.file;
        // Leftovers of an earlier write of this picture that a kill cut short.
        eng::AtomicFile::removeTemporaries(path);
        if (!eng::AtomicFile::write(path, body.data(), body.size())) {
            eng::logError("offers: picture file \"%s\" could not be written", path.c_str());
        }
        eng::Director::getInstance()->getTextureCache()->addImage(image, names.texture);
    } else {
        eng::logWarn("offers: picture of offer %d is not an image", offer.id);
    }
    // Reached whether or not the decoding worked, and gives up the reference that came with new.
    image->release();
}

bool ExtraManager::checkIsBetweenDate(const PayInfo& offer) const {
    // Both ends count as sale days, and the player's local calendar decides which day it is.
    const int today = DayNumber::today();
    return today >= offer.startDay && today <= offer.endDay;
}

bool ExtraManager::checkIsCanBeBuy(const PayInfo& offer) const {
    return checkIsBetweenDate(offer) && !isBought(offer.key);
}

// True when at least one offer can be bought now; false when no offers are held.
bool ExtraManager::checkHasNoBuyPay() const {
    return std::any_of(_offers.begin(), _offers.end(),
                       [this](const auto& entry) { return checkIsCanBeBuy(entry.second); });
}

bool ExtraManager::isBought(const std::string& key) const {
    auto it = _bought.find(key);
    return it != _bought.end() && it->second;
}

const ExtraManager::PayInfo* ExtraManager::getPayInfoById(int id) const {
    auto it = _offers.find(id);
    return it == _offers.end() ? nullptr : &it->second;
}

// The key has to be the offer's PayInfo::key, since checkIsCanBeBuy looks up the same text. Saving
// at once keeps the purchase from depending on a later save.
void ExtraManager::buyCompleteFunc(const std::string& key) {
    _bought[key] = true;
    save();
}

void ExtraManager::save() {
    std::string list;
    // One bought offer with key "Pack205" is stored as "Pack205-true,". The key is escaped, so the
    // only bare "-" and "," are the ones added here.
    for (const auto& entry : _bought)
        list += escapeKey(entry.first) + "-" + (entry.second ? "true" : "false") + ",";
    eng::SettingsStore::getInstance()->setStringForKey(kBoughtKey, list);
}

void ExtraManager::load() {
    const std::string list = eng::SettingsStore::getInstance()->getStringForKey(kBoughtKey, "");
    for (const std::string& piece : Tools::split(list, ",")) {
        const std::vector<std::string> parts = Tools::split(piece, "-");
        // Passes over pieces without a value, such as an empty one after the closing comma.
        if (parts.size() < 2) continue;
        const std::string& value = parts[1];
        // Any value but an empty one, "0" or "false" counts as bought. emplace leaves keys already
        // in memory alone, so loading does not undo a purchase recorded earlier in the run.
        _bought.emplace(unescapeKey(parts[0]), !(value.empty() || value == "0" || value == "false"));
    }
}
