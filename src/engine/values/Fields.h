#pragma once

#include "engine/values/NameList.h"

#include <type_traits>
#include <utility>

// Lists a record's fields once, for JSON in both directions and for any other visitor:
//
//     struct Score {
//         std::string name;
//         int points = 0;
//         ENGINE_FIELDS(name, points)
//     };
//
// A record whose keys differ from its members, or that has a base, writes the method itself:
//
//     void VisitFields(auto&& visit) { Base::VisitFields(visit); visit("af_status", status); }
#define ENGINE_FIELDS(...)                                                                         \
    void VisitFields(auto&& fieldVisitor) {                                                        \
        static constexpr auto FieldNames = ENGINE_NAME_LIST(#__VA_ARGS__);                         \
        ::engine::detail::VisitNamed(fieldVisitor, FieldNames.data(), __VA_ARGS__);                \
    }

namespace engine {

namespace detail {

void VisitNamed(auto& visit, const std::string_view* names, auto&... fields) {
    (visit(*names++, fields), ...);
}

struct IgnoreFields {
    void operator()(std::string_view, auto&) const {}
};

} // namespace detail

template <class T>
concept Record = requires(T& record) {
    record.VisitFields(detail::IgnoreFields{});
};

// Calls visit(name, field) for each field in order. A const record gives const fields.
template <class T>
requires Record<std::remove_const_t<T>>
void ForEachField(T& record, auto&& visit) {
    if constexpr (std::is_const_v<T>) {
        const_cast<std::remove_const_t<T>&>(record).VisitFields(
            [&](std::string_view name, const auto& field) { visit(name, field); });
    } else {
        record.VisitFields(visit);
    }
}

} // namespace engine
