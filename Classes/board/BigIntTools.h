#pragma once

#include <string>
#include <vector>

// Multi-limb unsigned integers, least significant limb first, `bpe` bits per
// limb. Level cells are decimal texts of such numbers; their base-2 digits
// are the cell's item kinds.
class BigIntTools {
public:
    using BigInt = std::vector<int>;

    static int bpe;
    static int mask;
    static int radix;
    // Empty until init(): every digit lookup fails before that.
    static std::string digitsStr;

    static void init();
    static bool isInitialized() { return !digitsStr.empty(); }

    static BigInt int2bigInt(int t, int n, int m);
    static void copyIntToArray(BigInt& x, int n);
    static BigInt str2bigInt(const std::string& s, int b, int m);
    static void multIntArray(BigInt& x, int n);
    static void addIntArray(BigInt& x, int n);
    static int divIntArray(BigInt& x, int n);
    static bool isZeroArray(const BigInt& x);
    static std::string bigInt2str(const BigInt& x, int b);

private:
    static int digitValue(char c, int base);
    static std::string binaryDigits(const BigInt& x);
};
