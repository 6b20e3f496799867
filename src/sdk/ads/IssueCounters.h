#pragma once

#include <set>
#include <string>

namespace tvk {

// The backend counters of one ad module. A counter's value is the game time in whole seconds.
class IssueCounters final {
public:
    explicit IssueCounters(std::string counterType) : _counterType(std::move(counterType)) {}

    void Log(const std::string& name) const;
    // At most once in a run.
    void LogOnce(const std::string& name);
    // Lets each be sent once more.
    void Forget() { _sent.clear(); }

private:
    std::string _counterType;
    std::set<std::string> _sent;
};

} // namespace tvk
