#pragma once

#include "board/GameBoardLogic.h"
#include "board/GameItemData.h"
#include "board/Page.h"

// Runs of three equal colours in a row or column of the visible page; a
// longer run counts once for every three in a row it holds.
inline int readyLines(const GameBoardLogic& logic) {
    const Page<GameItemData*>& page = logic.book.view;
    auto colorAt = [&](int r, int c) {
        GameItemData* cell = page.get(IntCoord{r, c, 0});
        return cell ? cell->property.color : 0;
    };
    int lines = 0;
    for (int r = 0; r < page.size.height; ++r) {
        for (int c = 0; c < page.size.width; ++c) {
            int color = colorAt(r, c);
            if (color == 0) continue;
            lines += colorAt(r, c + 1) == color && colorAt(r, c + 2) == color;
            lines += colorAt(r + 1, c) == color && colorAt(r + 2, c) == color;
        }
    }
    return lines;
}
