// The classic draft panel for side 1.
#include "draft/QARPrtDraftPanel.h"

#include "framework/registration/QARPrtMetaClasses.h"

QAR_PRT_IMPLEMENT_CLASS(QARPrtDraftPanel, QARPrtDraftBothSidesPanel, TypeOfClass_Implementation, "QARNull")

namespace {
constexpr QARDlgStyle kPanelStyle = 0x4040100;
}

QARPrtDraftPanel::QARPrtDraftPanel(const QARString& name, int draftType, int contextCode)
    : QARPrtDraftBothSidesPanel(name, 0, kPanelStyle, 0, contextCode), draftType_(draftType) {}

QARPrtDraftPanel::~QARPrtDraftPanel() = default;

QARString QARPrtDraftPanel::GetResourceFilename(int index) const {
  return index <= 0 ? QARString("QARPrtDraftPanel") : QARPrtDraftBothSidesPanel::GetResourceFilename(index - 1);
}

void QARPrtDraftPanel::ClearPointList() { ShowElements(neutral_, QARListValQARISpecObject_var()); }
