#include "accessibility.h"

#include <initguid.h>
#include <oleacc.h>

#include "edit_boxes.h"
#include "form1.h"
#include "wide_text.h"
#include "window_subclass.h"

namespace {

// The watch's tag (window_subclass.h), and the window property that names the
// bridge a watched window's requests start.
constexpr wchar_t kWatchTag[] = L"planet-exercise.accessibility.watch";
constexpr wchar_t kBridge[] = L"planet-exercise.accessibility.bridge";

// UI Automation's notification, on systems that have it (Windows 10 1709 on).
constexpr int kNotificationKindActionCompleted = 2;
constexpr int kNotificationProcessingMostRecent = 1;

// A function of module by name, as its type; null where the module or the function is missing.
template <class Function>
Function ProcedureOf(HMODULE module, const char* name) {
    if (module == nullptr) return nullptr;
    // Through the generic function type, which any function pointer converts to and back.
    return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(GetProcAddress(module, name)));
}

}  // namespace

// The libraries behind the reader's view, loaded when the first client asks:
// COM, its strings, and UI Automation.
struct WindowAccessibility::Libraries {
    HMODULE ole32 = LoadLibraryW(L"ole32.dll");
    HMODULE oleaut32 = LoadLibraryW(L"oleaut32.dll");
    HMODULE automation = LoadLibraryW(L"uiautomationcore.dll");
    decltype(&CoInitializeEx) coInitializeEx = ProcedureOf<decltype(&CoInitializeEx)>(ole32, "CoInitializeEx");
    decltype(&CoUninitialize) coUninitialize = ProcedureOf<decltype(&CoUninitialize)>(ole32, "CoUninitialize");
    decltype(&CoCreateInstance) coCreateInstance = ProcedureOf<decltype(&CoCreateInstance)>(ole32, "CoCreateInstance");
    decltype(&SysAllocString) sysAllocString = ProcedureOf<decltype(&SysAllocString)>(oleaut32, "SysAllocString");
    decltype(&SysFreeString) sysFreeString = ProcedureOf<decltype(&SysFreeString)>(oleaut32, "SysFreeString");
    using HostProviderFromHwnd = HRESULT(WINAPI*)(HWND, IUnknown**);
    using RaiseNotificationEvent = HRESULT(WINAPI*)(IUnknown*, int kind, int processing, BSTR text, BSTR activity);
    HostProviderFromHwnd hostProvider = ProcedureOf<HostProviderFromHwnd>(automation, "UiaHostProviderFromHwnd");
    RaiseNotificationEvent raise = ProcedureOf<RaiseNotificationEvent>(automation, "UiaRaiseNotificationEvent");

    Libraries() = default;
    Libraries(const Libraries&) = delete;
    Libraries& operator=(const Libraries&) = delete;
    ~Libraries() {
        for (HMODULE module : {automation, oleaut32, ole32})
            if (module != nullptr) FreeLibrary(module);
    }

    bool HasCom() const { return coInitializeEx != nullptr && coUninitialize != nullptr && coCreateInstance != nullptr; }

    // Raises UI Automation's notification of text from source; false where the
    // system has none or refuses it. `reached` gets the text once it has been
    // handed to the system's call.
    bool RaiseNotification(HWND source, const std::wstring& text, std::wstring& reached) const {
        if (hostProvider == nullptr || raise == nullptr || sysAllocString == nullptr || sysFreeString == nullptr)
            return false;
        IUnknown* provider = nullptr;
        if (FAILED(hostProvider(source, &provider)) || provider == nullptr) return false;
        BSTR message = sysAllocString(text.c_str());
        BSTR activity = sysAllocString(L"planet-exercise.result");
        reached = message != nullptr ? std::wstring(message) : std::wstring();
        const bool raised = SUCCEEDED(raise(provider, kNotificationKindActionCompleted,
                                            kNotificationProcessingMostRecent, message, activity));
        sysFreeString(message);
        sysFreeString(activity);
        provider->Release();
        return raised;
    }
};


WindowAccessibility::WindowAccessibility(TForm1& form) : form_(form) {
    form_.onResultsShown = [this](TForm1&, FormAction action) { ResultsShown(action); };
    // What the buttons tell before any press, kept for the first client.
    const ExerciseFormState fresh = form_.ReadFormState();
    button1Description_ = Wide(Button1Description(fresh));
    button2Description_ = Wide(Button2Description(fresh));
    BOOL readerRunning = FALSE;
    if (SystemParametersInfoW(SPI_GETSCREENREADER, 0, &readerRunning, 0) && readerRunning) {
        Start();
        return;
    }
    Watch(form_.Handle());
    for (const TForm1::Child& child : form_.Children()) Watch(child.window);
}

WindowAccessibility::~WindowAccessibility() {
    form_.onResultsShown = nullptr;
    Unwatch(form_.Handle());
    for (const TForm1::Child& child : form_.Children()) Unwatch(child.window);
    if (services_ != nullptr) {
        MSAAPROPID props[] = {PROPID_ACC_NAME, PROPID_ACC_DESCRIPTION};
        for (const TForm1::Child& child : form_.Children())
            services_->ClearHwndProps(child.window, OBJID_CLIENT, CHILDID_SELF, props, 2);
        services_->Release();
    }
    if (comStarted_) libraries_->coUninitialize();
}

// Put in front of a watched window's procedure: the first request for an
// accessible object starts the bridge before the window answers it.
LRESULT CALLBACK WindowAccessibility::WatchRequests(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_GETOBJECT) {
        if (auto* bridge = static_cast<WindowAccessibility*>(GetPropW(window, kBridge))) bridge->Start();
    } else if (message == WM_NCDESTROY) {
        RemovePropW(window, kBridge);
    }
    return CallBehind(kWatchTag, window, message, wParam, lParam);
}

void WindowAccessibility::Watch(HWND window) {
    if (window == nullptr || GetPropW(window, kBridge) != nullptr) return;
    SetPropW(window, kBridge, this);
    PutInFront(window, kWatchTag, &WatchRequests);
}

// A watch that cannot be taken away stays, passing every message on, and starts nothing.
void WindowAccessibility::Unwatch(HWND window) {
    if (window == nullptr || GetPropW(window, kBridge) != this) return;
    RemovePropW(window, kBridge);
    TakeAway(window, kWatchTag, &WatchRequests);
}

void WindowAccessibility::Start() {
    if (started_) return;
    started_ = true;
    libraries_ = std::make_unique<Libraries>();
    if (!libraries_->HasCom()) return;
    comStarted_ = SUCCEEDED(libraries_->coInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
    if (FAILED(libraries_->coCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER,
                                            IID_IAccPropServices, reinterpret_cast<void**>(&services_))))
        return;
    annotated_ = true;
    for (const EditBoxRow& row : EditBoxRows()) {
        const std::wstring name = Wide(EditBoxAccessibleName(row));
        annotated_ = SUCCEEDED(services_->SetHwndPropStr(form_.EditBox(row), OBJID_CLIENT, CHILDID_SELF,
                                                         PROPID_ACC_NAME, name.c_str())) &&
                     annotated_;
    }
    // What the buttons showed before the client asked.
    for (const auto& [button, description] : {std::pair{form_.Button1(), &button1Description_},
                                              std::pair{form_.Button2(), &button2Description_}}) {
        if (!description->empty())
            services_->SetHwndPropStr(button, OBJID_CLIENT, CHILDID_SELF, PROPID_ACC_DESCRIPTION,
                                      description->c_str());
    }
}

// The description is kept for a client that asks later; a client that listens
// to the window's events hears of the change either way, and asks.
void WindowAccessibility::Describe(HWND button, std::wstring& kept, const std::wstring& description) {
    kept = description;
    if (services_ != nullptr)
        services_->SetHwndPropStr(button, OBJID_CLIENT, CHILDID_SELF, PROPID_ACC_DESCRIPTION, description.c_str());
    NotifyWinEvent(EVENT_OBJECT_DESCRIPTIONCHANGE, button, OBJID_CLIENT, CHILDID_SELF);
}

std::wstring WindowAccessibility::DescriptionOf(HWND button) const {
    if (button == form_.Button1()) return button1Description_;
    if (button == form_.Button2()) return button2Description_;
    return {};
}

void WindowAccessibility::Announce(HWND source, const std::wstring& text) {
    if (started_) libraries_->RaiseNotification(source, text, lastAnnouncement_);
}

void WindowAccessibility::ResultsShown(FormAction action) {
    const ExerciseFormState state = form_.ReadFormState();
    Describe(form_.Button1(), button1Description_, Wide(Button1Description(state)));
    Describe(form_.Button2(), button2Description_, Wide(Button2Description(state)));
    Announce(action == FormAction::Verdict ? form_.Button1() : form_.Button2(),
             Wide(ActionAnnouncement(action, state)));
}
