/*
 * Cuts the path after its last slash; without one, lastIndexOf gives -1 and the whole path is
 * used.
 */
#include "application_title.h"

#include "title_rule.h"

QString ApplicationTitle(const QString& path) {
    const std::string name = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1).toStdString();
    return QString::fromStdString(ApplicationTitle(name, [](std::string_view text) {
        return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).toLower().toStdString();
    }));
}
