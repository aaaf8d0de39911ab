/*
 * Puts the window's texts into words for a screen reader. ActionAnnouncement chooses between the
 * verdict and the hint sentence, which is joined from the rows of the edit box table, each number
 * passing through SpokenNumber. No text is kept: each call works from the form state it is given,
 * and a blank Label29 means that no hint is shown.
 */
#include "spoken_texts.h"

#include <cstddef>

#include "edit_boxes.h"

namespace {

// Compares a range, so that bytes of UTF-8 letters, negative where char is signed, are simply no
// digits; std::isdigit is undefined for negative values other than EOF.
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The length of the run of digits at `at`.
std::size_t Digits(std::string_view text, std::size_t at) {
    // An index at the end of the text gives 0, so callers may ask just after a separator or "E"
    // that ends it.
    std::size_t end = at;
    while (end < text.size() && IsDigit(text[end])) ++end;
    return end - at;
}

// The caption as shown, without the blanks around it.
std::string Trimmed(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(kBlanks) - first + 1));
}

}  // namespace

// Reads the text once from the left, building the words as it goes; at the first mismatch they are
// dropped and the text is returned whole. "-1,5E-7" gives "минус 1 запятая 5 умножить на десять в
// степени минус 7", while "1," comes back as it is.
std::string SpokenNumber(std::string_view text) {
    // -?\d+([,.]\d+)?(E[-+]?\d+)?
    std::size_t at = 0;
    const bool negative = at < text.size() && text[at] == '-';
    if (negative) ++at;
    const std::size_t integer = Digits(text, at);
    if (integer == 0) return std::string(text);
    std::string spoken = negative ? "минус " : "";
    spoken.append(text.substr(at, integer));
    at += integer;
    if (at < text.size() && (text[at] == ',' || text[at] == '.')) {
        const std::size_t fraction = Digits(text, at + 1);
        if (fraction == 0) return std::string(text);
        spoken.append(text[at] == ',' ? " запятая " : " точка ").append(text.substr(at + 1, fraction));
        at += 1 + fraction;
    }
    if (at < text.size() && text[at] == 'E') {
        ++at;
        const bool negativeExponent = at < text.size() && text[at] == '-';
        // A "+" is passed over without a word.
        if (at < text.size() && (text[at] == '-' || text[at] == '+')) ++at;
        const std::size_t exponent = Digits(text, at);
        if (exponent == 0) return std::string(text);
        spoken.append(" умножить на десять в степени ");
        if (negativeExponent) spoken.append("минус ");
        spoken.append(text.substr(at, exponent));
        at += exponent;
    }
    // Leftover characters, such as the blank in "1,5 ", make the text no number.
    return at == text.size() ? spoken : std::string(text);
}

std::string SpokenUnit(std::string_view unit) {
    for (const EditBoxRow& row : EditBoxRows())
        if (unit == row.unit) return row.spokenUnit;
    return std::string(unit);
}

std::string Button1Description(const ExerciseFormState& state) { return Trimmed(state.Label22); }

std::string Button2Description(const ExerciseFormState& state) { return Trimmed(state.Label29); }

std::string HintSentence(const ExerciseFormState& state) {
    // The same test that leaves Button2Description empty, so the sentence and the description
    // appear together.
    if (Trimmed(state.Label29).empty()) return {};
    std::string sentence;
    for (const EditBoxRow& row : EditBoxRows()) {
        if (!row.hint) continue;
        if (!sentence.empty()) sentence.append(", ");
        sentence.append(row.spokenQuantity)
            .append(" ")
            .append(SpokenNumber(state.*row.field))
            .append(" ")
            .append(row.spokenUnit);
    }
    return sentence.append(".");
}

std::string ActionAnnouncement(FormAction action, const ExerciseFormState& state) {
    return action == FormAction::Verdict ? Button1Description(state) : HintSentence(state);
}
