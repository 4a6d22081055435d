// The choice a contextual-menu item of a hole handle stands for travels as the item's callback
// data: the address of a constant that holds it, so that no integer has to pass for a pointer.
#pragma once

namespace hole_menu {

// The choices the hole handles' menus carry: hole types, limit kinds, bottom types, on/off.
inline constexpr int kChoices[] = {0, 1, 2, 3, 4, 5, 6, 7};

inline void* ChoiceData(int choice) { return const_cast<int*>(&kChoices[choice]); }
// The choice data stands for; 0 for no data.
inline int ChoiceOf(const void* data) { return data ? *static_cast<const int*>(data) : 0; }

}  // namespace hole_menu
