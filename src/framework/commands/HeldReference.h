// A raw interface pointer that holds one reference of what it points to, as panels hold the feature
// their command gives them: the new object is taken before the old one is let go, so that holding
// the same object again keeps it alive.
#pragma once

// Holds object in held; false (held as it was) for no object.
template <class Interface>
bool HoldReference(Interface*& held, Interface* object) {
  if (!object) return false;
  object->AddRef();
  if (held) held->Release();
  held = object;
  return true;
}

// Lets go of what held holds, if anything, and forgets it.
template <class Interface>
void LetGoReference(Interface*& held) {
  if (held) held->Release();
  held = nullptr;
}
