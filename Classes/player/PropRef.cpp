/*
 * Converts a booster entry to and from its stored text, so "10009_3" gives id 10009 and count 3.
 */
#include "player/PropRef.h"

#include "app/Tools.h"

void PropRef::prase(const std::string& text) {
    const std::vector<int> pair = Tools::leadingInts(text, "_", 2);
    id = pair[0];
    count = pair[1];
}

std::string PropRef::toString() const {
    return std::to_string(id) + "_" + std::to_string(count);
}
