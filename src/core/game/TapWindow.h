#pragma once

#include <deque>

// Limits how many taps count within a sliding stretch of time. A refused tap leaves no trace.
class TapWindow {
public:
    bool TryEnter(double now, double seconds, int limit) {
        while (!_times.empty() && now - _times.front() + Tolerance >= seconds) {
            _times.pop_front();
        }
        if (std::ssize(_times) >= limit) {
            return false;
        }
        _times.push_back(now);
        return true;
    }

private:
    // Taps that come exactly one window apart must all count, whatever the clock's rounding.
    static constexpr double Tolerance = 1e-4;

    std::deque<double> _times;
};
