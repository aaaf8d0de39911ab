#include "accessible_factory.h"

#include <QAccessible>

#include "TEdit.h"
#include "TImage.h"
#include "TLabel.h"
#include "accessible_edit.h"
#include "accessible_form_registry.h"
#include "accessible_label.h"
#include "accessible_window.h"

namespace {

template <class Control>
bool Is(const QString& className) {
    return className == QLatin1String(Control::staticMetaObject.className());
}

// Qt asks with each class name of the object from the most derived up, so the
// program's classes are matched by name before Qt's own for their bases.
QAccessibleInterface* ControlInterface(const QString& className, QObject* object) {
    if (Is<TLabel>(className)) return new LabelAccessible(static_cast<TLabel*>(object));
    if (Is<TEdit>(className)) return new EditAccessible(static_cast<TEdit*>(object));
    // The exercise window is the one that handed its controls over.
    if (object->isWidgetType() && RegisteredFormControls(*static_cast<QWidget*>(object)) != nullptr)
        return new FormAccessible(static_cast<QWidget*>(object));
    if (Is<TImage>(className)) return new PictureAccessible(static_cast<TImage*>(object));
    return nullptr;
}

}  // namespace

void InstallAccessibleControls() {
    static const bool installed = [] {
        QAccessible::installFactory(ControlInterface);
        return true;
    }();
    (void)installed;
}
