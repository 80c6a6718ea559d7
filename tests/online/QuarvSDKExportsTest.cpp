/*
 * Calls the native functions that Java uses to report back and follows each report to the game's
 * callback slots. An export doesn't call the slot itself: it copies its arguments into a task for
 * the game thread, and the scheduler runs that task at its next update. The tests therefore work
 * in steps: install a slot, call the export, confirm that nothing has run yet, then drain and
 * compare. The slots are static and shared by the whole process.
 */
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "engine/nodes/Director.h"
#include "engine/nodes/Scheduler.h"
#include "java/Env.h"
#include "java/ScriptedQuarv.h"
#include "online/QuarvSDK.h"
#include "tests/support/ProcessState.h"

namespace {

using jvm::Env;
using jvm::String;

// Callers spell out the argument types, as in callExport<int, bool, int>, because the symbol is
// cast to exactly that signature and nothing checks the match. An argument deduced with another
// type would call the function through the wrong signature.
template <class... Rest>
void callExport(const char* symbol, Rest... rest) {
    auto function = reinterpret_cast<void (*)(Env*, jvm::Class, Rest...)>(jvm::ScriptedQuarv::findExport(symbol));
    // Leaves only this helper when the symbol is missing; the calling test goes on with the
    // failure recorded.
    ASSERT_NE(function, nullptr) << symbol;
    function(Env::get(), nullptr, rest...);
}

// A Java string for one export call, deleted with the holder.
struct JavaText {
    explicit JavaText(const char* text) : string(Env::get()->newStringUTF(text)) {}
    // Runs at the end of the calling lambda, which is before the drain, so a text that still
    // reaches the slot must have been copied by the export.
    ~JavaText() { Env::get()->deleteLocalRef(string); }
    String string;
};

// An update with zero elapsed time runs the posted tasks without moving any timers forward.
void drain() {
    eng::Director::getInstance()->getScheduler()->update(0.0f);
}

// Shows whether an export posted something, without having to run it.
size_t pending() {
    return eng::Director::getInstance()->getScheduler()->pendingGameThreadTasks();
}

class QuarvSDKExports : public ::testing::Test {
protected:
    void SetUp() override { m3test::startFreshScene(); }
    std::vector<std::string> seen;
};

TEST_F(QuarvSDKExports, EachExportPostsItsSlotCallAtTheDrain) {
    // The slots write their arguments as one text, so order and values are compared together. "pr"
    // is called with 5 and 0 and must arrive as "0,5", since Java sends the id first and the slot
    // takes the result first. "sns" with 1, false and 7 becomes "107". A null text stops the
    // report in the export, so no task is posted at all.
    const struct {
        const char* name;
        // Receives the fixture's vector by reference and stores that reference in a static slot.
        // The slots of earlier rows stay installed, so a report that went to one of them by
        // mistake would show up in seen as well.
        std::function<void(std::vector<std::string>&)> fill;
        std::function<void()> call;
        const char* expected;  // nullptr: nothing reaches a slot
    } cases[] = {
        {"pr swaps its values",
         [](auto& seen) { QuarvSDK::onPaymentResultCallback = [&seen](int r, int id) { seen.push_back(std::to_string(r) + "," + std::to_string(id)); }; },
         [] { callExport<int, int>("Java_com_android_client_Quarv_pr", 5, 0); }, "0,5"},
        {"rr",
         [](auto& seen) { QuarvSDK::onRewardAdResultCallback = [&seen](bool ok, int id) { seen.push_back(std::to_string(ok) + "," + std::to_string(id)); }; },
         [] { callExport<bool, int>("Java_com_android_client_Quarv_rr", true, 2); }, "1,2"},
        {"sns",
         [](auto& seen) { QuarvSDK::onSNSCallback = [&seen](int op, bool ok, int x) { seen.push_back(std::to_string(op) + std::to_string(ok) + std::to_string(x)); }; },
         [] { callExport<int, bool, int>("Java_com_android_client_Quarv_sns", 1, false, 7); }, "107"},
        {"aws",
         [](auto& seen) { QuarvSDK::onAdshowdCallback = [&seen](int k, const std::string& p) { seen.push_back(std::to_string(k) + p); }; },
         [] { JavaText p("passlevel"); callExport<int, String>("Java_com_android_client_Quarv_aws", 1, p.string); }, "1passlevel"},
        {"awd",
         [](auto& seen) { QuarvSDK::onAdClosedCallback = [&seen](int k, const std::string& p) { seen.push_back(std::to_string(k) + p); }; },
         [] { JavaText p("startad"); callExport<int, String>("Java_com_android_client_Quarv_awd", 3, p.string); }, "3startad"},
        {"icon click",
         [](auto& seen) { QuarvSDK::onMirefenIconClickCallback = [&seen](const std::string& a, const std::string& b) { seen.push_back(a + "|" + b); }; },
         [] { JavaText a("p.png"), b("market://x"); callExport<String, String>("Java_com_android_client_Quarv_mirefeneiconclicked", a.string, b.string); },
         "p.png|market://x"},
        {"a null placement posts nothing",
         [](auto& seen) { QuarvSDK::onAdshowdCallback = [&seen](int, const std::string&) { seen.push_back("called"); }; },
         [] { callExport<int, String>("Java_com_android_client_Quarv_aws", 1, nullptr); }, nullptr},
        {"a null icon path posts nothing",
         [](auto& seen) { QuarvSDK::onMirefenIconClickCallback = [&seen](const std::string&, const std::string&) { seen.push_back("called"); }; },
         [] { JavaText b("t"); callExport<String, String>("Java_com_android_client_Quarv_mirefeneiconclicked", nullptr, b.string); }, nullptr},
        {"the ignored exports post nothing",
         [](auto&) {},
         [] {
             // These exports accept their arguments and do nothing. They are called together,
             // since one stray task from any of them would break the expected count of 0.
             JavaText a("a"), b("b");
             callExport<int, int, String, String>("Java_com_android_client_Quarv_lb", 1, 2, a.string, b.string);
             callExport<int, int, String>("Java_com_android_client_Quarv_sr", 1, 2, a.string);
             callExport<int, int, String>("Java_com_android_client_Quarv_url", 1, 2, a.string);
             callExport<int, String>("Java_com_android_client_Quarv_awc", 1, a.string);
             for (const char* s : {"lar", "pe", "ps", "nd"})
                 callExport<String>((std::string("Java_com_android_client_Quarv_") + s).c_str(), a.string);
             for (const char* s : {"hal", "gr", "pv"}) callExport<>((std::string("Java_com_android_client_Quarv_") + s).c_str());
         },
         nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        seen.clear();
        c.fill(seen);
        c.call();
        EXPECT_TRUE(seen.empty()) << "never inside the export";
        EXPECT_EQ(pending(), c.expected ? 1u : 0u);
        // The characters borrowed from a Java string have to be given back before the export
        // returns, also when another argument was null.
        EXPECT_EQ(Env::get()->unreleasedChars(), 0u);
        drain();
        EXPECT_EQ(seen, c.expected ? std::vector<std::string>{c.expected} : std::vector<std::string>{});
    }
}

TEST_F(QuarvSDKExports, TheSlotIsReadWhenTheClosureRuns) {
    std::vector<int> got;
    // Posted before the slot below is assigned. The 8 still arrives, because the task looks the
    // slot up when it runs and doesn't capture it at the post.
    callExport<int, int>("Java_com_android_client_Quarv_pr", 8, 0);
    QuarvSDK::onPaymentResultCallback = [&got](int, int id) { got.push_back(id); };  // after the post
    drain();
    EXPECT_EQ(got, std::vector<int>{8});

    // With an empty slot at the drain the report is dropped, not kept for later. The slot assigned
    // afterwards gets nothing, and got still holds only the 8.
    QuarvSDK::onRewardAdResultCallback = nullptr;
    callExport<bool, int>("Java_com_android_client_Quarv_rr", true, 2);
    drain();
    QuarvSDK::onRewardAdResultCallback = [&got](bool, int id) { got.push_back(id); };  // too late
    drain();
    EXPECT_EQ(got, std::vector<int>{8});
}

TEST_F(QuarvSDKExports, TextsAreCopiesAndACallFromAnotherThreadArrives) {
    std::vector<std::string> placements;
    QuarvSDK::onAdClosedCallback = [&placements](int, const std::string& p) { placements.push_back(p); };
    std::thread java([] {
        JavaText p("homecustom");
        callExport<int, String>("Java_com_android_client_Quarv_awd", 2, p.string);
    });  // the Java string is gone before the closure runs
    // Joining first makes the order certain: the thread has posted its task and deleted its string
    // before the reference count is read. The callback then runs here, in the drain, and not on
    // the Java thread.
    java.join();
    EXPECT_EQ(Env::get()->liveReferences(), 0u);
    drain();
    EXPECT_EQ(placements, std::vector<std::string>{"homecustom"});
}

TEST_F(QuarvSDKExports, EveryExportResolvesBySymbol) {
    // An empty table would let the loop pass without checking anything.
    ASSERT_FALSE(QuarvSDK::exports().empty());
    for (const auto& row : QuarvSDK::exports()) {
        // Looks the name up among the process's dynamic symbols, the way a Java runtime finds
        // native methods. The name must be exported unmangled and lead to the same function as the
        // table row.
        EXPECT_EQ(dlsym(RTLD_DEFAULT, row.symbol), row.address) << row.symbol;
        // rfind with position 0 can only match at the start, so this is a prefix test.
        EXPECT_EQ(std::string(row.symbol).rfind("Java_com_android_client_Quarv_", 0), 0u);
    }
}

}  // namespace
