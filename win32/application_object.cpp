/*
 * Keeps a zero-size application window that holds the task-bar button, and passes minimizing,
 * restoring, closing and activation on to the form. The window comes first, since the form is
 * created with its handle. Run waits for messages and ProcessMessages drains the queue without
 * waiting; both go through Dispatch, which offers a message to the form first, and both stop once
 * quit_ is set. Errors end in a message box, or in errorBoxForTests where an object exists and has
 * it set.
 */
#include "application_object.h"

#include <cwchar>
#include <optional>

#include "decimal_separator.h"
#include "error_message_box.h"
#include "error_report.h"
#include "resource_ids.h"
#include "system_calls.h"
#include "text_services.h"
#include "wide_text.h"

namespace {

constexpr wchar_t kApplicationClass[] = L"TApplication";

// The task-bar button's menu offers no Maximize and Size, and no Move.
void TrimSystemMenu(HWND window) {
    // FALSE asks for this window's own copy of the menu, so the deletions touch no other window.
    HMENU menu = GetSystemMenu(window, FALSE);
    DeleteMenu(menu, SC_MAXIMIZE, MF_BYCOMMAND);
    DeleteMenu(menu, SC_SIZE, MF_BYCOMMAND);
    DeleteMenu(menu, SC_MOVE, MF_BYCOMMAND);
}

// The screen's vertical resolution, 96 at 100% scaling; CreateForm falls back on it when given 0.
int ScreenPixelsPerInch() {
    const ScreenDC screen;
    return GetDeviceCaps(screen.Get(), LOGPIXELSY);
}

}  // namespace

TApplication::TApplication()
    : title_(ProcessApplicationTitle()), icons_(IDI_APPLICATION_ICON) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = &TApplication::WindowProc;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = kApplicationClass;
    RegisterWindowClass(windowClass, "the application window");
    // Shown, but of no size at the centre of the screen: it is never seen, yet
    // the shell gives it the program's task-bar button. The window procedure
    // reaches this object from WM_NCCREATE on.
    CreateCheckedWindow(0, kApplicationClass, title_.c_str(),
                        WS_POPUP | WS_CAPTION | WS_CLIPSIBLINGS | WS_SYSMENU | WS_MINIMIZEBOX,
                        GetSystemMetrics(SM_CXSCREEN) / 2, GetSystemMetrics(SM_CYSCREEN) / 2, 0, 0, nullptr, nullptr,
                        this, "the application window");
    // window_ is filled in by WindowProc during the creation call, so this cannot move above it.
    TrimSystemMenu(window_);
    // The shell broadcasts this message when it makes its task bar anew. Its number is known only
    // at run time, and is 0 if the registration fails.
    taskbarCreated_ = RegisterWindowMessageW(L"TaskbarCreated");
}

TApplication::~TApplication() = default;

TForm1& TApplication::CreateForm(std::span<const std::uint8_t> picture, int pixelsPerInch) {
    // The old form is destroyed before the new one is built, so a reference from an earlier call
    // dies here. If the constructor throws, form1_ stays null, which the other methods check for.
    form1_.reset();
    form1_ = std::make_unique<TForm1>(window_, picture, pixelsPerInch == 0 ? ScreenPixelsPerInch() : pixelsPerInch,
                                      [this](std::exception_ptr error) { HandleException(error); });
    return *form1_;
}

void TApplication::ShowMainForm(ShowState state) {
    ShowWindow(window_, SW_SHOWNOACTIVATE);
    if (form1_ == nullptr) return;
    switch (state) {
        case ShowState::MinimizedNoActivate:
            // The form itself is not shown in this case; Restore does that later.
            ShowWindow(window_, SW_SHOWMINNOACTIVE);
            break;
        case ShowState::Maximized:
            ShowWindow(form1_->Handle(), SW_SHOWMAXIMIZED);
            break;
        case ShowState::Normal:
            ShowWindow(form1_->Handle(), SW_SHOWNORMAL);
            break;
    }
}

void TApplication::Minimize() {
    // Hidden before the minimizing, so that an activation arriving meanwhile finds the form
    // invisible and WM_ACTIVATE does not pass it on.
    if (form1_ != nullptr) ShowWindow(form1_->Handle(), SW_HIDE);
    ShowWindow(window_, SW_MINIMIZE);
}

void TApplication::Restore() {
    ShowWindow(window_, SW_RESTORE);
    if (form1_ == nullptr) return;
    // A hidden form still knows that it was maximized and comes back so; otherwise SW_SHOW keeps
    // its size and place.
    ShowWindow(form1_->Handle(), IsZoomed(form1_->Handle()) ? SW_SHOWMAXIMIZED : SW_SHOW);
    SetForegroundWindow(form1_->Handle());
}

void TApplication::HandleException(std::exception_ptr exception) {
    // A message box lays out its text left to right, unless told to read right to left.
    const std::optional<ErrorBoxTexts> texts =
        ErrorBoxFor(exception, Utf8(title_), &GraphemeEndsOf, BoxParagraph::LeftToRight);
    if (!texts) return;
    if (errorBoxForTests) errorBoxForTests(title_, Wide(texts->shown));
    else ShowErrorBox(window_, *texts);
}

namespace {

ErrorBoxTexts StartFailureTexts(const std::wstring& title, const std::string& message) {
    const std::string caption = Utf8(title);
    return {caption, message, ErrorBoxCopiedText(caption, message)};
}

}  // namespace

void TApplication::ShowStartFailure(const std::string& message) {
    const ErrorBoxTexts texts = StartFailureTexts(title_, message);
    if (errorBoxForTests) errorBoxForTests(title_, Wide(texts.shown));
    else ShowErrorBox(window_, texts);
}

// Uses no member: the title is asked for afresh and the box has no owner, so no application window
// is needed.
void TApplication::ShowStartFailureAlone(const std::string& message) {
    ShowErrorBox(nullptr, StartFailureTexts(ProcessApplicationTitle(), message));
}

// Returns false only for a quit that is accepted; a quit that is dropped returns true and the loop
// goes on.
bool TApplication::Dispatch(MSG& message) {
    if (message.message == WM_QUIT) {
        // Only the window's closing ends the loop: a quit that another program
        // posts to the thread is not one.
        if (form1_ == nullptr || form1_->Closed()) {
            quit_ = true;
            return false;
        }
        return true;
    }
    // True from PreTranslateMessage means the form has used the message up, so it is neither
    // translated nor dispatched.
    if (form1_ == nullptr || !form1_->PreTranslateMessage(message)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return true;
}

// Dispatch's result can be ignored here because quit_ carries it; false tells the caller to stop
// its own work as well.
bool TApplication::ProcessMessages() {
    MSG message;
    while (!quit_ && PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) Dispatch(message);
    return !quit_;
}

int TApplication::Run() {
    MSG message;
    while (!quit_) {
        const BOOL got = GetMessageW(&message, nullptr, 0, 0);
        // -1 by the documentation; wine hands back the failing status itself,
        // negative too, where it cannot copy in another program's message.
        if (got < 0) {
            // The loop cannot go on: the student is told why, and the exit code says so.
            const DWORD code = got == -1 ? GetLastError() : static_cast<DWORD>(got);
            ShowSystemError(code);
            // Code 0 would look like a normal exit, so 1 is returned instead; a code such as 1400
            // is returned as it is.
            return code == 0 ? 1 : static_cast<int>(code);
        }
        // GetMessageW returns 0 for a quit; setting the number makes Dispatch take its quit branch
        // whatever the call left in message.
        if (got == 0) message.message = WM_QUIT;
        Dispatch(message);
    }
    return 0;
}

void TApplication::ShowSystemError(DWORD code) {
    wchar_t* described = nullptr;
    // The system allocates the buffer and puts its address in described, hence the cast and the
    // LocalFree below. Inserts are ignored because no arguments are passed for them. On failure
    // the length is 0 and the text stays empty.
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, code, 0,
        reinterpret_cast<wchar_t*>(&described), 0, nullptr);
    std::wstring text(described != nullptr ? described : L"", length);
    if (described != nullptr) LocalFree(described);
    while (!text.empty() && (text.back() == L'\n' || text.back() == L'\r' || text.back() == L' ')) text.pop_back();
    // Two characters of prefix, eight digits and the terminator make 11, within the 16; code 5
    // gives 0x00000005.
    wchar_t number[16] = {};
    swprintf(number, 16, L"0x%08lX", static_cast<unsigned long>(code));
    text = L"Программа не может продолжать работу: ошибка системы " + std::wstring(number) + L"." +
           (text.empty() ? L"" : L"\n" + text);
    if (errorBoxForTests) errorBoxForTests(title_, text);
    else ShowErrorBox(window_, {Utf8(title_), Utf8(text), ErrorBoxCopiedText(Utf8(title_), Utf8(text))});
}

LRESULT CALLBACK TApplication::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* created = static_cast<TApplication*>(reinterpret_cast<const CREATESTRUCTW*>(lParam)->lpCreateParams);
        // lpCreateParams is the object pointer given to CreateCheckedWindow. Storing it here lets
        // later messages sent during the creation find the object with window_ already set.
        created->window_ = window;
        created->ownedWindow_.Reset(window);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(created));
    }
    auto* application = reinterpret_cast<TApplication*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    // A message sent before WM_NCCREATE, as WM_GETMINMAXINFO can be, finds no object yet.
    if (application == nullptr) return DefWindowProcW(window, message, wParam, lParam);
    // The test for 0 matters: after a failed registration, WM_NULL, which is 0, would match. The
    // message still goes on to the switch below.
    if (message == WM_SETTINGCHANGE || (application->taskbarCreated_ != 0 && message == application->taskbarCreated_)) {
        RereadDecimalSeparator();
    }
    switch (message) {
        case WM_GETICON:
            // The shell asks for the task-bar button's icons; each is made then.
            return reinterpret_cast<LRESULT>(application->icons_.Get(wParam));
        case WM_SYSCOMMAND:
            // The system uses the low four bits of wParam itself, so they are masked off: 0xF021
            // becomes 0xF020, SC_MINIMIZE.
            switch (wParam & 0xFFF0) {
                case SC_MINIMIZE:
                    application->Minimize();
                    return 0;
                case SC_RESTORE:
                    application->Restore();
                    return 0;
                case SC_CLOSE:
                    // The close request goes to the form, and returning 0 keeps the default
                    // procedure from closing this window. Dispatch accepts the quit once the form
                    // reports itself closed.
                    if (application->form1_ != nullptr) PostMessageW(application->form1_->Handle(), WM_CLOSE, 0, 0);
                    return 0;
                default:
                    break;
            }
            break;
        case WM_ACTIVATE:
            // The application window passes the activation on to Form1.
            if (LOWORD(wParam) != WA_INACTIVE && application->form1_ != nullptr &&
                IsWindowVisible(application->form1_->Handle())) {
                SetActiveWindow(application->form1_->Handle());
                return 0;
            }
            break;
        default:
            break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}
