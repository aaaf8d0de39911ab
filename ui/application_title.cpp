/*
 * Cuts the title out of the path string alone; "/opt/.app" gives an empty title.
 */
#include "application_title.h"

QString ApplicationTitle(const QString& path) {
    QString name = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    name.truncate(name.indexOf(QLatin1Char('.')) < 0 ? name.size() : name.indexOf(QLatin1Char('.')));
    if (name.isEmpty()) return name;
    return name.left(1) + name.mid(1).toLower();
}
