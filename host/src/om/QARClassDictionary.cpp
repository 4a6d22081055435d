// The class dictionary: creation by name, extension entries indexed by (late type, interface) so
// that a look-up costs the same whatever the number of entries, and class identifiers.
#include <algorithm>
#include <atomic>
#include <map>
#include <unordered_map>

#include "InterfacesGeneration.h"
#include "LoadedLibraries.h"
#include "qar/objectmodeler.h"

namespace {

// The library that holds a function, so that entries can be counted per library.
std::string libraryOf(const void* fn) { return LoadedLibraries::NameOf(fn); }

// Read on every look-up of an extension, from any thread.
std::atomic<size_t> extensionsEntered{0};

}  // namespace

// The index's key, in a namespace of its own: the dictionary's table holds it as a member.
namespace class_dictionary {

struct ExtensionKey {
  std::string lateType;
  IID iid;
  friend bool operator==(const ExtensionKey&, const ExtensionKey&) = default;
};
struct ExtensionKeyHash {
  size_t operator()(const ExtensionKey& k) const {
    return std::hash<std::string>{}(k.lateType) ^ QARIIDHash {}(k.iid);
  }
};

}  // namespace class_dictionary
using class_dictionary::ExtensionKey;
using class_dictionary::ExtensionKeyHash;

// The count only grows, so a reader that kept an earlier value learns by comparing whether an
// extension was entered since.
size_t QARExtensionsEntered() { return extensionsEntered.load(std::memory_order_relaxed); }

struct QARClassDictionary::Impl {
  struct Named {
    QARCreationFunction fn;
    std::string library;
  };
  struct ByName {
    QARNamedCreationFunction fn;
    std::string library;
  };
  struct Extension {
    ExtensionEntry entry;
    std::string library;
  };
  // std::less<> lets find and count take a const char* without making a std::string first.
  std::map<std::string, Named, std::less<>> named;
  std::map<std::string, ByName, std::less<>> byName;
  // Only ever appended to, in order of registration. The index keeps positions in it rather than
  // pointers, because growth moves the elements.
  std::vector<Extension> extensions;
  std::vector<std::pair<IID, QARMetaClass*>> classIds;
  // Classes made by name that implement an interface themselves: (interface name, class name).
  std::vector<std::pair<std::string, std::string>> supporting;

  // Built on demand: late types of an extension class can still be added after its entry.
  mutable std::unordered_map<ExtensionKey, size_t, ExtensionKeyHash> index;
  // Two things put the index out of date: a new entry, which sets this flag, and a change of some
  // class's late types, which shows as a generation other than indexedGeneration.
  mutable bool indexStale = true;
  mutable size_t indexedGeneration = 0;

  // Called before each use of the index. The whole index is made again from extensions;
  // try_emplace leaves a key already present alone, so the first entry registered wins. With
  // entries 0 and 3 both for late type "A" and the same interface, the key keeps position 0.
  void rebuildIndexIfStale() const {
    const size_t generation = QARMetaClass::LateTypesGeneration();
    if (!indexStale && generation == indexedGeneration) return;
    index.clear();
    for (size_t i = 0; i < extensions.size(); ++i) {
      const auto& e = extensions[i].entry;
      const IID iid = e.interfaceMeta->ClassId();
      const auto& lateTypes = e.extensionMeta->GetExtendedLateTypes();
      // An extension class that names no late type is filed once, under its own ExtensionKey;
      // otherwise the entry gets one key for each late type, all leading to the same position.
      if (lateTypes.empty()) {
        index.try_emplace(ExtensionKey{e.extensionMeta->ExtensionKey(), iid}, i);
      } else {
        for (const auto& t : lateTypes) index.try_emplace(ExtensionKey{t, iid}, i);
      }
    }
    indexStale = false;
    // The number read before the walk is the one kept, so late types added while it ran would
    // bring another rebuild at the next look-up.
    indexedGeneration = generation;
  }
};

// Made at the first call, so that registrations run by constructors of static objects find it
// ready whatever the order of initialisation.
QARClassDictionary& QARClassDictionary::Get() {
  static QARClassDictionary d;
  return d;
}

// The tables are one static, outside the object. That is why const methods can reach them and have
// the index rebuilt.
QARClassDictionary::Impl& QARClassDictionary::impl() const {
  static Impl i;
  return i;
}

// A second registration of a name replaces both creator and library. The name becomes a
// std::string key, so it must not be null.
void QARClassDictionary::AddNamedCreation(const char* name, QARCreationFunction creator) {
  impl().named[name] = {creator, libraryOf(reinterpret_cast<const void*>(creator))};
}

void QARClassDictionary::AddCreationByName(const char* name, QARNamedCreationFunction creator) {
  impl().byName[name] = {creator, libraryOf(reinterpret_cast<const void*>(creator))};
}

// An entry lacking one of its three parts is dropped silently. The library recorded is the one
// holding the creator. The index is only marked stale, so a run of registrations costs a single
// rebuild, at the next look-up.
void QARClassDictionary::AddExtension(const QARMetaClass* extensionMeta, const QARMetaClass* interfaceMeta,
                                      QARExtensionCreator creator) {
  if (!extensionMeta || !interfaceMeta || !creator) return;
  impl().extensions.push_back(
      {{extensionMeta, interfaceMeta, creator}, libraryOf(reinterpret_cast<const void*>(creator))});
  impl().indexStale = true;
  ++extensionsEntered;
}

// The meta-class is kept by pointer and must outlive the dictionary's use of it. Pairs are not
// compared with those already held: registering the same one twice lists and counts it twice.
void QARClassDictionary::AddClassIdentifier(const IID& iid, QARMetaClass* meta) {
  if (!meta) return;
  meta->SetClassId(iid);
  AddDictionary(iid, CLSID_QARMetaClass, meta->GetName(), "MetaObject", nullptr, meta, nullptr, nullptr, 1, 0, 2,
                nullptr);
  impl().classIds.emplace_back(iid, meta);
}

QARCreationFunction QARClassDictionary::GetNamedCreation(const char* name) const {
  const auto it = name ? impl().named.find(name) : impl().named.end();
  return it != impl().named.end() ? it->second.fn : nullptr;
}

// Touches this table only: if the name is also in byName, CreateByName goes on to use that
// creator.
void QARClassDictionary::RemoveNamedCreation(const char* name) {
  auto it = impl().named.find(name);
  if (it != impl().named.end()) impl().named.erase(it);
}

void QARClassDictionary::RemoveCreationByName(const char* name) {
  auto it = impl().byName.find(name);
  if (it != impl().byName.end()) impl().byName.erase(it);
}

// A name in both tables is made by the named creator, the only kind that receives the argument;
// for a creator from byName the argument is dropped.
QARBaseUnknown* QARClassDictionary::CreateByName(const char* name, void* argument) const {
  if (!name) return nullptr;
  if (auto it = impl().named.find(name); it != impl().named.end()) return it->second.fn(argument);
  if (auto it = impl().byName.find(name); it != impl().byName.end()) return it->second.fn();
  return nullptr;
}

bool QARClassDictionary::IsRegistered(const char* name) const {
  return name && (impl().named.count(name) || impl().byName.count(name));
}

// Climbs from the class asked to its bases, so the nearest class wins: if B derives from A and
// both have an extension for the interface, a look-up from B gives B's. The pointer returned leads
// into the extensions vector and holds only until the next AddExtension.
const QARClassDictionary::ExtensionEntry* QARClassDictionary::FindExtension(const QARMetaClass* lookupMeta,
                                                                            const IID& iid) const {
  impl().rebuildIndexIfStale();
  for (const QARMetaClass* m = lookupMeta; m; m = m->GetBaseMetaClass()) {
    auto it = impl().index.find(ExtensionKey{m->ExtensionKey(), iid});
    if (it != impl().index.end()) return &impl().extensions[it->second].entry;
  }
  return nullptr;
}

const QARClassDictionary::ExtensionEntry* QARClassDictionary::FindExtension(const char* lateType,
                                                                            const IID& iid) const {
  // With a meta-class the look-up can climb to the bases. A late type known by name alone has no
  // chain to follow, and only an entry under exactly that name answers.
  if (const QARMetaClass* meta = fct_FindMetaObject(lateType)) return FindExtension(meta, iid);
  impl().rebuildIndexIfStale();
  auto it = impl().index.find(ExtensionKey{lateType, iid});
  return it == impl().index.end() ? nullptr : &impl().extensions[it->second].entry;
}

QARClassDictionary::Counts QARClassDictionary::GetCounts() const {
  // Asked on every look-up of an extension: the table is found once.
  const Impl& tables = impl();
  return {tables.named.size(), tables.extensions.size(), tables.byName.size(), tables.classIds.size()};
}

QARClassDictionary::Counts QARClassDictionary::GetCounts(const char* frameworkName) const {
  // The values stand in the same order as in the overload without argument. Each list is built in
  // full just to be counted, so this one is not for frequent calls.
  return {NamedCreations(frameworkName).size(), Extensions(frameworkName).size(), CreationsByName(frameworkName).size(),
          ClassIdentifiers(frameworkName).size()};
}

namespace {
// Whether an entry made from library (a file name) belongs to the framework asked for (null: any).
// A versioned library is loaded by its versioned name: "libName.so.0.1" is the framework "Name".
bool madeBy(const std::string& library, const char* frameworkName) {
  if (!frameworkName) return true;
  const std::string unversioned = std::string("lib") + frameworkName + ".so";
  // For "Foo", both "libFoo.so" and "libFoo.so.0.1" match. "libFooBar.so" does not, because ".so"
  // must follow the name at once.
  return library == unversioned || library.starts_with(unversioned + ".");
}
}  // namespace

std::vector<std::string> QARClassDictionary::NamedCreations(const char* frameworkName) const {
  std::vector<std::string> out;
  for (const auto& [n, e] : impl().named)
    if (madeBy(e.library, frameworkName)) out.push_back(n);
  return out;
}

std::vector<std::string> QARClassDictionary::CreationsByName(const char* frameworkName) const {
  std::vector<std::string> out;
  for (const auto& [n, e] : impl().byName)
    if (madeBy(e.library, frameworkName)) out.push_back(n);
  return out;
}

// Returns copies, which stay valid when later registrations make the vector grow.
std::vector<QARClassDictionary::ExtensionEntry> QARClassDictionary::Extensions(const char* frameworkName) const {
  std::vector<ExtensionEntry> out;
  for (const auto& e : impl().extensions)
    if (madeBy(e.library, frameworkName)) out.push_back(e.entry);
  return out;
}

std::vector<const QARMetaClass*> QARClassDictionary::ClassIdentifiers(const char* frameworkName) const {
  std::vector<const QARMetaClass*> out;
  // Here the framework is the one the meta-class names itself, not the library file recorded with
  // the other kinds of entry.
  for (const auto& [iid, meta] : impl().classIds)
    if (!frameworkName || std::string(meta->GetFWname()) == frameworkName) out.push_back(meta);
  return out;
}

QARFillDictionary::QARFillDictionary(const char* className, QARCreationFunction creator) {
  QARClassDictionary::Get().AddNamedCreation(className, creator);
}

QARFillDictionary::QARFillDictionary(const QARMetaClass* extensionMeta, const QARMetaClass* interfaceMeta,
                                     QARExtensionCreator creator, void*, int) {
  QARClassDictionary::Get().AddExtension(extensionMeta, interfaceMeta, creator);
}

QARFillDictionary::QARFillDictionary(const IID& iid, const CLSID&, QARMetaClass* meta, void*) {
  QARClassDictionary::Get().AddClassIdentifier(iid, meta);
}

void QARFillDictionary::RegisterFunctionCreation(const char* name, QARNamedCreationFunction creator) {
  QARClassDictionary::Get().AddCreationByName(name, creator);
}

HRESULT QARInstantiateComponent(const char* componentName, const IID& iid, void** out) {
  if (!out) return E_INVALIDARG;
  *out = nullptr;
  QARBaseUnknown* component = QARClassDictionary::Get().CreateByName(componentName);
  if (!component) return E_FAIL;
  // The component's own reference is released only after the query, which takes one for the caller
  // on success; released earlier, the object could be gone before it is asked.
  const HRESULT rc = component->QueryInterface(iid, out);
  component->Release();
  // An unknown name gives E_FAIL above, whereas a component that was made but refuses the
  // interface gives E_NOINTERFACE, whatever code the query returned.
  return SUCCEEDED(rc) ? S_OK : E_NOINTERFACE;
}

// Joins two sources, each name once: late types of the extensions first, then classes implementing
// the interface themselves. If extensions give "A" and "B" and class "B" also implements it, the
// answer is "A", "B". An extension without late types adds nothing.
std::vector<std::string> QARMetaClass::ListOfSupportingClasses(const char* interfaceName) {
  std::vector<std::string> lateTypes;
  if (!interfaceName) return lateTypes;
  auto add = [&lateTypes](const std::string& name) {
    if (std::find(lateTypes.begin(), lateTypes.end(), name) == lateTypes.end()) lateTypes.push_back(name);
  };
  for (const auto& entry : QARClassDictionary::Get().Extensions()) {
    if (std::string(entry.interfaceMeta->GetName()) != interfaceName) continue;
    for (const std::string& lateType : entry.extensionMeta->GetExtendedLateTypes()) add(lateType);
  }
  for (const std::string& className : QARClassDictionary::Get().SupportingClasses(interfaceName)) add(className);
  return lateTypes;
}

// Registering the same pair again changes nothing.
void QARClassDictionary::AddSupportingClass(const char* interfaceName, const char* className) {
  if (!interfaceName || !className) return;
  const std::pair<std::string, std::string> entry(interfaceName, className);
  if (std::find(impl().supporting.begin(), impl().supporting.end(), entry) == impl().supporting.end())
    impl().supporting.push_back(entry);
}

std::vector<std::string> QARClassDictionary::SupportingClasses(const char* interfaceName) const {
  std::vector<std::string> classes;
  for (const auto& [itf, className] : impl().supporting)
    if (interfaceName && itf == interfaceName) classes.push_back(className);
  return classes;
}
