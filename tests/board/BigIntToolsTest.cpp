/*
 * Checks big integers kept as vectors of 15-bit limbs, lowest limb first. Most tests parse a
 * string with str2bigInt, change or inspect the limbs, and print them with bigInt2str in another
 * base. The fixture runs init before each test, so the shared limb constants and digit string are
 * set whichever test runs first.
 */
#include <gtest/gtest.h>

#include <string>

#include "board/BigIntTools.h"
#include "tests/board/CellTexts.h"

namespace {

class BigIntToolsTest : public ::testing::Test {
protected:
    void SetUp() override { BigIntTools::init(); }
};

TEST_F(BigIntToolsTest, InitSetsFifteenBitLimbsAndIsRepeatable) {
    EXPECT_EQ(BigIntTools::bpe, 15);
    EXPECT_EQ(BigIntTools::mask, 32767);
    EXPECT_EQ(BigIntTools::radix, 32768);
    ASSERT_EQ(BigIntTools::digitsStr.size(), 95u);
    EXPECT_EQ(BigIntTools::digitsStr.substr(0, 12), "0123456789AB");
    // Ten digits, 26 capitals and 26 small letters fill indexes 0 to 61, so the underscore is the
    // first symbol after them.
    EXPECT_EQ(BigIntTools::digitsStr[62], '_');
    EXPECT_EQ(BigIntTools::digitsStr[94], '-');
    BigIntTools::init();
    EXPECT_EQ(BigIntTools::bpe, 15);
}

TEST_F(BigIntToolsTest, DecimalToBinaryAndBack) {
    struct Case {
        std::string decimal;
        std::string binary;
    };
    // Parsing stops at the first character that is no digit of the base: "12x34" gives 12, binary
    // 1100, and "abc" gives 0.
    const Case cases[] = {
        {"0", "0"},        {"", "0"},    {"5", "101"},   {"32768", "1" + std::string(15, '0')},
        {"12x34", "1100"}, {"abc", "0"}, {"0007", "111"}};
    for (const Case& c : cases) {
        BigIntTools::BigInt x = BigIntTools::str2bigInt(c.decimal, 10, 1);
        EXPECT_EQ(BigIntTools::bigInt2str(x, 2), c.binary) << c.decimal;
    }
}

TEST_F(BigIntToolsTest, RoundTripOfLargePowers) {
    // The exponents sit around limb borders: 2^14 is the top bit of the first limb, 2^15 the
    // lowest bit of the second and 2^30 that of the third.
    for (int n : {14, 15, 16, 29, 30, 63, 64, 200, 336}) {
        std::string decimal = celltext::text(celltext::powerOfTwo(n));
        BigIntTools::BigInt x = BigIntTools::str2bigInt(decimal, 10, 1);
        EXPECT_EQ(BigIntTools::bigInt2str(x, 2), "1" + std::string(static_cast<size_t>(n), '0')) << n;
        EXPECT_EQ(BigIntTools::bigInt2str(x, 10), decimal) << n;
    }
}

TEST_F(BigIntToolsTest, LowerCaseCountsAsUpperCaseUpToBase36) {
    EXPECT_EQ(BigIntTools::bigInt2str(BigIntTools::str2bigInt("ff", 16, 1), 10), "255");
    EXPECT_EQ(BigIntTools::bigInt2str(BigIntTools::str2bigInt("FF", 16, 1), 10), "255");
    // In base 62 the letters stay distinct.
    EXPECT_EQ(BigIntTools::bigInt2str(BigIntTools::str2bigInt("a", 62, 1), 10), "36");
}

TEST_F(BigIntToolsTest, LimbOperations) {
    BigIntTools::BigInt x = BigIntTools::int2bigInt(40000, 32, 0);
    EXPECT_EQ(x.size(), 4u);  // ceil(32 / 15) + 1
    // 40000 is 1 * 32768 + 7232, so the low limb holds 7232 and the next one 1.
    EXPECT_EQ(x[0], 40000 & 32767);
    EXPECT_EQ(x[1], 1);
    EXPECT_EQ(BigIntTools::int2bigInt(0, 1, 6).size(), 6u);
    BigIntTools::multIntArray(x, 3);
    BigIntTools::addIntArray(x, 7);
    // The value is now 40000 * 3 + 7 = 120007; the division leaves the quotient 120 in x and
    // returns the remainder 7.
    EXPECT_EQ(BigIntTools::divIntArray(x, 1000), 7);
    EXPECT_EQ(BigIntTools::bigInt2str(x, 10), "120");
    BigIntTools::multIntArray(x, 0);  // a factor of 0 changes nothing
    EXPECT_EQ(BigIntTools::bigInt2str(x, 10), "120");
    EXPECT_FALSE(BigIntTools::isZeroArray(x));
    EXPECT_TRUE(BigIntTools::isZeroArray({}));
    EXPECT_TRUE(BigIntTools::isZeroArray({0, 0}));
    BigIntTools::copyIntToArray(x, 65536);
    EXPECT_EQ(x, (BigIntTools::BigInt{0, 2, 0, 0}));  // 2^16: bit 1 of the second limb
}

TEST_F(BigIntToolsTest, ZeroLimbsAboveTheTopAreDroppedThenPadded) {
    EXPECT_EQ(BigIntTools::str2bigInt("1", 10, 1), (BigIntTools::BigInt{1}));
    EXPECT_EQ(BigIntTools::str2bigInt("0", 10, 1), (BigIntTools::BigInt{0}));
    EXPECT_EQ(BigIntTools::str2bigInt("1", 10, 3), (BigIntTools::BigInt{1, 0, 0}));
}

TEST_F(BigIntToolsTest, BadBasesAndDivisorsDoNotHang) {
    BigIntTools::BigInt x = BigIntTools::str2bigInt("99", 10, 1);
    EXPECT_EQ(BigIntTools::bigInt2str(x, 1), "0");
    EXPECT_EQ(BigIntTools::bigInt2str(x, 0), "0");
    // There are 95 digit symbols, so base 96 is one too many.
    EXPECT_EQ(BigIntTools::bigInt2str(x, 96), "0");
    EXPECT_EQ(BigIntTools::divIntArray(x, 0), 0);
    EXPECT_EQ(BigIntTools::str2bigInt("99", 0, 1), (BigIntTools::BigInt{0}));
    EXPECT_EQ(BigIntTools::str2bigInt("99", -3, 1), (BigIntTools::BigInt{0}));
}

}  // namespace
