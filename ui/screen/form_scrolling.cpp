/*
 * Measures the room a form's controls take and keeps the focused control in view.
 * ConfigureScrolling puts one shared event filter on the focusable controls; on a focus-in, the
 * filter maps the control into the content widget's coordinates and moves each scroll bar to the
 * position PositionShowing gives.
 */
#include "form_scrolling.h"

#include <QEvent>
#include <QScrollArea>
#include <QScrollBar>

namespace {

// Moves bar by the least that brings the span [low, high) of the content into
// the visible length.
void BringIntoView(QScrollBar& bar, int low, int high, int visible) {
    bar.setValue(PositionShowing(bar.value(), low, high, visible));
}

// Scrolls a control that gets the focus into view of its scroll area: the whole
// control, not only its caret.
class FocusIntoView : public QObject {
public:
    // The area is also the parent, so it deletes the filter with itself.
    explicit FocusIntoView(QScrollArea& area) : QObject(&area), area_(area) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusIn) {
            // The cast holds because the filter is installed on widgets only; mapTo needs each to
            // lie inside the area's content widget.
            const auto* control = static_cast<QWidget*>(watched);
            const QRect place(control->mapTo(area_.widget(), QPoint(0, 0)), control->size());
            // left() + width() is the exclusive end of the span; QRect::right() is one less.
            BringIntoView(*area_.horizontalScrollBar(), place.left(), place.left() + place.width(),
                          area_.viewport()->width());
            BringIntoView(*area_.verticalScrollBar(), place.top(), place.top() + place.height(),
                          area_.viewport()->height());
        }
        // False lets the control still handle its own focus event.
        return false;
    }

private:
    QScrollArea& area_;
};

}  // namespace

QSize ContentExtent(const QWidget& client) {
    std::vector<Rect> visible;
    for (const QObject* child : client.children()) {
        const auto* control = qobject_cast<const QWidget*>(child);
        // isVisibleTo ignores whether the window itself is shown, so a form still hidden can be
        // measured.
        if (control == nullptr || !control->isVisibleTo(&client)) continue;
        visible.push_back({control->x(), control->y(), control->width(), control->height()});
    }
    const Size extent = ContentExtent(visible);
    return QSize(extent.width, extent.height);
}

void ConfigureScrolling(QScrollArea& area, const std::vector<QWidget*>& focusable) {
    area.setFocusPolicy(Qt::NoFocus);
    area.setFrameShape(QFrame::NoFrame);
    area.setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area.setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    for (QScrollBar* bar : {area.horizontalScrollBar(), area.verticalScrollBar()}) {
        bar->setSingleStep(kScrollLineStep);
        // Without tracking, the content moves when a dragged slider is released, not during the
        // drag.
        bar->setTracking(false);
    }
    auto* focusIntoView = new FocusIntoView(area);
    for (QWidget* control : focusable) control->installEventFilter(focusIntoView);
}
