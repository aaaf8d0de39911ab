#include "accessibility.h"

#include <initguid.h>
#include <oleacc.h>

#include "edit_boxes.h"
#include "form1.h"
#include "wide_text.h"

namespace {

// UI Automation's notification, on systems that have it (Windows 10 1709 on).
using HostProviderFromHwnd = HRESULT(WINAPI*)(HWND, IUnknown**);
using RaiseNotificationEvent = HRESULT(WINAPI*)(IUnknown*, int kind, int processing, BSTR text, BSTR activity);
constexpr int kNotificationKindActionCompleted = 2;
constexpr int kNotificationProcessingMostRecent = 1;

// A function of module by name, as its type; null where the module has none.
template <class Function>
Function ProcedureOf(HMODULE module, const char* name) {
    // Through the generic function type, which any function pointer converts to and back.
    return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(GetProcAddress(module, name)));
}

// Raises the notification of text on source; `reached` gets the text once it
// has been handed to the system's call.
bool RaiseNotification(HWND source, const std::wstring& text, std::wstring& reached) {
    HMODULE automation = LoadLibraryW(L"uiautomationcore.dll");
    if (automation == nullptr) return false;
    const auto hostProvider = ProcedureOf<HostProviderFromHwnd>(automation, "UiaHostProviderFromHwnd");
    const auto raise = ProcedureOf<RaiseNotificationEvent>(automation, "UiaRaiseNotificationEvent");
    bool raised = false;
    IUnknown* provider = nullptr;
    if (hostProvider != nullptr && raise != nullptr && SUCCEEDED(hostProvider(source, &provider)) && provider) {
        BSTR message = SysAllocString(text.c_str());
        BSTR activity = SysAllocString(L"planet-exercise.result");
        reached = message != nullptr ? std::wstring(message, SysStringLen(message)) : std::wstring();
        raised = SUCCEEDED(raise(provider, kNotificationKindActionCompleted, kNotificationProcessingMostRecent, message,
                                 activity));
        SysFreeString(message);
        SysFreeString(activity);
        provider->Release();
    }
    FreeLibrary(automation);
    return raised;
}

}  // namespace

WindowAccessibility::WindowAccessibility(TForm1& form) : form_(form) {
    comStarted_ = SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
    if (SUCCEEDED(CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER, IID_IAccPropServices,
                                   reinterpret_cast<void**>(&services_)))) {
        annotated_ = true;
        for (const EditBoxRow& row : EditBoxRows()) {
            const std::wstring name = Wide(EditBoxAccessibleName(row));
            annotated_ = SUCCEEDED(services_->SetHwndPropStr(form.EditBox(row), OBJID_CLIENT, CHILDID_SELF,
                                                             PROPID_ACC_NAME, name.c_str())) &&
                         annotated_;
        }
    }
    DescribeButtons();
    form_.onResultsShown = [this](TForm1&, FormAction action) { ResultsShown(action); };
}

WindowAccessibility::~WindowAccessibility() {
    form_.onResultsShown = nullptr;
    if (services_ != nullptr) {
        MSAAPROPID props[] = {PROPID_ACC_NAME, PROPID_ACC_DESCRIPTION};
        for (const TForm1::Child& child : form_.Children())
            services_->ClearHwndProps(child.window, OBJID_CLIENT, CHILDID_SELF, props, 2);
        services_->Release();
    }
    if (comStarted_) CoUninitialize();
}

std::wstring WindowAccessibility::DescriptionOf(HWND button) const {
    const auto found = descriptions_.find(button);
    return found == descriptions_.end() ? std::wstring() : found->second;
}

void WindowAccessibility::Describe(HWND button, const std::wstring& description) {
    if (services_ == nullptr) return;
    descriptions_[button] = description;
    services_->SetHwndPropStr(button, OBJID_CLIENT, CHILDID_SELF, PROPID_ACC_DESCRIPTION, description.c_str());
    NotifyWinEvent(EVENT_OBJECT_DESCRIPTIONCHANGE, button, OBJID_CLIENT, CHILDID_SELF);
}

void WindowAccessibility::Announce(HWND source, const std::wstring& text) {
    RaiseNotification(source, text, lastAnnouncement_);
}

void WindowAccessibility::DescribeButtons() {
    const ExerciseFormState state = form_.ReadFormState();
    Describe(form_.Button1(), Wide(Button1Description(state)));
    Describe(form_.Button2(), Wide(Button2Description(state)));
}

void WindowAccessibility::ResultsShown(FormAction action) {
    DescribeButtons();
    const ExerciseFormState state = form_.ReadFormState();
    Announce(action == FormAction::Verdict ? form_.Button1() : form_.Button2(),
             Wide(ActionAnnouncement(action, state)));
}
