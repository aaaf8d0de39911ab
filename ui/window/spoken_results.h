#pragma once
// What the buttons show, where a screen reader that follows the focus finds it:
// a press changes texts elsewhere in the window (the verdict label, the hint
// boxes), which such a reader does not speak. So each press is announced
// (announcer.h), and the pressed button keeps a short note of what it showed
// as its description, which the reader speaks with the button: Button1's is
// the verdict that Label22 shows, Button2's the hint marker of Label29 once the
// hint has been given, empty before.
class QString;
class TForm1;

// Sets both descriptions from what the window shows now; only those that
// changed are set, and so announced.
void DescribeResults(TForm1& form);

// The hint as one spoken sentence, its numbers and units in words
// (spoken_number.h), e.g. "Масса 14992503748 запятая 1259 грамм, объём 4
// запятая 18666666666667 кубических метров, плотность 3581012041 запятая 74983
// грамм на кубический метр."; empty while no hint is shown.
QString HintAnnouncement(const TForm1& form);

// After Button1's action the verdict is announced, after Button2's the hint
// sentence, each time, changed or not.
void AnnounceVerdict(TForm1& form);
void AnnounceHint(TForm1& form);

// A context menu that opens says nothing itself: Qt's bridge drops its menu
// events, and a reader speaks a menu only once an item is reached. So the
// opening of an edit box's menu is announced as "Контекстное меню".
void AnnounceContextMenu(TForm1& form);
