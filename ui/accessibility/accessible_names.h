#pragma once
// What a screen reader hears for the controls whose own text does not say what
// they are: the nine edit boxes and the picture. The labels are named by their
// captions and the buttons by theirs, so they need no row here.
#include <array>
#include <span>
#include <vector>

class QString;
class TEdit;
struct Form1Controls;
class TLabel;

// The most labels that describe one edit box.
inline constexpr int kMaxDescribingLabels = 5;

// One edit box: the quantity that goes in it and its unit, as the texts beside
// it in the window give them, whether it is one of the three hint boxes, and the
// labels that describe it (the rest of the array is null).
struct AccessibleEditRow {
    TEdit* Form1Controls::*edit;
    const char* quantity;
    const char* unit;
    bool hint;
    std::array<TLabel* Form1Controls::*, kMaxDescribingLabels> labels;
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

// The labels that describe edit, and the edit boxes that label describes.
std::vector<TLabel*> DescribingLabels(const TEdit& edit);
std::vector<TEdit*> DescribedEdits(const TLabel& label);
