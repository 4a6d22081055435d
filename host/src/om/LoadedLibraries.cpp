// The address ranges of the loaded objects, read from the program headers of the link map once,
// and again only when an address falls in none of them (a library loaded since).
#include "LoadedLibraries.h"

#include <link.h>

#include <algorithm>
#include <cstring>

std::vector<LoadedLibraries::Range>& LoadedLibraries::Ranges() {
  static std::vector<Range> ranges;
  return ranges;
}

const LoadedLibraries::Range* LoadedLibraries::Find(uintptr_t address) {
  const auto& ranges = Ranges();
  auto it =
      std::upper_bound(ranges.begin(), ranges.end(), address, [](uintptr_t a, const Range& r) { return a < r.begin; });
  if (it == ranges.begin()) return nullptr;
  --it;
  return address < it->end ? &*it : nullptr;
}

void LoadedLibraries::Refresh() {
  std::vector<Range> ranges;
  dl_iterate_phdr(
      [](dl_phdr_info* info, size_t, void* out) {
        const char* path = info->dlpi_name ? info->dlpi_name : "";
        const char* slash = std::strrchr(path, '/');
        const std::string name = slash ? slash + 1 : path;
        for (int i = 0; i < info->dlpi_phnum; ++i) {
          const ElfW(Phdr)& segment = info->dlpi_phdr[i];
          if (segment.p_type != PT_LOAD) continue;
          const uintptr_t begin = info->dlpi_addr + segment.p_vaddr;
          static_cast<std::vector<Range>*>(out)->push_back({begin, begin + segment.p_memsz, name});
        }
        return 0;
      },
      &ranges);
  std::sort(ranges.begin(), ranges.end(), [](const Range& a, const Range& b) { return a.begin < b.begin; });
  Ranges() = std::move(ranges);
}

std::string LoadedLibraries::NameOf(const void* address) {
  if (!address) return {};
  const auto a = reinterpret_cast<uintptr_t>(address);
  const Range* range = Find(a);
  if (!range) {
    Refresh();
    range = Find(a);
  }
  return range ? range->name : std::string();
}
