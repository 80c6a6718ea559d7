/*
 * Checks which answers Http delivers to their callbacks, and how FormValue encodes a value for a
 * form body. A request carries a tag, the tag waits in the static Http::_tags, and an answer is
 * delivered when its tag can still be taken from there. The tests hold answers back on the
 * loopback server, so that withdrawing a tag or swapping the order of arrival happens at a known
 * moment.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/network/HttpRequest.h"
#include "engine/network/HttpResponse.h"
#include "online/FormValue.h"
#include "online/Http.h"
#include "tests/online/OnlineFixture.h"

namespace {

class HttpTest : public m3test::OnlineTest {
protected:
    // Sends a tagged POST whose answer, when delivered, records the reply body.
    void send(const std::string& path, const std::string& tag) {
        // The callback writes into the test object, and both lists grow together, one entry per
        // delivered answer.
        Http::send(server.url(path), "&uid=1", tag, [this](eng::network::HttpClient*, eng::network::HttpResponse* r) {
            delivered.push_back(r->getResponseText());
            connectTimeouts.push_back(r->getHttpRequest()->getConnectTimeout());
        });
    }
    bool arrived(size_t count) {
        return m3test::runFramesUntil([&] { return server.received().size() >= count; });
    }
    std::vector<std::string> delivered;
    std::vector<int> connectTimeouts;
};

TEST_F(HttpTest, AWithdrawnTagDropsTheAnswer) {
    const int held = server.hold("POST", "/cloud", 200, "save");
    send("/cloud", "pullUserData");
    // The request must have reached the server before the tag is withdrawn, so that it is the
    // answer that gets dropped.
    ASSERT_TRUE(server.waitHeld(held));
    Http::removeTag("pullUserData");
    server.release(held);
    frames(30);
    m3test::runFramesUntil([] { return false; }, std::chrono::milliseconds(300));
    EXPECT_TRUE(delivered.empty());
}

TEST_F(HttpTest, OfTwoRequestsOfOneTagOnlyTheFirstAnswerToArriveIsDelivered) {
    const int first = server.hold("POST", "/a", 200, "first sent");
    const int second = server.hold("POST", "/b", 200, "second sent");
    send("/a", "x");
    send("/b", "x");
    ASSERT_TRUE(server.waitHeld(first) && server.waitHeld(second));
    // The answer to the later request arrives first and uses up the tag "x". The other one then
    // finds no tag, and the wait below gives it time to show up if it were delivered after all.
    server.release(second);
    ASSERT_TRUE(m3test::runFramesUntil([&] { return !delivered.empty(); }));
    server.release(first);
    m3test::runFramesUntil([] { return false; }, std::chrono::milliseconds(300));
    EXPECT_EQ(delivered, std::vector<std::string>{"second sent"});
    EXPECT_EQ(connectTimeouts, std::vector<int>{Http::CONNECT_TIMEOUT});
    EXPECT_EQ(server.received()[0].body, "&uid=1") << "the body as given";
}

TEST_F(HttpTest, TheEmptyTagIsAlwaysDelivered) {
    server.reply("POST", "/e", 200, "one");
    server.reply("POST", "/e", 200, "two");
    send("/e", "");
    // Removing the empty tag between the two sends has no effect: both answers still come through.
    Http::removeTag("");
    send("/e", "");
    ASSERT_TRUE(m3test::runFramesUntil([&] { return delivered.size() == 2; }));
    EXPECT_TRUE(Http::hasTag(""));
}

TEST_F(HttpTest, HasTagConsumes) {
    // Put in by hand, without a request, to show that asking takes the tag out: the second
    // question gets false.
    Http::_tags.insert("login");
    EXPECT_TRUE(Http::hasTag("login"));
    EXPECT_FALSE(Http::hasTag("login"));
    Http::removeTag("never sent");
    EXPECT_TRUE(Http::_tags.empty());
}

TEST(FormValue, EncodesWhatAFormDecoderActsOnAndKeepsTheRest) {
    // The third value is built with its length, 12, because a plain C string would end at the
    // embedded zero byte. JSON punctuation, non-ASCII text, "/" and "?" stay as they are.
    const struct {
        std::string value;
        std::string encoded;
    } cases[] = {
        {"plain-id_1.0", "plain-id_1.0"},
        {"a&b=c+d%e#f", "a%26b%3Dc%2Bd%25e%23f"},
        {std::string("tab\tnl\nnul\0x", 12), "tab%09nl%0Anul%00x"},
        {"[{\"level_id\":3,\"win_times\":1}]", "[{\"level_id\":3,\"win_times\":1}]"},
        {"déjà vu/?", "déjà vu/?"},
        {"\x7f", "%7F"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormValue::encode(c.value), c.encoded) << c.value;
    // The round trip through the server's own decoder: the "&" and "=" come back as part of the
    // value.
    EXPECT_EQ(m3test::LoopbackServer::decodeForm("&k=" + FormValue::encode("x&y=1")).at("k"), "x&y=1");
}

}  // namespace
