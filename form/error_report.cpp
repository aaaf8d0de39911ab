/*
 * Turns an exception that has left a handler into the box's three texts, or into none: ErrorBoxFor
 * rethrows it to pick a clause by its type, and TextsOf builds the texts from the message that
 * clause hands over.
 */
#include "error_report.h"

#include "errors.h"
#include "extended.h"

namespace {

ErrorBoxTexts TextsOf(std::string_view caption, std::string_view message, std::optional<QuotedSpan> quoted,
                      const GraphemeEnds& graphemeEnds, BoxParagraph paragraph) {
    const std::string text = ErrorBoxText(message);
    // Both texts come from the same message with its full stop; only the shown one is shortened,
    // so a copy still holds all that was quoted.
    return {std::string(caption), ErrorBoxShownText(text, quoted, graphemeEnds, paragraph),
            ErrorBoxCopiedText(caption, text)};
}

}  // namespace

std::optional<ErrorBoxTexts> ErrorBoxFor(std::exception_ptr error, std::string_view caption,
                                         const GraphemeEnds& graphemeEnds, BoxParagraph paragraph) {
    try {
        // error must hold an exception: rethrowing a null exception_ptr is undefined.
        std::rethrow_exception(error);
    } catch (const EAbort&) {
        return std::nullopt;
    } catch (const EMathError& math) {
        ResetArithmeticEnvironment();
        return TextsOf(caption, math.Message(), math.Quoted(), graphemeEnds, paragraph);
    } catch (const Exception& exception) {
        return TextsOf(caption, exception.Message(), exception.Quoted(), graphemeEnds, paragraph);
    } catch (const std::exception& exception) {
        return TextsOf(caption, exception.what(), std::nullopt, graphemeEnds, paragraph);
    } catch (...) {
        return TextsOf(caption, kUnknownErrorMessage, std::nullopt, graphemeEnds, paragraph);
    }
}
