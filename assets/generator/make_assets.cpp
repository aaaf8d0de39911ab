// make-assets: paints the window's background picture and both icons and writes them
// into the folder given as its argument (the project's assets/ folder):
//   background.jpg     the background picture
//   window.ico         the window icon, six sizes
//   application.ico    the application icon, 32 x 32, 16 colours
//   theme-icons/application-N.png  the application icon for the desktop's icon theme,
//                      N = 16, 22, 24, 32, 48, 64, 128, 256 pixels (kThemeIconSizes)
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <cstdio>

#include "asset_files.h"
#include "icons.h"

namespace {

bool Write(const QDir& folder, const QString& name, const QByteArray& data) {
    QFile file(folder.filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size()) {
        std::fprintf(stderr, "make-assets: cannot write %s\n", qPrintable(file.fileName()));
        return false;
    }
    std::printf("%s: %lld bytes\n", qPrintable(file.fileName()), static_cast<long long>(data.size()));
    return true;
}

}  // namespace

int main(int argc, char* argv[]) {
    // Text needs the fonts of a GUI application; no window is opened.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: make-assets OUTPUT-FOLDER\n");
        return 2;
    }
    const QDir folder(args[1]);
    bool ok = Write(folder, "background.jpg", BackgroundPictureFile()) &&
              Write(folder, "window.ico", WindowIconFile()) && Write(folder, "application.ico", ApplicationIconFile());
    ok = ok && folder.mkpath(QStringLiteral("theme-icons"));
    for (int size : kThemeIconSizes) ok = ok && Write(folder, ThemeIconFileName(size), ThemeIconPng(size));
    return ok ? 0 : 1;
}
