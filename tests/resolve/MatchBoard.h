#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioEngine.h"
#include "tests/support/BoardStage.h"

// A level logic without a view around a board in notation, for the match,
// destruction and score rules; the seams are fixed and put back.
class MatchBoard : public m3test::BoardStage {
public:
    explicit MatchBoard(const std::string& notation) : BoardStage(notation, headless(11)) {}

    GameItemData* at(int row, int column) const { return cell(row, column); }

    void queueAll() const {
        for (GameItemData* cell : logic->book.items) logic->matchCheckQueue.push_back(cell->coord);
    }

    // One letter per cell: x marked as matched, L C W B a special piece, - anything else.
    std::string marks() const {
        std::string out;
        const auto& page = logic->book;
        for (int r = 0; r < page.size.height; ++r) {
            for (int c = 0; c < page.size.width; ++c) {
                const GameItemData* cell = at(r, c);
                if (c) out += ' ';
                out += mark(cell);
            }
            out += '\n';
        }
        return out;
    }

    // Paths of the sounds played so far, in order.
    static std::vector<std::string> sounds() {
        std::vector<std::string> paths;
        for (const auto& call : eng::AudioEngine::callsNamed("play")) paths.push_back(call.path);
        return paths;
    }

private:
    static char mark(const GameItemData* cell) {
        if (cell->status == ItemStatus::Matched) return 'x';
        switch (cell->specialType) {
            case SpecialType::Line:
                return 'L';
            case SpecialType::Column:
                return 'C';
            case SpecialType::Wrap:
                return 'W';
            case SpecialType::Bird:
                return 'B';
            default:
                return '-';
        }
    }
};
