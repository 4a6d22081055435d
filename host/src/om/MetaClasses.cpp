// Meta-classes and identifiers: one meta-class per class name, made on first request and kept for
// the life of the process; interface meta-classes are also found by identifier.
#include <atomic>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <string_view>
#include <unordered_map>

#include "InterfacesGeneration.h"
#include "qar/objectmodeler.h"
#include "qar/records.h"

namespace {

// FNV-1a over the name, twice with different seeds, spread into the GUID's fields.
uint64_t fnv1a(const char* s, uint64_t seed) {
  uint64_t h = seed;
  for (; *s; ++s) {
    h ^= static_cast<unsigned char>(*s);
    h *= 0x100000001b3ULL;
  }
  return h;
}

// Meta-classes are made on first use, which can happen on several threads at once (the widget
// toolkit's events are asked for from any thread): the registry is locked.
struct MetaRegistry {
  std::recursive_mutex mutex;
  std::map<std::string, std::unique_ptr<QARMetaClass>, std::less<>> byName;
  std::unordered_map<IID, QARMetaClass*, QARIIDHash> interfacesById;
  std::map<std::string, QARMetaClass*, std::less<>> interfacesByName;
};

size_t lateTypesGeneration = 0;
// Read on every interface look-up, from any thread.
std::atomic<size_t> interfacesGeneration{0};

MetaRegistry& registry() {
  static MetaRegistry r;
  return r;
}

}  // namespace

IID QARDeriveIID(const char* name) {
  const uint64_t a = fnv1a(name, 0xcbf29ce484222325ULL);
  const uint64_t b = fnv1a(name, 0x84222325cbf29ce4ULL);
  IID iid;
  iid.Data1 = static_cast<uint32_t>(a >> 32);
  iid.Data2 = static_cast<uint16_t>(a >> 16);
  iid.Data3 = static_cast<uint16_t>(a);
  for (int i = 0; i < 8; ++i) iid.Data4[i] = static_cast<uint8_t>(b >> (8 * i));
  return iid;
}

std::string QARIIDToString(const IID& iid) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%08x-%04x-%04x-%02x%02x-%02x%02x%02x%02x%02x%02x", iid.Data1, iid.Data2, iid.Data3,
                iid.Data4[0], iid.Data4[1], iid.Data4[2], iid.Data4[3], iid.Data4[4], iid.Data4[5], iid.Data4[6],
                iid.Data4[7]);
  return buf;
}

size_t QARIIDHash::operator()(const IID& iid) const {
  uint64_t h = iid.Data1;
  h = h * 1000003u ^ iid.Data2;
  h = h * 1000003u ^ iid.Data3;
  for (uint8_t b : iid.Data4) h = h * 1000003u ^ b;
  return static_cast<size_t>(h);
}

const IID IID_QARBaseUnknown = QARDeriveIID("QARBaseUnknown");
const CLSID CLSID_QARMetaClass = QARDeriveIID("QARMetaClass");

QARMetaClass::QARMetaClass(const char* name, ENUMTypeOfClass kind, const QARMetaClass* base, const char* lateType,
                           const char* frameworkName, size_t size)
    : name_(name),
      kind_(kind),
      base_(base),
      lateType_(lateType ? lateType : "QARNull"),
      framework_(frameworkName ? frameworkName : ""),
      size_(size),
      classId_(QARDeriveIID(name)) {
  if (lateType_ != "QARNull" && !lateType_.empty()) extendedLateTypes_.push_back(lateType_);
}

QARMetaClass::QARMetaClass(const IID& iid, const char* name, const QARMetaClass* base, void*, ENUMTypeOfClass kind)
    : name_(name), kind_(kind), base_(base), lateType_("QARNull"), classId_(iid) {}

void QARMetaClass::SetFWname(const char* name) { framework_ = name ? name : ""; }

void QARMetaClass::SetClassId(const IID& iid) {
  classId_ = iid;
  ++interfacesGeneration;
}

size_t QARInterfacesGeneration() { return interfacesGeneration.load(std::memory_order_relaxed); }

int QARMetaClass::IsAKindOf(const char* name) const {
  if (!name) return 0;
  // Measured once: most names of a chain differ from it by their length already.
  const std::string_view wanted(name);
  for (const QARMetaClass* m = this; m; m = m->base_)
    if (m->name_ == wanted) return 1;
  return 0;
}

void QARMetaClass::SetExtensionOf(const QARMetaClass* lateTypeMeta) {
  if (!lateTypeMeta) return;
  const std::string key = lateTypeMeta->ExtensionKey();
  QARRecordEvent({QARRecordKind::MetaClassCall, name_, "LateType", key});
  for (const auto& t : extendedLateTypes_)
    if (t == key) return;
  extendedLateTypes_.push_back(key);
  ++lateTypesGeneration;
}

size_t QARMetaClass::LateTypesGeneration() { return lateTypesGeneration; }

const char* QARMetaClass::ExtensionKey() const {
  if (lateType_.empty() || lateType_ == "QARNull") return name_.c_str();
  return lateType_.c_str();
}

QARMetaClass* fct_RetrieveMetaObject(const char* name, ENUMTypeOfClass kind, const QARMetaClass* base,
                                     const char* lateType, const char* frameworkName, size_t size) {
  QARRecordEvent({QARRecordKind::MetaClassCall, name ? name : "", "Retrieve", lateType ? lateType : ""});
  auto& r = registry();
  std::lock_guard lock(r.mutex);
  auto it = r.byName.find(name);
  if (it != r.byName.end()) return it->second.get();
  auto meta = std::make_unique<QARMetaClass>(name, kind, base, lateType, frameworkName, size);
  QARMetaClass* raw = meta.get();
  r.byName.emplace(name, std::move(meta));
  return raw;
}

QARMetaClass* fct_FindMetaObject(const char* name) {
  if (!name) return nullptr;
  auto& r = registry();
  std::lock_guard lock(r.mutex);
  auto it = r.byName.find(name);
  return it == r.byName.end() ? nullptr : it->second.get();
}

QARMetaClass* QARMakeInterfaceMetaObject(const IID& iid, const char* name, const QARMetaClass* base,
                                         QARMetaClass::InterfaceCaster caster) {
  auto& r = registry();
  std::lock_guard lock(r.mutex);
  auto it = r.byName.find(name);
  QARMetaClass* meta = nullptr;
  if (it != r.byName.end()) {
    meta = it->second.get();
  } else {
    auto made = std::make_unique<QARMetaClass>(iid, name, base, nullptr, TypeOfClass_Interface);
    meta = made.get();
    r.byName.emplace(name, std::move(made));
  }
  if (caster) meta->SetInterfaceCaster(caster);
  r.interfacesById[meta->ClassId()] = meta;
  r.interfacesByName[meta->GetName()] = meta;
  ++interfacesGeneration;
  return meta;
}

QARMetaClass* QARFindInterfaceMetaObject(const IID& iid) {
  auto& r = registry();
  std::lock_guard lock(r.mutex);
  auto it = r.interfacesById.find(iid);
  return it == r.interfacesById.end() ? nullptr : it->second;
}

QARMetaClass* QARFindInterfaceMetaObject(const char* name) {
  if (!name) return nullptr;
  auto& r = registry();
  std::lock_guard lock(r.mutex);
  auto it = r.interfacesByName.find(name);
  return it == r.interfacesByName.end() ? nullptr : it->second;
}

HRESULT AddDictionary(const IID& iid, const CLSID&, const char* name, const char*, void*, QARMetaClass* meta, void*,
                      void*, int, int, int, void*) {
  if (!meta) return E_INVALIDARG;
  QARRecordEvent({QARRecordKind::MetaClassCall, name ? name : meta->GetName(), "DictionaryEntry"});
  meta->SetClassId(iid);
  auto& r = registry();
  std::lock_guard lock(r.mutex);
  r.interfacesById[iid] = meta;
  r.interfacesByName[name ? name : meta->GetName()] = meta;
  return S_OK;
}

QARMetaClass* QARDeclareLateType(const char* lateType, const char* parentLateType) {
  if (QARMetaClass* existing = fct_FindMetaObject(lateType)) return existing;
  const QARMetaClass* parent = parentLateType ? QARDeclareLateType(parentLateType) : nullptr;
  return fct_RetrieveMetaObject(lateType, TypeOfClass_Implementation, parent, lateType, "QARHost", 0);
}
