#pragma once

#include <rapidjson/document.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "player/RewardInfo.h"
#include "zubCore/SingletonT.h"

namespace eng::network {
class HttpClient;
class HttpResponse;
}  // namespace eng::network

// The server's extra payment offers: asked for over HTTP, read from the reply with their
// pictures downloaded into the writable folder and the texture cache, and the list of offers
// bought kept in the settings store. Nothing in the running game asks for them.
class ExtraManager : public qz::SingletonT<ExtraManager> {
public:
    struct PayInfo {
        std::string key;  // "atitle" followed by the decimal id
        int id = 0;       // the pay id
        std::string imageUrl;
        std::vector<RewardInfo> goods;
        int startDay = 0;
        int endDay = 0;
    };
    // The picture of an offer: its file in the writable folder and its texture-cache key.
    struct PictureNames {
        std::string file;
        std::string texture;
    };
    using ReplyFunction = std::function<void(eng::network::HttpClient*, eng::network::HttpResponse*)>;

    static constexpr const char* kBoughtKey = "PAYINFOSAVE";
    static constexpr const char* kEndpoint = "api/Active/getActiveInfo";
    static constexpr int kListId = 4;
    static constexpr size_t kMaxBody = 255;
    static constexpr size_t kMaxPicture = 2 * 1024 * 1024;
    static constexpr int kMaxGoodsCount = 9999;

    void loadAllExtaData();
    void loadPaymentData();
    // Sends the offer request; false (and logged) when it is not sent.
    bool loadPaymentData(int listId, ReplyFunction reply);
    void load();
    void save();
    void prasePayInfo(const std::string& body);
    // The first and last sale day of a "saedate" text; empty when it holds fewer than two dates.
    static std::vector<int> praseDate(const std::string& text);
    // 0 for an empty or malformed date.
    static int stringToDateDays(const std::string& text);
    // A GET of an offer picture; false (and logged) when the address is not an allowed https one.
    bool downloadImage(const std::string& url, ReplyFunction reply);
    bool checkIsCanBeBuy(const PayInfo& offer) const;
    bool checkIsBetweenDate(const PayInfo& offer) const;
    bool checkHasNoBuyPay() const;
    void buyCompleteFunc(const std::string& key);

    // Shared by the picture step and the forms that show the picture: the key enters the file
    // name only as a plain name, so the file lies directly in the writable folder.
    static PictureNames pictureNames(const std::string& key, int id);

    const std::map<int, PayInfo>& getPayInfos() const { return _offers; }
    const PayInfo* getPayInfoById(int id) const;
    bool isBought(const std::string& key) const;

private:
    friend class qz::SingletonT<ExtraManager>;
    ExtraManager() = default;

    void onReply(eng::network::HttpResponse* response);
    bool readOffer(const rapidjson::Value& value, PayInfo& offer) const;
    bool readGoods(const rapidjson::Value& goods, PayInfo& offer) const;
    bool isPayIdFree(int id) const;
    void downloadPictures();
    void storePicture(const PayInfo& offer, eng::network::HttpResponse* response);

    std::map<int, PayInfo> _offers;
    std::map<std::string, bool> _bought;
    bool _loggedNoAddress = false;
};
