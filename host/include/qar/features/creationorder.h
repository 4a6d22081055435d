// The order in which the session made its spec objects: a command that must tell what was made
// while it ran from what the part held before keeps the rank of the next object at its start and
// compares, instead of listing the part.
#pragma once

#include <cstdint>

class QARBaseUnknown;

class QARCreationOrder {
 public:
  using Rank = std::uint64_t;

  // The rank object (any interface of a spec object) was made at; 0 for anything else.
  static Rank Of(QARBaseUnknown* object);
  // The rank the next spec object made will take: every object made from now on ranks at least it.
  static Rank Next();
};
