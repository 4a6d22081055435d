// The tritangent fillet panel: its controls by context, the fields the user makes current and the
// notifications they send, and what the command shows in them.
#include "framework/fillet/QARPrtCreateTriFilletPanel.h"

#include "framework/registration/QARPrtMetaClasses.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/dialog.h"
#include "qar/features/fillet.h"
#include "qar/zvnselector.h"

// Builds the tritangent fillet panel and turns the user's actions in it into notifications for the
// command. Build creates the controls the context allows, fills them from the fillet and connects
// the callbacks; the fillet must therefore be given through SetFillet first if the fields are to
// open filled. A field callback sends its notification, clears other fields and selects its own.
// The other methods are called from outside to show faces or elements, or to read the current
// boundary and trim choices. They only change what is displayed, and the fillet feature is read
// but not modified here.
QAR_PRT_IMPLEMENT_CLASS(QARPrtCreateTriFilletPanel, QARPrtCreateFilletPanel, TypeOfClass_Implementation, "QARNull")

namespace {

constexpr QARDlgStyle kPanelStyle = 0x4040000;
constexpr QARDlgStyle kDefaultButton = 1024;
constexpr int kBoundaryLines = 4;
// The boundary combo's lines, in order, with the relimitation mode of each.
struct BoundaryLine {
  const char* key;
  const char* text;
  int mode;
};
constexpr BoundaryLine kBoundary[kBoundaryLines] = {{"PanelEdgeFilletConnect", "Connect", 2},
                                                    {"PanelEdgeFilletUV", "UV", 1},
                                                    {"PanelEdgeFilletMaximum", "Maximum", 3},
                                                    {"PanelEdgeFilletMinimum", "Minimum", 4}};

int ContextCode(const QARString& context) {
  if (context == "SHAPE") return 1;
  if (context == "Volume") return 4;
  if (context == "Functional") return 5;
  // "PART" ends here as well as unknown names.
  return 0;
}

bool HasMore(const QARString& context) {
  // "PART" has a More part although its context code is 0, so this test can't be replaced by one
  // on the code.
  return context == "PART" || context == "SHAPE" || context == "Volume" || context == "Functional";
}

}  // namespace

QARPrtCreateTriFilletPanel::QARPrtCreateTriFilletPanel(const QARString& name, const QARString& context)
    : QARPrtCreateFilletPanel(name, kPanelStyle, HasMore(context) ? 1 : 0, context == "Functional" ? 1 : 0) {
  mainFrame_ = GetMainFrame();
  SetContext(ContextCode(context));
  SetTitle(Text("PanelTriFilletTitle", "Tritangent Fillet Definition"));
  SetDefaultButton(kDefaultButton);
}

QARPrtCreateTriFilletPanel::~QARPrtCreateTriFilletPanel() {
  mainFrame_ = nullptr;
  removeSelector_ = nullptr;
  removeLabel_ = nullptr;
}

QARString QARPrtCreateTriFilletPanel::GetResourceFilename(int index) const {
  if (index <= 0) return "QARPrtCreateTriFilletPanel";
  return QARPrtCreateFilletPanel::GetResourceFilename(index - 1);
}

QARUnicodeString QARPrtCreateTriFilletPanel::Text(const char* key, const char* otherwise) const {
  QARUnicodeString value;
  // The built-in text is used only when the resource lookup fails, so a missing key still gives a
  // readable label.
  return GetResourceValueFromKey(key, value) ? value : QARUnicodeString(otherwise);
}

void QARPrtCreateTriFilletPanel::Build() {
  facesList_ = new QARZVNUISelectorMulti(mainFrame_, "ObjectFrame");
  facesList_->SetTitle(Text("FacesToFillet", "Faces to fillet"));
  facesList_->SetContextualItem("QARZVNRemoveMenu", "");
  objectLabel_ = new QARDlgLabel(mainFrame_, "ObjectLabel");
  removeSelector_ = new QARZVNUISelector(mainFrame_, "RemoveFrame");
  removeLabel_ = new QARDlgLabel(mainFrame_, "RemoveLabel");
  // Outside these contexts the reference, boundary and trim controls aren't created, which is why
  // the methods that use them test for null.
  if (HasReferenceControls()) {
    referenceLabel_ = new QARDlgLabel(mainFrame_, "ReferenceElementLabel");
    referenceSelector_ = new QARZVNUISelector(mainFrame_, "ReferenceElementFrame");
    boundaryCombo_ = new QARDlgCombo(mainFrame_, "BoundaryCombo");
    for (const BoundaryLine& line : kBoundary) boundaryCombo_->SetLine(Text(line.key, line.text));
    boundaryLabel_ = new QARDlgLabel(mainFrame_, "BoundaryLabel");
    if (!IsInFunctionalContext()) trimCheck_ = new QARDlgCheckButton(mainFrame_, "Trim");
  }

  if (HasReferenceControls()) {
    mainFrame_->SetVerticalAttachment(0, QARDlgTopOrLeft,
                                      {referenceLabel_, boundaryLabel_, objectLabel_, removeLabel_, trimCheck_});
    mainFrame_->SetVerticalAttachment(1, QARDlgTopOrLeft,
                                      {referenceSelector_, boundaryCombo_, facesList_, removeSelector_});
    QARIFilletBoundary_var boundary(fillet_);
    // The initial boundary and trim states are set before their callbacks are connected further
    // down, so OnBoundaryCombo and OnTrimCheck don't take them for choices of the user.
    if (boundary) SelectBoundaryLine(boundary->GetBoundaryRelimitation());
    QARIFillet_var trim(fillet_);
    if (trim && trimCheck_) {
      const int mode = trim->GetTrimSupport();
      // The values run against intuition: 0 is checked and 1 is unchecked. Any other value leaves
      // the box as it was created. GetCurrentTrimMode uses the same coding.
      if (mode == 0 || mode == 1) trimCheck_->SetState(mode == 0 ? QARDlgCheck : QARDlgUncheck, 0);
    }
  } else {
    mainFrame_->SetVerticalAttachment(0, QARDlgTopOrLeft, {objectLabel_, removeLabel_});
    mainFrame_->SetVerticalAttachment(1, QARDlgTopOrLeft, {facesList_, removeSelector_});
  }

  AddAnalyseNotificationCB(facesList_, QARZVNUISelector::GetActivateNotification(),
                           &QARPrtCreateTriFilletPanel::OnObjectField, nullptr);
  AddAnalyseNotificationCB(removeSelector_, QARZVNUISelector::GetActivateNotification(),
                           &QARPrtCreateTriFilletPanel::OnRemoveField, nullptr);

  // The limiting list lives in the More part, so without that frame there is none, and the
  // limiting methods then do nothing.
  if (QARDlgFrame* more = moreFrame_) {
    limitingFrame_ = new QARDlgFrame(more, "PartingFrame");
    limitingList_ = new QARZVNUISelectorMulti(limitingFrame_, "PartingObjectFrame");
    limitingLabel_ = new QARDlgLabel(limitingFrame_, "PanelMultiLimitingFillet");
    const QARUnicodeString title = Text("PanelMultiLimitingFillet", "Limiting element(s):");
    limitingLabel_->SetTitle(title);
    limitingList_->SetTitle(title);
    limitingFrame_->SetHorizontalAttachment(0, QARDlgTopOrLeft, {limitingLabel_, limitingList_});
    more->SetVerticalAttachment(0, QARDlgTopOrLeft, {limitingFrame_});
    AddAnalyseNotificationCB(limitingList_, QARZVNUISelector::GetActivateNotification(),
                             &QARPrtCreateTriFilletPanel::OnLimitingField, nullptr);
  }

  if (referenceSelector_)
    AddAnalyseNotificationCB(referenceSelector_, QARZVNUISelector::GetActivateNotification(),
                             &QARPrtCreateTriFilletPanel::OnReferenceField, nullptr);
  if (boundaryCombo_)
    AddAnalyseNotificationCB(boundaryCombo_, QARDlgCombo::GetComboSelectNotification(),
                             &QARPrtCreateTriFilletPanel::OnBoundaryCombo, nullptr);
  if (trimCheck_)
    AddAnalyseNotificationCB(trimCheck_, QARDlgCheckButton::GetChkBModifyNotification(),
                             &QARPrtCreateTriFilletPanel::OnTrimCheck, nullptr);

  // A null fillet_ skips this, and the panel opens with its face fields empty.
  if (QARITritangentFillet_var tritangent = QARITritangentFillet_var(fillet_)) {
    ShowFaces(tritangent->GetFirstSupport(), tritangent->GetSecondSupport());
    SetRemoveField();
  }
  RefreshLimitingList();
  if (limitingList_ && limitingList_->GetFeatureCount() > 0) SetMoreVisibility(QARDlgShow);
  SetVisibility(QARDlgShow);
  ReadMorePreference();
}

void QARPrtCreateTriFilletPanel::SelectBoundaryLine(int mode) {
  if (!boundaryCombo_ || mode < 1) return;
  for (int line = 0; line < kBoundaryLines; ++line)
    if (kBoundary[line].mode == mode) boundaryCombo_->SetSelect(line, 0);
}

void QARPrtCreateTriFilletPanel::ShowFaces(const QARISpecObject_var& first, const QARISpecObject_var& second) {
  if (!facesList_) return;
  // The list is rewritten as a pair, first support then second, so callers must pass both even
  // when only one has changed.
  facesList_->RemoveAllFeatures();
  facesList_->AddFeature(first, "");
  facesList_->AddFeature(second, "");
}

void QARPrtCreateTriFilletPanel::OnObjectField(QARCommand*, QARNotification*, void*) {
  _Send(new QARPrtObjectNotification());
  // The other fields are cleared before this one is activated, so that the user sees one current
  // field among them.
  ClearRemoveSelection();
  ClearLimitingSelection();
  ActivateObjectField();
}

void QARPrtCreateTriFilletPanel::SetFaceToFilletField(const QARString&) {
  // The string argument isn't used; both supports are read again from the fillet.
  QARITritangentFillet_var tritangent(fillet_);
  if (tritangent) ShowFaces(tritangent->GetFirstSupport(), tritangent->GetSecondSupport());
}

void QARPrtCreateTriFilletPanel::SetFillet(const QARISpecObject_var& fillet) {
  // A feature that is not a tritangent fillet is stored as null, so the later tests on fillet_
  // treat it as no fillet. The fields aren't refreshed here.
  fillet_ = QARITritangentFillet_var(fillet) ? fillet : nullptr;
}

void QARPrtCreateTriFilletPanel::OnRemoveField(QARCommand*, QARNotification*, void*) {
  _Send(new QARPrtSelectElementNotification());
  ClearObjectSelection();
  ClearLimitingSelection();
  ActivateRemoveField();
}

void QARPrtCreateTriFilletPanel::SetRemoveField() {
  QARITritangentFillet_var tritangent(fillet_);
  if (!removeSelector_ || !tritangent) return;
  // When the fillet has no face to remove, the field keeps what it showed; ResetRemoveField is the
  // way to empty it.
  if (QARISpecObject_var face = tritangent->GetFaceToRemove()) removeSelector_->SetShownElement(face.get());
}

void QARPrtCreateTriFilletPanel::ResetRemoveField() {
  if (removeSelector_) removeSelector_->SetShownElement(nullptr);
}

void QARPrtCreateTriFilletPanel::ActivateRemoveField() {
  if (removeSelector_) removeSelector_->SetSelect();
}

void QARPrtCreateTriFilletPanel::ClearRemoveSelection() {
  if (removeSelector_) removeSelector_->ClearSelect();
}

void QARPrtCreateTriFilletPanel::ActivateObjectField() {
  if (facesList_) facesList_->SetSelect();
}

void QARPrtCreateTriFilletPanel::OnReferenceField(QARCommand*, QARNotification*, void*) {
  if (!HasReferenceControls()) return;
  _Send(new QARPrtReference1Notification());
  ClearObjectSelection();
  ActivateReferenceField();
}

// The combo's choice reaches the command in every context that shows the combo, so that no shown
// choice is silently dropped.
void QARPrtCreateTriFilletPanel::OnBoundaryCombo(QARCommand*, QARNotification*, void*) {
  if (!boundaryCombo_) return;
  switch (boundaryCombo_->GetSelect()) {
    case 0:
      _Send(new QARPrtConnectRelimitationNotification());
      break;
    case 1:
      _Send(new QARPrtUVRelimitationNotification());
      break;
    case 2:
      _Send(new QARPrtMaxRelimitationNotification());
      break;
    case 3:
      _Send(new QARPrtMinRelimitationNotification());
      break;
    default:
      break;
  }
}

int QARPrtCreateTriFilletPanel::GetCurrentBoundaryRelimitation() {
  if (!boundaryCombo_) return 0;
  const int line = boundaryCombo_->GetSelect();
  return line >= 0 && line < kBoundaryLines ? kBoundary[line].mode : 0;
}

void QARPrtCreateTriFilletPanel::ActivateReferenceField() {
  if (referenceSelector_) referenceSelector_->SetSelect();
}

void QARPrtCreateTriFilletPanel::ClearReferenceSelection() {
  if (referenceSelector_) referenceSelector_->ClearSelect();
}

void QARPrtCreateTriFilletPanel::SetSupportElement(const QARISpecObject_var& support) {
  if (referenceSelector_) referenceSelector_->SetShownElement(support.get());
}

void QARPrtCreateTriFilletPanel::OnTrimCheck(QARCommand*, QARNotification*, void*) {
  _Send(new QARPrtTrimNotification());
}

int QARPrtCreateTriFilletPanel::GetCurrentTrimMode() {
  // Only an existing, unchecked box gives 1. Where the panel has no trim box the result is 0, the
  // same as for a checked one.
  return trimCheck_ && trimCheck_->GetState() == QARDlgUncheck ? 1 : 0;
}

void QARPrtCreateTriFilletPanel::OnLimitingField(QARCommand*, QARNotification*, void*) {
  ClearObjectSelection();
  ClearRemoveSelection();
  ActivateLimitingField();
  // Sent last, when the limiting field is already the current one; the object and remove fields
  // send theirs before they change the selection.
  _Send(new QARPrtLimitingElementNotification());
}

void QARPrtCreateTriFilletPanel::ClearLimitingSelection() {
  if (limitingList_) limitingList_->ClearSelect();
}

void QARPrtCreateTriFilletPanel::RemoveLimitingElement(const QARISpecObject_var& element, int) {
  // Takes the element out of the display only; the integer argument isn't used.
  if (limitingList_) limitingList_->RemoveFeature(element);
}

void QARPrtCreateTriFilletPanel::AddLimitingElement(const QARISpecObject_var& element) {
  QARIFillet_var fillet(fillet_);
  if (!limitingList_ || !fillet) return;
  limitingList_->AddFeature(element, "");
  // The count is that of the fillet's own elements, not of the list, so the entry just added
  // doesn't count. The list loses its selection while the feature still has none.
  if (fillet->GetLimitingElements().Size() == 0) limitingList_->ClearSelect();
}

void QARPrtCreateTriFilletPanel::ActivateLimitingField() {
  if (limitingList_) limitingList_->SetSelect();
}

void QARPrtCreateTriFilletPanel::ClearObjectSelection() {
  if (facesList_) facesList_->ClearSelect();
}

void QARPrtCreateTriFilletPanel::RemoveFaceToFilletField(int which) {
  QARITritangentFillet_var tritangent(fillet_);
  // Only 1 and 2 name a support; any other number leaves the list untouched.
  if (!tritangent || (which != 1 && which != 2)) return;
  // The removed face is shown as a null entry, so the other support keeps its place in the pair.
  // The fillet isn't changed, and a later SetFaceToFilletField shows both supports again.
  if (which == 1)
    ShowFaces(nullptr, tritangent->GetSecondSupport());
  else
    ShowFaces(tritangent->GetFirstSupport(), nullptr);
}
