/*
 * Pins down how numbers become text and text becomes whole numbers.
 */
#include <gtest/gtest.h>

#include "engine/text/Format.h"

namespace drovana {
namespace {

TEST(Format, RoundsHalvesAwayFromZero) {
    EXPECT_EQ(toText(0.5F, 0), "1");
    EXPECT_EQ(toText(2.5F, 0), "3");
    EXPECT_EQ(toText(-2.5F, 0), "-3");
    // 0.125 is exact in binary and so a true tie, which rounding to even would turn into 0.12.
    EXPECT_EQ(toText(0.125F, 2), "0.13");
    EXPECT_EQ(toText(10.0F, 2), "10.00");
    // A value that rounds to zero loses its minus sign.
    EXPECT_EQ(toText(-0.001F, 2), "0.00");
}

TEST(Format, ShowsAFloatInItsShortestForm) {
    EXPECT_EQ(toText(0.1F), "0.1");
    EXPECT_EQ(toText(50.0F), "50");
}

TEST(Format, ParsesOnlyWholeNumbersThatFit) {
    EXPECT_EQ(parseInt("-12"), -12);
    for (const char* text : {"", "12a", "1.5", "99999999999"}) EXPECT_FALSE(parseInt(text)) << text;
}

} // namespace
} // namespace drovana
