// The dynamic sectioning plug-ins: components of other libraries, made by class name, that act on
// the section the sectioning command placed. A plug-in class supports the interface in the class
// registry (QARMetaClass::ListOfSupportingClasses); its resource catalog, named after the class,
// may give "Title" (its menu item's title) and "EnvVar" (a variable that must be defined for it to
// be offered).
#pragma once

#include "qar/engine.h"
#include "qar/mathematics.h"
#include "qar/path.h"

class QARIPrtDynamicSectioningPlugin : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIPrtDynamicSectioningPlugin)
 public:
  // Starts on the section plane (absolute) and the path of the element that placed it (null when
  // the plane was placed another way); negative: the plug-in did not start.
  virtual HRESULT Start(const QARMathPlane& plane, QARPathElement* path) = 0;
  // Asked as the command lets the plug-in go: 1 when it was released for good.
  virtual unsigned char IsReleasable() = 0;
  // Asked when a command starts over the sectioning while the plug-in runs: 1 keeps the section
  // shown (locked), 0 hides it.
  virtual unsigned char KeepsSectionOnDeactivate(QARCommand* from, QARNotification* notification) = 0;
  // 1 when the plug-in announces its end by dispatching a notification through its default
  // callback manager.
  virtual unsigned char NotifiesItsEnd() = 0;
};
using QARIPrtDynamicSectioningPlugin_var = QARHandle<QARIPrtDynamicSectioningPlugin>;
