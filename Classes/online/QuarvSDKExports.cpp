// The native functions the Java side calls, on its own threads. Each reads its arguments,
// releases the Java strings at once and posts a closure holding copies; the closure reads its
// slot only when it runs on the game thread.
#include <initializer_list>
#include <string>

#include "java/Env.h"
#include "java/Handles.h"
#include "online/QuarvSDK.h"
#include "zubCore/Tools.h"

// The Java runtime finds these functions by symbol name: extern "C" stops C++ from changing the
// name, default visibility keeps it exported from the library, and used keeps the compiler from
// discarding a function it sees no call to.
#define QUARV_EXPORT extern "C" __attribute__((visibility("default"), used))

namespace {

// False for a null string, which posts nothing.
bool readString(jvm::Env* env, jvm::String string, std::string& out) {
    const char* chars = env->getStringUTFChars(string);
    // Nothing was acquired, so there is nothing to release.
    if (!chars) return false;
    out = chars;
    env->releaseStringUTFChars(string, chars);
    return true;
}

void readAndDrop(jvm::Env* env, std::initializer_list<jvm::String> strings) {
    std::string text;
    for (jvm::String string : strings)
        if (!readString(env, string, text)) return;
}

template <class Slot, class... Values>
void post(Slot& slot, Values... values) {
    // The slot is captured by reference, which holds because the slots are static members. The
    // values are captured by copy, since the export's own locals may be gone when the closure
    // runs. env belongs to the calling thread and must never go into the closure.
    qz::Tools::pushFunctionToQuarvThread([&slot, values...] {
        if (slot) slot(values...);
    });
}

}  // namespace

// Java gives the pay id first, the slot takes the result first. Both are ints, so the compiler
// would not notice a wrong order.
QUARV_EXPORT void Java_com_android_client_Quarv_pr(jvm::Env*, jvm::Class, int payId, int result) {
    post(QuarvSDK::onPaymentResultCallback, result, payId);
}

QUARV_EXPORT void Java_com_android_client_Quarv_rr(jvm::Env*, jvm::Class, bool success, int rewardId) {
    post(QuarvSDK::onRewardAdResultCallback, success, rewardId);
}

QUARV_EXPORT void Java_com_android_client_Quarv_sns(jvm::Env*, jvm::Class, int operation, bool success, int extra) {
    post(QuarvSDK::onSNSCallback, operation, success, extra);
}

QUARV_EXPORT void Java_com_android_client_Quarv_aws(jvm::Env* env, jvm::Class, int kind, jvm::String placement) {
    std::string text;
    if (readString(env, placement, text)) post(QuarvSDK::onAdshowdCallback, kind, text);
}

QUARV_EXPORT void Java_com_android_client_Quarv_awd(jvm::Env* env, jvm::Class, int kind, jvm::String placement) {
    std::string text;
    if (readString(env, placement, text)) post(QuarvSDK::onAdClosedCallback, kind, text);
}

QUARV_EXPORT void Java_com_android_client_Quarv_mirefeneiconclicked(jvm::Env* env, jvm::Class, jvm::String path,
                                                                     jvm::String target) {
    std::string pathText, targetText;
    // Either string being null drops the click. A null path ends the test before target is read; a
    // path already read has been released by readString.
    if (!readString(env, path, pathText) || !readString(env, target, targetText)) return;
    post(QuarvSDK::onMirefenIconClickCallback, pathText, targetText);
}

// Accepted and dropped; their strings are still read and released, up to the first null.
QUARV_EXPORT void Java_com_android_client_Quarv_lb(jvm::Env* env, jvm::Class, int, int, jvm::String a, jvm::String b) {
    readAndDrop(env, {a, b});
}
QUARV_EXPORT void Java_com_android_client_Quarv_sr(jvm::Env* env, jvm::Class, int, int, jvm::String a) { readAndDrop(env, {a}); }
QUARV_EXPORT void Java_com_android_client_Quarv_url(jvm::Env* env, jvm::Class, int, int, jvm::String a) { readAndDrop(env, {a}); }
QUARV_EXPORT void Java_com_android_client_Quarv_awc(jvm::Env* env, jvm::Class, int, jvm::String a) { readAndDrop(env, {a}); }
QUARV_EXPORT void Java_com_android_client_Quarv_lar(jvm::Env* env, jvm::Class, jvm::String a) { readAndDrop(env, {a}); }
QUARV_EXPORT void Java_com_android_client_Quarv_pe(jvm::Env* env, jvm::Class, jvm::String a) { readAndDrop(env, {a}); }
QUARV_EXPORT void Java_com_android_client_Quarv_ps(jvm::Env* env, jvm::Class, jvm::String a) { readAndDrop(env, {a}); }
QUARV_EXPORT void Java_com_android_client_Quarv_nd(jvm::Env* env, jvm::Class, jvm::String a) { readAndDrop(env, {a}); }
// The empty bodies are needed: calling a Java native method that has no matching symbol throws
// UnsatisfiedLinkError.
QUARV_EXPORT void Java_com_android_client_Quarv_hal(jvm::Env*, jvm::Class) {}
QUARV_EXPORT void Java_com_android_client_Quarv_gr(jvm::Env*, jvm::Class) {}
QUARV_EXPORT void Java_com_android_client_Quarv_pv(jvm::Env*, jvm::Class) {}

const std::vector<QuarvSDK::Export>& QuarvSDK::exports() {
// Builds the symbol text and the function name from one word, so the two cannot drift apart: pr
// gives "Java_com_android_client_Quarv_pr" and the address of that function. A new export needs
// its own row in the table.
#define QUARV_ROW(name) {"Java_com_android_client_Quarv_" #name, reinterpret_cast<void*>(&Java_com_android_client_Quarv_##name)}
    // Built on the first call, so it is ready even for a caller that runs during static
    // initialisation, as exportCount does.
    static const std::vector<Export> table = {
        QUARV_ROW(pr),  QUARV_ROW(rr),  QUARV_ROW(sns), QUARV_ROW(aws), QUARV_ROW(awd),
        QUARV_ROW(mirefeneiconclicked), QUARV_ROW(lb),  QUARV_ROW(sr),  QUARV_ROW(url),
        QUARV_ROW(awc), QUARV_ROW(lar), QUARV_ROW(pe),  QUARV_ROW(ps),  QUARV_ROW(nd),
        QUARV_ROW(hal), QUARV_ROW(gr),  QUARV_ROW(pv),
    };
#undef QUARV_ROW
    return table;
}
