#pragma once

#include <algorithm>

// Finding records in the lists of the save document, for the files of StaticVariables.
namespace ZORTool {

// The first record whose `field` is `key`, or none.
template <class List, class Key, class Field>
typename List::value_type* FindRecord(List& list, Field field, const Key& key) {
    const auto found = std::ranges::find(list, key, field);
    return found != list.end() ? &*found : nullptr;
}

// The first record with the same `field` as `fresh`, which is appended when there is none.
template <class List, class Field>
typename List::value_type& FindOrAddRecord(List& list, Field field,
                                           typename List::value_type fresh) {
    auto* found = FindRecord(list, field, fresh.*field);
    return found ? *found : list.emplace_back(std::move(fresh));
}

} // namespace ZORTool
