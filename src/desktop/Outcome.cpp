/*
 * Turns the setting named after an operation into an Outcome and, where asked, delivers it after a
 * delay. NextOutcome takes the setting's next value, parses it and fills in the details;
 * AnswerLater hands the result to a detached task. A setting that cannot be read is reported and
 * counts as the default outcome, a success at the usual delay.
 */
#include "desktop/Outcome.h"

#include "desktop/Settings.h"
#include "engine/log/Log.h"
#include "engine/tasks/Task.h"
#include "engine/values/Json.h"

namespace desktop {
namespace {

using engine::Json;

Outcome::Result ReadResult(const std::string& word) {
    if (word == "ok") {
        return Outcome::Result::Succeed;
    }
    if (word == "fail") {
        return Outcome::Result::Fail;
    }
    if (word == "stall") {
        return Outcome::Result::Stall;
    }
    throw engine::JsonError(fmt::format(R"("{}" is not "ok", "fail" or "stall")", word));
}

void ReadDetail(const std::string& name, const Json& value, Outcome& outcome) {
    if (name == "result") {
        outcome.result = ReadResult(value.AsString());
    } else if (name == "delay") {
        outcome.delaySeconds = value.AsFloat();
    } else if (name == "code") {
        outcome.code = value.AsInt();
    } else if (name == "error") {
        outcome.error = value.AsString();
    } else if (name == "body") {
        // A reply may be written as plain JSON: {"a": 1} is kept as its JSON text.
        outcome.body = value.IsString() ? value.AsString() : value.ToString();
    } else {
        throw engine::JsonError(fmt::format(R"(there is no detail "{}")", name));
    }
}

Outcome ReadOutcome(const Json& setting) {
    Outcome outcome;
    if (setting.IsObject()) {
        for (const auto& [name, value] : setting.Members()) {
            ReadDetail(name, value, outcome);
        }
    } else {
        // A bare 7.5 is a delay and leaves the result at Succeed; a bare "fail" is a result and
        // leaves the delay open.
        ReadDetail(setting.IsNumber() ? "delay" : "result", setting, outcome);
    }
    // Applies to a stall too, so SucceedOrThrow has a message for either.
    if (!outcome.Succeeded() && outcome.error.empty()) {
        outcome.error = "Simulated failure";
    }
    return outcome;
}

// Takes its arguments by value, because the coroutine runs on after AnswerLater has returned.
engine::Task AnswerAfter(float seconds, Outcome outcome,
                         std::function<void(const Outcome&)> answer) {
    co_await engine::RealSeconds(seconds);
    answer(outcome);
}

} // namespace

Outcome NextOutcome(std::string_view operation) {
    try {
        // Taking uses up a list entry even when it then proves unreadable.
        if (const auto setting = Settings::TakeJson(operation)) {
            return ReadOutcome(Json::Parse(*setting));
        }
    } catch (const engine::JsonError& error) {
        engine::Log::Error(R"([Settings] "{}" is ignored: {})", operation, error.what());
    }
    return {};
}

void AnswerLater(std::string_view operation, std::function<void(const Outcome&)> answer,
                 float usualDelaySeconds) {
    // Drawn at the call and not when the answer is due, so overlapping calls use up a list in the
    // order they were made.
    const Outcome outcome = NextOutcome(operation);
    if (outcome.result != Outcome::Result::Stall) {
        const float seconds = outcome.delaySeconds.value_or(usualDelaySeconds);
        engine::StartDetached(AnswerAfter(seconds, outcome, std::move(answer)));
    }
}

} // namespace desktop
