#pragma once
// What the buttons show, where a screen reader that follows the focus hears it:
// a press changes texts elsewhere in the window (the verdict label, the hint
// boxes), which such a reader does not announce, but it does announce a change
// of the focused button's description. So Button1's description is the verdict
// that Label22 shows, and Button2's, once the hint has been given, is the hint
// marker with the three hint values, e.g.
// "Подсказка! М = 1 Гр, v = 2,355 М³, р = 0,42 Гр/м³"; before that it is empty.
class QString;
class TForm1;

// Sets both descriptions from what the window shows now; only those that
// changed are set, and so announced.
void DescribeResults(TForm1& form);

// Button2's description for what the window shows now.
QString HintSummary(const TForm1& form);
