#pragma once
// Sets or unsets an environment variable for one scope and puts it back after.
#include <cstdlib>
#include <optional>
#include <string>

class EnvironmentScope {
public:
    // A null value unsets the variable.
    EnvironmentScope(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) saved_ = old;
        Set(value);
    }
    ~EnvironmentScope() { Set(saved_ ? saved_->c_str() : nullptr); }
    EnvironmentScope(const EnvironmentScope&) = delete;
    EnvironmentScope& operator=(const EnvironmentScope&) = delete;

private:
    void Set(const char* value) {
#if defined(_WIN32)
        // An empty value removes the variable.
        _putenv_s(name_.c_str(), value ? value : "");
#else
        if (value) {
            setenv(name_.c_str(), value, 1);
        } else {
            unsetenv(name_.c_str());
        }
#endif
    }

    std::string name_;
    std::optional<std::string> saved_;
};
