// The meta-classes of the feature-panel library's small controls and click arguments, and the
// names under which styles can make every control of the library.
#include "qar/kst.h"
#include "qar/kstselectors.h"
#include "qar/ksttable.h"
#include "qar/vidstyles.h"

QAR_IMPLEMENT_CLASS(QARKstVidLabel, QARVidGPLabel, TypeOfClass_Implementation, "QARNull", "QARHost")
QAR_IMPLEMENT_CLASS(QARKstVidSeparator, QARVidCtl, TypeOfClass_Implementation, "QARNull", "QARHost")
QAR_IMPLEMENT_CLASS(QARKstLineSpacing, QARVidCtl, TypeOfClass_Implementation, "QARNull", "QARHost")
QAR_IMPLEMENT_CLASS(QARKstColumnSpacing, QARVidCtl, TypeOfClass_Implementation, "QARNull", "QARHost")
QAR_IMPLEMENT_CLASS(QARKstEventArgs, QARSYPEventArgs, TypeOfClass_Implementation, "QARNull", "QARHost")

QARKstEventArgs::QARKstEventArgs(QARSYPEvent* event, const QARUnicodeString& text)
    : QARSYPEventArgs(event), text_(text) {}

namespace {

template <class Control>
QARVidWidget* MakeControl(QARCommand* father, const QARString& name) {
  return new Control(father, name);
}

const bool controlsRegistered = [] {
  // The controls' events are made with their classes, so that a style can bind them by name
  // before any code asked for them.
  for (QARSYPEvent* (*event)() : {
           &QARKstVidSelector::QARKstClickOnSelectorEditor,
           &QARKstVidSelector::QARKstClickOnSelectorIndicator,
           &QARKstVidSelector::QARKstClickOnSelectorIndicatorRemoveButton,
           &QARKstVidSelector::QARKstClickOnSelectorIndicatorReplaceButton,
           &QARKstVidSelector::QARKstDoubleClickOnSelectorEditor,
           &QARKstVidMultiSelector::QARVidClickOnMultiSelectorEditor,
           &QARKstVidMultiSelector::QARKstVidMultiSelectorOpenList,
           &QARKstVidMultiSelector::QARKstVidMultiSelectorCloseList,
           &QARKstVidMultiSelector::QARKstClickOnMultiSelectorRemoveButton,
           &QARKstVidMultiSelector::QARKstClickOnMultiSelectorReplaceButton,
           &QARKstVidMultiSelector::QARKstVidClickOnMultiSelectorLabelInMultiTable,
           &QARKstVidMultiSelector::QARKstVidClickOnMultiSelectorButtonInMultiTable,
           &QARKstVidMultiSelector::QARKstVidMultiSelectorRemoveRowInMultiTable,
           &QARKstVidGenericTable::QARKstVidGenericTableClickInselector,
           &QARKstVidGenericTable::QARKstVidGenericTableClickInSpinner,
           &QARKstVidGenericTable::QARKstVidGenericTableClickInVidLabel,
           &QARKstVidGenericTable::QARKstVidGenericTableClickInButton,
           &QARKstVidGenericTable::QARKstVidGenericTableClickMSSimple,
           &QARKstVidGenericTable::QARKstVidGenericTableClickInEmptyArea,
           &QARKstVidGenericTable::QARKstVidGenericTableUnselectCell,
           &QARKstVidGenericTable::QARKstVidGenericTableMultiSelection,
           &QARKstVidGenericTable::QARKstVidGenericTableRemoveRow,
       })
    event();
  QARVidRegisterWidgetClass("QARKstVidLabel", &MakeControl<QARKstVidLabel>);
  QARVidRegisterWidgetClass("QARKstVidSeparator", &MakeControl<QARKstVidSeparator>);
  QARVidRegisterWidgetClass("QARKstLineSpacing", &MakeControl<QARKstLineSpacing>);
  QARVidRegisterWidgetClass("QARKstColumnSpacing", &MakeControl<QARKstColumnSpacing>);
  QARVidRegisterWidgetClass("QARKstVidParameterFrame", &MakeControl<QARKstVidParameterFrame>);
  QARVidRegisterWidgetClass("QARKstVidSelector", &MakeControl<QARKstVidSelector>);
  QARVidRegisterWidgetClass("QARKstVidMultiSelector", &MakeControl<QARKstVidMultiSelector>);
  QARVidRegisterWidgetClass("QARKstVidGenericTable", &MakeControl<QARKstVidGenericTable>);
  return true;
}();

}  // namespace
