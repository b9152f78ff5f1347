#pragma once

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <type_traits>
#include <vector>

#include "shared/ordered_map.h"

/// Whole-container forms of the standard algorithms, and a few that it lacks.
namespace Jastrel::Shared::List {

/// -1 when the value is absent.
template <class Range, class T>
int IndexOf(const Range& list, const T& value) {
    const auto found = std::find(std::begin(list), std::end(list), value);
    return found == std::end(list) ? -1 : static_cast<int>(std::distance(std::begin(list), found));
}

template <class Range, class T>
bool Contains(const Range& list, const T& value) {
    return IndexOf(list, value) >= 0;
}

/// The first element that matches, or null.
template <class Range, class Predicate>
auto* Find(Range& list, Predicate match) {
    const auto found = std::find_if(std::begin(list), std::end(list), match);
    return found == std::end(list) ? nullptr : &*found;
}

template <class T, class Predicate>
std::vector<T> FindAll(const std::vector<T>& list, Predicate match) {
    std::vector<T> found;
    std::copy_if(list.begin(), list.end(), std::back_inserter(found), match);
    return found;
}

template <class Range, class Predicate>
bool Any(const Range& list, Predicate match) {
    return std::any_of(std::begin(list), std::end(list), match);
}

template <class Range, class Predicate>
bool All(const Range& list, Predicate match) {
    return std::all_of(std::begin(list), std::end(list), match);
}

/// Adds up the elements, or what `convert` makes of them, in list order.
template <class Range, class Converter = std::identity>
auto Sum(const Range& list, Converter convert = {}) {
    std::decay_t<std::invoke_result_t<Converter, decltype(*std::begin(list))>> sum{};
    for (const auto& element : list) sum += std::invoke(convert, element);
    return sum;
}

template <class T>
void AddIfNotPresent(std::vector<T>& list, const std::type_identity_t<T>& element) {
    if (!Contains(list, element)) list.push_back(element);
}

/// Grows the list to `targetCount`; never shrinks it.
template <class T>
void FillUp(std::vector<T>& list, const std::type_identity_t<T>& value, std::size_t targetCount) {
    if (list.size() < targetCount) list.resize(targetCount, value);
}

/// The first occurrence of each value stays, in its place.
template <class T>
void RemoveDuplicates(std::vector<T>& list) {
    std::vector<T> distinct;
    for (const T& element : list) AddIfNotPresent(distinct, element);
    list = std::move(distinct);
}

/// Keys come in the order of their first appearance.
template <class T, class KeyOf>
auto GroupBy(const std::vector<T>& list, KeyOf keyOf) {
    OrderedMap<std::decay_t<std::invoke_result_t<KeyOf, const T&>>, std::vector<T>> groups;
    for (const T& element : list) groups[std::invoke(keyOf, element)].push_back(element);
    return groups;
}

/// The first of the elements nearest to the value; -1 for an empty list.
template <class T>
int ClosestIndex(const std::vector<T>& list, double value) {
    const auto nearer = [value](double a, double b) { return std::abs(a - value) < std::abs(b - value); };
    return list.empty() ? -1 : static_cast<int>(std::min_element(list.begin(), list.end(), nearer) - list.begin());
}

/// The first place of the smallest element above the value; -1 when there is none.
inline int NextGreaterIndex(const std::vector<int>& list, int value) {
    const auto greater = FindAll(list, [value](int element) { return element > value; });
    return greater.empty() ? -1 : IndexOf(list, *std::min_element(greater.begin(), greater.end()));
}

}  // namespace Jastrel::Shared::List
