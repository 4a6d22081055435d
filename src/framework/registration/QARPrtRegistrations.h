// What an area's registration file is written with: each line enters one class of the area in the
// host's class dictionary while the library loads, so the file reads as a table. Use the macros at
// global scope, one line per entry, each followed by a semicolon:
//   QAR_PRT_NAMED_CREATION(QARPrtCreateHoleCom);            fctCreateQARPrtCreateHoleCom
//   QAR_PRT_BOA_EXTENSION(QARIEdit, QARPrtEditHole);        CreateBOAQARIEditQARPrtEditHole
//   QAR_PRT_TIE_EXTENSION(QARIZVNCtxItem, QAREKstVelmorHoleCtxItem);  tie class TIE<Interface><Class>
//   QAR_PRT_CREATION_BY_NAME(QAREKstVelmorHoleCtxItem);
//   QAR_PRT_CLASS_IDENTIFIER(QARIPrtPrismAuto);
#pragma once

#include <new>
#include <type_traits>

#include "qar/objectmodeler.h"

// A new instance, or null when memory cannot be had: no creation function lets an error out.
template <class Class, class... Arguments>
QARBaseUnknown* QARPrtNewInstance(Arguments... arguments) {
  try {
    return new Class(arguments...);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

// The interface of a BOA extension: the class derives from the interface; its instance for an
// object is made once and reused while it lives.
template <class Interface, class Class>
QARBaseUnknown* QARPrtCreateBOA(QARBaseUnknown* extended) {
  return ToCreateBOA(extended, Class::MetaObject(), Interface::ClassId(), &QARPrtNewInstance<Class>);
}

// The interface of a TIE binding: a Tie object forwards the interface to an instance of Class. For
// a class of its own, that instance is the object asked; for an extension of a late type, it is the
// object's extension instance, made and reused as a BOA extension's would be. A class of its own
// that only its constructor with arguments makes is never made here.
template <class Class, class Tie>
QARBaseUnknown* QARPrtCreateTIE(QARBaseUnknown* object) {
  QARBaseUnknown* (*makeTie)(QARBaseUnknown*) = &QARPrtNewInstance<Tie, QARBaseUnknown*>;
  if constexpr (!std::is_default_constructible_v<Class>) {
    return Tie_Construct(object, Tie::MetaObject(), makeTie);
  } else {
    if (Class::MetaObject()->GetTypeOfClass() == TypeOfClass_Implementation)
      return Tie_Construct(object, Tie::MetaObject(), makeTie);
    QARBaseUnknown* instance = ToCreateBOA(object, Class::MetaObject(), IID_QARBaseUnknown, &QARPrtNewInstance<Class>);
    if (!instance) return nullptr;
    QARBaseUnknown* tie = Tie_Construct(instance, Tie::MetaObject(), makeTie);
    instance->Release();  // the tie holds the instance from now on
    return tie;
  }
}

// An extension entry, made after asking the interface for its meta-class and then the class.
template <class Interface, class Class>
QARFillDictionary QARPrtExtensionEntry(QARExtensionCreator creator) {
  const QARMetaClass* interfaceMeta = Interface::MetaObject();
  const QARMetaClass* classMeta = Class::MetaObject();
  return QARFillDictionary(classMeta, interfaceMeta, creator, nullptr, 1);
}

// A class identifier entry: the interface's meta-class, found from its identifier.
template <class Interface>
QARFillDictionary QARPrtClassIdentifierEntry() {
  QARMetaClass* meta = Interface::MetaObject();
  return QARFillDictionary(meta->ClassId(), CLSID_QARMetaClass, meta, nullptr);
}

// A creation-by-name entry, made when the object is constructed as the other forms are.
struct QARPrtCreationByName {
  QARPrtCreationByName(const char* className, QARNamedCreationFunction creator) {
    QARFillDictionary::RegisterFunctionCreation(className, creator);
  }
};

// Creation of Class from its name with the exported fctCreate<Class>, which ignores the host's
// argument.
#define QAR_PRT_NAMED_CREATION(Class)                                                       \
  extern "C" QARBaseUnknown* fctCreate##Class(void*) { return QARPrtNewInstance<Class>(); } \
  static QARFillDictionary qarPrtNamedCreation##Class(#Class, fctCreate##Class)

// The same for a class whose constructor takes the host's argument, as an ArgumentType.
#define QAR_PRT_NAMED_CREATION_FROM_ARGUMENT(Class, ArgumentType)         \
  extern "C" QARBaseUnknown* fctCreate##Class(void* argument) {           \
    return QARPrtNewInstance<Class>(static_cast<ArgumentType>(argument)); \
  }                                                                       \
  static QARFillDictionary qarPrtNamedCreation##Class(#Class, fctCreate##Class)

// Class implements Interface for the objects of its late types, bound BOA by the exported
// CreateBOA<Interface><Class>.
#define QAR_PRT_BOA_EXTENSION(Interface, Class)                                      \
  extern "C" QARBaseUnknown* CreateBOA##Interface##Class(QARBaseUnknown* extended) { \
    return QARPrtCreateBOA<Interface, Class>(extended);                              \
  }                                                                                  \
  static QARFillDictionary qarPrtExtension##Class = QARPrtExtensionEntry<Interface, Class>(CreateBOA##Interface##Class)

// Class implements Interface through its tie class TIE<Interface><Class>, bound by the exported
// CreateTIE<Interface><Class>.
#define QAR_PRT_TIE_EXTENSION(Interface, Class)                                    \
  extern "C" QARBaseUnknown* CreateTIE##Interface##Class(QARBaseUnknown* object) { \
    return QARPrtCreateTIE<Class, TIE##Interface##Class>(object);                  \
  }                                                                                \
  static QARFillDictionary qarPrtExtension##Class = QARPrtExtensionEntry<Interface, Class>(CreateTIE##Interface##Class)

// Creation of Class from its name with no argument, for contextual items and services.
#define QAR_PRT_CREATION_BY_NAME(Class) \
  static QARPrtCreationByName qarPrtCreationByName##Class(#Class, &QARPrtNewInstance<Class>)

// Interface's meta-class, found by the host from the interface's identifier.
#define QAR_PRT_CLASS_IDENTIFIER(Interface) \
  static QARFillDictionary qarPrtClassIdentifier##Interface = QARPrtClassIdentifierEntry<Interface>()
