#pragma once

#include "engine/scene/Delegate.h"

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace desktop {

// How one operation of a stand-in turns out. The setting named after the operation decides:
//
//     "ok", "fail" or "stall"    a stalled operation never answers
//     7.5                        succeeds after that many seconds
//     {"result": "fail", "delay": 2, "code": 503, "error": "No fill", "body": "..."}
//     ["fail", "fail", 3]        one entry for each call, then as usual
struct Outcome {
    enum class Result { Succeed, Fail, Stall };

    Result result = Result::Succeed;
    // Real time. Nothing means the operation's usual delay.
    std::optional<float> delaySeconds;
    std::optional<int> code;
    // Never empty for a failure.
    std::string error;
    // A scripted reply, for operations that have one.
    std::optional<std::string> body;

    bool Succeeded() const { return result == Result::Succeed; }
};

// The outcome of this call of the operation. Thread-safe.
Outcome NextOutcome(std::string_view operation);

// For an operation that fails by throwing.
inline void SucceedOrThrow(std::string_view operation) {
    if (const Outcome outcome = NextOutcome(operation); !outcome.Succeeded()) {
        throw std::runtime_error(outcome.error);
    }
}

constexpr float UsualDelaySeconds = 0.2f;

// Answers on the main thread in a later frame, as a real service would, unless the operation is set
// to stall. It counts real time, so it goes on while an ad holds the game clock.
void AnswerLater(std::string_view operation, std::function<void(const Outcome&)> answer,
                 float usualDelaySeconds = UsualDelaySeconds);

// The same, for an answer that must not outlive the stand-in that gives it.
inline void AnswerLater(std::string_view operation, engine::Referable& owner,
                        std::function<void(const Outcome&)> answer) {
    AnswerLater(operation, engine::Callback<const Outcome&>(&owner, std::move(answer)));
}

} // namespace desktop
