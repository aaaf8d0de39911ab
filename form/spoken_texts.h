#pragma once
// What a screen reader is told of the window, for every front end. A press of a
// button changes texts elsewhere in the window (the verdict label, the hint
// boxes), which a reader that follows the focus does not speak: so each press
// is announced, and each button keeps a short note of what it showed as its
// description, which the reader speaks with the button. Numbers and units are
// said in words a Russian speech synthesizer can say; the window's own texts
// stay as they are. All texts UTF-8.
#include <string>
#include <string_view>

#include "exercise_actions.h"

// The number text as words around its digits: a leading "-" as «минус», the
// decimal separator ("," or ".") as «запятая» or «точка», and an exponent "E<n>"
// as «умножить на десять в степени <n>», e.g. "5,98836581709145E24" becomes
// "5 запятая 98836581709145 умножить на десять в степени 24". Any text; one
// that is not a number in the formatter's general format is returned unchanged.
std::string SpokenNumber(std::string_view text);

// A unit as the window writes it beside a box ("Гр", "М³", ...) in the words that
// go after a number («грамм», «кубических метров», ...); any other text is
// returned unchanged.
std::string SpokenUnit(std::string_view unit);

// Button1's description: the verdict that Label22 shows.
std::string Button1Description(const ExerciseFormState& state);
// Button2's description: the hint marker of Label29 once the hint has been
// given, empty before.
std::string Button2Description(const ExerciseFormState& state);

// The hint as one spoken sentence, its numbers and units in words, e.g.
// "Масса 14992503748 запятая 1259 грамм, объём 4 запятая 18666666666667
// кубических метров, плотность 3581012041 запятая 74983 грамм на кубический
// метр."; empty while no hint is shown.
std::string HintSentence(const ExerciseFormState& state);

// The buttons' actions, by what they show.
enum class FormAction { Verdict, Hint };

// What is announced after an action has run: after Button1's the verdict,
// after Button2's the hint sentence, each time, changed or not.
std::string ActionAnnouncement(FormAction action, const ExerciseFormState& state);

// Announced where an edit box's context menu opens and the platform says
// nothing of it itself.
inline constexpr std::string_view kContextMenuNotice = "Контекстное меню";

// The name of the picture: the formula drawn into it, which the first line of
// the solution refers to.
inline constexpr std::string_view kPictureAccessibleName = "Формула: V = √(G·M/R)";
