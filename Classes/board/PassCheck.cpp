/*
 * Keeps one switch and one difference text for the whole process. same() words two unequal answers
 * and hands them to differ(), which stores and logs the first one and ignores the rest until
 * clear().
 */
#include "board/PassCheck.h"

#include "engine/base/Log.h"
#include "os/ProcessRegistry.h"

bool PassCheck::_on = false;
std::string PassCheck::_first;

namespace {

const bool enlisted = sys::ProcessRegistry::enlistValue("PassCheck", [] {
    PassCheck::setOn(false);
    PassCheck::clear();
});

}  // namespace

void PassCheck::setOn(bool on) {
    (void)enlisted;
    _on = on;
}

void PassCheck::clear() {
    _first.clear();
}

bool PassCheck::same(uint64_t frame, const char* pass, const IntCoord& cell, bool tracked, bool scanned) {
    if (tracked == scanned) return true;
    differ(frame, pass, cell, std::string("tracked ") + (tracked ? "yes" : "no") + ", scan " + (scanned ? "yes" : "no"));
    return false;
}

void PassCheck::differ(uint64_t frame, const char* pass, const IntCoord& cell, const std::string& detail) {
    // The text doubles as the failed flag, so it must stay empty until a real difference arrives.
    if (!_first.empty()) return;
    _first = "frame " + std::to_string(frame) + ", pass " + pass + ", cell " + std::to_string(cell.row) + "," +
             std::to_string(cell.column) + ": " + detail;
    eng::logError("pass check: %s", _first.c_str());
}
