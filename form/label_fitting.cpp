/*
 * Turns a caption's measured and designed widths into one horizontal scale.
 */
#include "label_fitting.h"

double LabelCondensing(int naturalWidth, int designWidth) {
    // The cast avoids integer division: 105 in 100 gives about 0.952, while 104 still gives 1.
    return naturalWidth > designWidth + kLabelWidthTolerance ? static_cast<double>(designWidth) / naturalWidth : 1.0;
}
