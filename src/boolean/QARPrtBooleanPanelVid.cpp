// The boolean operations' widget dialog: the internal operation, the icon and title, the widget.
#include "boolean/QARPrtBooleanPanelVid.h"

#include "boolean/QARPrtBooleanPanelVidWidget.h"
#include "framework/vid/QARPrtVidCachedWidget.h"
#include "framework/vid/QARPrtVidPairClasses.h"
#include "qar/catalogs.h"

// Gives the widget dialog its operation, icon and title. The constructor translates the
// operation's name once, and the widget and Initialize both work with that internal name. Whether
// the operation is on solids or volumes comes from volume_, not from the name.
QAR_PRT_VID_IMPLEMENT_MASTER_DIALOG(QARPrtBooleanPanelVid)

namespace {

// Only these four names are known; any other gives an empty name, for which Initialize finds
// neither icon nor title.
QARString InternalOperation(const QARString& name) {
  if (name == "ASSEMBLE") return "ASSEMBLE";
  if (name == "ADD") return "UNION";
  if (name == "REMOVE") return "SUBSTRACT";
  if (name == "INTERSECT") return "INTERSECTION";
  return QARString();
}

}  // namespace

QARPrtBooleanPanelVid::QARPrtBooleanPanelVid(QARCommand* father, unsigned char& volume, QARString& operation,
                                             int& creation)
    : QARKstMasterPanelVid(father, "QARPrtBooleanPanelVid"),
      volume_(volume),
      creation_(creation),
      operation_(InternalOperation(operation)) {}

QARPrtBooleanPanelVid::~QARPrtBooleanPanelVid() {
  widget_ = nullptr;
  volume_ = 0;
  operation_ = QARString();
}

QARKstMasterPanelVidWidget* QARPrtBooleanPanelVid::GiveMyVidPanelWidget() {
  return QARPrtVidCachedWidget(widget_, this, "QARPrtBooleanPanelVidWidget", volume_, operation_, creation_);
}

void QARPrtBooleanPanelVid::Initialize() {
  InitializeWithOkCancelPreview();
  // Only 0 and 1 select a variant, and assemble ignores the value. "REMOVE" with 1, for example,
  // becomes "SUBSTRACT" and gets I_RemoveVolume.png and the title key Remove_Volume.
  const bool solid = volume_ == 0;
  const bool volume = volume_ == 1;
  QARString icon;
  QARString title;
  if (operation_ == "ASSEMBLE") {
    icon = "I_Assemble.png";
    title = "Assemble";
  } else if (operation_ == "UNION" && (solid || volume)) {
    icon = solid ? "I_Add.png" : "I_AddVolume.png";
    title = solid ? "Add" : "Add_Volume";
  } else if (operation_ == "SUBSTRACT" && (solid || volume)) {
    icon = solid ? "I_Remove_Kst_Panel.png" : "I_RemoveVolume.png";
    title = solid ? "Remove" : "Remove_Volume";
  } else if (operation_ == "INTERSECTION" && (solid || volume)) {
    icon = solid ? "I_Intersect.png" : "I_IntersectVolume.png";
    title = solid ? "Intersect" : "Intersect_Volume";
  }
  if (!icon.str().empty()) SetIconName(icon);
  // The title is set only while the dialog has no feature; otherwise it is left as it is.
  if (!GetFeature()) SetTitle(QARMsgCatalog::BuildMessage("QARPrtBooleanPanelVid", title));
}
