// An environment variable set, or unset, for the life of the object; what was
// there before is put back afterwards.
#pragma once

#include <QByteArray>
#include <optional>

namespace testing_support {

class ScopedEnvironment {
  public:
    // std::nullopt unsets the variable; an empty value sets it, empty.
    ScopedEnvironment(const char* name, const std::optional<QByteArray>& value)
        : name_(name),
          before_(qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt) {
        set(value);
    }
    ~ScopedEnvironment() { set(before_); }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

  private:
    void set(const std::optional<QByteArray>& value) const {
        if (value)
            qputenv(name_, *value);
        else
            qunsetenv(name_);
    }

    const char* name_;
    std::optional<QByteArray> before_;
};

} // namespace testing_support
