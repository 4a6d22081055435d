// The name of a case of a parameterised test, made of what tells the case apart: its words joined
// by underscores, every character GoogleTest does not take in a name ("/", ".", " ", "-") turned
// into an underscore, so that CTest and --gtest_list_tests name the case and not its bytes.
#pragma once

#include <cctype>
#include <initializer_list>
#include <string>
#include <string_view>

inline std::string QARTestCaseName(std::initializer_list<std::string_view> words) {
  std::string name;
  for (std::string_view word : words) {
    if (!name.empty()) name += '_';
    for (const char c : word) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  }
  return name;
}
