/*
 * Tests the HTTP client from the sending of a request to its callback, both without a network and
 * with the curl transport against a loopback server inside the process. The fixture's send helper
 * builds a request whose callback copies what it saw into a shared list, and the tests run
 * director frames until the answers are there. Frame numbers and thread ids in that list show when
 * and where a callback ran. Several tests run extra frames after the expected answer, so that a
 * second or unwanted one would show up.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/Log.h"
#include "engine/network/CurlTransport.h"
#include "engine/network/HttpClient.h"
#include "engine/network/HttpRequest.h"
#include "engine/network/HttpResponse.h"
#include "engine/network/NoNetworkTransport.h"
#include "engine/nodes/Director.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Scheduler.h"
#include "tests/support/LoopbackServer.h"

using eng::Director;
using eng::network::CurlTransport;
using eng::network::HttpClient;
using eng::network::HttpRequest;
using eng::network::HttpResponse;

namespace {

// What a callback saw.
struct Answer {
    // Index of the frame in which the callback ran, for comparison with the frame of the send.
    uint64_t frame;
    bool succeed;
    long code;
    std::string body;
    std::string error;
    std::string url;
    std::thread::id thread;
    // Both time-outs are read back from the request, so they show what the client gave it and not
    // the client's present setting.
    int connectTimeout;
    int readTimeout;
};

// Gives each test a running scene, a client and a server of its own. The director must have a
// scene before the tests run frames, because callbacks are delivered from those frames.
class HttpClientTest : public ::testing::Test {
protected:
    void SetUp() override { Director::getInstance()->runWithScene(eng::Scene::create()); }
    void TearDown() override {
        // The client goes first, while the director that runs its callbacks is still set up. It is
        // a singleton, so a transport or setting left behind would otherwise reach the next test.
        HttpClient::destroyInstance();
        Director::getInstance()->reset();
    }

    void installCurl(CurlTransport::Policy policy = {}) {
        // The client takes ownership of the transport. The default policy lets requests reach the
        // loopback server but refuses outside hosts.
        HttpClient::getInstance()->setTransport(std::make_unique<CurlTransport>(policy));
    }

    // Sends the way a caller does: build, send, release.
    void send(const std::string& url, const std::string& body = "", size_t cap = 0,
              HttpRequest::Type type = HttpRequest::Type::POST) {
        auto* request = new HttpRequest();
        request->setRequestType(type);
        request->setUrl(url);
        // Pointer and length are passed together so that a body with a NUL inside goes out whole.
        request->setRequestData(body.data(), body.size());
        request->setMaxResponseSize(cap);
        request->setResponseCallback([this](HttpClient*, HttpResponse* response) {
            const HttpRequest* sent = response->getHttpRequest();
            // Everything is copied out during the callback, so the checks need neither the
            // response nor the request afterwards.
            answers.push_back({Director::getInstance()->getTotalFrames(), response->isSucceed(),
                               response->getResponseCode(), response->getResponseText(),
                               response->getErrorBuffer(), sent->getUrl(), std::this_thread::get_id(),
                               sent->getConnectTimeout(), sent->getReadTimeout()});
        });
        HttpClient::getInstance()->send(request);
        // Gives up the caller's reference at once. The callback reads the request later through
        // the response, so the client has to hold a reference of its own until then.
        request->release();
    }

    // Sends from inside the next frame's per-frame update; answers the frame index it ran in.
    uint64_t sendInsideNextFrame(const std::string& url) {
        uint64_t frame = 0;
        auto* scheduler = Director::getInstance()->getScheduler();
        // Only the address of this variable counts: it identifies the scheduled update when it is
        // removed again.
        int key = 0;
        scheduler->scheduleUpdate(&key, 0, false, [&](float) {
            frame = Director::getInstance()->getTotalFrames();
            send(url);
            // The update removes itself on its first run. It refers to locals of this function, so
            // it must not be called again after the function returns.
            scheduler->unscheduleUpdate(&key);
        });
        Director::getInstance()->runFrames(1);
        return frame;
    }

    bool answered(size_t count) {
        // Accepts more answers than asked for. Tests that need an exact number check the size of
        // the list afterwards.
        return m3test::runFramesUntil([&] { return answers.size() >= count; });
    }

    m3test::LoopbackServer server;
    std::vector<Answer> answers;
};

TEST_F(HttpClientTest, WithoutNetworkEveryRequestFailsWithCodeZeroInTheNextFrame) {
    uint64_t before = Director::getInstance()->getTotalFrames();
    send("https://offers.example/api");
    EXPECT_TRUE(answers.empty()) << "never inside send";
    Director::getInstance()->runFrames(1);
    ASSERT_EQ(answers.size(), 1u);
    // The frame counter still has its old value while the frame's callbacks run. If the count is 5
    // before runFrames(1), the callback sees 5 as well.
    EXPECT_EQ(answers[0].frame, before);
    EXPECT_FALSE(answers[0].succeed);
    EXPECT_EQ(answers[0].code, 0);
    EXPECT_EQ(answers[0].error, eng::network::NoNetworkTransport::kError);
    EXPECT_EQ(answers[0].url, "https://offers.example/api");
}

TEST_F(HttpClientTest, AnAnswerGivenAtOnceNeverArrivesInTheFrameOfTheSend) {
    struct Case {
        const char* name;
        bool curl;
        std::string url;
    };
    const Case cases[] = {
        {"no network", false, "https://a.example/"},
        {"refused by the real client at send", true, "https://a.example/"},
        {"refused: no URL", true, ""},
    };
    for (const Case& c : cases) {
        answers.clear();
        if (c.curl) installCurl();
        else HttpClient::getInstance()->setTransport(nullptr);
        uint64_t sentIn = sendInsideNextFrame(c.url);
        EXPECT_TRUE(answers.empty()) << c.name;
        // Three frames where one would do, so that an answer that came late or twice fails the
        // checks below.
        Director::getInstance()->runFrames(3);
        ASSERT_EQ(answers.size(), 1u) << c.name;
        // A send during frame n is answered in frame n + 1, even where the outcome is known at
        // once. Callers can therefore finish their own work before the callback runs.
        EXPECT_EQ(answers[0].frame, sentIn + 1) << c.name;
    }
}

TEST_F(HttpClientTest, ARequestWithoutUrlIsRefusedWithoutReachingTheTransport) {
    installCurl();
    send("");
    Director::getInstance()->runFrames(1);
    // The curl transport is installed, so an empty list on the server shows that the client
    // stopped the request before it.
    EXPECT_TRUE(server.received().empty());
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_FALSE(answers[0].succeed);
    EXPECT_EQ(answers[0].error, HttpClient::kNoUrlError);
}

TEST_F(HttpClientTest, RoundTripsReachTheServerAsSentAndAnswerAFrameLater) {
    installCurl();
    // The explicit length of 7 counts two letters, the NUL and four letters. Without it the string
    // would end after "ok".
    server.reply("POST", "/post", 200, std::string("ok\0post", 7));
    server.reply("GET", "/pic.png", 201, "picture");
    HttpClient::getInstance()->setTimeoutForConnect(5);
    // 23 bytes: 18 of form text, the NUL and "tail". The encoded %26 must arrive as it is, neither
    // decoded nor encoded a second time.
    const std::string body("&appid=a%26b&lid=3\0tail", 23);
    const uint64_t before = Director::getInstance()->getTotalFrames();
    send(server.url("/post"), body, 100);
    // Changed while the first request may still be under way. Its answer must report 5 and the
    // second one 10, so a request keeps the value from the time of its send.
    HttpClient::getInstance()->setTimeoutForConnect(10);
    ASSERT_TRUE(answered(1));
    send(server.url("/pic.png?size=2"), "", 0, HttpRequest::Type::GET);
    ASSERT_TRUE(answered(2));

    const auto got = server.received();
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].method, "POST");
    EXPECT_EQ(got[0].path, "/post");
    EXPECT_EQ(got[0].body, body) << "bytes unchanged, NUL included";
    EXPECT_EQ(got[0].headers.count("Expect"), 0u);
    EXPECT_EQ(got[1].method, "GET");
    EXPECT_EQ(got[1].query, "size=2");
    EXPECT_TRUE(got[1].body.empty());

    // The real transport needs an unknown number of frames, so the check asks for any later frame
    // instead of a certain one.
    EXPECT_GT(answers[0].frame, before) << "a later frame";
    EXPECT_TRUE(answers[0].succeed);
    EXPECT_EQ(answers[0].code, 200);
    EXPECT_EQ(answers[0].body, std::string("ok\0post", 7));
    EXPECT_EQ(answers[0].connectTimeout, 5) << "the time-out in force at its send";
    EXPECT_EQ(answers[1].code, 201);
    EXPECT_EQ(answers[1].body, "picture");
    EXPECT_EQ(answers[1].connectTimeout, 10);
    EXPECT_EQ(answers[1].readTimeout, HttpClient::kDefaultReadTimeout);
}

TEST_F(HttpClientTest, AnswersArriveInTheOrderTheServerGivesThem) {
    installCurl();
    // Holds the answer back until release is called with the returned number. This lets the test
    // choose the order of the answers.
    const int first = server.hold("POST", "/1", 200, "first");
    server.close("POST", "/2");
    const int never = server.hold("POST", "/never", 200, "never");
    send(server.url("/1"));
    // Waits until the request has arrived at the server, so that the next one is sent while this
    // one is known to be open.
    ASSERT_TRUE(server.waitHeld(first));
    send(server.url("/never"));
    ASSERT_TRUE(server.waitHeld(never));
    send(server.url("/2"));
    ASSERT_TRUE(answered(1)) << "the closed one answers at once";
    server.release(first);
    ASSERT_TRUE(answered(2));
    // Gives the request still held ten frames in which a wrong answer could appear. The list must
    // stay at two.
    Director::getInstance()->runFrames(10);

    ASSERT_EQ(answers.size(), 2u);
    // Sent last but answered first, because a request that is held does not block a later one.
    EXPECT_EQ(answers[0].url, server.url("/2"));
    EXPECT_FALSE(answers[0].succeed) << "a connection closed mid-answer fails";
    EXPECT_FALSE(answers[0].error.empty());
    EXPECT_EQ(answers[1].url, server.url("/1"));
    EXPECT_TRUE(answers[1].succeed);
    EXPECT_EQ(answers[1].body, "first");
    // Lets the server finish the held answer before the fixture is taken down.
    server.release(never);
}

TEST_F(HttpClientTest, AReplyOverTheSizeCapFailsTheTransfer) {
    struct Case {
        size_t cap;
        size_t bodySize;
        bool succeed;
    };
    // A cap of 0 means no limit, and a body exactly as long as the cap still passes: 10 of 10
    // succeeds, 11 of 10 fails. The case of 300000 bytes goes far beyond its cap instead of just
    // over it.
    const Case cases[] = {{0, 5000, true}, {10, 10, true}, {10, 11, false}, {10, 0, true}, {100, 300000, false}};
    installCurl();
    for (const Case& c : cases) {
        answers.clear();
        server.reply("GET", "/big", 200, std::string(c.bodySize, 'x'));
        send(server.url("/big"), "", c.cap, HttpRequest::Type::GET);
        ASSERT_TRUE(answered(1));
        EXPECT_EQ(answers[0].succeed, c.succeed) << c.cap << " " << c.bodySize;
        // A transfer that fails on its size hands over no partial body.
        EXPECT_EQ(answers[0].body.size(), c.succeed ? c.bodySize : 0u);
        EXPECT_EQ(answers[0].error.empty(), c.succeed);
    }
}

TEST_F(HttpClientTest, TheWorkersAnswerRunsItsCallbackOnTheGameThread) {
    installCurl();
    server.reply("GET", "/", 200, "from a worker");
    send(server.url("/"), "", 0, HttpRequest::Type::GET);
    ASSERT_TRUE(answered(1));
    EXPECT_EQ(answers[0].body, "from a worker");
    // Callbacks touch game state without locks, so the answer must come back to the thread that
    // runs the frames.
    EXPECT_EQ(answers[0].thread, std::this_thread::get_id());
}

TEST_F(HttpClientTest, ReplacingTheTransportMidRequestDropsItsCallback) {
    installCurl();
    const int held = server.hold("POST", "/pending", 200, "late");
    send(server.url("/pending"));
    // Makes sure the transfer is open when the transport is replaced. Otherwise the test could
    // pass with a request that never left.
    ASSERT_TRUE(server.waitHeld(held));
    HttpClient::getInstance()->setTransport(nullptr);  // joins the worker
    server.release(held);
    Director::getInstance()->runFrames(5);
    // The server was free to answer and frames have run, yet the dropped request stays silent and
    // does not even report a failure.
    EXPECT_TRUE(answers.empty());
    send("https://a.example/after");
    Director::getInstance()->runFrames(1);
    // Exactly one answer, from the new request: the client still works, and the old callback does
    // not turn up beside it.
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].url, "https://a.example/after");
}

TEST_F(HttpClientTest, FailuresEndInOneFailedCallback) {
    installCurl();
    server.reply("GET", "/moved", 302, "", {{"Location", server.url("/elsewhere")}});
    server.reply("GET", "/elsewhere", 200, "followed");
    const int held = server.hold("GET", "/slow", 200, "too late");
    std::string refusedPort;
    {
        // This server exists only to obtain a port that was in use a moment ago. Its URL is copied
        // to the outer string because it is needed after the server has closed.
        m3test::LoopbackServer gone;
        refusedPort = gone.url("/x");
    }  // nothing listens there now

    const struct {
        std::string url;
        bool succeed;
        long code;
        int readTimeout;  // short only where the time-out is the point, so a busy machine cannot fail the rest
    } cases[] = {
        {refusedPort, false, 0, HttpClient::kDefaultReadTimeout},
        {server.url("/moved"), true, 302, HttpClient::kDefaultReadTimeout},
        {server.url("/slow"), false, 0, 1},
    };
    for (const auto& c : cases) {
        answers.clear();
        // Must come before the send, because the request takes over the time-out that is set at
        // that moment.
        HttpClient::getInstance()->setTimeoutForRead(c.readTimeout);
        send(c.url, "", 0, HttpRequest::Type::GET);
        ASSERT_TRUE(answered(1)) << c.url;
        // More frames after the first answer, to catch a failure that is reported twice.
        Director::getInstance()->runFrames(3);
        EXPECT_EQ(answers.size(), 1u) << c.url;
        EXPECT_EQ(answers[0].succeed, c.succeed) << c.url;
        EXPECT_EQ(answers[0].code, c.code) << c.url;
    }
    server.release(held);
    for (const auto& r : server.received()) EXPECT_NE(r.path, "/elsewhere") << "no redirect is followed";
}

TEST_F(HttpClientTest, ThePolicyRefusesBeforeAnyConnection) {
    const struct {
        const char* url;
        bool allowOutside;
        const char* refusal;
    } cases[] = {
        {"http://127.0.0.1:9/a", false, ""},
        {"http://localhost:9/a", false, ""},
        {"http://[::1]:9/a", false, ""},
        {"http://127.9.8.7/a", false, ""},
        {"https://example.com/a", false, CurlTransport::kRefusedHost},
        {"https://127.0.0.1.example.com/a", false, CurlTransport::kRefusedHost},
        {"http://10.0.0.1/a", false, CurlTransport::kRefusedHost},
        {"https://example.com/a", true, ""},
        {"http://example.com/a", true, CurlTransport::kRefusedPlainHttp},
        {"ftp://127.0.0.1/a", false, CurlTransport::kRefusedScheme},
        {"file:///etc/passwd", true, CurlTransport::kRefusedScheme},
        {"not a url", false, CurlTransport::kRefusedScheme},
    };
    for (const auto& c : cases) {
        CurlTransport::Policy policy;
        policy.allowOutsideHosts = c.allowOutside;
        EXPECT_EQ(CurlTransport::refusal(c.url, policy), c.refusal) << c.url;
    }
    // Repeats one refusal through the whole client, to show that the reason reaches the callback
    // as its error text.
    installCurl();
    send("https://example.com/a");
    Director::getInstance()->runFrames(1);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_FALSE(answers[0].succeed);
    EXPECT_EQ(answers[0].error, CurlTransport::kRefusedHost);
}

// Refused addresses may be other players' picture addresses: the log tells the reason and the kind of host.
TEST_F(HttpClientTest, ARefusedAddressIsLoggedByItsReasonAndHostClassOnly) {
    const struct {
        const char* url;
        const char* line;
    } cases[] = {
        {"https://pics.example.com/players/4711.png?sig=abc", "http: refused: host outside loopback (outside host)"},
        {"ftp://127.0.0.1/players/4711.png", "http: refused: only http and https (loopback host)"},
        {"players/4711.png", "http: refused: only http and https (unreadable host)"},
    };
    installCurl();
    for (const auto& c : cases) {
        // Empties the log for each address, so that a line from an earlier case cannot satisfy the
        // search below.
        eng::Log::clear();
        send(c.url);
        Director::getInstance()->runFrames(1);
        EXPECT_TRUE(eng::Log::contains(c.line)) << c.url;
        for (const eng::LogLine& line : eng::Log::lines()) {
            // Looks for the host name, the number from the path and the query value in every line,
            // not just in the expected one, so that no other message may give the address away.
            for (const char* part : {"pics.example.com", "4711", "sig=abc"})
                EXPECT_EQ(line.text.find(part), std::string::npos) << line.text;
        }
    }
}

}  // namespace
