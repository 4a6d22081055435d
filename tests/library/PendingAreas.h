// The areas whose classes are not built yet. None of their entries may be in the dictionary; the
// entries of every other area must be there exactly as the tables say. The change that builds an
// area removes it from this list; once the list is empty, the library's full counts are checked.
#pragma once

#include <algorithm>
#include <string_view>
#include <vector>

namespace registrations {

inline const std::vector<std::string_view> kPendingAreas = {};

inline bool IsPending(std::string_view area) {
  return std::find(kPendingAreas.begin(), kPendingAreas.end(), area) != kPendingAreas.end();
}

}  // namespace registrations
