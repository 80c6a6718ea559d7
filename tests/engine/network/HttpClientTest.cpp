#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/network/HttpClient.h"
#include "engine/network/HttpRequest.h"
#include "engine/network/HttpResponse.h"
#include "engine/network/NoNetworkTransport.h"
#include "engine/network/ScriptedTransport.h"
#include "engine/nodes/Director.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Scheduler.h"

using eng::Director;
using eng::network::HttpClient;
using eng::network::HttpReply;
using eng::network::HttpRequest;
using eng::network::HttpResponse;
using eng::network::HttpTransport;
using eng::network::ScriptedTransport;

namespace {

// What a callback saw.
struct Answer {
    uint64_t frame;
    bool succeed;
    long code;
    std::string body;
    std::string error;
    std::string url;
    std::thread::id thread;
};

class HttpClientTest : public ::testing::Test {
protected:
    void SetUp() override { Director::getInstance()->runWithScene(eng::Scene::create()); }
    void TearDown() override {
        HttpClient::destroyInstance();
        Director::getInstance()->reset();
    }

    ScriptedTransport* installScripted() {
        auto transport = std::make_unique<ScriptedTransport>();
        ScriptedTransport* raw = transport.get();
        HttpClient::getInstance()->setTransport(std::move(transport));
        return raw;
    }

    // Sends the way a caller does: build, send, release.
    void send(const std::string& url, const std::string& body = "", size_t cap = 0,
              HttpRequest::Type type = HttpRequest::Type::POST) {
        auto* request = new HttpRequest();
        request->setRequestType(type);
        request->setUrl(url);
        request->setRequestData(body.data(), body.size());
        request->setMaxResponseSize(cap);
        request->setResponseCallback([this](HttpClient*, HttpResponse* response) {
            answers.push_back({Director::getInstance()->getTotalFrames(), response->isSucceed(),
                               response->getResponseCode(), response->getResponseText(),
                               response->getErrorBuffer(), response->getHttpRequest()->getUrl(),
                               std::this_thread::get_id()});
        });
        HttpClient::getInstance()->send(request);
        request->release();
    }

    // Sends from inside the next frame's per-frame update; answers the frame index it ran in.
    uint64_t sendInsideNextFrame(const std::string& url) {
        uint64_t frame = 0;
        auto* scheduler = Director::getInstance()->getScheduler();
        int key = 0;
        scheduler->scheduleUpdate(&key, 0, false, [&](float) {
            frame = Director::getInstance()->getTotalFrames();
            send(url);
            scheduler->unscheduleUpdate(&key);
        });
        Director::getInstance()->runFrames(1);
        return frame;
    }

    std::vector<Answer> answers;
};

TEST_F(HttpClientTest, WithoutNetworkEveryRequestFailsWithCodeZeroInTheNextFrame) {
    uint64_t before = Director::getInstance()->getTotalFrames();
    send("https://offers.example/api");
    EXPECT_TRUE(answers.empty()) << "never inside send";
    Director::getInstance()->runFrames(1);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].frame, before);
    EXPECT_FALSE(answers[0].succeed);
    EXPECT_EQ(answers[0].code, 0);
    EXPECT_EQ(answers[0].error, eng::network::NoNetworkTransport::kError);
    EXPECT_EQ(answers[0].url, "https://offers.example/api");
}

TEST_F(HttpClientTest, AnAnswerGivenAtOnceNeverArrivesInTheFrameOfTheSend) {
    struct Case {
        const char* name;
        bool scripted;
        std::string url;
    };
    const Case cases[] = {
        {"no network", false, "https://a.example/"},
        {"scripted answer at send", true, "https://a.example/"},
        {"refused: no URL", false, ""},
    };
    for (const Case& c : cases) {
        answers.clear();
        if (c.scripted) {
            installScripted()->setResponder([](const ScriptedTransport::Sent&, HttpReply& reply) {
                reply = ScriptedTransport::ok("{}");
                return true;
            });
        } else {
            HttpClient::getInstance()->setTransport(nullptr);
        }
        uint64_t sentIn = sendInsideNextFrame(c.url);
        EXPECT_TRUE(answers.empty()) << c.name;
        Director::getInstance()->runFrames(3);
        ASSERT_EQ(answers.size(), 1u) << c.name;
        EXPECT_EQ(answers[0].frame, sentIn + 1) << c.name;
    }
}

TEST_F(HttpClientTest, ARequestWithoutUrlIsRefusedWithoutReachingTheTransport) {
    ScriptedTransport* transport = installScripted();
    send("");
    Director::getInstance()->runFrames(1);
    EXPECT_TRUE(transport->sent().empty());
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_FALSE(answers[0].succeed);
    EXPECT_EQ(answers[0].error, HttpClient::kNoUrlError);
}

TEST_F(HttpClientTest, TheScriptedTransportRecordsEachRequestAsSent) {
    ScriptedTransport* transport = installScripted();
    HttpClient::getInstance()->setTimeoutForConnect(5);
    const std::string body("&appid=a%26b&lid=3\0tail", 23);
    send("https://a.example/post", body, 100);
    HttpClient::getInstance()->setTimeoutForConnect(10);
    send("https://a.example/pic.png", "", 0, HttpRequest::Type::GET);

    ASSERT_EQ(transport->sent().size(), 2u);
    const auto& post = transport->sent()[0];
    EXPECT_EQ(post.type, HttpRequest::Type::POST);
    EXPECT_EQ(post.url, "https://a.example/post");
    EXPECT_EQ(post.bodyText(), body) << "bytes unchanged, NUL included";
    EXPECT_EQ(post.connectTimeout, 5) << "the time-out in force at its send";
    EXPECT_EQ(post.maxResponseSize, 100u);
    const auto& get = transport->sent()[1];
    EXPECT_EQ(get.type, HttpRequest::Type::GET);
    EXPECT_TRUE(get.body.empty());
    EXPECT_EQ(get.connectTimeout, 10);
    EXPECT_EQ(get.readTimeout, HttpClient::kDefaultReadTimeout);
    EXPECT_EQ(transport->unanswered(), 2u);
}

TEST_F(HttpClientTest, ScriptedAnswersArriveInTheOrderTheTestGivesThem) {
    ScriptedTransport* transport = installScripted();
    send("https://a.example/1");
    send("https://a.example/2");
    send("https://a.example/never");
    Director::getInstance()->runFrames(5);
    EXPECT_TRUE(answers.empty()) << "nothing answers by itself";

    ASSERT_TRUE(transport->answer(1, ScriptedTransport::ok("second", 200)));
    EXPECT_FALSE(transport->answer(1, ScriptedTransport::ok("again"))) << "one answer per request";
    Director::getInstance()->runFrames(1);
    ASSERT_TRUE(transport->answerOldest(ScriptedTransport::failed("timed out", 0)));
    Director::getInstance()->runFrames(10);

    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[0].url, "https://a.example/2");
    EXPECT_TRUE(answers[0].succeed);
    EXPECT_EQ(answers[0].body, "second");
    EXPECT_EQ(answers[1].url, "https://a.example/1");
    EXPECT_FALSE(answers[1].succeed);
    EXPECT_EQ(answers[1].error, "timed out");
    EXPECT_EQ(transport->unanswered(), 1u);
    EXPECT_FALSE(transport->answer(7, ScriptedTransport::ok("")));
}

TEST_F(HttpClientTest, AReplyOverTheSizeCapFailsTheTransfer) {
    struct Case {
        size_t cap;
        size_t bodySize;
        bool succeed;
    };
    const Case cases[] = {{0, 5000, true}, {10, 10, true}, {10, 11, false}, {10, 0, true}};
    for (const Case& c : cases) {
        answers.clear();
        installScripted()->setResponder([&c](const ScriptedTransport::Sent&, HttpReply& reply) {
            reply = ScriptedTransport::ok(std::string(c.bodySize, 'x'), 200);
            return true;
        });
        send("https://a.example/big", "", c.cap);
        Director::getInstance()->runFrames(1);
        ASSERT_EQ(answers.size(), 1u);
        EXPECT_EQ(answers[0].succeed, c.succeed) << c.cap << " " << c.bodySize;
        EXPECT_EQ(answers[0].body.size(), c.succeed ? c.bodySize : 0u);
        EXPECT_EQ(answers[0].error.empty(), c.succeed);
        EXPECT_EQ(answers[0].code, 200);
    }
}

// Answers from a worker thread, as a real client does.
class ThreadedTransport : public HttpTransport {
public:
    ~ThreadedTransport() override {
        for (auto& t : threads) t.join();
    }
    void start(const eng::network::HttpRequest&, Done done) override {
        threads.emplace_back([done]() { done(ScriptedTransport::ok("from a worker")); });
    }
    std::vector<std::thread> threads;
};

TEST_F(HttpClientTest, AnAnswerFromAnotherThreadRunsItsCallbackOnTheGameThread) {
    auto transport = std::make_unique<ThreadedTransport>();
    ThreadedTransport* raw = transport.get();
    HttpClient::getInstance()->setTransport(std::move(transport));
    send("https://a.example/");
    for (auto& t : raw->threads) t.join();
    raw->threads.clear();
    EXPECT_TRUE(answers.empty());
    Director::getInstance()->runFrames(1);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].body, "from a worker");
    EXPECT_EQ(answers[0].thread, std::this_thread::get_id());
}

TEST_F(HttpClientTest, ReplacingTheTransportDropsItsUnansweredRequests) {
    installScripted();
    send("https://a.example/pending");
    HttpClient::getInstance()->setTransport(nullptr);
    Director::getInstance()->runFrames(5);
    EXPECT_TRUE(answers.empty());
    send("https://a.example/after");
    Director::getInstance()->runFrames(1);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].url, "https://a.example/after");
}

}  // namespace
