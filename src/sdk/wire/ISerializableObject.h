#pragma once

#include "engine/values/JsonMapping.h"

#include <string>

namespace tvk {

// A record that can be the JSON body of a request.
class ISerializableObject {
public:
    virtual std::string ToJson() const = 0;

protected:
    ~ISerializableObject() = default;
};

// Makes a record with ENGINE_FIELDS one: `struct Score : SerializableObject<Score>`.
template <class Record>
class SerializableObject : public ISerializableObject {
public:
    std::string ToJson() const final { return engine::ToJson(static_cast<const Record&>(*this)); }

protected:
    ~SerializableObject() = default;
};

} // namespace tvk
