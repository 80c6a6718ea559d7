#pragma once

#include <algorithm>
#include <string>
#include <vector>

// Writes the decimal cell text of a set of kinds (bit n for kind n) with
// schoolbook decimal arithmetic, independently of the code under test.
namespace celltext {

// Decimal digits, least significant first.
using Decimal = std::vector<int>;

inline void doubleIt(Decimal& x) {
    int carry = 0;
    for (int& digit : x) {
        int value = digit * 2 + carry;
        digit = value % 10;
        carry = value / 10;
    }
    if (carry != 0) x.push_back(carry);
}

inline void add(Decimal& x, const Decimal& y) {
    if (x.size() < y.size()) x.resize(y.size(), 0);
    int carry = 0;
    for (size_t i = 0; i < x.size(); ++i) {
        int value = x[i] + (i < y.size() ? y[i] : 0) + carry;
        x[i] = value % 10;
        carry = value / 10;
    }
    if (carry != 0) x.push_back(carry);
}

inline Decimal powerOfTwo(int n) {
    Decimal x{1};
    for (int i = 0; i < n; ++i) doubleIt(x);
    return x;
}

inline std::string text(const Decimal& x) {
    std::string out;
    for (auto it = x.rbegin(); it != x.rend(); ++it) out.push_back(static_cast<char>('0' + *it));
    size_t first = out.find_first_not_of('0');
    return first == std::string::npos ? "0" : out.substr(first);
}

// The cell text whose bits are exactly `kinds` (duplicates count once).
inline std::string of(std::vector<int> kinds) {
    std::sort(kinds.begin(), kinds.end());
    kinds.erase(std::unique(kinds.begin(), kinds.end()), kinds.end());
    Decimal sum{0};
    for (int kind : kinds) add(sum, powerOfTwo(kind));
    return text(sum);
}

}  // namespace celltext
