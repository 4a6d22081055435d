// The meta-class declarations of a widget panel pair. Every dialog and widget of a pair declares
// its meta-class on first use, with the toolkit's dialog or control as base, late type "QARNull"
// and this library; a widget also answers its own class name as the first of its resource files
// (its message catalog), then the toolkit's chain.
#pragma once

#include "framework/registration/QARPrtMetaClasses.h"
#include "qar/kst.h"
#include "qar/widgets.h"

// A dialog of a pair declares its class with QAR_DECLARE_CLASS.
#define QAR_PRT_VID_IMPLEMENT_DIALOG(Class) \
  QAR_PRT_IMPLEMENT_CLASS(Class, QARVidFraDialog, TypeOfClass_Implementation, "QARNull")
// The same for a dialog built on the feature-panel library's master panel.
#define QAR_PRT_VID_IMPLEMENT_MASTER_DIALOG(Class) \
  QAR_PRT_IMPLEMENT_CLASS(Class, QARKstMasterPanelVid, TypeOfClass_Implementation, "QARNull")

// In the class of a widget of a pair (or of another control of the library), in place of
// QAR_DECLARE_CLASS.
#define QAR_PRT_VID_DECLARE_WIDGET(Class) \
  QAR_DECLARE_CLASS(Class)                \
  QARString GetResourceFilename(int level) const override;

// Level 0 or less answers the class name; above, what the toolkit widget answers for the level
// below.
#define QAR_PRT_VID_IMPLEMENT_WIDGET_ON(Class, Base)                                      \
  QAR_PRT_IMPLEMENT_CLASS(Class, Base, TypeOfClass_Implementation, "QARNull")             \
  QARString Class::GetResourceFilename(int level) const {                                 \
    return level <= 0 ? QARString(#Class) : QARVidWidget::GetResourceFilename(level - 1); \
  }
#define QAR_PRT_VID_IMPLEMENT_WIDGET(Class) QAR_PRT_VID_IMPLEMENT_WIDGET_ON(Class, QARVidCtl)
// A widget built on the master panel's applicative widget.
#define QAR_PRT_VID_IMPLEMENT_MASTER_WIDGET(Class) QAR_PRT_VID_IMPLEMENT_WIDGET_ON(Class, QARKstMasterPanelVidWidget)
