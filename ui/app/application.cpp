#include "application.h"

#include "Unit1.h"
#include "accessible_factory.h"
#include "application_title.h"
#include "handler_dispatch.h"
#include "decimal_separator.h"
#include "embedded_assets.h"
#include "error_box.h"
#include "error_box_text.h"
#include "screen_scaling.h"
#include "toolkit_translation.h"

namespace {

// QApplication keeps a reference to its argument count for its whole life.
int programNameOnly = 1;

// The argument count for QApplication, once Qt is set to scale by whole
// device-pixel ratios only (screen_scaling.h).
int& ArgumentCountWithWholeRatios() {
    UseWholeDevicePixelRatios();
    return programNameOnly;
}

}  // namespace

TApplication::TApplication(int& /*argc*/, char** argv)
    : QApplication(ArgumentCountWithWholeRatios(), argv),
      title_(ApplicationTitle(applicationFilePath())) {
    setWindowIcon(ApplicationIcon());
    setDesktopFileName(QString::fromLatin1(kDesktopFileName));
    InstallToolkitTranslation(*this);
    InstallAccessibleControls();
}

TApplication::~TApplication() = default;

TForm1& TApplication::CreateForm(const QByteArray& backgroundPicture) {
    form1_.reset();
    form1_ = std::make_unique<TForm1>(TForm1::ScreenPixelsPerInch(), backgroundPicture);
    return *form1_;
}

void TApplication::ShowMainForm(ShowState state) {
    switch (state) {
        case ShowState::Maximized:
            form1_->showMaximized();
            break;
        case ShowState::MinimizedNoActivate:
            form1_->setAttribute(Qt::WA_ShowWithoutActivating);
            form1_->showMinimized();
            break;
        case ShowState::Normal:
            form1_->show();
            break;
    }
}

int TApplication::Run() { return exec(); }

bool TApplication::notify(QObject* receiver, QEvent* event) {
    try {
        const bool result = QApplication::notify(receiver, event);
        if (std::exception_ptr kept = TakeHandlerException()) std::rethrow_exception(kept);
        return result;
    } catch (...) {
        // A paint pass must end before the box runs its own event loop: an
        // error raised while painting is reported once the pass is over.
        if (event->type() == QEvent::Paint) {
            QMetaObject::invokeMethod(
                this, [this, error = std::current_exception()] { HandleException(error); }, Qt::QueuedConnection);
        } else {
            HandleException(std::current_exception());
        }
        return true;
    }
}

void TApplication::HandleException(std::exception_ptr exception) {
    const QByteArray caption = title_.toUtf8();
    if (const auto texts = ErrorBoxFor(exception, std::string_view(caption.constData(), caption.size()), QtGraphemeEnds))
        ShowErrorBox(form1_.get(), *texts);
}

bool TApplication::event(QEvent* event) {
    if (event->type() == QEvent::LocaleChange) ReadDecimalSeparator();
    return QApplication::event(event);
}
