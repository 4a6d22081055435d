// BOA extensions and ties: made on the first request for an object, linked to it while they live,
// and reused by later requests; the dictionary's answers for them remembered between requests.
#include <array>
#include <typeinfo>
#include <unordered_map>

#include "ByteAddress.h"
#include "InterfacesGeneration.h"
#include "SameIID.h"
#include "qar/objectmodeler.h"

namespace {

// Most identifiers are derived by hashing names: their first words are spread enough for a table.
size_t hashOf(const IID& iid) {
  return static_cast<size_t>(iid.Data1) ^ (static_cast<size_t>(iid.Data2) << 32) ^
         (static_cast<size_t>(iid.Data3) << 48);
}
size_t hashOf(const void* pointer) { return std::hash<const void*>{}(pointer); }

// The dictionary's answers for (look-up meta-class, interface), in a small table per thread indexed
// by a hash of the question, a later question taking the place of an earlier one of the same index:
// an event asks a few dozen. They stay true while no extension is entered and no late type gains
// one (entries are never taken out).
struct FoundExtension {
  const QARMetaClass* lookupMeta = nullptr;
  IID iid;
  const QARClassDictionary::ExtensionEntry* entry = nullptr;
};
struct ExtensionLookupCache {
  static constexpr size_t kSize = 256;
  size_t extensionsEntered = 0;
  size_t lateTypesGeneration = 0;
  std::array<FoundExtension, kSize> answers;
};
constinit thread_local ExtensionLookupCache foundExtensions;

struct IIDHash {
  size_t operator()(const IID& iid) const { return hashOf(iid); }
};

// What a cast answers depends on the class of the object (known by its type information, the same
// object for every object of the class) and on the part of the object cast from (its distance from
// the whole object): the answer is then the same distance again, or nothing.
struct CastKey {
  const std::type_info* objectClass;
  std::ptrdiff_t fromWhole;
  QARMetaClass::InterfaceCaster caster;
  friend bool operator==(const CastKey&, const CastKey&) = default;
};
struct CastKeyHash {
  size_t operator()(const CastKey& c) const {
    return hashOf(c.objectClass) ^ static_cast<size_t>(c.fromWhole) ^ hashOf(reinterpret_cast<const void*>(c.caster));
  }
};
struct CastAnswer {
  bool answers;
  std::ptrdiff_t distance;  // from the part cast from to the interface
};

}  // namespace

const QARMetaClass* QARInterfaceMetaOf(const IID& iid) {
  thread_local std::unordered_map<IID, const QARMetaClass*, IIDHash> known;
  if (auto it = known.find(iid); it != known.end()) return it->second;
  const QARMetaClass* meta = QARFindInterfaceMetaObject(iid);
  if (meta) known.emplace(iid, meta);
  return meta;
}

void* QARCastToInterface(QARBaseUnknown* object, QARMetaClass::InterfaceCaster caster) {
  thread_local std::unordered_map<CastKey, CastAnswer, CastKeyHash> casts;
  const CastKey key{&typeid(*object), QARByteAddress(object) - QARByteAddress(dynamic_cast<void*>(object)), caster};
  if (auto it = casts.find(key); it != casts.end())
    return it->second.answers ? QARByteAddress(object) + it->second.distance : nullptr;
  void* answer = caster(object);
  casts.emplace(key, CastAnswer{answer != nullptr, answer ? QARByteAddress(answer) - QARByteAddress(object) : 0});
  return answer;
}

const QARClassDictionary::ExtensionEntry* QARFindExtensionEntry(const QARMetaClass* lookupMeta, const IID& iid) {
  ExtensionLookupCache& cache = foundExtensions;
  const size_t entered = QARExtensionsEntered();
  const size_t generation = QARMetaClass::LateTypesGeneration();
  if (entered != cache.extensionsEntered || generation != cache.lateTypesGeneration) {
    cache.answers.fill(FoundExtension());
    cache.extensionsEntered = entered;
    cache.lateTypesGeneration = generation;
  }
  FoundExtension& known = cache.answers[(hashOf(lookupMeta) >> 4 ^ hashOf(iid)) % ExtensionLookupCache::kSize];
  if (known.lookupMeta == lookupMeta && QARSameIID(known.iid, iid)) return known.entry;
  known = FoundExtension{lookupMeta, iid, QARClassDictionary::Get().FindExtension(lookupMeta, iid)};
  return known.entry;
}

QARBaseUnknown* ToCreateBOA(QARBaseUnknown* extended, const QARMetaClass* meta, const IID& iid,
                            QARBaseUnknown* (*factory)()) {
  if (!extended || !meta || !factory) return nullptr;
  QARBaseUnknown* ext = extended->FindLinkedExtension(meta);
  bool made = false;
  if (!ext) {
    ext = factory();
    if (!ext) return nullptr;
    ext->SetImpl(extended);
    extended->LinkExtension(meta, ext);
    made = true;
  }
  void* out = nullptr;
  const HRESULT rc = ext->QueryInterface(iid, &out);
  if (made) ext->Release();  // the caller's interface pointer now holds the extension
  return SUCCEEDED(rc) ? static_cast<QARBaseUnknown*>(out) : nullptr;
}

QARBaseUnknown* Tie_Construct(QARBaseUnknown* impl, const QARMetaClass* tieMeta,
                              QARBaseUnknown* (*makeTie)(QARBaseUnknown* impl)) {
  if (!impl || !tieMeta || !makeTie) return nullptr;
  if (QARBaseUnknown* tie = impl->FindLinkedExtension(tieMeta)) {
    tie->AddRef();
    return tie;
  }
  QARBaseUnknown* tie = makeTie(impl);
  if (tie) impl->LinkExtension(tieMeta, tie);
  return tie;
}
