// Meta-classes of the library's own interfaces and classes, each made once on its first request.
// An interface the library declares is entered in the dictionary under its identifier; a class
// that the dictionary registers may extend several late types, added right after it is made.
#pragma once

#include <cstddef>
#include <initializer_list>

#include "library/VelmorUIFramework.h"
#include "qar/objectmodeler.h"

// The meta-class of an interface the library declares (or of one of another framework whose
// meta-class the library makes), entered in the dictionary under iid and given frameworkName.
QARMetaClass* QARPrtMakeInterfaceMetaClass(const IID& iid, const char* name, const char* frameworkName);

// The meta-class of a class of the library. lateTypes holds the late type given when the class is
// made ("QARNull" for a class of its own) followed by the further late types it extends, in order.
QARMetaClass* QARPrtRetrieveClassMetaObject(const char* name, ENUMTypeOfClass kind, const QARMetaClass* base,
                                            size_t size, std::initializer_list<const char*> lateTypes);

// Definitions for an interface declared with QAR_DECLARE_INTERFACE whose identifier is the constant
// IID_<Interface> of its header.
#define QAR_PRT_IMPLEMENT_INTERFACE(Interface, FrameworkName)                                                 \
  QARMetaClass* Interface::meta_object = nullptr;                                                             \
  QARMetaClass* Interface::MetaObject() {                                                                     \
    if (!meta_object) meta_object = QARPrtMakeInterfaceMetaClass(IID_##Interface, #Interface, FrameworkName); \
    return meta_object;                                                                                       \
  }                                                                                                           \
  const IID& Interface::ClassId() { return MetaObject()->ClassId(); }                                         \
  QARMetaClass* Interface::GetMetaObject() const { return MetaObject(); }                                     \
  const char* Interface::IsA() const { return MetaObject()->GetName(); }                                      \
  int Interface::IsAKindOf(const char* name) const { return MetaObject()->IsAKindOf(name); }

// Definitions for a class of the library declared with QAR_DECLARE_CLASS: its kind, its base and
// the late types it extends (first the one it is made with, then the further ones in order).
#define QAR_PRT_IMPLEMENT_CLASS(Class, Base, Kind, ...) \
  QAR_IMPLEMENT_CLASS_WITH_META(                        \
      Class, QARPrtRetrieveClassMetaObject(#Class, Kind, Base::MetaObject(), sizeof(Class), {__VA_ARGS__}))
