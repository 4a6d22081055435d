// Introspection of widget classes: what a style may read and write on a widget (its properties)
// and which of its methods a style may bind to events (its handlers). A widget class describes
// itself with a meta-class builder that the class dictionary makes under the name
// "<WidgetClass>SYPMetaClassBuilder" (its function fctCreate<WidgetClass>SYPMetaClassBuilder); the registry below
// keeps each description once made, for the process's life, as meta-classes are kept. Texts are
// boxed to travel as property values.
#pragma once

#include <string>
#include <vector>

#include "qar/sypevents.h"

class QARVidWidget;

// The boxed form of a text, as properties hold it.
class QARSYPBoxedUnicodeString : public QARBaseUnknown {
  QAR_DECLARE_CLASS(QARSYPBoxedUnicodeString)
 public:
  explicit QARSYPBoxedUnicodeString(const QARUnicodeString& value) : value_(value) {}
  const QARUnicodeString& GetValue() const { return value_; }

 private:
  QARUnicodeString value_;
};

class QARBoxingOfQARUnicodeString {
 public:
  // A new boxed text (the handle holds the only reference).
  static QARBaseUnknown_var Box(const QARUnicodeString& value);
  // The text of a boxed text: false (text untouched) when value is not one.
  static bool Unbox(const QARBaseUnknown* value, QARUnicodeString& text);
};

// One widget class as a style sees it.
class QARSYPIntrospectionClass {
 public:
  using Getter = QARBaseUnknown_var (*)(QARBaseUnknown* object);
  using Setter = void (*)(QARBaseUnknown* object, QARBaseUnknown* value);
  using HandlerCreator = QARSYPEventHandlerBase* (*)(QARBaseUnknown* object);
  using WidgetFactory = QARVidWidget* (*)();

  struct Property {
    QARString name;
    QARString typeName;
    Getter getter = nullptr;  // null: the property cannot be read
    Setter setter = nullptr;  // null: the property cannot be written
  };
  struct Handler {
    QARString methodName;
    const QARMetaClass* argsMeta = nullptr;  // the class of the arguments the method takes
    HandlerCreator creator = nullptr;        // a new handler on an object (one reference), or null
  };

  const QARString& GetClassName() const { return className_; }
  const QARString& GetBaseMetaClassName() const { return baseMetaClassName_; }
  const std::vector<Property>& GetProperties() const { return properties_; }
  const std::vector<Handler>& GetHandlers() const { return handlers_; }
  std::vector<QARString> GetPropertyNames() const;
  std::vector<QARString> GetHandlerNames() const;
  const Property* FindProperty(const QARString& name) const;
  const Handler* FindHandler(const QARString& methodName) const;
  WidgetFactory GetFactory() const { return factory_; }

  // The value of a property of object (null when it has no getter or no such property).
  QARBaseUnknown_var GetPropertyValue(QARBaseUnknown* object, const QARString& name) const;
  // Writes a property: a value must be of the property's type (a kind of its type name); a null
  // value is passed on as null. False when refused or when there is no such writable property.
  bool SetPropertyValue(QARBaseUnknown* object, const QARString& name, QARBaseUnknown* value) const;

 private:
  friend class QARSYPMetaClassBuilder;
  QARString className_;
  QARString baseMetaClassName_;
  std::vector<Property> properties_;
  std::vector<Handler> handlers_;
  WidgetFactory factory_ = nullptr;
};

// Builds the description of one widget class; CreateMetaClass enters it in the registry.
class QARSYPMetaClassBuilder : public QARBaseUnknown {
  QAR_DECLARE_CLASS(QARSYPMetaClassBuilder)
 public:
  QARSYPMetaClassBuilder() = default;

  void SetClassName(const QARString& widgetClassName) { description_.className_ = widgetClassName; }
  // The style base the class derives from ("QARKstPanelBorders" for the panel widgets).
  void SetBaseMetaClassName(const QARString& name) { description_.baseMetaClassName_ = name; }
  void AddProperty(const QARString& name, const QARString& typeName, QARSYPIntrospectionClass::Getter getter,
                   QARSYPIntrospectionClass::Setter setter);
  void AddEventHandler(const QARString& methodName, const QARMetaClass* argsMeta,
                       QARSYPIntrospectionClass::HandlerCreator creator);
  // Makes a widget of the class with its default constructor (for the style's class factory).
  void SetFactory(QARSYPIntrospectionClass::WidgetFactory factory) { description_.factory_ = factory; }

  // Enters the description in the registry under its class name and answers it; a class already
  // entered keeps its first description, which is answered.
  const QARSYPIntrospectionClass* CreateMetaClass();

 private:
  QARSYPIntrospectionClass description_;
};

// The name under which the class dictionary makes widgetClass's builder.
std::string QARSYPMetaClassBuilderFunctionName(const char* widgetClass);
// The description of widgetClass: the registry's, else made by its builder's creation function
// (then kept); null when the class has neither.
const QARSYPIntrospectionClass* QARSYPFindIntrospectionClass(const char* widgetClass);
// The description for an object of class meta or of the nearest of its bases that has one.
const QARSYPIntrospectionClass* QARSYPFindIntrospectionClass(const QARMetaClass* meta);

// The introspectable side of a widget, reached by QueryInterface on the widget.
class QARISYPIntrospectable : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARISYPIntrospectable)
 public:
  virtual QARBaseUnknown_var GetProperty(const QARString& name) = 0;
  virtual bool SetProperty(const QARString& name, QARBaseUnknown* value) = 0;
};

// The toolkit's implementation of QARISYPIntrospectable, one per widget (made on first request,
// owned by the widget). A widget that changed a property itself tells the style with
// DispatchModifyProperty; the adapter records each such call so that a test can read them.
class QARSYPIntrospectableAdapter : public QARISYPIntrospectable {
  QAR_DECLARE_CLASS(QARSYPIntrospectableAdapter)
 public:
  explicit QARSYPIntrospectableAdapter(QARVidWidget* widget) : widget_(widget) {}

  QARBaseUnknown_var GetProperty(const QARString& name) override;
  bool SetProperty(const QARString& name, QARBaseUnknown* value) override;
  void DispatchModifyProperty(const QARString& name) { modified_.push_back(name); }
  const std::vector<QARString>& GetModifiedProperties() const { return modified_; }

 private:
  friend class QARVidWidget;  // forgets itself here when it is destroyed
  QARVidWidget* widget_;      // the widget that owns this adapter, null once it is gone
  std::vector<QARString> modified_;
};
