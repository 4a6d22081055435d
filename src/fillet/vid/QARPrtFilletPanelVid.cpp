// The fillet panels' base dialog: the context read from the command's start.
#include "fillet/vid/QARPrtFilletPanelVid.h"

#include <string_view>

#include "framework/commands/QARPrtPanelCmd.h"
#include "framework/vid/QARPrtVidPairClasses.h"
#include "qar/features/draftfillet.h"

// Turns the context string of the command into a context type once, at construction, and keeps it
// for the widget that a derived dialog provides.
QAR_PRT_VID_IMPLEMENT_DIALOG(QARPrtFilletPanelVid)

namespace {

// The comparison is exact and case-sensitive: "SHAPECHORDAL" gives the shape context, while
// "Shape" falls through to the part context, as a null pointer does.
int ContextTypeOf(const QARString* context) {
  if (!context) return QARPrtPanelCmd::PartContext;
  const std::string_view text = context->str();
  if (text == "SHAPE" || text == "SHAPECHORDAL") return QARPrtPanelCmd::ShapeContext;
  if (text == "Volume" || text == "VolumeCHORDAL") return QARPrtPanelCmd::VolumeContext;
  if (text == "Functional" || text == "FunctionalCHORDAL") return QARPrtPanelCmd::FunctionalContext;
  return QARPrtPanelCmd::PartContext;
}

}  // namespace

QARPrtFilletPanelVid::QARPrtFilletPanelVid(QARCommand* father, const QARString& name, const QARString* context)
    : QARKstMasterPanelVid(father, name), contextType_(ContextTypeOf(context)) {}

QARPrtFilletPanelVid::~QARPrtFilletPanelVid() { panelWidget_ = nullptr; }

void QARPrtFilletPanelVid::UpdateIconTitlePanelVid() {
  QARUnicodeString name;
  // The name is set even when the feature has no icon interface, so an earlier icon does not stay.
  if (const QARIIcon_var icon{GetFeature()}) name = icon->GetIconName();
  SetIconName(QARString(name.str().c_str()));
}
