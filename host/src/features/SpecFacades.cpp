// The facades every spec object answers: attribute access by key, the tree by position, and the
// table members' attribute writers.
#include <algorithm>

#include "qar/features/facades.h"
#include "qar/features/part.h"
#include "qar/knowledge.h"

// ---------------------------------------------------------------------------------------------
// Table members
// ---------------------------------------------------------------------------------------------
HRESULT qar_facade::Int::Set(QARSpecObject& spec, const char* key, const Type& value) {
  spec.SetAttribute(key, value);
  return S_OK;
}

HRESULT qar_facade::Real::Set(QARSpecObject& spec, const char* key, const Type& value) {
  spec.SetAttribute(key, value);
  return S_OK;
}

// The value lives in a parameter object, not in the attribute itself. A key that holds no
// parameter reads as 0.0.
qar_facade::Length::Type qar_facade::Length::Get(const QARSpecObject& spec, const char* key) {
  const QARIQvoParm_var parameter(spec.GetObject(key));
  return parameter ? parameter->GetRealValue() : 0.0;
}

HRESULT qar_facade::Length::Set(QARSpecObject& spec, const char* key, const Type& value) {
  // An existing parameter is given the new value in place, so whoever holds it stays linked to the
  // feature. Replacing it would leave them with a detached one. The result is the parameter's own,
  // so a refused value reaches the caller.
  if (const QARIQvoParm_var parameter{spec.GetObject(key)}) return parameter->Valuate(value);
  // The first write creates the parameter, named after the key. Adopt takes over the reference
  // that creation returns instead of adding one.
  spec.SetAttribute(key, QARBaseUnknown_var::Adopt(QARCreateParameter(key, QARParmLength, value)));
  return S_OK;
}

HRESULT qar_facade::Text::Set(QARSpecObject& spec, const char* key, const Type& value) {
  spec.SetAttribute(key, value);
  return S_OK;
}

HRESULT qar_facade::Spec::Set(QARSpecObject& spec, const char* key, const Type& value) {
  // Null removes the attribute, so that an unset object and one that was cleared look the same.
  if (!value) {
    spec.EraseAttribute(key);
    return S_OK;
  }
  spec.SetAttribute(key, QARBaseUnknown_var(value.get()));
  return S_OK;
}

qar_facade::List::Type qar_facade::List::Get(const QARSpecObject& spec, const char* key) {
  Type list;
  // Fills a new list, so a caller that changes the result does not change the attribute. Set has
  // to be called to store it.
  for (const auto& o : spec.GetObjectList(key)) list.Append(o);
  return list;
}

HRESULT qar_facade::List::Set(QARSpecObject& spec, const char* key, const Type& value) {
  QARSpecObjectList list;
  // The value list counts from 1 and the stored one from 0: entries 1, 2 and 3 land at 0, 1 and 2.
  // The new list replaces the old one as a whole.
  for (int i = 1; i <= value.Size(); ++i) list.push_back(value[i]);
  spec.SetAttribute(key, std::move(list));
  return S_OK;
}

// ---------------------------------------------------------------------------------------------
// QARISpecAttrAccess
// ---------------------------------------------------------------------------------------------
QAR_IMPLEMENT_INTERFACE(QARISpecAttrAccess, QARBaseUnknown)

namespace {

// The C++ type of the value returned decides the kind of the new attribute, which QARKindOf later
// reads back. That is why the double case returns 0.0 and not 0.
QARSpecAttrValue zeroValueOf(QARSpecAttrKind kind) {
  switch (kind) {
    case QARAttrKindDouble:
      return 0.0;
    case QARAttrKindString:
      return QARUnicodeString();
    case QARAttrKindObject:
      return QARBaseUnknown_var();
    case QARAttrKindObjectList:
      return QARSpecObjectList();
    case QARAttrKindDoubleList:
      return std::vector<double>();
    // Takes the integer kind and those not listed above. CreateAttribute turns QARAttrKindNone
    // away before it gets here.
    default:
      return 0;
  }
}

}  // namespace

// Facade classes have external linkage: their meta-class accessors are then not "unused".
namespace qar_facades {

// Reads and writes attributes through keys that carry a name. The name is looked up in the spec
// object again on each call, so a key stays usable when the attribute's value is replaced, and it
// may also name an attribute that has since been erased. Setters go through Write, which refuses a
// null key.
class QARSpecAttrAccessFacade : public QARSpecFacade<QARISpecAttrAccess> {
  QAR_DECLARE_CLASS(QARSpecAttrAccessFacade)
 public:
  QARSpecAttrKey GetAttrKey(const char* name) override {
    // A null name and an unknown attribute both give a null key, which the setters then answer
    // with E_INVALIDARG.
    return name && Spec().FindAttribute(name) ? QARSpecAttrKey(name) : QARSpecAttrKey();
  }
  QARSpecAttrKind GetAttrKind(const QARSpecAttrKey& key) override {
    const QARSpecAttrValue* value = Spec().FindAttribute(key.str());
    return value ? QARKindOf(*value) : QARAttrKindNone;
  }
  QARSpecAttrKey CreateAttribute(const char* name, QARSpecAttrKind kind) override {
    if (!name || !*name || kind == QARAttrKindNone) return {};
    // Creating a name that already exists overwrites its value with the zero value of the kind.
    Spec().SetAttribute(name, zeroValueOf(kind));
    return QARSpecAttrKey(name);
  }

  int GetInteger(const QARSpecAttrKey& key) override { return Spec().GetInteger(key.str()); }
  HRESULT SetInteger(const QARSpecAttrKey& key, int value) override { return Write(key, value); }
  double GetDouble(const QARSpecAttrKey& key) override { return Spec().GetDouble(key.str()); }
  HRESULT SetDouble(const QARSpecAttrKey& key, double value) override { return Write(key, value); }
  QARUnicodeString GetString(const QARSpecAttrKey& key) override { return Spec().GetString(key.str()); }
  HRESULT SetString(const QARSpecAttrKey& key, const QARUnicodeString& value) override { return Write(key, value); }
  QARISpecObject_var GetSpecObject(const QARSpecAttrKey& key) override {
    return QARISpecObject_var(Spec().GetObject(key.str()));
  }
  QARBaseUnknown_var GetObject(const QARSpecAttrKey& key) override {
    return QARBaseUnknown_var(Spec().GetObject(key.str()));
  }
  HRESULT SetSpecObject(const QARSpecAttrKey& key, QARBaseUnknown* value, int, int) override {
    // No object empties the attribute, as the features' own setters empty theirs: an attribute
    // emptied either way is the same to whoever reads it, the model's comparisons too.
    if (!value && !key.IsNull()) {
      Spec().EraseAttribute(key.str());
      return S_OK;
    }
    // Reached with an object to store, or with a null key, which Write refuses. The two integer
    // arguments are not used.
    return Write(key, QARBaseUnknown_var(value));
  }

  int GetListSize(const QARSpecAttrKey& key) override {
    return static_cast<int>(Spec().GetObjectList(key.str()).size());
  }
  QARISpecObject_var GetSpecObjectFromList(const QARSpecAttrKey& key, int position) override {
    const QARSpecObjectList list = Spec().GetObjectList(key.str());
    // Positions count from 1. In a list of three, 1 to 3 are valid and 3 reads index 2, while 0
    // and 4 give null.
    if (position < 1 || position > static_cast<int>(list.size())) return nullptr;
    return QARISpecObject_var(list[static_cast<size_t>(position - 1)].get());
  }
  HRESULT AppendSpecObject(const QARSpecAttrKey& key, QARBaseUnknown* value, int, int) override {
    // Null objects are refused, so appending can't put an empty entry in the list.
    if (!value || key.IsNull()) return E_INVALIDARG;
    // Works on a copy and writes it back whole, so the change goes through SetAttribute like other
    // writes.
    QARSpecObjectList list = Spec().GetObjectList(key.str());
    list.emplace_back(value);
    return Write(key, std::move(list));
  }
  HRESULT RemoveFromList(const QARSpecAttrKey& key, int position) override {
    QARSpecObjectList list = Spec().GetObjectList(key.str());
    if (position < 1 || position > static_cast<int>(list.size())) return E_INVALIDARG;
    // Position 2 erases index 1, and the entries behind it move up one place. A caller that
    // removes several by position should start from the last.
    list.erase(list.begin() + (position - 1));
    return Write(key, std::move(list));
  }
  // Leaves the attribute present with an empty list, unlike SetSpecObject with null, which erases
  // it.
  HRESULT ResetList(const QARSpecAttrKey& key) override { return Write(key, QARSpecObjectList()); }
  HRESULT SetAttributeInError(const QARSpecAttrKey& key) override {
    if (key.IsNull()) return E_INVALIDARG;
    // The marks are names kept in the object's host data, apart from the attributes. A name is
    // added once, however often it is marked, and need not belong to an existing attribute.
    std::vector<std::string>& marks = Spec().Host().attributesInError;
    if (std::find(marks.begin(), marks.end(), key.str()) == marks.end()) marks.emplace_back(key.str());
    return S_OK;
  }
  bool IsAttributeInError(const QARSpecAttrKey& key) override {
    const std::vector<std::string>& marks = Spec().Host().attributesInError;
    return !key.IsNull() && std::find(marks.begin(), marks.end(), key.str()) != marks.end();
  }

 private:
  // The value is taken by value and moved on, so a list handed over with std::move is not copied
  // again here.
  HRESULT Write(const QARSpecAttrKey& key, QARSpecAttrValue value) {
    if (key.IsNull()) return E_INVALIDARG;
    Spec().SetAttribute(key.str(), std::move(value));
    return S_OK;
  }
};
QAR_IMPLEMENT_CLASS(QARSpecAttrAccessFacade, QARISpecAttrAccess, TypeOfClass_CodeExtension, "SpecObject", "QARHost")
const QARFacadeRegistration<QARSpecAttrAccessFacade, QARISpecAttrAccess> attrAccessRegistration;

}  // namespace qar_facades

// ---------------------------------------------------------------------------------------------
// QARIDescendants
// ---------------------------------------------------------------------------------------------
QAR_IMPLEMENT_INTERFACE(QARIDescendants, QARBaseUnknown)

namespace {

bool answers(QARSpecObject* object, const char* interfaceOrType) {
  // Without a filter each object matches. With one, the name is tried as a late type first and
  // then as an interface.
  if (!interfaceOrType) return true;
  if (object->IsSubTypeOf(interfaceOrType)) return true;
  QARBaseUnknown* out = nullptr;
  if (FAILED(object->QueryInterface(interfaceOrType, reinterpret_cast<void**>(&out)))) return false;
  // A successful query hands back a counted reference. Just the yes or no is wanted, so it is
  // given up at once; keeping it would leak the object.
  out->Release();
  return true;
}

// A knowledge parameter held as a child: the "KnowledgeParameter" child that holds it in its
// attribute "Parameter" answers the parameter itself for QARIQvoParm.
constexpr const char* kParameterChild = "KnowledgeParameter";
constexpr const char* kHeldParameter = "Parameter";

// Registered below as the maker of the QARIQvoParm answer of a parameter child. It returns the
// held parameter's own interface, already counted by QueryInterface, and the caller takes over
// that reference. Null means that the object is not a spec object, holds no parameter, or holds
// something that does not answer the interface.
QARBaseUnknown* heldParameter(QARBaseUnknown* extended) {
  QARSpecObject* holder = QARSpecObject::From(extended);
  QARBaseUnknown* parameter = holder ? holder->GetObject(kHeldParameter) : nullptr;
  if (!parameter) return nullptr;
  void* out = nullptr;
  // The pointer came out as void*, so it is cast to the interface that was asked for before it
  // converts to the base class. A direct cast to the base could give a wrong address.
  return SUCCEEDED(parameter->QueryInterface(QARIQvoParm::ClassId(), &out)) ? static_cast<QARIQvoParm*>(out) : nullptr;
}

// Runs during static initialisation. The family is declared before the extension that names it is
// added to the dictionary.
const bool parameterChildrenDeclared = [] {
  QAREnsureFeatureFamilies();
  QARDeclareFeatureFamily(kParameterChild, "SpecObject", "parameter");
  QARMetaClass* extension = fct_RetrieveMetaObject("QARParameterChildExtension", TypeOfClass_CodeExtension,
                                                   QARIQvoParm::MetaObject(), kParameterChild, "QARHost", 0);
  QARClassDictionary::Get().AddExtension(extension, QARIQvoParm::MetaObject(), &heldParameter);
  return true;
}();

// The child of father that holds parameter, or null.
QARSpecObject* specHolderOf(QARSpecObject& father, QARBaseUnknown* parameter) {
  // Matches by the parameter's address, not by its name, so two parameters of the same name keep
  // separate holders.
  for (const auto& child : father.GetChildren())
    if (child->IsSubTypeOf(kParameterChild) && child->GetObject(kHeldParameter) == parameter) return child.get();
  return nullptr;
}

// Adds to the list without clearing it first. A child comes before its own descendants, and one
// that does not match is still searched. With children A and C, and B under A, a deep walk without
// a filter gives A, B, C, and a direct one A, C.
void collect(QARSpecObject* object, const char* interfaceOrType, bool deep, QARListValQARISpecObject_var& children) {
  for (const auto& child : object->GetChildren()) {
    if (answers(child.get(), interfaceOrType)) children.Append(QARISpecObject_var(child.get()));
    if (deep) collect(child.get(), interfaceOrType, deep, children);
  }
}

}  // namespace

namespace qar_facades {

// Shows the tree by positions that count from 1. Spec objects are children directly, while a
// knowledge parameter is wrapped in a holder child, which AddChild makes and RemoveChild finds
// again.
class QARDescendantsFacade : public QARSpecFacade<QARIDescendants> {
  QAR_DECLARE_CLASS(QARDescendantsFacade)
 public:
  int GetNumberOfChildren() override { return static_cast<int>(Spec().GetChildren().size()); }
  QARISpecObject_var GetChildAtPosition(int position) override {
    const auto& children = Spec().GetChildren();
    // The range is checked before the conversion to size_t, where position 0 would turn into a
    // huge index.
    if (position < 1 || position > static_cast<int>(children.size())) return nullptr;
    return QARISpecObject_var(children[static_cast<size_t>(position - 1)].get());
  }
  int GetPosition(QARBaseUnknown* child) override { return Spec().GetChildPosition(QARSpecObject::From(child)); }
  HRESULT AddChild(QARBaseUnknown* child) override { return AddChild(child, 0); }
  HRESULT AddChild(QARBaseUnknown* child, int position) override {
    QARSpecObject* spec = QARSpecObject::From(child);
    if (spec) return Spec().InsertChild(spec, position);
    // Not a spec object: a parameter can still be added. The cast of a null child gives null, so
    // it ends as E_INVALIDARG.
    auto* parameter = dynamic_cast<QARQvoParm*>(child);
    if (!parameter) return E_INVALIDARG;
    // A parameter that already has a holder here is left where it is. The call succeeds, but the
    // position asked for is not applied.
    if (specHolderOf(Spec(), parameter)) return S_OK;
    (void)parameterChildrenDeclared;
    // The holder takes the parameter's name at this moment. The local handle owns the created
    // reference and drops it on return, so a failed insertion does not leak the holder.
    auto holder = QARSpecObject_var::Adopt(QARSpecObject::Create(kParameterChild, parameter->GetName().str().c_str()));
    holder->SetAttribute(kHeldParameter, QARBaseUnknown_var(parameter));
    return Spec().InsertChild(holder.get(), position);
  }
  HRESULT RemoveChild(QARBaseUnknown* child) override {
    QARSpecObject* spec = QARSpecObject::From(child);
    // A parameter is not itself in the tree, so the child to take out is its holder. A parameter
    // without a holder here, or a null child, gives E_INVALIDARG.
    if (!spec) spec = child ? specHolderOf(Spec(), child) : nullptr;
    return spec ? Spec().RemoveChild(spec) : E_INVALIDARG;
  }
  void GetDirectChildren(const char* interfaceOrType, QARListValQARISpecObject_var& children) override {
    collect(&Spec(), interfaceOrType, false, children);
  }
  void GetAllChildren(const char* interfaceOrType, QARListValQARISpecObject_var& children) override {
    collect(&Spec(), interfaceOrType, true, children);
  }
};
QAR_IMPLEMENT_CLASS(QARDescendantsFacade, QARIDescendants, TypeOfClass_CodeExtension, "SpecObject", "QARHost")
const QARFacadeRegistration<QARDescendantsFacade, QARIDescendants> descendantsRegistration;

}  // namespace qar_facades

// ---------------------------------------------------------------------------------------------
// QARIAlias
// ---------------------------------------------------------------------------------------------
QAR_IMPLEMENT_INTERFACE(QARIAlias, QARBaseUnknown)

namespace qar_facades {

// Reads through the display name but writes the attribute behind it, so there is no separate copy
// of the alias to keep in step.
class QARAliasFacade : public QARSpecFacade<QARIAlias> {
  QAR_DECLARE_CLASS(QARAliasFacade)
 public:
  QARUnicodeString GetAlias() override { return Spec().GetDisplayName(); }
  // The display name reads the "Alias" attribute (QARSpecObject::GetDisplayName).
  HRESULT SetAlias(const QARUnicodeString& alias) override { return qar_facade::Text::Set(Spec(), "Alias", alias); }
};
QAR_IMPLEMENT_CLASS(QARAliasFacade, QARIAlias, TypeOfClass_CodeExtension, "SpecObject", "QARHost")
const QARFacadeRegistration<QARAliasFacade, QARIAlias> aliasRegistration;

}  // namespace qar_facades
