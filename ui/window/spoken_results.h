#pragma once
// What the buttons show, where a screen reader that follows the focus finds it:
// a press changes texts elsewhere in the window (the verdict label, the hint
// boxes), which such a reader does not speak. So each press is announced
// (announcer.h), and the pressed button keeps what it showed as its
// description, which the reader speaks with the button and on request:
// Button1's is the verdict that Label22 shows, Button2's, once the hint has
// been given, the hint marker with the three hint values, e.g.
// "Подсказка! М = 1 Гр, v = 4,18666666666667 М³, р = 0,238853503184713 Гр/м³";
// before that it is empty.
class QString;
class TForm1;

// Sets both descriptions from what the window shows now; only those that
// changed are set, and so announced.
void DescribeResults(TForm1& form);

// Button2's description for what the window shows now.
QString HintSummary(const TForm1& form);

// After Button1's action the verdict is announced, after Button2's the hint
// summary, each time, changed or not.
void AnnounceVerdict(TForm1& form);
void AnnounceHint(TForm1& form);
