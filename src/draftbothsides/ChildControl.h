// Controls made in a parent that may be missing (its window could not be made): without a parent
// a control would belong to no dialog tree and outlive the panel, so none is made.
#pragma once

#include <utility>

template <class Control, class Parent, class... Arguments>
Control* ChildControl(Parent* parent, Arguments&&... arguments) {
  return parent ? new Control(parent, std::forward<Arguments>(arguments)...) : nullptr;
}
