#pragma once
// The application object: the program's QApplication, which owns the exercise
// window Form1 and turns an exception that leaves one of the program's handlers
// (handler_dispatch.h) into the error box; after that the event loop goes on.
#include <QApplication>
#include <exception>
#include <memory>

#include "embedded_assets.h"
#include "show_state.h"

class TForm1;

class TApplication : public QApplication {
public:
    // Qt reads none of the program's arguments: only the program's name is passed on.
    TApplication(int& argc, char** argv);
    ~TApplication() override;

    // The caption of the error box, from the program file's name.
    const QString& Title() const { return title_; }

    // Creates Form1, hidden, on the given background picture; a window made
    // before is destroyed first. Raises when the picture's header is unreadable.
    TForm1& CreateForm(const QByteArray& backgroundPicture = BackgroundPictureData());
    TForm1* Form1() const { return form1_.get(); }

    // Shows Form1 in state: normally, maximized, or minimized without activating it.
    void ShowMainForm(ShowState state);

    // Runs the event loop until Form1 is closed; returns the exit code, 0.
    int Run();

    bool notify(QObject* receiver, QEvent* event) override;

protected:
    bool event(QEvent* event) override;

private:
    // Reports the exception in the error box, as ErrorBoxFor (error_report.h)
    // makes it: an EAbort is dropped.
    void HandleException(std::exception_ptr exception);

    QString title_;
    std::unique_ptr<TForm1> form1_;
};
