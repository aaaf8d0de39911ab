#pragma once
// Scrolling of the window's client area. The content's extent is the right and
// bottom edges of its visible controls (the picture's 797 x 600 at 96 pixels per
// inch). A scroll bar is shown only on a side where the window's client area is
// smaller than the extent; a line step is 8 pixels and a page step the visible
// part; a dragged thumb moves the content when it is released; a control that
// gets the focus, by any means, is scrolled into view. The scroll area itself
// never takes the focus.
#include <QSize>
#include <vector>

class QScrollArea;
class QWidget;

// Pixels scrolled by one line step (an arrow of a scroll bar).
inline constexpr int kScrollLineStep = 8;

// The extent of the controls on client: the farthest right and bottom edges of
// its visible children.
QSize ContentExtent(const QWidget& client);

// Sets up area's scrolling for its client, with focusable the controls that can
// take the focus.
void ConfigureScrolling(QScrollArea& area, const std::vector<QWidget*>& focusable);
