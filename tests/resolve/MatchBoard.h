#pragma once

#include <gtest/gtest.h>

#include <string>

#include "board/BoardNotation.h"
#include "board/GameBoardLogic.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/nodes/Director.h"
#include "os/Seam.h"
#include "zubCore/component/sound/SoundManager.h"

// A level logic without a view around a board in notation, for the match,
// destruction and score rules; the seams are fixed and put back.
class MatchBoard {
public:
    explicit MatchBoard(const std::string& notation) {
        sys::Seam::seedAll(11);
        eng::Log::clear();
        eng::AudioEngine::reset();
        BoardNotation::ParseResult parsed = BoardNotation::parse(notation);
        EXPECT_TRUE(parsed.ok()) << parsed.error;
        logic = new GameBoardLogic();
        if (parsed.ok()) logic->book = std::move(*parsed.book);
    }

    ~MatchBoard() {
        delete logic;
        // Listeners a test registered are freed with the director's state.
        eng::Director::getInstance()->reset();
        qz::SoundManager::destroyInstance();
        eng::AudioEngine::reset();
        sys::Seam::reset();
    }

    MatchBoard(const MatchBoard&) = delete;
    MatchBoard& operator=(const MatchBoard&) = delete;

    GameItemData* at(int row, int column) const { return logic->book.get(IntCoord{row, column, 0}); }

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

    GameBoardLogic* logic = nullptr;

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
