/*
 * Keeps a vector sorted by finding a newcomer's place before inserting it. Entries are handed out
 * as const, because a changed priority would break the order that the binary search in PlaceOf
 * relies on. CompareTo decides the order, while Remove and Contains go by operator==, so two
 * entries may tie in one and differ in the other.
 */
#pragma once

#include <algorithm>
#include <string>
#include <vector>

// A list that stays in ascending order of T::CompareTo. A newcomer goes before its equals, unless
// they end the list without also beginning it.
template <class T>
class PriorityList {
public:
    void Add(T entry) {
        const auto place = PlaceOf(entry);
        _entries.insert(place, std::move(entry));
    }

    void RemoveAt(std::size_t index) { _entries.erase(_entries.begin() + index); }
    void RemoveAll(const auto& predicate) { std::erase_if(_entries, predicate); }
    void Clear() { _entries.clear(); }

    // Removes the first equal entry, if there is one.
    bool Remove(const T& entry) {
        const auto found = std::find(begin(), end(), entry);
        if (found == end()) {
            return false;
        }
        _entries.erase(found);
        return true;
    }

    std::size_t Count() const { return _entries.size(); }
    const T& operator[](std::size_t index) const { return _entries.at(index); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }
    // Lets a caller walk a snapshot while the code it calls adds to or removes from the list
    // itself.
    PriorityList Copy() const { return *this; }

    bool Contains(const T& entry) const { return std::find(begin(), end(), entry) != end(); }
    bool Exists(const auto& predicate) const { return Find(predicate) != nullptr; }

    // The pointer leads into the vector and holds only until the list is next changed.
    const T* Find(const auto& predicate) const {
        const auto found = std::find_if(begin(), end(), predicate);
        return found == end() ? nullptr : &*found;
    }

    const T* FindLast(const auto& predicate) const {
        const auto found = std::find_if(_entries.rbegin(), _entries.rend(), predicate);
        return found == _entries.rend() ? nullptr : &*found;
    }

    std::string ToString() const {
        std::string text;
        for (const T& entry : _entries) {
            text += entry.ToString() + ' ';
        }
        return text;
    }

private:
    // The front is tested before the back, so among nothing but equals the newcomer goes first.
    // With priorities 1, 3, 3, 5, a new 3 meets neither test and lands at index 1, before the
    // other threes, while a new 5 goes behind the old one.
    typename std::vector<T>::const_iterator PlaceOf(const T& entry) const {
        if (_entries.empty() || entry.CompareTo(_entries.front()) <= 0) {
            return begin();
        }
        if (entry.CompareTo(_entries.back()) >= 0) {
            return end();
        }
        return std::partition_point(begin(), end(),
                                    [&](const T& other) { return entry.CompareTo(other) > 0; });
    }

    std::vector<T> _entries;
};
