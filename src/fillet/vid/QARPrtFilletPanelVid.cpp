// The fillet panels' base dialog: the context read from the command's start.
#include "fillet/vid/QARPrtFilletPanelVid.h"

#include <string_view>

#include "framework/vid/QARPrtVidPairClasses.h"
#include "qar/features/draftfillet.h"

QAR_PRT_VID_IMPLEMENT_DIALOG(QARPrtFilletPanelVid)

namespace {

int ContextTypeOf(const QARString* context) {
  if (!context) return QARPrtFilletPanelVidWidget::kPartContext;
  const std::string_view text = context->str();
  if (text == "SHAPE" || text == "SHAPECHORDAL") return QARPrtFilletPanelVidWidget::kShapeContext;
  if (text == "Volume" || text == "VolumeCHORDAL") return QARPrtFilletPanelVidWidget::kVolumeContext;
  if (text == "Functional" || text == "FunctionalCHORDAL") return QARPrtFilletPanelVidWidget::kFunctionalContext;
  return QARPrtFilletPanelVidWidget::kPartContext;
}

}  // namespace

QARPrtFilletPanelVid::QARPrtFilletPanelVid(QARCommand* father, const QARString& name, const QARString* context)
    : QARKstMasterPanelVid(father, name), contextType_(ContextTypeOf(context)) {}

QARPrtFilletPanelVid::~QARPrtFilletPanelVid() { panelWidget_ = nullptr; }

void QARPrtFilletPanelVid::UpdateIconTitlePanelVid() {
  QARUnicodeString name;
  if (const QARIIcon_var icon{GetFeature()}) name = icon->GetIconName();
  SetIconName(QARString(name.str().c_str()));
}
