/*
 * Reduces a picture to a short text of size and hash and compares it with a line in a stored list.
 * Making and reading the text must agree in format, since the comparison is between plain strings.
 * In printing mode nothing is compared and the check passes.
 */
#include "tests/support/PictureDigest.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

namespace m3test {

namespace {

constexpr uint64_t FNV_OFFSET = 14695981039346656037ull;
constexpr uint64_t FNV_PRIME = 1099511628211ull;

uint64_t fold(uint64_t hash, const uint8_t* bytes, size_t size) {
    for (size_t i = 0; i < size; ++i) hash = (hash ^ bytes[i]) * FNV_PRIME;
    return hash;
}

uint64_t foldNumber(uint64_t hash, uint32_t value) {
    // The bytes are laid out by shifts, highest first, so the digest does not depend on the
    // machine's byte order.
    const uint8_t bytes[4] = {uint8_t(value >> 24), uint8_t(value >> 16), uint8_t(value >> 8), uint8_t(value)};
    return fold(hash, bytes, sizeof bytes);
}

}  // namespace

std::string pictureDigest(const uint8_t* bytes, size_t size, int width, int height) {
    // The size goes in first, so a 2x8 and a 4x4 picture with the same bytes normally get
    // different hashes.
    uint64_t hash = foldNumber(foldNumber(FNV_OFFSET, static_cast<uint32_t>(width)), static_cast<uint32_t>(height));
    hash = fold(hash, bytes, size);
    char text[64];
    std::snprintf(text, sizeof text, "%dx%d %016llx", width, height, static_cast<unsigned long long>(hash));
    return text;
}

std::string storedPictureDigest(const std::string& name) {
    std::ifstream in(std::string(M3_TEST_DATA) + "/pictures/digests.txt");
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream words(line);
        std::string key, size, hash;
        // Joined with one space, as pictureDigest() writes it, whatever spacing the line has. A
        // line with fewer than three words is passed over, and the first matching name wins.
        if (words >> key >> size >> hash && key == name) return size + " " + hash;
    }
    return "";
}

bool printingPictureDigests() {
    const char* flag = std::getenv("M3_PRINT_DIGESTS");
    return flag != nullptr && std::strcmp(flag, "1") == 0;
}

std::string checkPictureDigest(const std::string& name, const std::string& digest) {
    if (printingPictureDigests()) {
        std::printf("picture-digest %s %s\n", name.c_str(), digest.c_str());
        return "";
    }
    const std::string stored = storedPictureDigest(name);
    if (stored.empty()) return "no stored digest for " + name + " (see docs/rendering.md)";
    if (stored != digest) return name + ": drawn " + digest + ", stored " + stored;
    return "";
}

}  // namespace m3test
