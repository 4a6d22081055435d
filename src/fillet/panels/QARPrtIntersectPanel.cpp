// The intersected-features panel: its list of features and the selection it reports.
#include "fillet/panels/QARPrtIntersectPanel.h"

#include "framework/registration/QARPrtMetaClasses.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/catalogs.h"
#include "qar/zvnselector.h"

// Shows a selector list of features and turns what the user does in it into notifications for the
// command, without changing a feature itself. The constructor builds the widgets and connects the
// list selection, OK and Cancel to three callbacks, each of which sends one notification. Commands
// fill the list, then read or set its selection through the accessors. The list counts its
// elements from 1 and its editor counts lines from 0, so every crossing between the two shifts by
// one.
QAR_PRT_IMPLEMENT_CLASS(QARPrtIntersectPanel, QARPrtDialog, TypeOfClass_Implementation, "QARNull")

namespace {
constexpr QARDlgStyle kIntersectPanelStyle = 0x40000;
constexpr int kSelectorListType = 3;
constexpr int kListSize = 10;  // characters across and lines down
}  // namespace

QARPrtIntersectPanel::QARPrtIntersectPanel(const QARString& name) : QARPrtDialog(name, kIntersectPanelStyle, 0, 0) {
  SetTitle(QARMsgCatalog::BuildMessage("QARPrtIntersectPanel", "IntersectPanel.Title"));
  frame_ = new QARDlgFrame(GetMainFrame(), "SelectedFeatureFrame");
  list_ = new QARZVNUISelectorList(frame_, "BlendObjectFrame", kSelectorListType);
  list_->SetContextualMenu({});
  list_->GetEditor()->SetVisibleTextWidth(kListSize);
  list_->GetEditor()->SetVisibleTextHeight(kListSize);
  frame_->SetVerticalAttachment(0, QARDlgTopOrLeft, {list_});
  AddAnalyseNotificationCB(list_->GetEditor(), QARDlgSelectorList::GetListSelectNotification(),
                           &QARPrtIntersectPanel::SendSelFeat, nullptr);
  AddAnalyseNotificationCB(this, "QARDlgDiaOKNotification", &QARPrtIntersectPanel::SendOK, nullptr);
  AddAnalyseNotificationCB(this, "QARDlgDiaCANCELNotification", &QARPrtIntersectPanel::SendCancel, nullptr);
}

QARPrtIntersectPanel::~QARPrtIntersectPanel() {
  // Only the pointers are dropped: the widgets belong to the dialog tree, so deleting them here
  // would destroy them twice.
  frame_ = nullptr;
  list_ = nullptr;
}

void QARPrtIntersectPanel::AddFeature(const QARISpecObject_var& feature, const QARUnicodeString& text1,
                                      const QARUnicodeString& text2) {
  list_->AddElement(feature.get(), text1, text2);
}

void QARPrtIntersectPanel::GetCurrentFeature(QARISpecObject_var& feature) const {
  int line = -1;
  feature = list_->GetEditor()->GetSelect(&line, 1) == 1 ? QARISpecObject_var(list_->GetElement(line + 1)) : nullptr;
}

void QARPrtIntersectPanel::GetFeatures(QARListValQARISpecObject_var*& features) const {
  // The pointer passed in is overwritten, so a list from an earlier call must be deleted first. An
  // empty panel still gives a list, with no elements.
  features = new QARListValQARISpecObject_var;
  for (int i = 1; i <= list_->GetElementCount(); ++i) features->Append(QARISpecObject_var(list_->GetElement(i)));
}

void QARPrtIntersectPanel::ClearFeatures() {
  if (list_) list_->RemoveAll();
}

void QARPrtIntersectPanel::SetFeatures(const QARListValQARISpecObject_var* features) {
  if (!features || !list_) return;
  QARDlgSelectorList* editor = list_->GetEditor();
  editor->ClearSelect();
  std::vector<int> lines;
  for (int i = 1; i <= features->Size(); ++i)
    if (const int position = list_->Locate((*features)[i].get())) lines.push_back(position - 1);
  editor->SetSelect(lines.data(), static_cast<int>(lines.size()), 0);
}

void QARPrtIntersectPanel::SendSelFeat(QARCommand*, QARNotification*, void*) { _Send(new QARPrtSelFeatNotification); }

void QARPrtIntersectPanel::SendOK(QARCommand*, QARNotification*, void*) {
  _Send(new QARPrtFilletOkInIntersectPanelVidNotification);
}

void QARPrtIntersectPanel::SendCancel(QARCommand*, QARNotification*, void*) {
  _Send(new QARPrtFilletCancelInIntersectPanelVidNotification);
}

QARString QARPrtIntersectPanel::GetResourceFilename(int index) const {
  // Index 0 names this panel's own resources; index 1 asks the base class for its index 0, so the
  // panel's texts come ahead of the inherited ones.
  return index <= 0 ? QARString("QARPrtIntersectPanel") : QARPrtDialog::GetResourceFilename(index - 1);
}
