#pragma once
// Qt's own texts (an edit box's context menu, the error box's button) in
// Russian, like every other text of the program, whatever the system's
// language: from Qt's translations as the system installs them.
class QCoreApplication;

// Installs the Russian translation of Qt's texts in application; returns false,
// and Qt's texts stay English, when the translation is not installed.
bool InstallToolkitTranslation(QCoreApplication& application);
