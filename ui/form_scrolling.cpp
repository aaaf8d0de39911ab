#include "form_scrolling.h"

#include <QEvent>
#include <QScrollArea>
#include <QScrollBar>

namespace {

// Scrolls a control that gets the focus into view of its scroll area.
class FocusIntoView : public QObject {
public:
    explicit FocusIntoView(QScrollArea& area) : QObject(&area), area_(area) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusIn)
            area_.ensureWidgetVisible(static_cast<QWidget*>(watched), 0, 0);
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
