#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace m3test {

// The digest of a picture's pixels (64-bit FNV-1a over its width, height and bytes) as the text
// stored in tests/data/pictures/digests.txt: "WxH" and 16 hex digits.
std::string pictureDigest(const uint8_t* bytes, size_t size, int width, int height);

// The stored digest of a fixture by name; empty when the file has no line for it.
std::string storedPictureDigest(const std::string& name);

// Whether the digests are being re-made (M3_PRINT_DIGESTS=1): the fixture tests then print
// "picture-digest NAME DIGEST" and compare nothing (scripts/picture-digests.sh writes the file).
bool printingPictureDigests();

// Compares a fixture's digest with the stored one, or prints it while re-making; an empty
// answer means it matches (or was printed), else a message for the failing test.
std::string checkPictureDigest(const std::string& name, const std::string& digest);

}  // namespace m3test
