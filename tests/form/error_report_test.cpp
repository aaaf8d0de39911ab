// The error box for what a handler throws: each kind of thrown value to its
// caption, shown text and copied text; an abort to no box.
#include <gtest/gtest.h>

#include <stdexcept>

#include "error_report.h"
#include "errors.h"

namespace {

// One cluster per code point: enough for texts without marks.
std::vector<std::size_t> CodePointEnds(std::u32string_view text) {
    std::vector<std::size_t> ends;
    for (std::size_t i = 1; i <= text.size(); ++i) ends.push_back(i);
    return ends;
}

std::optional<ErrorBoxTexts> BoxFor(std::exception_ptr error) {
    return ErrorBoxFor(std::move(error), "planet-exercise", &CodePointEnds);
}

TEST(ErrorBoxFor, EachThrownValueGivesItsTexts) {
    struct Case {
        const char* name;
        std::exception_ptr error;
        const char* shown;
        const char* copied;
    };
    const Case cases[] = {
        {"a math error", std::make_exception_ptr(EInvalidOp()),
         "Invalid floating point operation.", "planet-exercise\nInvalid floating point operation.\n"},
        {"a message ending in its own full stop", std::make_exception_ptr(Exception("JPEG error #53.")),
         "JPEG error #53.", "planet-exercise\nJPEG error #53.\n"},
        {"a standard exception", std::make_exception_ptr(std::runtime_error("bad allocation")), "bad allocation.",
         "planet-exercise\nbad allocation.\n"},
        {"a value without a message", std::make_exception_ptr(42), "Unknown error.",
         "planet-exercise\nUnknown error.\n"},
    };
    for (const Case& c : cases) {
        const std::optional<ErrorBoxTexts> box = BoxFor(c.error);
        ASSERT_TRUE(box.has_value()) << c.name;
        EXPECT_EQ(box->caption, "planet-exercise") << c.name;
        EXPECT_EQ(box->shown, c.shown) << c.name;
        EXPECT_EQ(box->copied, c.copied) << c.name;
    }
}

// The quoted text shows as typed, after the left-to-right mark that a box taking
// the first strong character's direction needs, and with none in a box laid out
// left to right; the copy is plain in both.
TEST(ErrorBoxFor, AQuotedTextIsShownInItsOrderAndPlainInTheCopy) {
    const std::string message = "'abc' is not a valid floating point value";
    const auto error = std::make_exception_ptr(EConvertError("'", "abc", "' is not a valid floating point value"));
    const auto box = BoxFor(error);
    ASSERT_TRUE(box.has_value());
    EXPECT_EQ(box->shown, "\u200E'abc' is not a valid floating point value.");
    EXPECT_EQ(box->copied, "planet-exercise\n" + message + ".\n");
    const auto leftToRight = ErrorBoxFor(error, "planet-exercise", &CodePointEnds, BoxParagraph::LeftToRight);
    ASSERT_TRUE(leftToRight.has_value());
    EXPECT_EQ(leftToRight->shown, "'abc' is not a valid floating point value.");
    EXPECT_EQ(leftToRight->copied, box->copied);
}

TEST(ErrorBoxFor, AnAbortShowsNoBox) { EXPECT_FALSE(BoxFor(std::make_exception_ptr(EAbort())).has_value()); }

}  // namespace
