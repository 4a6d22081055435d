// BOA extensions and ties: made on the first request for an object, linked to it while they live,
// and reused by later requests.
#include "qar/objectmodeler.h"

QAR_IMPLEMENT_CLASS(QARExtension, QARBaseUnknown, TypeOfClass_CodeExtension, "QARNull", "QARHost")

QARExtension::~QARExtension() {
  if (extended_) {
    extended_->UnlinkExtension(this);
    extended_->Release();
  }
}

HRESULT QARExtension::QueryInterface(const IID& iid, void** out) {
  if (!out) return E_INVALIDARG;
  *out = nullptr;
  if (const QARMetaClass* itf = QARFindInterfaceMetaObject(iid); itf && itf->GetInterfaceCaster()) {
    if (void* p = itf->GetInterfaceCaster()(this)) {
      AddRef();
      *out = p;
      return S_OK;
    }
  }
  if (iid == IID_QARBaseUnknown || !extended_) return QARBaseUnknown::QueryInterface(iid, out);
  return extended_->QueryInterface(iid, out);
}

QARBaseUnknown* QARExtension::GetImpl(int) const {
  return extended_ ? extended_->GetImpl() : const_cast<QARExtension*>(this);
}

void QARExtension::SetImpl(QARBaseUnknown* extended) {
  if (extended_ == extended) return;
  if (extended) extended->AddRef();
  if (extended_) extended_->Release();
  extended_ = extended;
}

const QARMetaClass* QARExtension::GetExtensionLookupMeta() const {
  return extended_ ? extended_->GetExtensionLookupMeta() : GetMetaObject();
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
