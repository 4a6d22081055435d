// Two handles on one model object: an object and its extensions share one implementation.
#pragma once

class QARBaseUnknown;

// Both are given and stand for the same implementation object.
bool IsSameObject(const QARBaseUnknown* first, const QARBaseUnknown* second);

// Where a list of handles (from 1) holds one that stands for object, 0 where none does.
template <class List>
int PositionOfSameObject(const List& list, const QARBaseUnknown* object) {
  for (int i = 1; i <= list.Size(); ++i)
    if (IsSameObject(list[i].get(), object)) return i;
  return 0;
}
