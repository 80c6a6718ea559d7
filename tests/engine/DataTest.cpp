/*
 * Checks that Data is null while empty, copies bytes it is given, and hands its buffer over whole.
 */
#include <gtest/gtest.h>

#include "engine/base/Data.h"

namespace {

TEST(DataTest, EmptyBufferIsNull) {
    eng::Data data;
    EXPECT_TRUE(data.isNull());
    EXPECT_EQ(data.getSize(), 0u);
    // A null source leaves the buffer empty, whatever size comes with it.
    data.copy(nullptr, 8);
    EXPECT_TRUE(data.isNull());
    EXPECT_TRUE(eng::Data::Null.isNull());
}

TEST(DataTest, CopyOwnsTheBytes) {
    unsigned char bytes[] = {0, 1, 2, 255};
    eng::Data data;
    data.copy(bytes, sizeof bytes);
    // Changing the source after the copy must not show in the data.
    bytes[0] = 9;
    ASSERT_EQ(data.getSize(), 4u);
    EXPECT_EQ(data.getBytes()[0], 0);
    EXPECT_EQ(data.getBytes()[3], 255);
}

TEST(DataTest, FastSetAndTakeMoveTheBuffer) {
    eng::Data data;
    data.fastSet({7, 8, 9});
    EXPECT_EQ(data.buffer(), (std::vector<unsigned char>{7, 8, 9}));
    std::vector<unsigned char> taken = data.takeBuffer();
    EXPECT_EQ(taken.size(), 3u);
    EXPECT_TRUE(data.isNull());
}

}  // namespace
