// QARBaseUnknown: reference counting, interface look-up (own interfaces by cast, others through the
// extension entries of the object's late-type chain), live-object counting and delayed destruction.
#include <algorithm>
#include <array>
#include <atomic>
#include <new>
#include <typeinfo>

#include "ByteAddress.h"
#include "InterfacesGeneration.h"
#include "ObjectBlocks.h"
#include "SameIID.h"
#include "qar/objectmodeler.h"

namespace {
std::atomic<long> liveObjects{0};
std::vector<QARBaseUnknown*>& delayedQueue() {
  static std::vector<QARBaseUnknown*> q;
  return q;
}

// What the walk over an object's own interfaces answers depends on its class (known by its type
// information) and on the part of the object asked (its distance from the whole object): the
// answer is the same distance again, or nothing, until an interface is registered. The answers
// are kept in a small table indexed by a hash of the question, a later question taking the place
// of an earlier one of the same index: an event asks a few dozen questions, again and again.
struct OwnInterfaceAnswer {
  const std::type_info* objectClass = nullptr;
  std::ptrdiff_t fromWhole = 0;
  IID iid;
  bool answers = false;
  std::ptrdiff_t distance = 0;  // from the part asked to the interface
};
// One per thread: objects are asked for interfaces from any thread.
struct OwnInterfaceCache {
  static constexpr size_t kSize = 256;
  size_t interfacesGeneration = 0;
  std::array<OwnInterfaceAnswer, kSize> answers;
};
// Initialised as the thread starts, so that a look-up asks for it without a guard.
constinit thread_local OwnInterfaceCache ownInterfaces;

void* findOwnInterface(QARBaseUnknown* object, const IID& iid) {
  // The class's own chain names the interfaces it derives from. An interface whose meta-class the
  // library made itself has no caster: along a single-inheritance chain the object's address is
  // the interface's.
  for (const QARMetaClass* m = object->GetMetaObject(); m; m = m->GetBaseMetaClass()) {
    if (m->GetTypeOfClass() != TypeOfClass_Interface || !QARSameIID(m->ClassId(), iid)) continue;
    return m->GetInterfaceCaster() ? QARCastToInterface(object, m->GetInterfaceCaster()) : static_cast<void*>(object);
  }
  if (const QARMetaClass* itf = QARInterfaceMetaOf(iid); itf && itf->GetInterfaceCaster())
    return QARCastToInterface(object, itf->GetInterfaceCaster());
  return nullptr;
}

// Out of the way of the questions answered already, nearly all of them.
[[gnu::noinline]] void* learnOwnInterface(QARBaseUnknown* object, const IID& iid, OwnInterfaceAnswer& known,
                                          const std::type_info* objectClass, std::ptrdiff_t fromWhole) {
  void* answer = findOwnInterface(object, iid);
  known = OwnInterfaceAnswer{objectClass, fromWhole, iid, answer != nullptr,
                             answer ? QARByteAddress(answer) - QARByteAddress(object) : 0};
  return answer;
}

}  // namespace

QARMetaClass* QARBaseUnknown::meta_object = nullptr;

QARBaseUnknown::QARBaseUnknown() { ++liveObjects; }
QARBaseUnknown::QARBaseUnknown(const QARBaseUnknown&) : QARBaseUnknown() {}
// Identity is not copied, so there is nothing that self-assignment could harm.
// NOLINTNEXTLINE(bugprone-unhandled-self-assignment)
QARBaseUnknown& QARBaseUnknown::operator=(const QARBaseUnknown&) { return *this; }

QARBaseUnknown::~QARBaseUnknown() {
  --liveObjects;
  delete links_;
  if (extended_) {
    extended_->UnlinkExtension(this);
    extended_->Release();
  }
}

QARMetaClass* QARBaseUnknown::MetaObject() {
  if (!meta_object) {
    meta_object = QARMakeInterfaceMetaObject(IID_QARBaseUnknown, "QARBaseUnknown", nullptr, nullptr);
  }
  return meta_object;
}
const char* QARBaseUnknown::ClassName() { return "QARBaseUnknown"; }
const IID& QARBaseUnknown::ClassId() { return IID_QARBaseUnknown; }
QARBaseUnknown* QARBaseUnknown::CreateItself() { return nullptr; }
QARMetaClass* QARBaseUnknown::GetMetaObject() const { return MetaObject(); }
const char* QARBaseUnknown::IsA() const { return GetMetaObject()->GetName(); }
int QARBaseUnknown::IsAKindOf(const char* name) const { return GetMetaObject()->IsAKindOf(name); }

ULONG QARBaseUnknown::AddRef() { return ++refCount_; }

ULONG QARBaseUnknown::Release() {
  const ULONG left = --refCount_;
  if (left == 0) delete this;
  return left;
}

HRESULT QARBaseUnknown::QueryInterface(const IID& iid, void** out) {
  if (!out) return E_INVALIDARG;
  *out = nullptr;
  if (QARSameIID(iid, IID_QARBaseUnknown)) {
    AddRef();
    *out = this;
    return S_OK;
  }
  if (void* p = CastToOwnInterface(iid)) {
    AddRef();
    *out = p;
    return S_OK;
  }
  // An extension answers the other interfaces of the object it extends.
  if (extended_) return extended_->QueryInterface(iid, out);
  if (const auto* entry = QARFindExtensionEntry(GetExtensionLookupMeta(), iid)) {
    QARBaseUnknown* ext = entry->creator(this);
    if (!ext) return E_NOINTERFACE;
    *out = ext;
    return S_OK;
  }
  return E_NOINTERFACE;
}

void* QARBaseUnknown::CastToOwnInterface(const IID& iid) {
  OwnInterfaceCache& cache = ownInterfaces;
  const size_t generation = QARInterfacesGeneration();
  if (generation != cache.interfacesGeneration) {
    cache.answers.fill(OwnInterfaceAnswer());
    cache.interfacesGeneration = generation;
  }
  const std::type_info* objectClass = &typeid(*this);
  const std::ptrdiff_t fromWhole = QARByteAddress(this) - QARByteAddress(dynamic_cast<void*>(this));
  const size_t index = (reinterpret_cast<uintptr_t>(objectClass) >> 4 ^ iid.Data1 ^ static_cast<size_t>(fromWhole)) %
                       OwnInterfaceCache::kSize;
  OwnInterfaceAnswer& known = cache.answers[index];
  if (known.objectClass == objectClass && known.fromWhole == fromWhole && QARSameIID(known.iid, iid))
    return known.answers ? QARByteAddress(this) + known.distance : nullptr;
  return learnOwnInterface(this, iid, known, objectClass, fromWhole);
}

HRESULT QARBaseUnknown::QueryInterface(const char* interfaceName, void** out) {
  if (!out || !interfaceName) return E_INVALIDARG;
  if (const QARMetaClass* itf = QARFindInterfaceMetaObject(interfaceName)) return QueryInterface(itf->ClassId(), out);
  return QueryInterface(QARDeriveIID(interfaceName), out);
}

HRESULT QARBaseUnknown::GetTypeInfoCount(unsigned int* count) {
  if (count) *count = 0;
  return S_OK;
}
HRESULT QARBaseUnknown::GetTypeInfo(unsigned int, unsigned long, void**) { return E_NOTIMPL; }
HRESULT QARBaseUnknown::GetIDsOfNames(const IID&, char**, unsigned int, unsigned long, long*) { return E_NOTIMPL; }
HRESULT QARBaseUnknown::Invoke(long, const IID&, unsigned long, unsigned short, void*, void*, void*, unsigned int*) {
  return E_NOTIMPL;
}

QARBaseUnknown* QARBaseUnknown::GetImpl(int) const {
  return extended_ ? extended_->GetImpl() : const_cast<QARBaseUnknown*>(this);
}

void QARBaseUnknown::SetImpl(QARBaseUnknown* impl) {
  if (impl == extended_ || impl == this) return;
  if (impl) impl->AddRef();
  if (extended_) {
    extended_->UnlinkExtension(this);
    extended_->Release();
  }
  extended_ = impl;
}
int QARBaseUnknown::IsNull() const { return 0; }
int QARBaseUnknown::IsEqual(const QARBaseUnknown* other) const { return other && other->GetImpl() == GetImpl(); }
void QARBaseUnknown::ChangeComponentState(int, int, int) {}

void* QARBaseUnknown::operator new(size_t size) { return QARTakeObjectBlock(size); }
void QARBaseUnknown::operator delete(void* p) { QARGiveBackObjectBlock(p); }

const QARMetaClass* QARBaseUnknown::GetExtensionLookupMeta() const {
  return extended_ ? extended_->GetExtensionLookupMeta() : GetMetaObject();
}

QARBaseUnknown* QARBaseUnknown::FindLinkedExtension(const QARMetaClass* meta) const {
  if (!links_) return nullptr;
  for (const auto& [m, ext] : *links_)
    if (m == meta) return ext;
  return nullptr;
}

void QARBaseUnknown::LinkExtension(const QARMetaClass* meta, QARBaseUnknown* ext) {
  if (!links_) links_ = new std::vector<std::pair<const QARMetaClass*, QARBaseUnknown*>>;
  links_->emplace_back(meta, ext);
}

void QARBaseUnknown::UnlinkExtension(QARBaseUnknown* ext) {
  if (!links_) return;
  std::erase_if(*links_, [ext](const auto& link) { return link.second == ext; });
}

void QARBaseUnknown::RequestDelayedDestruction() { delayedQueue().push_back(this); }

long QARLiveObjectCount() { return liveObjects.load(); }

void QARProcessDelayedDestructions() {
  auto& q = delayedQueue();
  while (!q.empty()) {
    std::vector<QARBaseUnknown*> batch;
    batch.swap(q);
    for (QARBaseUnknown* o : batch) o->Release();
  }
}

size_t QARPendingDelayedDestructions() { return delayedQueue().size(); }
