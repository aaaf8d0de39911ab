#include "embedded_assets.h"

#include <QResource>

#include "ico_icon_engine.h"

namespace {

// The bytes of an embedded file, read in place: the resources are stored
// uncompressed, in the executable, for the whole run. A missing or compressed one
// is a fault of the build, and ends the program saying which.
QByteArray EmbeddedBytes(const QString& path) {
    const QResource resource(path);
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression) {
        qFatal("the embedded file %s is %s", qPrintable(path), resource.isValid() ? "compressed" : "missing");
    }
    return QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()), resource.size());
}

}  // namespace

QByteArray BackgroundPictureData() { return EmbeddedBytes(QStringLiteral(":/assets/background.jpg")); }

QIcon WindowIcon() { return QIcon(new IcoIconEngine(EmbeddedBytes(QStringLiteral(":/assets/window.ico")), kLargestWindowManagerIcon)); }

QIcon ApplicationIcon() {
    return QIcon(new IcoIconEngine(EmbeddedBytes(QStringLiteral(":/assets/application.ico")), kApplicationIconSize));
}
