#pragma once

#include "engine/scene/Component.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/events/Member.h"

#include <optional>
#include <string>

// While enabled, writes the payload of an event into a named member of another component.
class EventDataBinder final : public engine::Component {
public:
    // Turns a payload into what the member takes.
    class AbstractFilter {
    public:
        virtual ~AbstractFilter() = default;
        virtual EventData Filter(const EventData& data) const = 0;
    };

    // Fills a pattern with the payload. One without a text form gives the name of its type.
    class StringFilter final : public AbstractFilter {
    public:
        explicit StringFilter(std::string pattern = "{0}") : format(std::move(pattern)) {}
        EventData Filter(const EventData& data) const override;

        std::string format;
    };

    // A filter as it is written down in data.
    struct FilterData {
        std::string className;
        std::string data;
    };

    std::string eventName;
    engine::Ref<engine::Component> component;
    std::string field;
    std::optional<StringFilter> formatter;
    // Whether the formatter is applied.
    bool format = false;

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnEvent(EventName, const EventData& data);

    EventName _eventType = EventName::NONE;
    std::optional<Member> _member;
};
