// A small window at the screen's top-left corner that drags the text of its
// argument away as soon as the left button is pressed on it, offering to copy
// or move it. It prints "offered <action>" each time the target under the
// pointer answers that it would take the drop ("copy" or "move"), "withdrawn"
// each time a target turns it away after an offer, and once the
// button is released "dropped <action>" with what the drag came to ("ignore",
// "copy" or "move"). It goes on running until it is stopped: the target fetches
// the dropped text from it after the drag has ended. The end-to-end test drops
// with it onto the program.
#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QWidget>
#include <cstdio>

namespace {

class DragSource : public QWidget {
public:
    explicit DragSource(QString text) : text_(std::move(text)) {}

protected:
    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() != Qt::LeftButton) return;
        auto* drag = new QDrag(this);
        auto* data = new QMimeData;
        data->setText(text_);
        drag->setMimeData(data);
        connect(drag, &QDrag::actionChanged, this, [](Qt::DropAction action) {
            if (action == Qt::IgnoreAction) std::printf("withdrawn\n");
            else std::printf("offered %s\n", Name(action));
            std::fflush(stdout);
        });
        const Qt::DropAction answer = drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::MoveAction);
        std::printf("dropped %s\n", Name(answer));
        std::fflush(stdout);
    }

private:
    static const char* Name(Qt::DropAction action) {
        return action == Qt::MoveAction ? "move" : action == Qt::CopyAction ? "copy" : "ignore";
    }

    QString text_;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    DragSource source(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString());
    source.setWindowTitle(QStringLiteral("drag source"));
    source.setGeometry(0, 0, 200, 100);
    source.show();
    return application.exec();
}
