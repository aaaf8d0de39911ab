// The error box's shown and copied texts, with a made-up grapheme rule: each code
// point a cluster, a combining mark (U+0300..U+036F, U+1D167..U+1D169) joined to
// the one before.
#include <gtest/gtest.h>

#include <string>

#include "error_box_rules.h"

namespace {

// Feeds ErrorBoxShownText messages that quote a piece of text and compares each result with a
// string built by hand. ShownFor wraps a text in the parser's message and passes the span between
// the quotes, this clustering function and the first-strong direction; Quoted builds the matching
// expectation. Units, by way of Decode, turns UTF-8 into code units for the test that compares
// both paragraph directions. The clustering function returns exclusive ends counted in code
// points, so "e" with one accent gives {2} and an empty text gives none.
std::vector<std::size_t> AccentsJoin(std::u32string_view text) {
    std::vector<std::size_t> ends;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Past the last code point the look-ahead is 0, which is no mark, so the final cluster is
        // closed like the others.
        const char32_t next = i + 1 < text.size() ? text[i + 1] : 0;
        const bool joinsNext = (next >= 0x300 && next <= 0x36F) || (next >= 0x1D167 && next <= 0x1D169);
        if (!joinsNext) ends.push_back(i + 1);
    }
    return ends;
}

// An invisible strong left-to-right character. Standing first, it keeps the message left to right
// even when the quoted text is Hebrew.
const std::string kLrm = "\u200E";
const std::string kSuffix = "' is not a valid floating point value.";

// What the box shows for the parser's message about text.
std::string ShownFor(const std::string& text) {
    // The span starts at 1, just after the opening quote, and its length counts bytes, not
    // characters.
    const std::string message = "'" + text + kSuffix;
    return ErrorBoxShownText(message, QuotedSpan{1, text.size()}, AccentsJoin, BoxParagraph::FirstStrongDirection);
}

std::string Quoted(const std::string& inside) { return kLrm + "'" + inside + kSuffix; }

// The code points of valid UTF-8.
std::u32string Decode(const std::string& text) {
    std::u32string out;
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        // The mask keeps the lead byte's payload: 0x1F, 0x0F or 0x07 for two, three or four bytes.
        // For E2 80 8E that is 2, and the loop makes it 0x80 and then 0x200E.
        char32_t c = length == 1 ? lead : lead & (0xFF >> (length + 1));
        for (int i = 1; i < length; ++i) c = (c << 6) | (static_cast<unsigned char>(text[at + i]) & 0x3F);
        out += c;
        at += static_cast<std::size_t>(length);
    }
    return out;
}

std::string Repeated(const std::string& text, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += text;
    return out;
}

TEST(ErrorBoxShownTextTest, MarksTheQuotedTextAndBalancesWhatItOpens) {
    struct Case {
        const char* name;
        std::string text;
        std::string inside;
    };
    // In Unicode's bidirectional rules PDF ends an embedding or override, while PDI ends an
    // isolate, so the two kinds need separate matching.
    const std::string rlo = "\u202E", rle = "\u202B", lro = "\u202D", pdf = "\u202C";
    const std::string rli = "\u2067", lri = "\u2066", fsi = "\u2068", pdi = "\u2069", hebrew = "שלום";
    // Pops with nothing to close are dropped, and whatever is still open at the end is closed in
    // reverse order, before the closing quote. A PDI also ends embeddings opened inside its
    // isolate, so no PDF is added for them. Inside an isolate, a PDF cannot reach an embedding
    // opened outside it.
    const Case cases[] = {
        {"an override left open", rlo + "1,5", rlo + "1,5" + pdf},
        {"a pop of an embedding that is not open", "1" + pdf + rlo + "2", "1" + rlo + "2" + pdf},
        {"a pop of an isolate that is not open", "1" + pdi + "2", "12"},
        {"a balanced override", rlo + "5" + pdf + pdf, rlo + "5" + pdf},
        {"an isolate left open", rli + hebrew, rli + hebrew + pdi},
        {"two left open, closed innermost first", lri + rle + "5", lri + rle + "5" + pdf + pdi},
        {"an isolate's pop closes the embeddings inside it", fsi + lro + "5" + pdi + "6", fsi + lro + "5" + pdi + "6"},
        {"a pop of an embedding inside an isolate that opened none", rle + fsi + pdf + "5",
         rle + fsi + "5" + pdi + pdf},
        {"a balanced isolate", rli + "5" + pdi + pdi, rli + "5" + pdi},
        {"right to left letters", hebrew + " 15", hebrew + " 15"},
        {"empty", "", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(ShownFor(c.text), Quoted(c.inside)) << c.name;
}

// UTF-16 code units of valid UTF-8, as a box receives them.
std::u16string Units(const std::string& utf8) {
    std::u16string units;
    for (const char32_t code : Decode(utf8)) {
        if (code >= 0x10000) {
            // A surrogate pair: for U+1D400 the offset is 0xD400, whose upper bits give 0xD835 and
            // whose lower ten bits give 0xDC00.
            units += static_cast<char16_t>(0xD800 + ((code - 0x10000) >> 10));
            units += static_cast<char16_t>(0xDC00 + ((code - 0x10000) & 0x3FF));
        } else {
            units += static_cast<char16_t>(code);
        }
    }
    return units;
}

// The box's text code unit by code unit, in a box that lays it out left to
// right (the Windows message box) and in one that takes the direction of the
// first strong character (a label): no isolate, and no mark but the
// left-to-right mark that the second needs.
TEST(ErrorBoxShownTextTest, CodeUnitsOfTheShownText) {
    struct Case {
        const char* name;
        std::string text;
        std::u16string leftToRight;   // the quote and what follows it
    };
    const std::u16string suffix = u"' is not a valid floating point value.";
    // The expected units stop before the closing quote; the loop appends the suffix, and for the
    // first-strong box puts the mark in front.
    const Case cases[] = {
        {"a bad number", "abc", u"'abc"},
        {"an empty box", "", u"'"},
        {"a right-to-left quote", "שלום", std::u16string{u'\'', 0x05E9, 0x05DC, 0x05D5, 0x05DD}},
        {"a right-to-left override left open", "\u202E" "12", std::u16string{u'\'', 0x202E, u'1', u'2', 0x202C}},
        {"an isolate left open", "\u2067" "12", std::u16string{u'\'', 0x2067, u'1', u'2', 0x2069}},
        {"a letter outside the first plane", "\U0001D400", std::u16string{u'\'', 0xD835, 0xDC00}},
    };
    for (const Case& c : cases) {
        const std::string message = "'" + c.text + kSuffix;
        const QuotedSpan quoted{1, c.text.size()};
        EXPECT_EQ(Units(ErrorBoxShownText(message, quoted, AccentsJoin, BoxParagraph::LeftToRight)),
                  c.leftToRight + suffix)
            << c.name;
        EXPECT_EQ(Units(ErrorBoxShownText(message, quoted, AccentsJoin, BoxParagraph::FirstStrongDirection)),
                  u"\u200E" + c.leftToRight + suffix)
            << c.name;
    }
}

TEST(ErrorBoxShownTextTest, ShowsControlCharactersAndLineBreaksAsBlanks) {
    // The literal is split after \x01 because a hex escape would take the following 4 as another
    // digit. The tab is the one control character here that stays.
    const std::string text = std::string("1\n2\r3\x01") + "4\t5\u00856\u20287\u20298\uFFFC9";
    EXPECT_EQ(ShownFor(text), Quoted("1 2 3 4\t5 6 7 8 9"));
}

// Length is counted in clusters: up to 65 are shown whole, since 32 at each end plus the ellipsis
// would take 65 places anyway. With 66, the two at indexes 32 and 33 give way to the ellipsis. The
// 70 accented letters are 140 code points, yet each end still keeps 32 letters with their accents.
TEST(ErrorBoxShownTextTest, ShowsTheStartAndEndOfALongQuotedText) {
    std::string digits;
    for (int i = 0; i < 32767; ++i) digits += static_cast<char>('0' + i % 10);
    const std::string accent = "e\u0301";
    std::string accents70;
    for (int i = 0; i < 70; ++i) accents70 += accent;
    std::string accents32;
    for (int i = 0; i < 32; ++i) accents32 += accent;
    struct Case {
        std::string text;
        std::string inside;
    };
    const Case cases[] = {
        {digits, digits.substr(0, 32) + "\u2026" + digits.substr(digits.size() - 32)},
        {digits.substr(0, 65), digits.substr(0, 65)},
        {digits.substr(0, 66), digits.substr(0, 32) + "\u2026" + digits.substr(34, 32)},
        {accents70, accents32 + "\u2026" + accents32},
    };
    for (const Case& c : cases) EXPECT_EQ(ShownFor(c.text), Quoted(c.inside)) << c.text.size() << " bytes";
}

// 513 code units are shown whole, 514 are not; each end holds whole clusters of at
// most 256 code units, and a longer cluster is cut there, never inside a code point.
TEST(ErrorBoxShownTextTest, ShowsAtMostTwoHundredFiftySixCodeUnitsAtEachEnd) {
    const std::string acute = "\u0301";
    // Few clusters but many code units, so the code unit limit is reached before the cluster
    // limit.
    const std::string heavy = "e" + Repeated(acute, 9);  // one cluster of ten code units
    const std::string tremolo = "\U0001D167";              // a mark of two code units
    struct Case {
        const char* name;
        std::string text;
        std::string inside;
    };
    // 51 tens and 3 make 513 units, which is 256 + 1 + 256. One more unit forces the cut: 25
    // clusters fill 250 at the start, as a 26th would make 260, and the end holds 250 + 4. In the
    // last row a 128th two-unit mark would make 257, so each end stops at 255.
    const Case cases[] = {
        {"51 clusters of ten and 3 more", Repeated(heavy, 51) + "abc", Repeated(heavy, 51) + "abc"},
        {"51 clusters of ten and 4 more", Repeated(heavy, 51) + "abcd",
         Repeated(heavy, 25) + "\u2026" + Repeated(heavy, 25) + "abcd"},
        {"64 clusters of ten", Repeated(heavy, 64), Repeated(heavy, 25) + "\u2026" + Repeated(heavy, 25)},
        {"a letter with 32766 marks", "a" + Repeated(acute, 32766),
         "a" + Repeated(acute, 255) + "\u2026" + Repeated(acute, 256)},
        {"a letter with 300 marks of two code units and one of one", "a" + Repeated(tremolo, 300) + acute,
         "a" + Repeated(tremolo, 127) + "\u2026" + Repeated(tremolo, 127) + acute},
    };
    for (const Case& c : cases) EXPECT_EQ(ShownFor(c.text), Quoted(c.inside)) << c.name;
}

TEST(ErrorBoxShownTextTest, ShowsAByteThatIsNoUtf8AsTheReplacementCharacter) {
    // A stray byte and a lead byte with nothing after it each become one U+FFFD. The literal is
    // split so that \xFF does not take in the 2.
    EXPECT_EQ(ShownFor("1\xFF" "2\xC3"), Quoted("1\uFFFD2\uFFFD"));
    // Each byte of the rejected sequence is replaced on its own, hence three characters.
    EXPECT_EQ(ShownFor("\xE0\x80\x80"), Quoted("\uFFFD\uFFFD\uFFFD"));  // an overlong zero
    EXPECT_EQ(ShownFor("\xF0\x9F\x98\x80"), Quoted("\U0001F600"));
}

TEST(ErrorBoxShownTextTest, ShowsAMessageThatQuotesNothingOrASpanOutsideItAsItIs) {
    const std::string message = "Floating point overflow.";
    // The message has 24 bytes: the second span would end at 25 and the third starts beyond the
    // end. In these cases no left-to-right mark is added either.
    for (const auto span : {std::optional<QuotedSpan>{}, std::optional<QuotedSpan>{{20, 5}},
                            std::optional<QuotedSpan>{{30, 0}}}) {
        EXPECT_EQ(ErrorBoxShownText(message, span, AccentsJoin, BoxParagraph::LeftToRight), message);
        EXPECT_EQ(ErrorBoxShownText(message, span, AccentsJoin, BoxParagraph::FirstStrongDirection), message);
    }
}

// The copy ends with a line break too, after the text.
TEST(ErrorBoxCopiedTextTest, IsTheCaptionAndTheTextOneLineEach) {
    EXPECT_EQ(ErrorBoxCopiedText("Planet-exercise", "'x' is not a valid floating point value."),
              "Planet-exercise\n'x' is not a valid floating point value.\n");
}

}  // namespace
