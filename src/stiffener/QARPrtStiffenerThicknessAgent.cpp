// The thickness arrows of stiffeners: where they stand and point (across the profile's first edge,
// to the thickness side), the reversal of the side by a click or by the contextual menu, the
// neutral fibre from that menu, and the model events that move them.
#include "stiffener/QARPrtStiffenerThicknessAgent.h"

#include "framework/agents/ContextualMenuOf.h"
#include "framework/commands/CurrentDefinitionCommand.h"
#include "framework/sketchbased/UnitDirection.h"
#include "library/VelmorUIFramework.h"
#include "qar/catalogs.h"
#include "qar/dialog.h"
#include "qar/dlgmenus.h"
#include "qar/settings.h"
#include "qar/sketch.h"
#include "stiffener/QARPrtStiffenerModifyCmd.h"

QAR_IMPLEMENT_CLASS(QARPrtStiffenerThicknessAgent, QARAuiMultiInvertor, TypeOfClass_Implementation, "QARNull",
                    kVelmorUIFramework)

namespace {
constexpr const char* kStiffenerPanelCatalog = "QARPrtStiffenerPanel";
}  // namespace

QARPrtStiffenerThicknessAgent::QARPrtStiffenerThicknessAgent(QARIStiffener_var stiffener, QARCommand* father)
    : StiffenerHandle(stiffener, {QARPrtModifyRevNotification::ClassName(), QARPrtModifySymNotification::ClassName()},
                      father, "StiffThickness", 0) {
  Set2DVisuMode(3, 0);
  Set3DVisuMode(1, 0);
  if (new_manip_3d == 0) Disable3D();
}

QARPrtStiffenerThicknessAgent::~QARPrtStiffenerThicknessAgent() { RemoveMenuCallbacks(); }

void QARPrtStiffenerThicknessAgent::Place() {
  QARIPrtStiffener_var modeled(stiffener_);
  QARIPrtProfile_var profile(stiffener_ ? stiffener_->GetProfile() : QARISpecObject_var());
  QARMathPoint point;
  QARMathVector across, thickness;
  int side = 0;
  if (!modeled || stiffener_->IsFromTop() || !profile || profile->GetComponentCount() == 0 ||
      FAILED(profile->GetComponent(1, point, across, side)) || FAILED(modeled->GetThicknessDirection(thickness))) {
    SetVisibility(0, 0);
    return;
  }
  const QARMathDirection direction = UnitDirection(thickness);
  const int neutral = stiffener_->IsNeutralFiber();
  SetNbPoints(neutral ? 2 : 1);
  SetSubPosition(1, point);
  SetSubDirection(1, direction);
  if (neutral) {
    SetSubPosition(2, point);
    SetSubDirection(2, UnitDirection(-direction));
  }
  SetVisibility(1, 0);
}

void QARPrtStiffenerThicknessAgent::Reverse() {
  if (auto* command = CurrentDefinitionCommand<QARPrtStiffenerModifyCmd>()) command->ReverseStiffenerThickness();
}

void QARPrtStiffenerThicknessAgent::ActivateCB(QARCommand*, QARNotification*, void*) { Reverse(); }

void QARPrtStiffenerThicknessAgent::PressMultiInvertorCB(QARCommand* cmd, QARNotification* notification, void* data) {
  Reverse();
  QARAuiMultiInvertor::PressMultiInvertorCB(cmd, notification, data);
}

void QARPrtStiffenerThicknessAgent::ContextCB(QARCommand*, QARNotification* notification, void*) {
  BuildContextualMenu(ContextualMenuOf(notification));
}

void QARPrtStiffenerThicknessAgent::EndContextCB(QARCommand*, QARNotification*, void*) { RemoveMenuCallbacks(); }

void QARPrtStiffenerThicknessAgent::RightClickCB(QARCommand* cmd, QARNotification* notification, void* data) {
  BuildContextualMenu(GetViewerContextualMenu());
  QARAuiMultiInvertor::RightClickCB(cmd, notification, data);
}

void QARPrtStiffenerThicknessAgent::SetVisibility(int visible, int refresh) {
  QARAuiMultiInvertor::SetVisibility(visible, refresh);
  if (!IsV3DMode()) return;
  for (QARAuiInvertor* sub : GetSubHandleList()) sub->SetVisibility(visible, refresh);
}

void QARPrtStiffenerThicknessAgent::BuildContextualMenu(QARDlgContextualMenu* menu) {
  if (!menu || !stiffener_) return;
  // A right-click in the V3D manner has no end of context: the items of the menu before go now.
  RemoveMenuCallbacks();
  const int neutral = stiffener_->IsNeutralFiber();
  auto* symmetry = new QARDlgCheckItem(menu, "CtxMenuSym");
  symmetry->SetTitle(
      QARMsgCatalog::BuildMessage(kStiffenerPanelCatalog, "FrmRoot.FrmMain.FrmThickns.ChkThicknsSym.Title"));
  symmetry->SetState(neutral ? QARDlgCheck : QARDlgUncheck);
  symmetry->SetFather(this);
  menuCallbacks_[kSymmetryItem] = AddAnalyseNotificationCB(symmetry, QARDlgCheckItem::GetChkItemModifyNotification(),
                                                           &QARPrtStiffenerThicknessAgent::OnSymmetryItem, nullptr);
  auto* reverse = new QARDlgPushItem(menu, "CtxMenuRev");
  reverse->SetTitle(
      QARMsgCatalog::BuildMessage(kStiffenerPanelCatalog, "FrmRoot.FrmMain.FrmThickns.PshThicknsDir.Title"));
  // Two opposite arrows have no side to reverse.
  if (neutral) {
    reverse->SetSensitivity(QARDlgDisable);
    return;
  }
  reverse->SetFather(this);
  menuCallbacks_[kReverseItem] = AddAnalyseNotificationCB(reverse, QARDlgPushItem::GetMenuIActivateNotification(),
                                                          &QARPrtStiffenerThicknessAgent::OnReverseItem, nullptr);
}

void QARPrtStiffenerThicknessAgent::RemoveMenuCallbacks() { RemoveMenuItemCallbacks(*this, menuCallbacks_); }

void QARPrtStiffenerThicknessAgent::OnReverseItem(QARCommand*, QARNotification*, void*) { Reverse(); }

void QARPrtStiffenerThicknessAgent::OnSymmetryItem(QARCommand* sender, QARNotification*, void*) {
  auto* item = dynamic_cast<QARDlgCheckItem*>(sender);
  if (!item) return;
  if (auto* command = CurrentDefinitionCommand<QARPrtStiffenerModifyCmd>())
    command->SetStiffenerSymmetric(item->GetState() == QARDlgCheck ? 1 : 0);
}
