// The registration form of the widget introspection builders, used like the forms of
// framework/QARPrtRegistrations.h, one line per widget class in its area's registration file:
//   QAR_PRT_WIDGET_BUILDER(QARKstHelpPicture);   fctCreateQARKstHelpPictureSYPMetaClassBuilder
// enters the named creation "<Widget>SYPMetaClassBuilder", which a style's class factory asks for.
#pragma once

#include "framework/vid/QARPrtVidWidgetBuilder.h"
#include "qar/objectmodeler.h"

#define QAR_PRT_WIDGET_BUILDER(Widget)                                                \
  extern "C" QARBaseUnknown* fctCreate##Widget##SYPMetaClassBuilder(void*) {          \
    return QARPrtVidWidgetBuilder<Widget>::Create();                                  \
  }                                                                                   \
  static QARFillDictionary qarPrtWidgetBuilder##Widget(#Widget "SYPMetaClassBuilder", \
                                                       fctCreate##Widget##SYPMetaClassBuilder)
