#include "form_scrolling.h"

#include <QEvent>
#include <QScrollArea>
#include <QScrollBar>

namespace {

// Moves bar by the least that brings the span [low, high) of the content into
// the visible length; a span longer than that shows its start.
void BringIntoView(QScrollBar& bar, int low, int high, int visible) {
    if (high - low > visible) high = low + visible;
    if (low < bar.value()) bar.setValue(low);
    else if (high > bar.value() + visible) bar.setValue(high - visible);
}

// Scrolls a control that gets the focus into view of its scroll area: the whole
// control, not only its caret.
class FocusIntoView : public QObject {
public:
    explicit FocusIntoView(QScrollArea& area) : QObject(&area), area_(area) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusIn) {
            const auto* control = static_cast<QWidget*>(watched);
            const QRect place(control->mapTo(area_.widget(), QPoint(0, 0)), control->size());
            BringIntoView(*area_.horizontalScrollBar(), place.left(), place.left() + place.width(),
                          area_.viewport()->width());
            BringIntoView(*area_.verticalScrollBar(), place.top(), place.top() + place.height(),
                          area_.viewport()->height());
        }
        return false;
    }

private:
    QScrollArea& area_;
};

}  // namespace

QSize ContentExtent(const QWidget& client) {
    QSize extent(0, 0);
    for (const QObject* child : client.children()) {
        const auto* control = qobject_cast<const QWidget*>(child);
        if (control == nullptr || !control->isVisibleTo(&client)) continue;
        extent = extent.expandedTo(QSize(control->x() + control->width(), control->y() + control->height()));
    }
    return extent;
}

void ConfigureScrolling(QScrollArea& area, const std::vector<QWidget*>& focusable) {
    area.setFocusPolicy(Qt::NoFocus);
    area.setFrameShape(QFrame::NoFrame);
    area.setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area.setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    for (QScrollBar* bar : {area.horizontalScrollBar(), area.verticalScrollBar()}) {
        bar->setSingleStep(kScrollLineStep);
        bar->setTracking(false);
    }
    auto* focusIntoView = new FocusIntoView(area);
    for (QWidget* control : focusable) control->installEventFilter(focusIntoView);
}
