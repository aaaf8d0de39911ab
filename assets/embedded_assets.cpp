#include "embedded_assets.h"

#include <QFile>
#include <QResource>

#include "ico_icon_engine.h"

QByteArray BackgroundPictureData() {
    QFile file(QStringLiteral(":/assets/background.jpg"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

namespace {

// The bytes of an embedded file, read in place: the resources are stored
// uncompressed, in the executable, for the whole run.
QByteArray EmbeddedBytes(const QString& path) {
    const QResource resource(path);
    return resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression
               ? QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()), resource.size())
               : QByteArray();
}

}  // namespace

QIcon WindowIcon() { return QIcon(new IcoIconEngine(EmbeddedBytes(QStringLiteral(":/assets/window.ico")), kLargestWindowManagerIcon)); }

QIcon ApplicationIcon() { return QIcon(QStringLiteral(":/assets/application.ico")); }
