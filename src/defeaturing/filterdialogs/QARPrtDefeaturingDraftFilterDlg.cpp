// The draft filter's dialog: the pulling direction and the wall thickness in its "More" part.
#include "defeaturing/filterdialogs/QARPrtDefeaturingDraftFilterDlg.h"

#include "framework/registration/QARPrtMetaClasses.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/catalogs.h"
#include "qar/dialog.h"
#include "qar/guimenus.h"
#include "qar/zvnselector.h"

QAR_PRT_IMPLEMENT_CLASS(QARPrtDefeaturingDraftFilterDlg, QARPrtDefeaturingFilterWithRangeBaseDlg,
                        TypeOfClass_Implementation, "QARNull")

namespace {
constexpr QARDlgStyle kFillStyle = 0x80000;
constexpr QARDlgStyle kLabelStyle = 0x100000;
constexpr unsigned kSpinnerNoLabel = 0x2 | 0x4;
constexpr const char* kDefeaturingDraftFilterDlgCatalog = "QARPrtDefeaturingDraftFilterDlg";
}  // namespace

QARPrtDefeaturingDraftFilterDlg::QARPrtDefeaturingDraftFilterDlg(QARCommand* father)
    : QARPrtDefeaturingFilterWithRangeBaseDlg("QARPrtDefeaturingDraftFilterDlg", father, 1, 0) {}

// The selector is a child window of the frame built in the layout, so it is only forgotten here,
// not deleted.
QARPrtDefeaturingDraftFilterDlg::~QARPrtDefeaturingDraftFilterDlg() { selector_ = nullptr; }

void QARPrtDefeaturingDraftFilterDlg::InternalBuildLayout() {
  // The base must go first: it makes the "More" part's frame, which the rest of this method fills.
  // Without that frame the method ends and selector_ stays null.
  QARPrtDefeaturingFilterWithRangeBaseDlg::InternalBuildLayout();
  QARDlgFrame* advanced = GetAdvancedFrame();
  if (!advanced) return;
  auto* frame = new QARDlgFrame(advanced, "PullDirFrame", kFillStyle);
  // A window the toolkit could not make leaves out what it would have held.
  if (!frame) return;
  auto* label = new QARDlgLabel(frame, "PullingDirectionLabel", kLabelStyle);
  selector_ = new QARZVNUISelector(frame, "PullDirSel", kFillStyle);
  auto* toleranceLabel = new QARDlgLabel(frame, "PullingDirectionToleranceLabel", kLabelStyle);
  // A filter without the draft interface leaves this null. The panel is still built, with a
  // tolerance field that has no parameter and a selector that shows no direction.
  QARIPrtDefeaturingDraftSpecificFilter_var draft(GetFilter().get());
  QARIQvoParm_var tolerance;
  if (draft) draft->GetDirectionToleranceParm(tolerance);
  auto* toleranceField = new QARQvoParamFrame(frame, "PullDirToleranceParm", tolerance, kSpinnerNoLabel, "");
  if (label) {
    label->SetTitle(QARMsgCatalog::BuildMessage(kDefeaturingDraftFilterDlgCatalog, "PullingDirectionLabel"));
    // The frame is a grid of two rows and two columns: the direction's label at (0, 0) with its
    // selector at (0, 1), the tolerance's label at (1, 0) with its field at (1, 1).
    label->SetGridConstraints(0, 0, 1, 1, 0);
  }
  if (selector_) {
    selector_->SetContextualItem("QARZVNRemoveMenu", "");
    selector_->Set3DLabelText(QARMsgCatalog::BuildMessage(kDefeaturingDraftFilterDlgCatalog, "PullingDirFlagLabel"));
    selector_->SetGridConstraints(0, 1, 1, 1, 0);
  }
  if (toleranceLabel) {
    toleranceLabel->SetTitle(
        QARMsgCatalog::BuildMessage(kDefeaturingDraftFilterDlgCatalog, "PullingDirectionToleranceLabel"));
    toleranceLabel->SetGridConstraints(1, 0, 1, 1, 0);
  }
  if (toleranceField) toleranceField->SetGridConstraints(1, 1, 1, 1, 0);
  // Null unless "MaxWallThickness" was registered as a single value, so SetSingleValueParam has to
  // be called before the layout is built.
  QARDlgFrame* wall = CreateEditFrame(advanced, "MaxWallThickness", kFillStyle);
  // The pulling direction's frame is attached first because the wall thickness frame is then
  // placed relative to it.
  advanced->SetHorizontalAttachment(0, QARDlgKeepLayout, {frame});
  if (wall) advanced->InsertAlongHorizontalTab(wall, frame);
  if (selector_) {
    AddAnalyseNotificationCB(selector_, QARZVNUISelector::GetActivateNotification(),
                             &QARPrtDefeaturingDraftFilterDlg::OnSelectorClick, nullptr);
    AddAnalyseNotificationCB(selector_, QARZVNUISelectorRemoveNotification::ClassName(),
                             &QARPrtDefeaturingDraftFilterDlg::OnSelectorRemove, nullptr);
  }
  // Stays null when the filter is no draft filter or has no direction, and the selector is then
  // set to empty.
  QARISpecObject_var direction;
  if (draft) draft->GetPullingDirection(direction);
  SetPullingDirection(direction);
}

// Callable at any time: without a selector nothing happens. A null direction is passed on with an
// empty name, which replaces whatever was shown before.
void QARPrtDefeaturingDraftFilterDlg::SetPullingDirection(const QARISpecObject_var& direction) {
  if (!selector_) return;
  selector_->SetFeature(direction.get(), direction ? direction->GetDisplayName() : QARUnicodeString());
}

// The dialog does not touch the filter. It tells the father command, and without a father no
// notification is made. OnSelectorRemove works alike with a notification of its own, so the
// command can tell a pick from a removal.
void QARPrtDefeaturingDraftFilterDlg::OnSelectorClick(QARCommand*, QARNotification*, void*) {
  if (QARCommand* father = GetFatherCommand()) SendNotification(father, new QARPrtPullDirDraftFilterNotification());
}

void QARPrtDefeaturingDraftFilterDlg::OnSelectorRemove(QARCommand*, QARNotification*, void*) {
  if (QARCommand* father = GetFatherCommand())
    SendNotification(father, new QARPrtPullDirDraftFilterClearSelNotification());
}

QARString QARPrtDefeaturingDraftFilterDlg::GetResourceFilename(int index) const {
  return KindResourceFilename("QARPrtDefeaturingDraftFilterDlg", index);
}
