#pragma once
// What the buttons show, told to a screen reader in the words of
// spoken_texts.h: each button's description, and after each press its
// announcement (announcer.h).
class TForm1;

// Sets both descriptions from what the window shows now; only those that
// changed are set, and so announced.
void DescribeResults(TForm1& form);

// After Button1's action the verdict is announced, after Button2's the hint
// sentence, each time, changed or not.
void AnnounceVerdict(TForm1& form);
void AnnounceHint(TForm1& form);

// A context menu that opens says nothing itself: Qt's bridge drops its menu
// events, and a reader speaks a menu only once an item is reached. So the
// opening of an edit box's menu is announced (kContextMenuNotice).
void AnnounceContextMenu(TForm1& form);
