// Styles of the widget toolkit. A style file (resources/styles/<file>, format in
// resources/README.md) names, per template, a control's named children with their classes and
// the handlers of the control that its children's events call. The classes a style can name are
// the toolkit's controls, those another area registers here, and any widget class whose
// introspection builder is in the class dictionary.
#pragma once

#include <vector>

#include "qar/strings.h"

class QARCommand;
class QARVidWidget;

// Makes a widget of one class under father, named name (one reference for the caller).
using QARVidWidgetMaker = QARVidWidget* (*)(QARCommand* father, const QARString& name);
// Lets styles name className (process-wide; registering a name again replaces its maker). A style
// binds an event by its name among the events already made for the child's class and its bases:
// the toolkit's own exist once a style is read; an area that registers a class should make the
// class's events then (by calling their getters).
void QARVidRegisterWidgetClass(const char* className, QARVidWidgetMaker maker);
// The widget a style names: of className under father, or null when no class of that name is known.
QARVidWidget* QARVidMakeWidget(const char* className, QARCommand* father, const QARString& name);

// One template of a style, as parsed.
struct QARVidStyleChild {
  QARString name;
  QARString className;
};
struct QARVidStyleBinding {
  QARString child;    // the named child whose event calls the handler
  QARString event;    // the event's name, declared by the child's class
  QARString handler;  // the control's handler, by its introspection name
};
struct QARVidStyleTemplate {
  bool found = false;  // false: no such file or no such template in it
  std::vector<QARVidStyleChild> children;
  std::vector<QARVidStyleBinding> bindings;
};

// The template templateName of style file styleFile: the session's text for that file when a
// test set one, else the file found along the resource path (folder "styles").
QARVidStyleTemplate QARVidReadStyle(const QARString& styleFile, const QARString& templateName);

// For this session, styleFile reads as text instead of the file (a child left out, or of another
// class, without touching the resources). Forgotten when the session is reset.
void QARVidSetSessionStyle(const QARString& styleFile, const QARString& text);
