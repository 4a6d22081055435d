// The members a fillet panel or widget resets as it goes: its controls, which the dialog tree owns
// and destroys, and the handles it holds, let go in the order given.
#pragma once

template <class... Members>
void ResetMembers(Members&... members) {
  ((members = nullptr), ...);
}
