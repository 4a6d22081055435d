// The host's 1-based collections: value lists (QARListVal, which hold copies, handles included),
// pointer lists (QARListPtr, which own nothing) and raw collections (QARRawColl of plain values
// and untyped pointers). Positions run from 1 to Size(); Locate answers 0 for "not there".
#pragma once

#include <algorithm>
#include <cassert>
#include <string_view>
#include <type_traits>
#include <unordered_set>
#include <utility>
#include <vector>

#include "qar/objectmodeler.h"
#include "qar/strings.h"

namespace qar_lists {

// What the element's == compares: the object for handles, the text for strings, else the value.
template <class E>
auto EqualityKey(const E& e) {
  if constexpr (requires { e.get(); })
    return static_cast<const void*>(e.get());
  else if constexpr (requires { e.str(); })
    return std::string_view(e.str());
  else
    return e;
}

// What the three kinds of list share: 1-based access, appending, searching and removing by
// position or by value. Equality of entries is the element's ==, identity for pointers.
template <class E>
class OneBasedList {
 public:
  OneBasedList() = default;

  int Size() const { return static_cast<int>(items_.size()); }

  void Append(const E& value) { items_.push_back(value); }
  void Append(const OneBasedList& other) { items_.insert(items_.end(), other.items_.begin(), other.items_.end()); }

  E& operator[](int position) {
    assert(IsValidPosition(position) && "list position out of 1..Size()");
    return items_[static_cast<size_t>(position - 1)];
  }
  const E& operator[](int position) const {
    assert(IsValidPosition(position) && "list position out of 1..Size()");
    return items_[static_cast<size_t>(position - 1)];
  }

  // Position of the first entry equal to value, 0 when there is none.
  int Locate(const E& value) const {
    auto it = std::find(items_.begin(), items_.end(), value);
    return it == items_.end() ? 0 : static_cast<int>(it - items_.begin()) + 1;
  }

  void RemovePosition(int position) {
    assert(IsValidPosition(position) && "list position out of 1..Size()");
    items_.erase(items_.begin() + (position - 1));
  }
  // Removes the first entry equal to value; answers its former position, 0 when it was absent.
  int RemoveValue(const E& value) {
    int position = Locate(value);
    if (position) RemovePosition(position);
    return position;
  }
  // Keeps the first of equal entries, in order; answers how many were removed. Linear: the entries
  // seen are kept by what makes two of them equal.
  int RemoveDuplicates() {
    std::unordered_set<decltype(EqualityKey(std::declval<const E&>()))> seen;
    seen.reserve(items_.size());
    std::vector<E> kept;
    kept.reserve(items_.size());
    for (const E& item : items_)
      if (seen.insert(EqualityKey(item)).second) kept.push_back(item);
    int removed = Size() - static_cast<int>(kept.size());
    items_ = std::move(kept);
    return removed;
  }
  void RemoveAll() { items_.clear(); }

  bool IsValidPosition(int position) const { return position >= 1 && position <= Size(); }

 protected:
  std::vector<E> items_;
};

}  // namespace qar_lists

// A list of values; copying the list copies its entries (a list of handles adds references).
template <class T>
class QARListVal : public qar_lists::OneBasedList<T> {};

// A list of pointers; it neither owns nor references what they point to.
template <class T>
class QARListPtr : public qar_lists::OneBasedList<T*> {};

// A collection of plain values or untyped pointers, which can also be set in place and sorted.
template <class T>
class QARRawColl : public qar_lists::OneBasedList<T> {
 public:
  void Set(int position, const T& value) { (*this)[position] = value; }

  // Ascending order, for numbers.
  void Sort() requires std::is_arithmetic_v<T> { std::sort(this->items_.begin(), this->items_.end()); }
};

using QARListValQARString = QARListVal<QARString>;
using QARListValQARUnicodeString = QARListVal<QARUnicodeString>;
using QARListValQARBaseUnknown_var = QARListVal<QARBaseUnknown_var>;
using QARListPtrQARBaseUnknown = QARListPtr<QARBaseUnknown>;
using QARRawCollPV = QARRawColl<void*>;
using QARRawCollint = QARRawColl<int>;
using QARRawColldouble = QARRawColl<double>;
