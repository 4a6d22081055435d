// The introspection registry: descriptions of widget classes made by their builders, kept for
// the process's life, the adapter through which a style reads and writes a widget, and boxed texts.
#include "qar/sypintrospection.h"

#include <map>
#include <memory>
#include <mutex>

#include "qar/widgets.h"

// A boxed text is a kind of "QARUnicodeString" for the type checks of properties, which name
// value types by the host's type names.
QAR_IMPLEMENT_CLASS_WITH_META(QARSYPBoxedUnicodeString,
                              fct_RetrieveMetaObject("QARSYPBoxedUnicodeString", TypeOfClass_Implementation,
                                                     fct_RetrieveMetaObject("QARUnicodeString",
                                                                            TypeOfClass_Implementation,
                                                                            QARBaseUnknown::MetaObject(), "QARNull",
                                                                            "QARHost", sizeof(QARUnicodeString)),
                                                     "QARNull", "QARHost", sizeof(QARSYPBoxedUnicodeString)))
QAR_IMPLEMENT_CLASS(QARSYPMetaClassBuilder, QARBaseUnknown, TypeOfClass_Implementation, "QARNull", "QARHost")
QAR_IMPLEMENT_INTERFACE(QARISYPIntrospectable, QARBaseUnknown)
QAR_IMPLEMENT_CLASS(QARSYPIntrospectableAdapter, QARISYPIntrospectable, TypeOfClass_Implementation, "QARNull",
                    "QARHost")

namespace {
struct Registry {
  std::recursive_mutex mutex;  // a builder's creation function may ask the registry in turn
  std::map<std::string, std::unique_ptr<QARSYPIntrospectionClass>> classes;
};
Registry& registry() {
  static Registry r;
  return r;
}
}  // namespace

std::vector<QARString> QARSYPIntrospectionClass::GetPropertyNames() const {
  std::vector<QARString> names;
  names.reserve(properties_.size());
  for (const Property& property : properties_) names.push_back(property.name);
  return names;
}

std::vector<QARString> QARSYPIntrospectionClass::GetHandlerNames() const {
  std::vector<QARString> names;
  names.reserve(handlers_.size());
  for (const Handler& handler : handlers_) names.push_back(handler.methodName);
  return names;
}

const QARSYPIntrospectionClass::Property* QARSYPIntrospectionClass::FindProperty(const QARString& name) const {
  for (const Property& property : properties_)
    if (property.name == name) return &property;
  return nullptr;
}

const QARSYPIntrospectionClass::Handler* QARSYPIntrospectionClass::FindHandler(const QARString& methodName) const {
  for (const Handler& handler : handlers_)
    if (handler.methodName == methodName) return &handler;
  return nullptr;
}

QARBaseUnknown_var QARSYPIntrospectionClass::GetPropertyValue(QARBaseUnknown* object, const QARString& name) const {
  const Property* property = FindProperty(name);
  return property && property->getter && object ? property->getter(object) : QARBaseUnknown_var();
}

bool QARSYPIntrospectionClass::SetPropertyValue(QARBaseUnknown* object, const QARString& name,
                                                QARBaseUnknown* value) const {
  const Property* property = FindProperty(name);
  if (!object || !property || !property->setter) return false;
  if (value && !value->IsAKindOf(property->typeName)) return false;
  property->setter(object, value);
  return true;
}

void QARSYPMetaClassBuilder::AddProperty(const QARString& name, const QARString& typeName,
                                         QARSYPIntrospectionClass::Getter getter,
                                         QARSYPIntrospectionClass::Setter setter) {
  description_.properties_.push_back({name, typeName, getter, setter});
}

void QARSYPMetaClassBuilder::AddEventHandler(const QARString& methodName, const QARMetaClass* argsMeta,
                                             QARSYPIntrospectionClass::HandlerCreator creator) {
  description_.handlers_.push_back({methodName, argsMeta, creator});
}

const QARSYPIntrospectionClass* QARSYPMetaClassBuilder::CreateMetaClass() {
  Registry& r = registry();
  std::lock_guard lock(r.mutex);
  auto& entry = r.classes[description_.className_.str()];
  if (!entry) entry = std::make_unique<QARSYPIntrospectionClass>(description_);
  return entry.get();
}

std::string QARSYPMetaClassBuilderFunctionName(const char* widgetClass) {
  return std::string(widgetClass ? widgetClass : "") + "SYPMetaClassBuilder";
}

const QARSYPIntrospectionClass* QARSYPFindIntrospectionClass(const char* widgetClass) {
  if (!widgetClass) return nullptr;
  Registry& r = registry();
  std::lock_guard lock(r.mutex);
  if (auto it = r.classes.find(widgetClass); it != r.classes.end()) return it->second.get();
  const std::string function = QARSYPMetaClassBuilderFunctionName(widgetClass);
  if (!QARClassDictionary::Get().IsRegistered(function.c_str())) return nullptr;
  QARBaseUnknown_var made = QARBaseUnknown_var::Adopt(QARClassDictionary::Get().CreateByName(function.c_str()));
  auto* builder = dynamic_cast<QARSYPMetaClassBuilder*>(made.get());
  return builder ? builder->CreateMetaClass() : nullptr;
}

const QARSYPIntrospectionClass* QARSYPFindIntrospectionClass(const QARMetaClass* meta) {
  for (; meta; meta = meta->GetBaseMetaClass())
    if (const QARSYPIntrospectionClass* description = QARSYPFindIntrospectionClass(meta->GetName())) return description;
  return nullptr;
}

QARBaseUnknown_var QARSYPIntrospectableAdapter::GetProperty(const QARString& name) {
  const QARSYPIntrospectionClass* description =
      widget_ ? QARSYPFindIntrospectionClass(widget_->GetMetaObject()) : nullptr;
  return description ? description->GetPropertyValue(widget_, name) : QARBaseUnknown_var();
}

bool QARSYPIntrospectableAdapter::SetProperty(const QARString& name, QARBaseUnknown* value) {
  const QARSYPIntrospectionClass* description =
      widget_ ? QARSYPFindIntrospectionClass(widget_->GetMetaObject()) : nullptr;
  return description && description->SetPropertyValue(widget_, name, value);
}

// ---------------------------------------------------------------------------------------------
// Boxed texts
// ---------------------------------------------------------------------------------------------
QARBaseUnknown_var QARBoxingOfQARUnicodeString::Box(const QARUnicodeString& value) {
  return QARBaseUnknown_var::Adopt(new QARSYPBoxedUnicodeString(value));
}

bool QARBoxingOfQARUnicodeString::Unbox(const QARBaseUnknown* value, QARUnicodeString& text) {
  const auto* boxed = dynamic_cast<const QARSYPBoxedUnicodeString*>(value);
  if (!boxed) return false;
  text = boxed->GetValue();
  return true;
}
