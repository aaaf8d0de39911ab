#pragma once
// What a screen reader hears for the controls whose own text does not say what
// they are: the nine edit boxes and the picture. The labels are named by their
// captions and the buttons by theirs, so they need no row here.
#include <span>

class QString;
class TEdit;
struct Form1Controls;

// One edit box: the quantity that goes in it and its unit, as the texts beside
// it in the window give them, and whether it is one of the three hint boxes.
struct AccessibleEditRow {
    TEdit* Form1Controls::*edit;
    const char* quantity;
    const char* unit;
    bool hint;
};

// The nine edit boxes, in tab order.
std::span<const AccessibleEditRow> AccessibleEditTable();

// The edit box's accessible name: "<quantity>, <unit>", after "Подсказка: " for
// a hint box.
QString AccessibleEditName(const AccessibleEditRow& row);

// The name of the picture: the formula drawn into it, which the first line of
// the solution refers to.
QString PictureAccessibleName();

// The row of edit in its window's table, or null for an edit box of no window.
const AccessibleEditRow* AccessibleEditRowOf(const TEdit& edit);

