/*
 * Annotates the form's edit boxes and buttons for assistive technology and raises notifications.
 * The table kEditNames drives both the box names and the hint summary, so the two use the same
 * wording. The constructor names the boxes and hooks onResultsShown; from then on a result goes
 * through ResultsShown, which describes both buttons anew and then announces one text. The
 * destructor undoes this in reverse: unhook, clear the annotations, release the service, leave
 * COM.
 */
#include "accessibility.h"

#include <initguid.h>
#include <oleacc.h>

#include "form1.h"
#include "wide_text.h"

namespace {

// The quantity in an edit box and its unit, as the texts beside it say; "М" and
// "р" are Cyrillic, r, R, V and v Latin, as in the window.
struct EditName {
    const char* edit;
    const char* quantity;
    const char* unit;
    bool hint;
};

// The rows marked as hints also set the order of the values in HintSummary: Edit6, Edit8, Edit9.
constexpr EditName kEditNames[] = {
    {"Edit1", "Радиус орбиты спутника r", "М", false},
    {"Edit3", "Радиус планеты R", "М", false},
    {"Edit6", "М", "Гр", true},
    {"Edit4", "Средняя плотность планеты", "Гр/м³", false},
    {"Edit5", "Скорость спутника V", "М/с", false},
    {"Edit2", "Масса планеты", "Гр", false},
    {"Edit7", "Объём планеты", "М³", false},
    {"Edit8", "v", "М³", true},
    {"Edit9", "р", "Гр/м³", true},
};

constexpr char kHintPrefix[] = "Подсказка: ";

// Strips U+0020 only; tabs and line breaks stay. Text of nothing but spaces returns early, so the
// length is computed only when both ends exist: " ab " has first 1 and last 2, giving length 2.
std::wstring Trimmed(const std::wstring& text) {
    const std::size_t first = text.find_first_not_of(L' ');
    if (first == std::wstring::npos) return {};
    return text.substr(first, text.find_last_not_of(L' ') - first + 1);
}

// The buffer has one place more than the length for the terminator that GetWindowTextW writes; the
// second resize cuts it to the characters copied, which is none when the call fails.
std::wstring WindowText(HWND window) {
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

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

// Looks both functions up at run time, so the program also starts where the library lacks them.
// Returns true only when the event was raised; a missing library, function or provider gives
// false.
bool RaiseNotification(HWND source, const std::wstring& text) {
    HMODULE automation = LoadLibraryW(L"uiautomationcore.dll");
    if (automation == nullptr) return false;
    const auto hostProvider = ProcedureOf<HostProviderFromHwnd>(automation, "UiaHostProviderFromHwnd");
    const auto raise = ProcedureOf<RaiseNotificationEvent>(automation, "UiaRaiseNotificationEvent");
    bool raised = false;
    IUnknown* provider = nullptr;
    if (hostProvider != nullptr && raise != nullptr && SUCCEEDED(hostProvider(source, &provider)) && provider) {
        BSTR message = SysAllocString(text.c_str());
        BSTR activity = SysAllocString(L"planet-exercise.result");
        raised = SUCCEEDED(raise(provider, kNotificationKindActionCompleted, kNotificationProcessingMostRecent, message,
                                 activity));
        // The strings remain the caller's after the call, so they are freed whether it succeeded
        // or not.
        SysFreeString(message);
        SysFreeString(activity);
        provider->Release();
    }
    FreeLibrary(automation);
    return raised;
}

}  // namespace

std::wstring AccessibleEditName(std::string_view edit) {
    for (const EditName& row : kEditNames) {
        if (edit != row.edit) continue;
        const std::string name = std::string(row.quantity) + ", " + row.unit;
        return Wide(row.hint ? kHintPrefix + name : name);
    }
    return {};
}

// A blank Label29 means no hint has been given, and then the boxes are not read. The separator is
// a space after the marker and becomes a comma after the first value.
std::wstring HintSummary(const TForm1& form) {
    const TForm1::Label* marker = form.FindLabel("Label29");
    const std::wstring shown = marker == nullptr ? std::wstring() : Trimmed(marker->caption);
    if (shown.empty()) return {};
    std::wstring summary = shown;
    const wchar_t* separator = L" ";
    for (const EditName& row : kEditNames) {
        if (!row.hint) continue;
        summary += separator + Wide(row.quantity) + L" = " + WindowText(form.FindChild(row.edit)) + L" " + Wide(row.unit);
        separator = L", ";
    }
    return summary;
}

WindowAccessibility::WindowAccessibility(TForm1& form) : form_(form) {
    // S_FALSE, for COM already started on this thread, counts as success too and needs its own
    // CoUninitialize. On failure the destructor must not call it.
    comStarted_ = SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
    if (SUCCEEDED(CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER, IID_IAccPropServices,
                                   reinterpret_cast<void**>(&services_)))) {
        annotated_ = true;
        for (const EditName& row : kEditNames) {
            const std::wstring name = AccessibleEditName(row.edit);
            // The call stands before the "&& annotated_", so one failed box does not keep the rest
            // from being named, yet still leaves the result false.
            annotated_ = SUCCEEDED(services_->SetHwndPropStr(form.FindChild(row.edit), OBJID_CLIENT, CHILDID_SELF,
                                                             PROPID_ACC_NAME, name.c_str())) &&
                         annotated_;
        }
    }
    // The callback holds this object's address, so the destructor has to remove it; the form must
    // outlive this object.
    form_.onResultsShown = [this](TForm1&, bool verdict) { ResultsShown(verdict); };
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

// Setting the property does not tell a reader that it changed, hence the event after it. Without
// the annotation service neither happens.
void WindowAccessibility::Describe(HWND button, const std::wstring& description) {
    if (services_ == nullptr) return;
    services_->SetHwndPropStr(button, OBJID_CLIENT, CHILDID_SELF, PROPID_ACC_DESCRIPTION, description.c_str());
    NotifyWinEvent(EVENT_OBJECT_DESCRIPTIONCHANGE, button, OBJID_CLIENT, CHILDID_SELF);
}

// The text is kept even when the system could not raise the notification; Notified() tells the two
// cases apart.
void WindowAccessibility::Announce(HWND source, const std::wstring& text) {
    lastAnnouncement_ = text;
    notified_ = RaiseNotification(source, text);
}

// Both buttons are described on each result, but only the text of the pressed one is announced,
// with that button as the source: Button1 when verdict is true, otherwise Button2.
void WindowAccessibility::ResultsShown(bool verdict) {
    const TForm1::Label* label22 = form_.FindLabel("Label22");
    const std::wstring shown = label22 == nullptr ? std::wstring() : Trimmed(label22->caption);
    Describe(form_.FindChild("Button1"), shown);
    const std::wstring hint = HintSummary(form_);
    Describe(form_.FindChild("Button2"), hint);
    Announce(form_.FindChild(verdict ? "Button1" : "Button2"), verdict ? shown : hint);
}
