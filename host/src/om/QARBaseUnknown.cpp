// QARBaseUnknown: reference counting, interface look-up (own interfaces by cast, others through the
// extension entries of the object's late-type chain), live-object counting and delayed destruction.
#include <algorithm>
#include <atomic>
#include <new>

#include "qar/objectmodeler.h"

namespace {
std::atomic<long> liveObjects{0};
std::vector<QARBaseUnknown*>& delayedQueue() {
  static std::vector<QARBaseUnknown*> q;
  return q;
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
  if (iid == IID_QARBaseUnknown) {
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
  // The class's own chain names the interfaces it derives from. An interface whose meta-class the
  // library made itself has no caster: along a single-inheritance chain the object's address is
  // the interface's.
  for (const QARMetaClass* m = GetMetaObject(); m; m = m->GetBaseMetaClass()) {
    if (m->GetTypeOfClass() != TypeOfClass_Interface || !(m->ClassId() == iid)) continue;
    return m->GetInterfaceCaster() ? QARCastToInterface(this, m->GetInterfaceCaster()) : static_cast<void*>(this);
  }
  if (const QARMetaClass* itf = QARInterfaceMetaOf(iid); itf && itf->GetInterfaceCaster())
    return QARCastToInterface(this, itf->GetInterfaceCaster());
  return nullptr;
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

void* QARBaseUnknown::operator new(size_t size) { return ::operator new(size); }
void QARBaseUnknown::operator delete(void* p) { ::operator delete(p); }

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
