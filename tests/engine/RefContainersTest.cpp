/*
 * Checks which references keep objects alive once the release pool is emptied, what the array does
 * with null and bad indices, and that strings compare by content.
 */
#include <gtest/gtest.h>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefArray.h"
#include "engine/base/RefString.h"

namespace {

using eng::RefArray;
using eng::RefString;

TEST(RefContainers, TheArrayHoldsItsStringsPastTheReleasePool) {
    RefArray* array = RefArray::create();
    // The pool also holds the array, so without this reference the clear below would free it.
    array->retain();
    array->addObject(RefString::create("12"));
    array->addObject(RefString::create("b"));
    // Null is not stored, hence the count of 2 below.
    array->addObject(nullptr);
    eng::AutoreleasePool::current().clear();  // only the array's references are left
    ASSERT_EQ(array->count(), 2u);
    auto* first = static_cast<RefString*>(array->getObjectAtIndex(0));
    EXPECT_EQ(first->getReferenceCount(), 1u);
    EXPECT_EQ(first->intValue(), 12);
    EXPECT_STREQ(static_cast<RefString*>(array->getLastObject())->getCString(), "b");
    EXPECT_EQ(array->getObjectAtIndex(2), nullptr);
    EXPECT_TRUE(array->containsObject(first));
    // The array held the last reference, so first must not be used from here on.
    array->removeObjectAtIndex(0);
    EXPECT_EQ(array->count(), 1u);
    array->removeObjectAtIndex(9);
    EXPECT_EQ(array->count(), 1u);
    array->release();
}

TEST(RefContainers, StringsCompareByText) {
    RefString* a = RefString::create("x");
    EXPECT_TRUE(a->isEqual(RefString::create("x")));
    EXPECT_FALSE(a->isEqual(RefString::create("y")));
    EXPECT_FALSE(a->isEqual(nullptr));
    EXPECT_EQ(a->length(), 1u);
    // Frees the strings, so a must not be used afterwards.
    eng::AutoreleasePool::current().clear();
}

}  // namespace
