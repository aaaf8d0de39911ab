#include "embedded_assets.h"

#include <QResource>

#include "ico_icon_engine.h"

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

QByteArray BackgroundPictureData() { return EmbeddedBytes(QStringLiteral(":/assets/background.jpg")); }

QIcon WindowIcon() { return QIcon(new IcoIconEngine(EmbeddedBytes(QStringLiteral(":/assets/window.ico")), kLargestWindowManagerIcon)); }

QIcon ApplicationIcon() {
    return QIcon(new IcoIconEngine(EmbeddedBytes(QStringLiteral(":/assets/application.ico")), kApplicationIconSize));
}
