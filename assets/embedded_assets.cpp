#include "embedded_assets.h"

#include <QFile>

QByteArray BackgroundPictureData() {
    QFile file(QStringLiteral(":/assets/background.jpg"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QIcon WindowIcon() { return QIcon(QStringLiteral(":/assets/window.ico")); }

QIcon ApplicationIcon() { return QIcon(QStringLiteral(":/assets/application.ico")); }
