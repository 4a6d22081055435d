// What a script line raises when it cannot be played: the player reports it with the line.
#pragma once

#include <stdexcept>
#include <string>

class ScriptFailure : public std::runtime_error {
 public:
  explicit ScriptFailure(const std::string& what) : std::runtime_error(what) {}
};
