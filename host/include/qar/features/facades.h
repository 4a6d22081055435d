// Facades: the interfaces of spec objects are thin extension objects over the object's attributes,
// registered in the class dictionary for a late type (and found for every late type derived from
// it). Interfaces that are only getters and setters of attributes are declared, implemented and
// registered from one table of members:
//
//   #define QARIThing_MEMBERS(X) X(Int, GetCount, SetCount, "Count") X(Spec, GetSupport, SetSupport, "Support")
//   QAR_DECLARE_FACADE_INTERFACE(QARIThing, QARIThing_MEMBERS)                 // in a header
//   QAR_IMPLEMENT_FACADE(QARIThing, QARIThing_MEMBERS, "ShapeFeature")         // in one .cpp
//
// A getter answers the zero value of its kind when the attribute is neither set nor defaulted by
// the family; a setter records the change like every attribute change.
#pragma once

#include <initializer_list>

#include "qar/features/spec.h"

// Base of the facade classes: the spec object they present.
template <class Interface>
class QARSpecFacade : public Interface {
 protected:
  QARSpecObject& Spec() const { return *QARSpecObject::From(this->GetImpl()); }
};

// Enters Facade in the dictionary as the extension that implements Interface for the late type
// of Facade's meta-class and for the further late types given. A Facade that declares
// static bool Accepts(QARBaseUnknown* extended) is made only for the objects it accepts.
template <class Facade, class Interface>
class QARFacadeRegistration {
 public:
  QARFacadeRegistration(std::initializer_list<const char*> furtherLateTypes = {}) {
    QAREnsureFeatureFamilies();
    for (const char* lateType : furtherLateTypes) Facade::MetaObject()->SetExtensionOf(fct_FindMetaObject(lateType));
    QARClassDictionary::Get().AddExtension(Facade::MetaObject(), Interface::MetaObject(), &Create);
  }

 private:
  static QARBaseUnknown* Create(QARBaseUnknown* extended) {
    if constexpr (requires { Facade::Accepts(extended); }) {
      if (!Facade::Accepts(extended)) return nullptr;
    }
    return ToCreateBOA(extended, Facade::MetaObject(), Interface::ClassId(),
                       []() -> QARBaseUnknown* { return new Facade; });
  }
};

// The kinds a table member can have, with how they read and write their attribute.
namespace qar_facade {
struct Int {
  using Type = int;
  static Type Get(const QARSpecObject& spec, const char* key) { return spec.GetInteger(key); }
  static HRESULT Set(QARSpecObject& spec, const char* key, const Type& value);
};
struct Real {
  using Type = double;
  static Type Get(const QARSpecObject& spec, const char* key) { return spec.GetDouble(key); }
  static HRESULT Set(QARSpecObject& spec, const char* key, const Type& value);
};
// A length held as the parameter of the key: read as its value (0 without one), written by
// valuating it, the parameter made by the first write.
struct Length {
  using Type = double;
  static Type Get(const QARSpecObject& spec, const char* key);
  static HRESULT Set(QARSpecObject& spec, const char* key, const Type& value);
};
struct Text {
  using Type = QARUnicodeString;
  static Type Get(const QARSpecObject& spec, const char* key) { return spec.GetString(key); }
  static HRESULT Set(QARSpecObject& spec, const char* key, const Type& value);
};
// A spec object; setting null removes the attribute.
struct Spec {
  using Type = QARISpecObject_var;
  static Type Get(const QARSpecObject& spec, const char* key) { return Type(spec.GetObject(key)); }
  static HRESULT Set(QARSpecObject& spec, const char* key, const Type& value);
};
// A list of objects (a copy, the caller's).
struct List {
  using Type = QARListValQARBaseUnknown_var;
  static Type Get(const QARSpecObject& spec, const char* key);
  static HRESULT Set(QARSpecObject& spec, const char* key, const Type& value);
};
}  // namespace qar_facade

#define QAR_FACADE_DECLARE_MEMBER(Kind, Getter, Setter, Key) \
  virtual qar_facade::Kind::Type Getter() = 0;               \
  virtual HRESULT Setter(const qar_facade::Kind::Type& value) = 0;

#define QAR_FACADE_IMPLEMENT_MEMBER(Kind, Getter, Setter, Key)                            \
  qar_facade::Kind::Type Getter() override { return qar_facade::Kind::Get(Spec(), Key); } \
  HRESULT Setter(const qar_facade::Kind::Type& value) override { return qar_facade::Kind::Set(Spec(), Key, value); }

// Declares the interface of a member table, with its handle type Interface_var.
#define QAR_DECLARE_FACADE_INTERFACE(Interface, MEMBERS) \
  class Interface : public QARBaseUnknown {              \
    QAR_DECLARE_INTERFACE(Interface)                     \
   public:                                               \
    MEMBERS(QAR_FACADE_DECLARE_MEMBER)                   \
  };                                                     \
  using Interface##_var = QARHandle<Interface>;

// Implements the interface, its facade class Interface##Facade and its dictionary entry for
// LateType (and the further late types listed after it).
#define QAR_IMPLEMENT_FACADE(Interface, MEMBERS, LateType, ...)                                     \
  QAR_IMPLEMENT_INTERFACE(Interface, QARBaseUnknown)                                                \
  class Interface##Facade : public QARSpecFacade<Interface> {                                       \
    QAR_DECLARE_CLASS(Interface##Facade)                                                            \
   public:                                                                                          \
    MEMBERS(QAR_FACADE_IMPLEMENT_MEMBER)                                                            \
  };                                                                                                \
  QAR_IMPLEMENT_CLASS(Interface##Facade, Interface, TypeOfClass_CodeExtension, LateType, "QARHost") \
  static const QARFacadeRegistration<Interface##Facade, Interface> Interface##Registration{__VA_ARGS__};
