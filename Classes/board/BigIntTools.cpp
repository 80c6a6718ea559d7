#include "board/BigIntTools.h"

#include <algorithm>
#include <cstdint>

int BigIntTools::bpe = 0;
int BigIntTools::mask = 0;
int BigIntTools::radix = 0;
std::string BigIntTools::digitsStr;

namespace {
// 0-9, A-Z, a-z, then 33 punctuation characters for the values 62 to 94.
const char DIGITS[] =
    "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"
    "_=!@#$%^&*()[]{}|;:,.<>/?`~ \\'\"+-";
}  // namespace

void BigIntTools::init() {
    // The widest power of two that still grows as a signed 32-bit int; half
    // of it leaves room for a limb product plus carry.
    int bits = bpe;
    while (static_cast<int32_t>(UINT32_C(1) << (bits + 1)) > static_cast<int32_t>(UINT32_C(1) << bits))
        ++bits;
    bpe = bits / 2;
    mask = (1 << bpe) - 1;
    radix = mask + 1;
    digitsStr.assign(DIGITS, sizeof(DIGITS) - 1);
}

BigIntTools::BigInt BigIntTools::int2bigInt(int t, int n, int m) {
    n = std::max(n, 0);
    int limbs = bpe > 0 ? (n + bpe - 1) / bpe + 1 : 1;
    BigInt x(static_cast<size_t>(std::max(limbs, m)), 0);
    copyIntToArray(x, t);
    return x;
}

void BigIntTools::copyIntToArray(BigInt& x, int n) {
    for (int& limb : x) {
        limb = n & mask;
        n = bpe > 0 ? n >> bpe : 0;
    }
}

int BigIntTools::digitValue(char c, int base) {
    size_t position = digitsStr.find(c);
    if (position == std::string::npos) return -1;
    int d = static_cast<int>(position);
    if (d >= 36 && base <= 36) d -= 26;  // lower case counts as upper case
    return d;
}

BigIntTools::BigInt BigIntTools::str2bigInt(const std::string& s, int b, int m) {
    BigInt x = int2bigInt(0, b * static_cast<int>(s.size()), 0);
    // Same steps as multIntArray then addIntArray, over the limbs in use only:
    // the room reserved above is three times what decimal digits need.
    size_t used = 1;
    for (char c : s) {
        int d = digitValue(c, b);
        if (d < 0 || d >= b) break;
        int64_t carry = d;
        for (size_t i = 0; i < used; ++i) {
            int64_t sum = static_cast<int64_t>(x[i]) * b + carry;
            x[i] = static_cast<int>(sum & mask);
            carry = sum >> bpe;
        }
        if (carry != 0 && used < x.size()) x[used++] = static_cast<int>(carry);
    }
    while (!x.empty() && x.back() == 0) x.pop_back();
    if (x.size() < static_cast<size_t>(std::max(m, 0))) x.resize(static_cast<size_t>(m), 0);
    return x;
}

void BigIntTools::multIntArray(BigInt& x, int n) {
    if (n == 0) return;
    int64_t carry = 0;
    for (int& limb : x) {
        int64_t sum = static_cast<int64_t>(limb) * n + carry;
        limb = static_cast<int>(sum & mask);
        carry = sum >> bpe;
    }
}

void BigIntTools::addIntArray(BigInt& x, int n) {
    int64_t carry = n;
    for (int& limb : x) {
        if (carry == 0) break;
        int64_t sum = static_cast<int64_t>(limb) + carry;
        limb = static_cast<int>(sum & mask);
        carry = sum >> bpe;
    }
}

int BigIntTools::divIntArray(BigInt& x, int n) {
    if (n == 0) return 0;
    int64_t remainder = 0;
    for (size_t i = x.size(); i-- > 0;) {
        int64_t sum = remainder * radix + x[i];
        x[i] = static_cast<int>(sum / n);
        remainder = sum % n;
    }
    return static_cast<int>(remainder);
}

bool BigIntTools::isZeroArray(const BigInt& x) {
    return std::all_of(x.begin(), x.end(), [](int limb) { return limb == 0; });
}

std::string BigIntTools::bigInt2str(const BigInt& x, int b) {
    // Base 1 would never reach zero, and bases past the alphabet have no digit.
    if (b < 2 || static_cast<size_t>(b) > digitsStr.size()) return "0";
    if (b == 2) return binaryDigits(x);
    BigInt rest(x);
    std::string text;
    while (!rest.empty() && !isZeroArray(rest)) {
        text.push_back(digitsStr[static_cast<size_t>(divIntArray(rest, b))]);
        while (!rest.empty() && rest.back() == 0) rest.pop_back();  // the quotient shrinks
    }
    if (text.empty()) return "0";
    std::reverse(text.begin(), text.end());
    return text;
}

std::string BigIntTools::binaryDigits(const BigInt& x) {
    // The remainders of repeated halving are the limbs' bits, read directly.
    std::string text;
    for (int limb : x) {
        for (int bit = 0; bit < bpe; ++bit) text.push_back((limb >> bit) & 1 ? '1' : '0');
    }
    while (!text.empty() && text.back() == '0') text.pop_back();
    if (text.empty()) return "0";
    std::reverse(text.begin(), text.end());
    return text;
}
