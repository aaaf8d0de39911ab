// The edit limit: an edit fits when the text it leaves is at most 32767 units.
#include <gtest/gtest.h>

#include <cstddef>

#include "edit_limit.h"

namespace {

// Runs EditFits over a table of lengths, replaced counts and inserted counts, with rows on both
// sides of the limit.
TEST(EditFits, AnEditFitsWhenTheResultIsAtMostTheLimit) {
    struct Case {
        std::size_t length;
        std::size_t replaced;
        std::size_t inserted;
        bool fits;
    };
    constexpr std::size_t kLimit = 32767;
    // With 10 units of which 5 are replaced, 5 remain, so 32762 more just fit and 32763 do not.
    // The last row replaces 6 of 5 units, where an unsigned subtraction would wrap, and must be
    // refused.
    const Case cases[] = {
        {0, 0, 0, true},
        {0, 0, kLimit, true},
        {0, 0, kLimit + 1, false},
        {kLimit, 0, 0, true},
        {kLimit, 0, 1, false},
        {kLimit, 1, 1, true},
        {kLimit, kLimit, kLimit, true},
        {kLimit, kLimit, kLimit + 1, false},
        {kLimit - 1, 0, 1, true},
        {10, 5, kLimit - 5, true},
        {10, 5, kLimit - 4, false},
        {0, 0, static_cast<std::size_t>(-1), false},
        {5, 6, 0, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EditFits(c.length, c.replaced, c.inserted), c.fits)
            << c.length << " - " << c.replaced << " + " << c.inserted;
    // Ties the header's constant to the literal the rows are built from.
    EXPECT_EQ(kMaxEditLength, kLimit);
}

}  // namespace
