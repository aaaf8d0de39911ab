#include "accessible_form_registry.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// The registered windows, as the interfaces of the whole process see them: Qt
// builds them through one factory function, with no room for a window of its own.
std::vector<std::pair<const QWidget*, const Form1Controls*>>& Registered() {
    static std::vector<std::pair<const QWidget*, const Form1Controls*>> windows;
    return windows;
}

}  // namespace

AccessibleFormRegistration::AccessibleFormRegistration(const QWidget& window, const Form1Controls& controls)
    : window_(window) {
    Registered().emplace_back(&window, &controls);
}

AccessibleFormRegistration::~AccessibleFormRegistration() {
    std::erase_if(Registered(), [this](const auto& entry) { return entry.first == &window_; });
}

const Form1Controls* RegisteredFormControls(const QWidget& window) {
    const auto& windows = Registered();
    const auto found = std::find_if(windows.begin(), windows.end(), [&](const auto& entry) { return entry.first == &window; });
    return found != windows.end() ? found->second : nullptr;
}
