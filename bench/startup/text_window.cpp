// The floor for a window with text: the program's position and client size, one
// label in bold Arial 14 px, one edit box and one push button in the program's
// 13 px Arial, with the first-frame probe. Started with "latency", the probe
// also times a key typed into the edit box and a click on the button.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>
#include <string_view>

#include "first_frame_probe.h"

namespace {

QFont ArialOf(int pixelHeight, bool bold) {
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(pixelHeight);
    font.setHintingPreference(QFont::PreferFullHinting);
    font.setBold(bold);
    return font;
}

}  // namespace

int main(int argc, char** argv) {
    const bool latency = argc > 1 && std::string_view(argv[1]) == "latency";
    int qtArgc = 1;
    QApplication application(qtArgc, argv);
    QWidget window;
    window.setFont(ArialOf(13, false));
    auto* label = new QLabel(QStringLiteral("Дано:"), &window);
    label->setFont(ArialOf(14, true));
    label->move(16, 56);
    auto* edit = new QLineEdit(QStringLiteral("0"), &window);
    edit->setObjectName(QStringLiteral("edit"));
    edit->setGeometry(224, 94, 65, 24);
    auto* button = new QPushButton(QStringLiteral("Вывести подсказку"), &window);
    button->setObjectName(QStringLiteral("button"));
    button->setGeometry(640, 248, 145, 57);
    window.move(264, 270);
    window.resize(799, 601);
    edit->setFocus();
    edit->selectAll();
    InstallFirstFrameProbe(application, latency ? std::optional<InputLatencyProbe>(InputLatencyProbe{
                                                      "edit", "button", "button", {}})
                                                : std::nullopt);
    window.show();
    return application.exec();
}
