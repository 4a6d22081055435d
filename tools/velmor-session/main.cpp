// velmor-session: the headless host. It loads libVelmorUI.so as a real host would (dlopen runs the
// library's static registrations), then reports what the library entered in the class dictionary.
#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "qar/objectmodeler.h"

int main(int argc, char** argv) {
  std::string library = VELMORUI_DEFAULT_PATH;
  if (argc > 1) library = argv[1];

  void* handle = dlopen(library.c_str(), RTLD_NOW | RTLD_GLOBAL);
  if (!handle) {
    std::fprintf(stderr, "velmor-session: cannot load %s: %s\n", library.c_str(), dlerror());
    return 1;
  }
  using NameFn = const char* (*)();
  auto frameworkName = reinterpret_cast<NameFn>(dlsym(handle, "VelmorUIFrameworkName"));
  const char* framework = frameworkName ? frameworkName() : "VelmorUI";

  const auto& dictionary = QARClassDictionary::Get();
  const auto counts = dictionary.GetCounts(framework);
  std::printf("loaded %s (%s)\n", library.c_str(), framework);
  std::printf("named creations: %zu\n", counts.namedCreations);
  for (const auto& name : dictionary.NamedCreations(framework)) std::printf("  %s\n", name.c_str());
  std::printf("extension entries: %zu\n", counts.extensions);
  for (const auto& e : dictionary.Extensions(framework))
    std::printf("  %s -> %s\n", e.extensionMeta->GetName(), e.interfaceMeta->GetName());
  std::printf("creations by name: %zu\n", counts.creationsByName);
  for (const auto& name : dictionary.CreationsByName(framework)) std::printf("  %s\n", name.c_str());
  // The library also enters two interfaces of the technological-result framework.
  std::vector<const QARMetaClass*> identifiers;
  for (const auto* meta : dictionary.ClassIdentifiers())
    if (std::string(meta->GetFWname()) != "QARHost") identifiers.push_back(meta);
  std::printf("class identifiers: %zu\n", identifiers.size());
  for (const auto* meta : identifiers) std::printf("  %s (%s)\n", meta->GetName(), meta->GetFWname());
  return 0;
}
