// The introspection builder of a widget class of the library: what its style may read and write
// (grid-constraint and text properties) and which of its methods the style may bind to events
// (handlers, the widget's methods whose names begin with On, each registered with the class of the
// arguments it takes). A widget that offers some declares
//   static void DescribeIntrospection(QARPrtVidWidgetBuilder<Widget>& builder);
// and lists them there; every builder names the style base "QARKstPanelBorders" and makes the
// widget with its default constructor.
#pragma once

#include <new>
#include <type_traits>

#include "qar/sypintrospection.h"
#include "qar/vidcheck.h"
#include "qar/vidlayouts.h"
#include "qar/widgets.h"

template <class Widget>
class QARPrtVidWidgetBuilder {
  // What a handler method takes as its event's arguments; the method may be one the widget
  // inherits.
  template <class Method>
  struct HandlerOf;
  template <class Owner, class Args>
  struct HandlerOf<void (Owner::*)(QARBaseUnknown* sender, Args* args)> {
    static_assert(std::is_base_of_v<Owner, Widget>, "the handler must be the widget's");
    using Arguments = Args;
  };

 public:
  // A new builder of Widget (one reference for the caller), or null when memory cannot be had.
  static QARBaseUnknown* Create() {
    QARSYPMetaClassBuilder* builder = nullptr;
    try {
      builder = new QARSYPMetaClassBuilder();
    } catch (const std::bad_alloc&) {
      return nullptr;
    }
    builder->SetClassName(Widget::ClassName());
    builder->SetBaseMetaClassName("QARKstPanelBorders");
    builder->SetFactory(&MakeWidget);
    if constexpr (requires(QARPrtVidWidgetBuilder & description) { Widget::DescribeIntrospection(description); }) {
      QARPrtVidWidgetBuilder description(builder);
      Widget::DescribeIntrospection(description);
    }
    return builder;
  }

  // A property of type "QARVidLayGridConstraints" held in member: read as a copy; written only
  // with a value of that type (the toolkit checks it), a null value leaving member as it is.
  template <QARVidLayGridConstraints Widget::*member>
  QARPrtVidWidgetBuilder& GridConstraintsProperty(const char* name) {
    builder_->AddProperty(name, QARVidLayGridConstraints::ClassName(), &GetGrid<member>, &SetGrid<member>);
    return *this;
  }

  // A property of type "QARVidLayGridConstraints" read and written through the widget's accessors,
  // so that the widget decides what a new value changes; a null value reaches the setter as null.
  template <const QARVidLayGridConstraints* (Widget::*getter)() const,
            void (Widget::*setter)(const QARVidLayGridConstraints*)>
  QARPrtVidWidgetBuilder& GridConstraintsAccessors(const char* name) {
    builder_->AddProperty(name, QARVidLayGridConstraints::ClassName(), &GetGridThrough<getter>,
                          &SetGridThrough<setter>);
    return *this;
  }

  // A property of type "QARUnicodeString" that the style only reads: the getter's text, boxed.
  template <QARUnicodeString (Widget::*getter)() const>
  QARPrtVidWidgetBuilder& TextProperty(const char* name) {
    builder_->AddProperty(name, "QARUnicodeString", &GetText<getter>, nullptr);
    return *this;
  }

  // A handler named name calling method on the widget, registered with the class of the arguments
  // method takes: the handler calls it only with arguments of that class.
  template <auto method>
  QARPrtVidWidgetBuilder& EventHandler(const char* name) {
    builder_->AddEventHandler(name, HandlerOf<decltype(method)>::Arguments::MetaObject(), &MakeHandler<method>);
    return *this;
  }

 private:
  explicit QARPrtVidWidgetBuilder(QARSYPMetaClassBuilder* builder) : builder_(builder) {}

  static QARVidWidget* MakeWidget() {
    try {
      return new Widget();
    } catch (const std::bad_alloc&) {
      return nullptr;
    }
  }

  // The object as the widget; a failed cast is reported and yields null.
  static Widget* WidgetOf(QARBaseUnknown* object) {
    Widget* widget = dynamic_cast<Widget*>(object);
    QAR_VID_CHECK(widget, "pObj");
    return widget;
  }

  template <QARVidLayGridConstraints Widget::*member>
  static QARBaseUnknown_var GetGrid(QARBaseUnknown* object) {
    Widget* widget = WidgetOf(object);
    if (!widget) return nullptr;
    return QARBaseUnknown_var::Adopt(new QARVidLayGridConstraints(widget->*member));
  }

  template <QARVidLayGridConstraints Widget::*member>
  static void SetGrid(QARBaseUnknown* object, QARBaseUnknown* value) {
    Widget* widget = WidgetOf(object);
    auto* constraints = dynamic_cast<QARVidLayGridConstraints*>(value);
    if (widget && constraints) widget->*member = *constraints;
  }

  template <const QARVidLayGridConstraints* (Widget::*getter)() const>
  static QARBaseUnknown_var GetGridThrough(QARBaseUnknown* object) {
    Widget* widget = WidgetOf(object);
    if (!widget) return nullptr;
    return QARBaseUnknown_var::Adopt(new QARVidLayGridConstraints(*(widget->*getter)()));
  }

  template <void (Widget::*setter)(const QARVidLayGridConstraints*)>
  static void SetGridThrough(QARBaseUnknown* object, QARBaseUnknown* value) {
    if (Widget* widget = WidgetOf(object)) (widget->*setter)(dynamic_cast<QARVidLayGridConstraints*>(value));
  }

  template <QARUnicodeString (Widget::*getter)() const>
  static QARBaseUnknown_var GetText(QARBaseUnknown* object) {
    Widget* widget = WidgetOf(object);
    if (!widget) return nullptr;
    return QARBoxingOfQARUnicodeString::Box((widget->*getter)());
  }

  template <auto method>
  static QARSYPEventHandlerBase* MakeHandler(QARBaseUnknown* object) {
    Widget* widget = WidgetOf(object);
    if (!widget) return nullptr;
    return new QARSYPWRefMethEventHandler<Widget, typename HandlerOf<decltype(method)>::Arguments>(widget, method);
  }

  QARSYPMetaClassBuilder* builder_;  // not owned
};
