/*
 * Runs HTTP transfers on a worker thread and hands their replies back on the game thread. An
 * accepted request gets an id, its completion waits in a map that only the game thread touches,
 * and a copied job goes to the worker's inbox. The worker drives the transfers through one libcurl
 * multi handle and puts results in an outbox, which a per-frame hook empties, matching each result
 * to its completion by id. One mutex guards both inbox and outbox. Addresses the policy refuses
 * never reach the worker.
 */
#include "engine/network/CurlTransport.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdio>
#include <condition_variable>
#include <deque>

#include "engine/base/Log.h"
#include "engine/network/HttpRequest.h"
#include "engine/nodes/Director.h"
#include "engine/nodes/Scheduler.h"

namespace eng::network {

struct CurlTransport::Job {
    uint64_t id;
    std::string url;
    bool post;
    std::vector<char> body;
    long connectTimeout;
    long readTimeout;
    size_t cap;
};

struct CurlTransport::Result {
    uint64_t id;
    HttpReply reply;
};

namespace {

// The function-local static makes the global initialisation run once, even with several
// transports, and before the first multi handle is made.
void initCurlOnce() {
    static const CURLcode code = curl_global_init(CURL_GLOBAL_DEFAULT);
    (void)code;
}

// One transfer in the worker: the handle and what it gathers.
struct Transfer {
    CurlTransport* owner = nullptr;
    uint64_t id = 0;
    // libcurl does not copy the POST body or the error buffer, so both live here until the easy
    // handle is gone.
    std::vector<char> sent;
    std::vector<char> received;
    size_t cap = 0;
    bool overCap = false;
    char error[CURL_ERROR_SIZE] = {};
    curl_slist* headers = nullptr;
    CURL* easy = nullptr;
};

// Returning fewer bytes than were offered makes libcurl abort the transfer. With a cap of 10 and 8
// bytes held, 2 more fit exactly, while 3 more set overCap and stop it. A cap of 0 means no limit.
size_t gather(char* data, size_t size, size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    const size_t bytes = size * count;
    if (transfer->cap > 0 && transfer->received.size() + bytes > transfer->cap) {
        transfer->overCap = true;
        return 0;  // aborts the transfer
    }
    transfer->received.insert(transfer->received.end(), data, data + bytes);
    return bytes;
}

std::string lower(std::string text) {
    // std::tolower is undefined for negative values, hence the cast through unsigned char.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

// The worker thread with its inbox and outbox; the game thread only queues and collects.
struct CurlTransport::Worker {
    std::mutex mutex;
    std::deque<Job> inbox;
    std::vector<Result> outbox;
    std::atomic<bool> stopping{false};
    CURLM* multi = nullptr;
    std::thread thread;

    Worker() {
        initCurlOnce();
        // The multi handle must exist before the thread starts, because run uses it at once.
        multi = curl_multi_init();
        thread = std::thread([this] { run(); });
    }
    ~Worker() {
        // The flag is set before the wake-up so that the loop sees it on its next check. The join
        // comes before the cleanup because the worker uses the multi handle until run returns.
        stopping = true;
        curl_multi_wakeup(multi);
        thread.join();
        curl_multi_cleanup(multi);
    }

    void queue(Job job) {
        {
            std::lock_guard<std::mutex> lock(mutex);
            inbox.push_back(std::move(job));
        }
        // Cuts short the worker's wait, so a new job need not sit out the poll's 100 ms. This is
        // the one multi call made from the game thread while the worker runs.
        curl_multi_wakeup(multi);
    }

    Transfer* begin(const Job& job) {
        auto* t = new Transfer();
        t->id = job.id;
        t->sent = job.body;
        t->cap = job.cap;
        t->easy = curl_easy_init();
        CURL* e = t->easy;
        curl_easy_setopt(e, CURLOPT_URL, job.url.c_str());
        curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        // A redirect comes back as an ordinary reply; following it would reach an address that
        // refusal has not checked.
        curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);
        curl_easy_setopt(e, CURLOPT_PROXY, "");
        curl_easy_setopt(e, CURLOPT_NOPROXY, "*");
        curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
        // Keeps libcurl from using signals for time-outs, which do not suit a process with several
        // threads.
        curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT, job.connectTimeout);
        curl_easy_setopt(e, CURLOPT_TIMEOUT, job.readTimeout);
        curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &gather);
        curl_easy_setopt(e, CURLOPT_WRITEDATA, t);
        curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->error);
        // Lets run find the Transfer again from the finished easy handle.
        curl_easy_setopt(e, CURLOPT_PRIVATE, t);
        // A header name with nothing after the colon removes the header libcurl would add itself.
        t->headers = curl_slist_append(nullptr, "Expect:");
        curl_easy_setopt(e, CURLOPT_HTTPHEADER, t->headers);
        if (job.post) {
            curl_easy_setopt(e, CURLOPT_POST, 1L);
            // The explicit size lets the body hold zero bytes. An empty vector may give a null
            // pointer, which libcurl would take as a request to read the body from a callback, so
            // "" is passed instead.
            curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t->sent.size()));
            curl_easy_setopt(e, CURLOPT_POSTFIELDS, t->sent.empty() ? "" : t->sent.data());
        } else {
            curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
        }
        curl_multi_add_handle(multi, e);
        return t;
    }

    // Success means the transfer completed, whatever the HTTP status: a 404 also succeeds, with
    // its code and body. All that the result needs is taken from the Transfer before end deletes
    // it.
    void finish(Transfer* t, CURLcode code) {
        Result result{t->id, {}};
        long status = 0;
        curl_easy_getinfo(t->easy, CURLINFO_RESPONSE_CODE, &status);
        result.reply.code = status;
        if (code == CURLE_OK) {
            result.reply.succeeded = true;
            result.reply.body = std::move(t->received);
        } else if (t->overCap) {
            result.reply.error = "reply over " + std::to_string(t->cap) + " bytes";
        } else {
            result.reply.error = t->error[0] ? t->error : curl_easy_strerror(code);
        }
        end(t);
        std::lock_guard<std::mutex> lock(mutex);
        outbox.push_back(std::move(result));
    }

    // The order matters: the easy handle leaves the multi handle before it is cleaned up, and the
    // header list is freed only once no handle refers to it.
    void end(Transfer* t) {
        curl_multi_remove_handle(multi, t->easy);
        curl_easy_cleanup(t->easy);
        curl_slist_free_all(t->headers);
        delete t;
    }

    void run() {
        std::vector<Transfer*> running;
        while (!stopping) {
            std::deque<Job> jobs;
            {
                std::lock_guard<std::mutex> lock(mutex);
                // Swapping keeps the lock short, so the game thread is not held up while transfers
                // are set up.
                jobs.swap(inbox);
            }
            for (const Job& job : jobs) running.push_back(begin(job));
            int active = 0;
            curl_multi_perform(multi, &active);
            int left = 0;
            while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
                if (message->msg != CURLMSG_DONE) continue;
                Transfer* t = nullptr;
                curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &t);
                // Taken off the list first, since finish deletes the Transfer and the loop after
                // shutdown ends whatever is still listed. The result code is passed by value
                // because the message is no longer valid once the handle is removed.
                running.erase(std::find(running.begin(), running.end(), t));
                finish(t, message->data.result);
            }
            curl_multi_poll(multi, nullptr, 0, 100, nullptr);
        }
        // Transfers cut off by shutdown leave no result.
        for (Transfer* t : running) end(t);
    }
};

CurlTransport::CurlTransport() : CurlTransport(Policy()) {}

CurlTransport::CurlTransport(Policy policy) : _policy(policy), _worker(std::make_unique<Worker>()) {}

CurlTransport::~CurlTransport() {
    // The hook captures this and reads the worker's outbox, so it goes before the worker does. The
    // completions still waiting are discarded without being called.
    Director::getInstance()->getScheduler()->unscheduleUpdate(this);
    _worker.reset();
    _waiting.clear();
}

bool CurlTransport::isLoopbackHost(const std::string& host) {
    const std::string h = lower(host);
    if (h == "localhost" || h == "::1" || h == "[::1]") return true;
    unsigned a, b, c, d;
    char tail;
    if (std::sscanf(h.c_str(), "%u.%u.%u.%u%c", &a, &b, &c, &d, &tail) != 4) return false;
    return a == 127 && b < 256 && c < 256 && d < 256;
}

// An address that cannot be parsed gets the scheme refusal. Plain http to an outside host gives
// kRefusedHost while outside hosts are barred, and kRefusedPlainHttp once they are allowed.
std::string CurlTransport::refusal(const std::string& url, const Policy& policy) {
    CURLU* parsed = curl_url();
    char* scheme = nullptr;
    char* host = nullptr;
    std::string reason;
    if (curl_url_set(parsed, CURLUPART_URL, url.c_str(), 0) != CURLUE_OK ||
        curl_url_get(parsed, CURLUPART_SCHEME, &scheme, 0) != CURLUE_OK ||
        curl_url_get(parsed, CURLUPART_HOST, &host, 0) != CURLUE_OK) {
        reason = kRefusedScheme;
    } else {
        const std::string s = lower(scheme);
        const bool loopback = isLoopbackHost(host);
        if (s != "http" && s != "https") reason = kRefusedScheme;
        else if (!loopback && !policy.allowOutsideHosts) reason = kRefusedHost;
        else if (!loopback && s == "http") reason = kRefusedPlainHttp;
    }
    curl_free(scheme);
    curl_free(host);
    curl_url_cleanup(parsed);
    return reason;
}

const char* CurlTransport::hostClass(const std::string& url) {
    CURLU* parsed = curl_url();
    char* host = nullptr;
    const char* kind = "unreadable";
    if (curl_url_set(parsed, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK &&
        curl_url_get(parsed, CURLUPART_HOST, &host, 0) == CURLUE_OK)
        kind = isLoopbackHost(host) ? "loopback" : "outside";
    curl_free(host);
    curl_url_cleanup(parsed);
    return kind;
}

// A refused request is answered inside this call, before start returns; an accepted one is
// answered later from the frame hook.
void CurlTransport::start(const HttpRequest& request, Done done) {
    const std::string refused = refusal(request.getUrl(), _policy);
    if (!refused.empty()) {
        // Addresses come from replies too (other players' pictures): the log keeps none of them.
        logWarn("http: %s (%s host)", refused.c_str(), hostClass(request.getUrl()));
        HttpReply reply;
        reply.error = refused;
        done(std::move(reply));
        return;
    }
    const uint64_t id = _nextId++;
    _waiting[id] = std::move(done);
    _worker->queue({id, request.getUrl(), request.getRequestType() == HttpRequest::Type::POST,
                    request.getRequestData(), static_cast<long>(request.getConnectTimeout()),
                    static_cast<long>(request.getReadTimeout()), request.getMaxResponseSize()});
    armFrameHook();
}

// Counts accepted requests whose completion has not begun, including those whose result already
// lies in the outbox.
size_t CurlTransport::pending() const {
    return _waiting.size();
}

// Once armed, the hook stays scheduled until the transport is destroyed; the check avoids adding
// it again on each start.
void CurlTransport::armFrameHook() {
    Scheduler* scheduler = Director::getInstance()->getScheduler();
    if (!scheduler->isUpdateScheduled(this))
        scheduler->scheduleUpdate(this, INT_MIN, false, [this](float) { deliverResults(); });
}

void CurlTransport::deliverResults() {
    std::vector<Result> results;
    {
        // The lock is released before any completion runs, because a completion may call start,
        // which locks the same mutex.
        std::lock_guard<std::mutex> lock(_worker->mutex);
        results.swap(_worker->outbox);
    }
    for (Result& result : results) {
        auto found = _waiting.find(result.id);
        if (found == _waiting.end()) continue;
        // The completion is moved out and its entry erased before the call, so it may change the
        // map by starting another request.
        Done done = std::move(found->second);
        _waiting.erase(found);
        done(std::move(result.reply));
    }
}

}  // namespace eng::network
