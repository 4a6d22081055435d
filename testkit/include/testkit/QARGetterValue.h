// What a getter of a feature's interface gives, whichever way the interface gives it: as the
// getter's result or in the argument it fills.
#pragma once

// get is called with no argument when that gives a Handle, else with a Handle to fill.
template <class Handle, class Getter>
Handle QARGetterValue(Getter&& get) {
  if constexpr (requires { Handle(get()); }) {
    return Handle(get());
  } else {
    Handle value;
    get(value);
    return value;
  }
}
