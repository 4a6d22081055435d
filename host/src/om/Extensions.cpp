// BOA extensions and ties: made on the first request for an object, linked to it while they live,
// and reused by later requests; the dictionary's answers for them remembered between requests.
#include <typeindex>
#include <unordered_map>
#include <unordered_set>

#include "qar/objectmodeler.h"

namespace {

struct LookupKey {
  const QARMetaClass* meta;
  IID iid;
  friend bool operator==(const LookupKey&, const LookupKey&) = default;
};
struct LookupKeyHash {
  size_t operator()(const LookupKey& k) const {
    return std::hash<const void*>{}(k.meta) ^ QARIIDHash {}(k.iid);
  }
};

// The answers stay true while no extension is added and no late type gains an extension (entries
// are never taken out). One cache per thread: the dictionary is read from any thread.
struct ExtensionLookupCache {
  size_t extensions = 0;
  size_t lateTypesGeneration = 0;
  std::unordered_map<LookupKey, const QARClassDictionary::ExtensionEntry*, LookupKeyHash> answers;
};

struct FailedCast {
  std::type_index objectClass;
  QARMetaClass::InterfaceCaster caster;
  friend bool operator==(const FailedCast&, const FailedCast&) = default;
};
struct FailedCastHash {
  size_t operator()(const FailedCast& c) const {
    return c.objectClass.hash_code() ^ std::hash<const void*>{}(reinterpret_cast<const void*>(c.caster));
  }
};

}  // namespace

void* QARCastToInterface(QARBaseUnknown* object, QARMetaClass::InterfaceCaster caster) {
  thread_local std::unordered_set<FailedCast, FailedCastHash> failed;
  const FailedCast key{std::type_index(typeid(*object)), caster};
  if (failed.count(key)) return nullptr;
  void* answer = caster(object);
  if (!answer) failed.insert(key);
  return answer;
}

const QARClassDictionary::ExtensionEntry* QARFindExtensionEntry(const QARMetaClass* lookupMeta, const IID& iid) {
  thread_local ExtensionLookupCache cache;
  const QARClassDictionary& dictionary = QARClassDictionary::Get();
  const size_t extensions = dictionary.GetCounts().extensions;
  const size_t generation = QARMetaClass::LateTypesGeneration();
  if (extensions != cache.extensions || generation != cache.lateTypesGeneration) {
    cache.answers.clear();
    cache.extensions = extensions;
    cache.lateTypesGeneration = generation;
  }
  const auto [it, made] = cache.answers.try_emplace(LookupKey{lookupMeta, iid}, nullptr);
  if (made) it->second = dictionary.FindExtension(lookupMeta, iid);
  return it->second;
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
