// The loaded objects of the process by address range, so that the library holding a function is
// found by a search among the libraries, not by a walk of a library's symbols: the class dictionary
// asks it for every entry a library registers while it loads.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class LoadedLibraries {
 public:
  // The file name, without its directory, of the loaded object whose segments hold address ("" for
  // the main program or an address outside every object).
  static std::string NameOf(const void* address);

 private:
  struct Range {
    uintptr_t begin;
    uintptr_t end;
    std::string name;
  };
  static std::vector<Range>& Ranges();
  static const Range* Find(uintptr_t address);
  // Reads the ranges again: a library loaded since the last reading holds the address.
  static void Refresh();
};
