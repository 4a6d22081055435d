// The host's object modeler: reference-counted objects, interface identifiers, smart handles,
// meta-classes, late types, the class dictionary with its extension entries (BOA and TIE bindings),
// components made by name and delayed destruction. Every QARBaseUnknown counts itself so that a
// test can tell that nothing outlived it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

using HRESULT = int32_t;
using ULONG = uint32_t;

constexpr HRESULT S_OK = 0;
constexpr HRESULT S_FALSE = 1;
constexpr HRESULT E_FAIL = static_cast<HRESULT>(0x80004005);
constexpr HRESULT E_NOINTERFACE = static_cast<HRESULT>(0x80004002);
constexpr HRESULT E_INVALIDARG = static_cast<HRESULT>(0x80070057);
constexpr HRESULT E_OUTOFMEMORY = static_cast<HRESULT>(0x8007000E);
constexpr HRESULT E_NOTIMPL = static_cast<HRESULT>(0x80004001);
constexpr HRESULT E_UNEXPECTED = static_cast<HRESULT>(0x8000FFFF);  // a call the current state cannot take
inline bool SUCCEEDED(HRESULT rc) { return rc >= 0; }
inline bool FAILED(HRESULT rc) { return rc < 0; }

// ---------------------------------------------------------------------------------------------
// Interface and class identifiers
// ---------------------------------------------------------------------------------------------
struct IID {
  uint32_t Data1 = 0;
  uint16_t Data2 = 0;
  uint16_t Data3 = 0;
  uint8_t Data4[8] = {};
  friend bool operator==(const IID&, const IID&) = default;
};
using GUID = IID;
using CLSID = IID;

// Host interfaces get an identifier derived from their name: the same name gives the same
// identifier in every run, so stored identifiers and tables stay valid.
IID QARDeriveIID(const char* name);
std::string QARIIDToString(const IID& iid);

struct QARIIDHash {
  size_t operator()(const IID& iid) const;
};

extern const IID IID_QARBaseUnknown;
extern const CLSID CLSID_QARMetaClass;

// ---------------------------------------------------------------------------------------------
// Meta-classes
// ---------------------------------------------------------------------------------------------
enum ENUMTypeOfClass : int {
  TypeOfClass_Implementation = 1,
  TypeOfClass_DataExtension = 2,
  TypeOfClass_CodeExtension = 3,
  TypeOfClass_CacheExtension = 4,
  TypeOfClass_Tie = 6,
  TypeOfClass_Interface = 8,
};

class QARBaseUnknown;

// Describes one class: its name, kind, base, the late type it implements or extends, its library
// and its size. Made once per class name and kept for the life of the process.
class QARMetaClass {
 public:
  // Class form.
  QARMetaClass(const char* name, ENUMTypeOfClass kind, const QARMetaClass* base, const char* lateType,
               const char* frameworkName, size_t size);
  // Interface form: an interface's meta-class, entered under its identifier.
  QARMetaClass(const IID& iid, const char* name, const QARMetaClass* base, void* reserved, ENUMTypeOfClass kind);

  QARMetaClass(const QARMetaClass&) = delete;
  QARMetaClass& operator=(const QARMetaClass&) = delete;

  const char* GetName() const { return name_.c_str(); }
  const char* IsA() const { return name_.c_str(); }
  ENUMTypeOfClass GetTypeOfClass() const { return kind_; }
  const QARMetaClass* GetBaseMetaClass() const { return base_; }
  const char* GetLateType() const { return lateType_.c_str(); }
  const char* GetFWname() const { return framework_.c_str(); }
  void SetFWname(const char* name);
  size_t GetSize() const { return size_; }
  const IID& ClassId() const { return classId_; }
  void SetClassId(const IID& iid);

  // Nonzero when name is this class's or one of its bases'.
  int IsAKindOf(const char* name) const;

  // An extension also serves these further late types, in the order they were added.
  void SetExtensionOf(const QARMetaClass* lateTypeMeta);
  // The late types this class answers for: its own (unless "QARNull") then those added.
  const std::vector<std::string>& GetExtendedLateTypes() const { return extendedLateTypes_; }
  // Grows whenever any class gains a late type, so indexes over late types know they are stale.
  static size_t LateTypesGeneration();
  // The late types for which the dictionary holds an extension implementing the interface of
  // that name, in the order the extensions were entered, then the classes entered as supporting
  // it (QARClassDictionary::AddSupportingClass), each once.
  static std::vector<std::string> ListOfSupportingClasses(const char* interfaceName);

  // The key under which extensions of objects of this class are looked up: the late type, or
  // the class name for a plain class.
  const char* ExtensionKey() const;

  // Interface meta-classes only: casts an object to the interface, or null when it does not
  // derive from it.
  using InterfaceCaster = void* (*)(QARBaseUnknown*);
  void SetInterfaceCaster(InterfaceCaster caster) { caster_ = caster; }
  InterfaceCaster GetInterfaceCaster() const { return caster_; }

 private:
  std::string name_;
  ENUMTypeOfClass kind_;
  const QARMetaClass* base_;
  std::string lateType_;
  std::string framework_;
  size_t size_ = 0;
  IID classId_;
  std::vector<std::string> extendedLateTypes_;
  InterfaceCaster caster_ = nullptr;
};

// Returns the meta-class of a class, making it on the first request.
QARMetaClass* fct_RetrieveMetaObject(const char* name, ENUMTypeOfClass kind, const QARMetaClass* base,
                                     const char* lateType, const char* frameworkName, size_t size);
// Finds the meta-class of a late type (or of any class) by name; null when none was made.
QARMetaClass* fct_FindMetaObject(const char* name);
// Finds an interface's meta-class by identifier or by name; null when unknown.
QARMetaClass* QARFindInterfaceMetaObject(const IID& iid);
QARMetaClass* QARFindInterfaceMetaObject(const char* name);

// Enters an interface meta-class under its identifier (the long form the host uses).
HRESULT AddDictionary(const IID& iid, const CLSID& clsid, const char* name, const char* kindName, void* r1,
                      QARMetaClass* meta, void* r2, void* r3, int a, int b, int c, void* r4);

// Late types form a chain: "Pad" is a kind of "Prism". Declaring a late type makes its meta-class
// (kind Implementation, base the parent's meta-class); declaring it again keeps the first.
QARMetaClass* QARDeclareLateType(const char* lateType, const char* parentLateType = nullptr);

// ---------------------------------------------------------------------------------------------
// QARBaseUnknown
// ---------------------------------------------------------------------------------------------
class QARBaseUnknown {
 public:
  QARBaseUnknown();
  QARBaseUnknown(const QARBaseUnknown&);
  QARBaseUnknown& operator=(const QARBaseUnknown&);

  // Reference counting: an object starts with one reference, owned by whoever made it.
  virtual HRESULT QueryInterface(const IID& iid, void** out);
  virtual ULONG AddRef();
  virtual ULONG Release();
  // Automation slots: this host offers no type information.
  virtual HRESULT GetTypeInfoCount(unsigned int* count);
  virtual HRESULT GetTypeInfo(unsigned int index, unsigned long locale, void** info);
  virtual HRESULT GetIDsOfNames(const IID& iid, char** names, unsigned int count, unsigned long locale, long* ids);
  virtual HRESULT Invoke(long id, const IID& iid, unsigned long locale, unsigned short flags, void* params,
                         void* result, void* exception, unsigned int* argError);
  virtual HRESULT QueryInterface(const char* interfaceName, void** out);

  virtual ~QARBaseUnknown();

  virtual QARMetaClass* GetMetaObject() const;
  virtual const char* IsA() const;
  virtual int IsAKindOf(const char* name) const;

  // The implementation object: the object itself, or for an extension or tie the object it extends.
  virtual QARBaseUnknown* GetImpl(int level = 0) const;
  // Makes this object an extension of impl (see the extensions below).
  virtual void SetImpl(QARBaseUnknown* impl);
  virtual int IsNull() const;
  virtual int IsEqual(const QARBaseUnknown* other) const;
  virtual void ChangeComponentState(int from, int to, int flag);

  static QARMetaClass* MetaObject();
  static const char* ClassName();
  static const IID& ClassId();
  static QARBaseUnknown* CreateItself();

  static void* operator new(size_t size);
  static void operator delete(void* p);

  // Hands one reference over to the host, which releases it later, outside the current call.
  virtual void RequestDelayedDestruction();

  // The meta-class whose chain the extension look-up walks; spec objects answer their late type's.
  virtual const QARMetaClass* GetExtensionLookupMeta() const;

  ULONG GetRefCount() const { return refCount_; }
  // The object this one directly extends (one level, unlike GetImpl), or null.
  QARBaseUnknown* GetExtendedObject() const { return extended_; }

  // Extensions and ties linked to this object, reused while they live (weak: they hold us).
  QARBaseUnknown* FindLinkedExtension(const QARMetaClass* meta) const;
  void LinkExtension(const QARMetaClass* meta, QARBaseUnknown* ext);
  void UnlinkExtension(QARBaseUnknown* ext);

 private:
  // The interface iid of this very object (not of an extension), or null.
  void* CastToOwnInterface(const IID& iid);

  static QARMetaClass* meta_object;
  ULONG refCount_ = 1;
  QARBaseUnknown* extended_ = nullptr;
  std::vector<std::pair<const QARMetaClass*, QARBaseUnknown*>>* links_ = nullptr;
};

// Number of QARBaseUnknown objects alive in the process.
long QARLiveObjectCount();
// Releases every reference handed over with RequestDelayedDestruction (and what those releases
// queue in turn). The engine calls it when a user event ends.
void QARProcessDelayedDestructions();
size_t QARPendingDelayedDestructions();

// ---------------------------------------------------------------------------------------------
// Declaring classes: meta-class made on first use, with the usual static and virtual accessors.
// ---------------------------------------------------------------------------------------------
#define QAR_DECLARE_CLASS(Class)                  \
 public:                                          \
  static QARMetaClass* MetaObject();              \
  static const char* ClassName();                 \
  static const IID& ClassId();                    \
  static QARBaseUnknown* CreateItself();          \
  QARMetaClass* GetMetaObject() const override;   \
  const char* IsA() const override;               \
  int IsAKindOf(const char* name) const override; \
                                                  \
 private:                                         \
  static QARMetaClass* meta_object;               \
                                                  \
 public:

// Definitions of a class declared with QAR_DECLARE_CLASS whose meta-class is made, on first use,
// by MakeMetaExpr (an expression answering the class's QARMetaClass*).
#define QAR_IMPLEMENT_CLASS_WITH_META(Class, MakeMetaExpr)            \
  QARMetaClass* Class::meta_object = nullptr;                         \
  QARMetaClass* Class::MetaObject() {                                 \
    if (!meta_object) meta_object = (MakeMetaExpr);                   \
    return meta_object;                                               \
  }                                                                   \
  const char* Class::ClassName() { return MetaObject()->GetName(); }  \
  const IID& Class::ClassId() { return MetaObject()->ClassId(); }     \
  QARBaseUnknown* Class::CreateItself() { return nullptr; }           \
  QARMetaClass* Class::GetMetaObject() const { return MetaObject(); } \
  const char* Class::IsA() const { return MetaObject()->GetName(); }  \
  int Class::IsAKindOf(const char* name) const { return MetaObject()->IsAKindOf(name); }

#define QAR_IMPLEMENT_CLASS(Class, Base, Kind, LateType, Framework) \
  QAR_IMPLEMENT_CLASS_WITH_META(                                    \
      Class, fct_RetrieveMetaObject(#Class, Kind, Base::MetaObject(), LateType, Framework, sizeof(Class)))

// Interfaces: an abstract class on QARBaseUnknown with an identifier. Host interfaces derive it
// from their name; the library declares its own. QueryInterface answers an object that derives
// from the interface with a cast.
#define QAR_DECLARE_INTERFACE(Interface)                \
 public:                                                \
  static QARMetaClass* MetaObject();                    \
  static const char* ClassName() { return #Interface; } \
  static const IID& ClassId();                          \
  QARMetaClass* GetMetaObject() const override;         \
  const char* IsA() const override;                     \
  int IsAKindOf(const char* name) const override;       \
                                                        \
 private:                                               \
  static QARMetaClass* meta_object;                     \
                                                        \
 public:

#define QAR_IMPLEMENT_INTERFACE_WITH_IID(Interface, Base, IIDExpr)                                                   \
  QARMetaClass* Interface::meta_object = nullptr;                                                                    \
  const IID& Interface::ClassId() {                                                                                  \
    static const IID iid = IIDExpr;                                                                                  \
    (void)MetaObject(); /* known by identifier from the first use on */                                              \
    return iid;                                                                                                      \
  }                                                                                                                  \
  QARMetaClass* Interface::MetaObject() {                                                                            \
    if (!meta_object) {                                                                                              \
      static const IID iid = IIDExpr;                                                                                \
      meta_object = QARMakeInterfaceMetaObject(iid, #Interface, Base::MetaObject(), [](QARBaseUnknown* o) -> void* { \
        return static_cast<void*>(dynamic_cast<Interface*>(o));                                                      \
      });                                                                                                            \
    }                                                                                                                \
    return meta_object;                                                                                              \
  }                                                                                                                  \
  QARMetaClass* Interface::GetMetaObject() const { return MetaObject(); }                                            \
  const char* Interface::IsA() const { return MetaObject()->GetName(); }                                             \
  int Interface::IsAKindOf(const char* name) const { return MetaObject()->IsAKindOf(name); }

#define QAR_IMPLEMENT_INTERFACE(Interface, Base) \
  QAR_IMPLEMENT_INTERFACE_WITH_IID(Interface, Base, QARDeriveIID(#Interface))

QARMetaClass* QARMakeInterfaceMetaObject(const IID& iid, const char* name, const QARMetaClass* base,
                                         QARMetaClass::InterfaceCaster caster);

// ---------------------------------------------------------------------------------------------
// Smart handles
// ---------------------------------------------------------------------------------------------
[[noreturn]] void QARThrowErrorNullVar(const char* interfaceName);

// Holds one reference. Built from a pointer of the same interface it adds a reference; built
// from another interface it asks QueryInterface and stays empty when that is not supported.
template <class I>
class QARHandle {
 public:
  QARHandle() = default;
  QARHandle(std::nullptr_t) {}
  QARHandle(I* p) : p_(p) {
    if (p_) p_->AddRef();
  }
  template <class J>
  QARHandle(J* p) {
    Acquire(p);
  }
  QARHandle(const QARHandle& other) : QARHandle(other.p_) {}
  QARHandle(QARHandle&& other) noexcept : p_(other.p_) { other.p_ = nullptr; }
  template <class J>
  QARHandle(const QARHandle<J>& other) {
    Acquire(other.get());
  }
  ~QARHandle() { Reset(); }

  QARHandle& operator=(const QARHandle& other) {  // NOLINT(bugprone-unhandled-self-assignment): copy and swap
    QARHandle copy(other);
    Swap(copy);
    return *this;
  }
  QARHandle& operator=(QARHandle&& other) noexcept {
    QARHandle moved(std::move(other));
    Swap(moved);
    return *this;
  }
  QARHandle& operator=(I* p) {
    QARHandle copy(p);
    Swap(copy);
    return *this;
  }
  template <class J>
  QARHandle& operator=(J* p) {
    QARHandle copy(p);
    Swap(copy);
    return *this;
  }
  template <class J>
  QARHandle& operator=(const QARHandle<J>& other) {
    QARHandle copy(other);
    Swap(copy);
    return *this;
  }
  QARHandle& operator=(std::nullptr_t) {
    Reset();
    return *this;
  }

  I* operator->() const {
    if (!p_) QARThrowErrorNullVar(I::ClassName());
    return p_;
  }
  I& operator*() const { return *operator->(); }
  operator I*() const { return p_; }
  I* get() const { return p_; }
  bool operator!() const { return p_ == nullptr; }
  explicit operator bool() const { return p_ != nullptr; }
  int IsNull() const { return p_ == nullptr; }

  // Takes over a reference already counted for us (a pointer that QueryInterface answered).
  static QARHandle Adopt(I* p) {
    QARHandle h;
    h.p_ = p;
    return h;
  }
  // Gives up the reference without releasing it.
  I* Detach() {
    I* p = p_;
    p_ = nullptr;
    return p;
  }
  void Reset() {
    if (p_) {
      I* p = p_;
      p_ = nullptr;
      p->Release();
    }
  }

 private:
  template <class J>
  void Acquire(J* p) {
    if (!p) return;
    void* out = nullptr;
    if (SUCCEEDED(p->QueryInterface(I::ClassId(), &out))) p_ = static_cast<I*>(out);
  }
  void Swap(QARHandle& other) noexcept {
    I* tmp = p_;
    p_ = other.p_;
    other.p_ = tmp;
  }
  I* p_ = nullptr;
};

using QARBaseUnknown_var = QARHandle<QARBaseUnknown>;

// ---------------------------------------------------------------------------------------------
// The class dictionary
// ---------------------------------------------------------------------------------------------
using QARCreationFunction = QARBaseUnknown* (*)(void* argument);            // fctCreate<Class>
using QARNamedCreationFunction = QARBaseUnknown* (*)();                     // items and services by name
using QARExtensionCreator = QARBaseUnknown* (*)(QARBaseUnknown* extended);  // CreateBOA/CreateTIE

// Each static QARFillDictionary object makes one entry when the library that holds it is loaded.
class QARFillDictionary {
 public:
  // Creation of a class by its name.
  QARFillDictionary(const char* className, QARCreationFunction creator);
  // An extension: the extension class, the interface it implements, its creator.
  QARFillDictionary(const QARMetaClass* extensionMeta, const QARMetaClass* interfaceMeta, QARExtensionCreator creator,
                    void* reserved, int flag);
  // A class identifier: enters an interface's meta-class under its identifier.
  QARFillDictionary(const IID& iid, const CLSID& clsid, QARMetaClass* meta, void* reserved);
  // Creation of a context item or service by name.
  static void RegisterFunctionCreation(const char* name, QARNamedCreationFunction creator);
};

// The host's side of the dictionary.
class QARClassDictionary {
 public:
  static QARClassDictionary& Get();

  // Creates an object of a class registered by name (either form); null when none is.
  QARBaseUnknown* CreateByName(const char* name, void* argument = nullptr) const;
  bool IsRegistered(const char* name) const;

  struct ExtensionEntry {
    const QARMetaClass* extensionMeta;
    const QARMetaClass* interfaceMeta;
    QARExtensionCreator creator;
  };
  // The extension implementing iid for objects whose look-up meta-class is given, walking its
  // chain from the most derived late type; null when none is registered.
  const ExtensionEntry* FindExtension(const QARMetaClass* lookupMeta, const IID& iid) const;
  const ExtensionEntry* FindExtension(const char* lateType, const IID& iid) const;

  struct Counts {
    size_t namedCreations = 0;
    size_t extensions = 0;
    size_t creationsByName = 0;
    size_t classIdentifiers = 0;
  };
  Counts GetCounts() const;
  // Counts of the entries made by one library (its framework name).
  Counts GetCounts(const char* frameworkName) const;
  // The entries, all of them or those one library made (null: all).
  std::vector<std::string> NamedCreations(const char* frameworkName = nullptr) const;
  std::vector<std::string> CreationsByName(const char* frameworkName = nullptr) const;
  std::vector<ExtensionEntry> Extensions(const char* frameworkName = nullptr) const;
  std::vector<const QARMetaClass*> ClassIdentifiers(const char* frameworkName = nullptr) const;

  void AddNamedCreation(const char* name, QARCreationFunction creator);
  void AddCreationByName(const char* name, QARNamedCreationFunction creator);
  void AddExtension(const QARMetaClass* extensionMeta, const QARMetaClass* interfaceMeta, QARExtensionCreator creator);
  void AddClassIdentifier(const IID& iid, QARMetaClass* meta);
  // A class made by name (AddNamedCreation) that implements the interface named itself: the
  // registry lists it among the interface's supporting classes, after the late types extended.
  void AddSupportingClass(const char* interfaceName, const char* className);
  std::vector<std::string> SupportingClasses(const char* interfaceName) const;

  // The creation registered under name, or null: a test that registers its own in its place puts
  // it back afterwards.
  QARCreationFunction GetNamedCreation(const char* name) const;
  // Removes the entries a test made, identified by the names it used.
  void RemoveNamedCreation(const char* name);
  void RemoveCreationByName(const char* name);

 private:
  QARClassDictionary() = default;
  struct Impl;
  Impl& impl() const;
};

// Creates the component named and answers its interface iid (one reference for the caller).
HRESULT QARInstantiateComponent(const char* componentName, const IID& iid, void** out);

// ---------------------------------------------------------------------------------------------
// Extensions: BOA (the extension class derives from the interface) and TIE (a tie object derives
// from the interface and forwards to the extension instance). Any object becomes an extension of
// another with SetImpl: it then holds a reference on it, answers it as its implementation, and
// forwards the interfaces it does not implement itself.
// ---------------------------------------------------------------------------------------------

// The dictionary's extension for (lookupMeta, iid), as FindExtension answers it, remembered until
// the dictionary or a late type changes: QueryInterface asks it for every interface an object does
// not implement itself.
const QARClassDictionary::ExtensionEntry* QARFindExtensionEntry(const QARMetaClass* lookupMeta, const IID& iid);

// The interface meta-class known by iid, as QARFindInterfaceMetaObject answers it: one found is
// remembered (an interface keeps its meta-class), none is asked for again next time.
const QARMetaClass* QARInterfaceMetaOf(const IID& iid);

// What caster (the dynamic cast of an interface's meta-class) answers for object. A cast's answer
// depends only on the object's class and on the part of the object cast from: it is remembered
// per both.
void* QARCastToInterface(QARBaseUnknown* object, QARMetaClass::InterfaceCaster caster);

// Builds (or reuses) the BOA extension of extended described by meta and answers its interface iid.
QARBaseUnknown* ToCreateBOA(QARBaseUnknown* extended, const QARMetaClass* meta, const IID& iid,
                            QARBaseUnknown* (*factory)());

// Builds a tie on impl, or reuses the one already linked to it, and answers it (one reference).
QARBaseUnknown* Tie_Construct(QARBaseUnknown* impl, const QARMetaClass* tieMeta,
                              QARBaseUnknown* (*makeTie)(QARBaseUnknown* impl));

// A tie presents one interface of an implementation object: a tie class derives from
// QARTie<Interface> and forwards the interface's operations to Implementation<Impl>(); the
// reference on the implementation and the forwarding of other interfaces come from SetImpl.
template <class Interface>
class QARTie : public Interface {
 public:
  explicit QARTie(QARBaseUnknown* impl) { this->SetImpl(impl); }

 protected:
  template <class Impl>
  Impl* Implementation() const {
    return static_cast<Impl*>(this->GetExtendedObject());
  }
};

// Session state: everything but the dictionary and the meta-classes is reset between tests. Each
// area of the host registers how to reset its own state.
using QARSessionResetHook = void (*)();
void QARAddSessionResetHook(QARSessionResetHook hook);
void QARResetSession();
