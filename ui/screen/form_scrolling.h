#pragma once
// Scrolling of the window's client area by the rules of scrolling_rules.h, on a
// Qt scroll area, which shows its scroll bars as those rules say. The scroll area
// itself never takes the focus.
#include <QSize>
#include <vector>

#include "scrolling_rules.h"

class QScrollArea;
class QWidget;

// The extent of the controls on client: the farthest right and bottom edges of
// its visible children.
QSize ContentExtent(const QWidget& client);

// Sets up area's scrolling for its client, with focusable the controls that can
// take the focus.
void ConfigureScrolling(QScrollArea& area, const std::vector<QWidget*>& focusable);
