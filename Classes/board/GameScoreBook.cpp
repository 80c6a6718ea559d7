/*
 * Rates from the top threshold down: with 100, 200 and 0, a score of 250 skips the 0 and earns 2.
 */
#include "board/GameScoreBook.h"

int GameScoreBook::rate(int score) const {
    for (size_t i = size(); i-- > 0;) {
        int threshold = (*this)[i];
        if (threshold != 0 && score >= threshold) return static_cast<int>(i + 1);
    }
    return 0;
}
