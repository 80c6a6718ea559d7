#pragma once

#include <string>
#include <vector>

namespace qz {

// Loads a whole file whose last four bytes are the big-endian CRC-32 of the bytes before them,
// and hands back those bytes. False, with the reason, for a missing, short or damaged file.
bool openChecked(const std::string& path, std::vector<unsigned char>& body, std::string& error);

}  // namespace qz
