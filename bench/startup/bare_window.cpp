// The baseline: a bare Qt window with the program's client size and position,
// with the first-frame probe.
#include <QApplication>
#include <QWidget>

#include "first_frame_probe.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    InstallFirstFrameProbe(application);
    QWidget window;
    window.move(264, 270);
    window.resize(799, 601);
    window.show();
    return application.exec();
}
