// Meta-classes of the library's own interfaces and classes.
#include "framework/registration/QARPrtMetaClasses.h"

QARMetaClass* QARPrtMakeInterfaceMetaClass(const IID& iid, const char* name, const char* frameworkName) {
  // Kept for the life of the process, like every meta-class the host makes.
  auto* meta = new QARMetaClass(iid, name, QARBaseUnknown::MetaObject(), nullptr, TypeOfClass_Interface);
  AddDictionary(iid, CLSID_QARMetaClass, name, "MetaObject", nullptr, meta, nullptr, nullptr, 1, 0, 2, nullptr);
  meta->SetFWname(frameworkName);
  return meta;
}

QARMetaClass* QARPrtRetrieveClassMetaObject(const char* name, ENUMTypeOfClass kind, const QARMetaClass* base,
                                            size_t size, std::initializer_list<const char*> lateTypes) {
  const char* const* lateType = lateTypes.begin();
  const char* first = lateType != lateTypes.end() ? *lateType++ : "QARNull";
  QARMetaClass* meta = fct_RetrieveMetaObject(name, kind, base, first, kVelmorUIFramework, size);
  // A late type that no loaded library has declared yet is unknown here: the host ignores it.
  for (; lateType != lateTypes.end(); ++lateType) meta->SetExtensionOf(fct_FindMetaObject(*lateType));
  return meta;
}
