#include "embedded_assets.h"

#include <QFile>
#include <QImageReader>
#include <QPixmap>

QByteArray BackgroundPictureData() {
    QFile file(QStringLiteral(":/assets/background.jpg"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QIcon WindowIcon() {
    // Every image of the icon file, kept in straight alpha: the format the window
    // system's icon property takes, so that showing the window converts nothing.
    QImageReader reader(QStringLiteral(":/assets/window.ico"));
    QIcon icon;
    QImage image;
    while (reader.read(&image)) {
        icon.addPixmap(QPixmap::fromImage(image.convertToFormat(QImage::Format_ARGB32), Qt::NoFormatConversion));
        if (!reader.jumpToNextImage()) break;
    }
    return icon;
}

QIcon ApplicationIcon() { return QIcon(QStringLiteral(":/assets/application.ico")); }
