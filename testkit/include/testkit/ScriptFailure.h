// What a user action raises when it cannot be done: a script player reports it with its line, a
// test fails with it.
#pragma once

#include <stdexcept>
#include <string>

class ScriptFailure : public std::runtime_error {
 public:
  explicit ScriptFailure(const std::string& what) : std::runtime_error(what) {}
};
