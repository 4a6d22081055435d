// BOA extensions and ties: made on the first request for an object, linked to it while they live,
// and reused by later requests.
#include "qar/objectmodeler.h"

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
