// The trim classic panel: its controls by context, what it shows of the feature, the notifications
// its fields send and the face-list requests it hands to the trim definition command.
#include "trim/QARPrtCreateTrimPanel.h"

#include "framework/commands/FeatureGeometry.h"
#include "framework/panels/ControlCallbackTable.h"
#include "framework/panels/ControlSensitivity.h"
#include "framework/panels/QARPrtMessagePanels.h"
#include "framework/panels/ResourceText.h"
#include "framework/registration/QARPrtMetaClasses.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/catalogs.h"
#include "qar/dialog.h"
#include "qar/dialoghelp.h"
#include "qar/editor.h"
#include "qar/features/boolean.h"
#include "qar/features/part.h"
#include "qar/features/shape.h"
#include "qar/features/trim.h"
#include "qar/path.h"
#include "qar/zvnselector.h"
#include "trim/QARPrtModifyTrimCom.h"
#include "trim/TrimFaceLists.h"

QAR_PRT_IMPLEMENT_CLASS(QARPrtCreateTrimPanel, QARPrtDialog, TypeOfClass_Implementation, "QARNull")

namespace {

constexpr QARDlgStyle kFieldStyle = 0xc0000;
constexpr const char* kCreateTrimPanelCatalog = "QARPrtCreateTrimPanel";
constexpr const char* kSwapItem = "QARPrtBoolSwapOperandsCtxMenu";

// Accepts null because second_ is built only in contexts 0 and 4, and callers pass all the fields
// without testing them.
void Clear(QARZVNUISelector* field) {
  if (field) field->ClearSelect();
}

// Gives null when the father is another kind of command, such as the one that creates the trim, or
// when there is no father. The list callbacks then do nothing, and Fill reads the faces from the
// feature instead.
QARPrtModifyTrimCom* TrimCommandOf(QARCommand* father) { return dynamic_cast<QARPrtModifyTrimCom*>(father); }

}  // namespace

// Creates no control; that waits for Initialize or Build. The context set from the name is
// provisional, since Initialize sets it again: Initialize(-1) puts 0 even on a panel named
// "TrimPanelVolume".
QARPrtCreateTrimPanel::QARPrtCreateTrimPanel(const QARString& name, int creationFlag, int style)
    : QARPrtDialog(name, static_cast<QARDlgStyle>(style), 0, 0), creationFlag_(creationFlag) {
  SetDefaultButton(QARDlgWndBtnOK);
  if (name == "TrimPanelVolume") SetContext(4);
  // Every field, label and frame row is created under this window, and Build does nothing when it
  // is null.
  parent_ = GetMainFrame();
}

QARPrtCreateTrimPanel::~QARPrtCreateTrimPanel() { feature_ = nullptr; }

// Chains the catalogs from the most derived class down: 0 or less names this panel's own, and a
// higher index goes to the base less one, so 1 here is the base's 0.
QARString QARPrtCreateTrimPanel::GetResourceFilename(int index) const {
  return index <= 0 ? QARString("QARPrtCreateTrimPanel") : QARPrtDialog::GetResourceFilename(index - 1);
}

QARUnicodeString QARPrtCreateTrimPanel::Text(const char* key, const char* otherwise) const {
  return ResourceTextOr(*this, key, otherwise);
}

// SetFeature has to come before this call for the feature to count. Without a feature, only -1 and
// 4 build: Initialize(1) then sets the context and shows the dialog but creates no field, so
// first_ stays null and a later call can still build.
void QARPrtCreateTrimPanel::Initialize(int context) {
  if (IsBuilt()) return;
  if (context == -1) {
    SetContext(0);
    Build();
  } else {
    SetContext(context);
    if (!feature_ && context == 4) Build();
    if (feature_) {
      // The switch to context 4 must precede Build, which picks the titles, the fields and their
      // layout from the context.
      if (FeatureIsVolume(feature_.get())) SetContext(4);
      Build();
    }
  }
  SetVisibility(QARDlgShow);
}

void QARPrtCreateTrimPanel::Build() {
  if (!parent_ || IsBuilt()) return;
  const int context = GetContextType();
  SetTitle(QARUnicodeString(Text(context == 0 || context == 4 ? "TrimTitle" : "RemoveLumpTitle", "Trim Definition")));
  // first_ doubles as the built mark, so IsBuilt turns true here, before the other fields exist.
  // Layout and Subscribe come last because they read the pointers the three build steps set.
  BuildFirstField();
  if (context == 0 || context == 4) BuildSecondField();
  BuildFaceFields();
  Layout();
  Subscribe();
  // With flag 0 no field is left selected, which also undoes the SetSelect BuildFirstField does
  // when there is no feature. The casts give the braced list a single element type, without which
  // the loop would not compile.
  if (creationFlag_ == 0)
    for (QARZVNUISelector* field :
         {static_cast<QARZVNUISelector*>(remove_), static_cast<QARZVNUISelector*>(keep_), first_, second_})
      Clear(field);
}

// The numbers in the texts do not follow the field names in every context: in context 4 this field
// is "Volume2" and second_ is "Volume1", in context 0 it is body 1 and second_ body 2, and where
// it is the only operand field it is body 2.
void QARPrtCreateTrimPanel::BuildFirstField() {
  const int context = GetContextType();
  const QARUnicodeString text = context == 0   ? Text("Body1ToOperate", "#Body 1")
                                : context == 4 ? Text("Volume2", "Volume2")
                                               : Text("Body2ToOperate", "#Body 2");
  first_ = new QARZVNUISelector(parent_, "SelectBody1", kFieldStyle);
  firstLabel_ = new QARDlgLabel(parent_, "LabSelectBody1");
  if (!first_ || !firstLabel_) return;
  // Only an existing volume trim offers the operand swap, so the menu items and the swap callback
  // are set under the same test.
  if (context == 4 && creationFlag_ == 0) {
    for (const char* item : {"QARZVNCenterGraphMenu", "QARZVNReframeOnHSOMenu", "QARZVNSwapHideShowMenu",
                             "QARZVNOpenPropertyMenu", "QARZVNOtherSelectionsMenu", kSwapItem})
      first_->SetContextualItem(item, "");
    AddAnalyseNotificationCB(nullptr, QARPrtSwapOperandNotification::ClassName(),
                             &QARPrtCreateTrimPanel::SendSwapOperand, nullptr);
  }
  firstLabel_->SetTitle(text);
  SetOperandLongHelp(first_, firstLabel_, text);
  // With no feature there is nothing to show, so the field is selected to wait for the user's
  // pick.
  if (!feature_) {
    first_->SetSelect();
  } else if (context == 4) {
    QARISpecObject_var cutting;
    if (const QARIBooleanOperation_var operation{feature_.get()}) cutting = operation->GetFirstOperand();
    // An operand that is slave geometry is shown as its master element. One without a master, or
    // of another kind, is shown as it is, and a feature that is no boolean operation leaves
    // cutting null.
    if (const QARISlaveGeometry_var slave{cutting.get()})
      if (QARISpecObject_var master = slave->GetMasterElement()) cutting = master;
    first_->SetFeature(cutting.get(), QARUnicodeString());
  } else {
    // Outside context 4 the field shows the tool that owns the feature, not an operand read from
    // the boolean operation, and its label is made insensitive.
    if (const QARIMechanicalFeature_var mechanical{feature_.get()})
      first_->SetFeature(mechanical->GetOwningTool().get(), QARUnicodeString());
    SetControlSensitive(firstLabel_, false);
  }
  // Outside context 4 the field stays usable only while it is selected, so the SetSelect above
  // matters for a panel built before the trim exists.
  if (context != 4 && !first_->IsSelected()) SetControlSensitive(first_, false);
}

// With a feature the field shows its second operand. Without one it proposes a default from what
// is active in the editor: in context 4 the active result if it is a volume, otherwise the current
// feature of the active part. When neither is found the field gets no element.
void QARPrtCreateTrimPanel::BuildSecondField() {
  const bool volume = GetContextType() == 4;
  second_ = new QARZVNUISelector(parent_, "SelectBody2", kFieldStyle);
  secondLabel_ = new QARDlgLabel(parent_, "LabSelectBody2");
  if (!second_ || !secondLabel_) return;
  const QARUnicodeString text = volume ? Text("Volume1", "Volume1") : Text("Body2ToOperate", "#Body 2");
  secondLabel_->SetTitle(text);
  SetOperandLongHelp(second_, secondLabel_, text);
  if (feature_) {
    if (const QARIBooleanOperation_var operation{feature_.get()})
      second_->SetFeature(operation->GetSecondOperand().get(), QARUnicodeString());
    return;
  }
  QARFrmEditor* editor = QARFrmEditor::GetCurrentEditor();
  // GetUIActiveObject gives a reference, so the null pointer stands for "no current editor" and
  // both searches below test for it.
  QARPathElement* path = editor ? &editor->GetUIActiveObject() : nullptr;
  if (volume) {
    auto found = QARBaseUnknown_var::Adopt(path ? path->SearchObject(QARIMfTriDimResult::ClassName()) : nullptr);
    if (FeatureIsVolume(found.get())) second_->SetFeature(found.get(), QARUnicodeString());
    return;
  }
  auto part = QARBaseUnknown_var::Adopt(path ? path->SearchObject(QARIPrtPart::ClassName()) : nullptr);
  if (const QARIPrtPart_var prtPart{part.get()})
    second_->SetFeature(prtPart->GetCurrentFeature().get(), QARUnicodeString());
}

// The help of an operand field and its label says what the field takes, a body or a volume; the
// field's title stands in when the catalog has no help.
void QARPrtCreateTrimPanel::SetOperandLongHelp(QARDialog* field, QARDialog* label,
                                               const QARUnicodeString& title) const {
  QARUnicodeString help;
  if (!GetResourceValueFromKey(GetContextType() == 4 ? "Volume.LongHelp" : "Body.LongHelp", help)) help = title;
  for (QARDialog* control : {field, label}) QARDlgSetLongHelp(control, help);
}

// Needs first_ and the context settled but not second_. Before the trim exists there are no faces
// to list, so both fields are made insensitive; with a feature they are filled at once.
void QARPrtCreateTrimPanel::BuildFaceFields() {
  remove_ = new QARZVNUISelectorMulti(parent_, "SelectFaceRemove", kFieldStyle);
  removeLabel_ = new QARDlgLabel(parent_, "LabSelectFaceRemove");
  keep_ = new QARZVNUISelectorMulti(parent_, "SelectFaceKeep", kFieldStyle);
  keepLabel_ = new QARDlgLabel(parent_, "LabSelectFaceKeep");
  if (remove_) remove_->SetTitle(Text("FacesToRemove", "Faces to remove"));
  if (keep_) keep_->SetTitle(Text("FacesToKeep", "Faces to keep"));
  if (!feature_) {
    SetControlSensitive(remove_, false);
    SetControlSensitive(keep_, false);
    return;
  }
  FillRemoveList();
  FillKeepList();
}

void QARPrtCreateTrimPanel::Layout() {
  auto* window = dynamic_cast<QARDlgWindow*>(parent_);
  if (!window || !first_ || !remove_ || !keep_) return;
  // The icon and its frame take row 0 here, which moves the fields to rows 1 to 4, with first_
  // above second_.
  if (GetContextType() == 4) {
    auto* frame = new QARDlgFrame(parent_, "Frame1", kFieldStyle);
    auto* icon = new QARDlgLabel(parent_, "_LabFeatureIcon");
    if (!frame || !icon) return;
    icon->SetIconName("I_TrimVolume");
    new QARDlgLabel(frame, "labIcon");
    window->SetVerticalAttachment(0, QARDlgTopOrLeft, {icon, firstLabel_, secondLabel_, removeLabel_, keepLabel_});
    window->SetVerticalAttachment(1, QARDlgTopOrLeft, {frame, first_, second_, remove_, keep_});
    window->SetHorizontalAttachment(0, QARDlgCenter, {icon, frame});
    window->SetHorizontalAttachment(1, QARDlgCenter, {firstLabel_, first_});
    window->SetHorizontalAttachment(2, QARDlgCenter, {secondLabel_, second_});
    window->SetHorizontalAttachment(3, QARDlgCenter, {removeLabel_, remove_});
    window->SetHorizontalAttachment(4, QARDlgCenter, {keepLabel_, keep_});
  } else if (second_) {
    window->SetVerticalAttachment(0, QARDlgTopOrLeft, {secondLabel_, firstLabel_, removeLabel_, keepLabel_});
    window->SetVerticalAttachment(1, QARDlgTopOrLeft, {second_, first_, remove_, keep_});
    window->SetHorizontalAttachment(0, QARDlgCenter, {secondLabel_, second_});
    window->SetHorizontalAttachment(1, QARDlgCenter, {firstLabel_, first_});
    window->SetHorizontalAttachment(2, QARDlgCenter, {removeLabel_, remove_});
    window->SetHorizontalAttachment(3, QARDlgCenter, {keepLabel_, keep_});
  } else {
    window->SetVerticalAttachment(0, QARDlgTopOrLeft, {firstLabel_, removeLabel_, keepLabel_});
    window->SetVerticalAttachment(1, QARDlgTopOrLeft, {first_, remove_, keep_});
    window->SetHorizontalAttachment(0, QARDlgCenter, {firstLabel_, first_});
    window->SetHorizontalAttachment(1, QARDlgCenter, {removeLabel_, remove_});
    window->SetHorizontalAttachment(2, QARDlgCenter, {keepLabel_, keep_});
  }
  // One call serves the three layouts, so second_ is null in this list when the panel has a single
  // operand field.
  window->SetVerticalAttachment(2, QARDlgRightOrBottom, {first_, second_, remove_, keep_});
}

// Each field sends its request once: the operand fields their selection notification, the face
// fields their reference notification.
void QARPrtCreateTrimPanel::Subscribe() {
  using P = QARPrtCreateTrimPanel;
  if (!first_ || !remove_ || !keep_) return;
  const char* click = QARZVNUISelector::GetActivateNotification();
  const bool create = creationFlag_ == 1;
  // The operand callbacks are crossed: a click in second_ sends the "element" notification and a
  // click in first_ the "second element" one. The creation flag picks between the plain and the
  // Edit notifications; any value but 1 takes the Edit ones. Context 1 sends nothing for a click
  // in its operand field.
  if (GetContextType() != 1)
    AddControlCallbacks(*this,
                        {{second_, click, create ? &P::SendSelectElement : &P::SendSelectElementEdit},
                         {first_, click, create ? &P::SendSelectSecondElement : &P::SendSelectSecondElementEdit}});
  // In context 1 the clicks in the face fields are reported only if the feature was set before the
  // build.
  if (GetContextType() != 1 || feature_)
    AddControlCallbacks(*this, {{remove_, click, &P::SendReference1}, {keep_, click, &P::SendReference2}});
  // Removing, replacing and closing in the face lists are subscribed in every context; their
  // callbacks do nothing unless the father is the trim definition command.
  AddControlCallbacks(*this, {{remove_, QARZVNUIRemoveNotification::ClassName(), &P::RemoveFacesRemoved},
                              {remove_, QARZVNUIReplaceNotification::ClassName(), &P::RemoveFaceReplaced},
                              {remove_, QARZVNUIPushCloseButtonNotification::ClassName(), &P::RemoveListClosed},
                              {keep_, QARZVNUIRemoveNotification::ClassName(), &P::KeepFacesRemoved},
                              {keep_, QARZVNUIReplaceNotification::ClassName(), &P::KeepFaceReplaced},
                              {keep_, QARZVNUIPushCloseButtonNotification::ClassName(), &P::KeepListClosed}});
}

// ---------------------------------------------------------------------------------------------
// What the commands show in the fields
// ---------------------------------------------------------------------------------------------
void QARPrtCreateTrimPanel::SetFirstElement(const QARISpecObject_var& element, int select) {
  if (GetContextType() != 4 || !first_) return;
  first_->ClearSelect();
  if (element)
    first_->SetFeature(element.get(), QARUnicodeString());
  else if (select)
    first_->SetSelect();
}

void QARPrtCreateTrimPanel::SetSecondElement(const QARISpecObject_var& element, int select) {
  if (GetContextType() != 4 || !second_) return;
  second_->ClearSelect();
  if (element)
    second_->SetFeature(element.get(), QARUnicodeString());
  else if (select)
    second_->SetSelect();
}

// Unlike SetSecondElement, this works in any context that has the second field, and it passes a
// null element on to the field.
void QARPrtCreateTrimPanel::ShowSecondElement(const QARISpecObject_var& element) {
  if (!second_) return;
  second_->ClearSelect();
  second_->SetFeature(element.get(), QARUnicodeString());
}

// Asks the trim definition command for the faces of that side when it is the father, and otherwise
// reads them from the feature. An empty answer returns before RemoveAllFeatures, so the lines
// already shown stay. The lists count from 1.
void QARPrtCreateTrimPanel::Fill(QARZVNUISelectorMulti* field, bool remove) {
  const QARPrtModifyTrimCom* command = TrimCommandOf(GetFatherCommand());
  if (!field || !feature_) return;
  const QARListValQARISpecObject_var faces =
      command ? command->SideFaces(remove) : TrimFaceLists::SideFaces(feature_, remove);
  if (faces.Size() == 0) return;
  field->RemoveAllFeatures();
  for (int i = 1; i <= faces.Size(); ++i) field->AddFeature(faces[i], QARUnicodeString());
}

void QARPrtCreateTrimPanel::FillRemoveList() { Fill(remove_, true); }

void QARPrtCreateTrimPanel::FillKeepList() { Fill(keep_, false); }

// Compares object pointers and stops at the first match, so at most one line goes per call and the
// indexes are not used after the removal shifts them. The field is selected at the end even when
// no line matched.
int QARPrtCreateTrimPanel::RemoveFrom(QARZVNUISelectorMulti* field, const QARISpecObject_var& face) {
  if (!field) return 0;
  int removed = 0;
  for (int i = 1; i <= field->GetFeatureCount() && !removed; ++i)
    if (field->GetFeature(i).get() == face.get()) {
      field->RemoveFeature(face);
      removed = 1;
    }
  field->SetSelect();
  return removed;
}

int QARPrtCreateTrimPanel::RemoveFromRemoveList(const QARISpecObject_var& face) { return RemoveFrom(remove_, face); }

int QARPrtCreateTrimPanel::RemoveFromKeepList(const QARISpecObject_var& face) { return RemoveFrom(keep_, face); }

void QARPrtCreateTrimPanel::ClearRemoveSelection() { Clear(remove_); }

void QARPrtCreateTrimPanel::ClearKeepSelection() { Clear(keep_); }

void QARPrtCreateTrimPanel::ClearAllSelections() {
  for (QARZVNUISelector* field :
       {first_, second_, static_cast<QARZVNUISelector*>(remove_), static_cast<QARZVNUISelector*>(keep_)})
    Clear(field);
}

// The faces the check reports leave the fields whatever the check answered: a face the feature
// gave up never stays listed in the panel.
void QARPrtCreateTrimPanel::CheckPanelFaceLists(QARListValQARISpecObject_var& removed,
                                                QARListValQARISpecObject_var& kept) {
  // With no feature, or one that is not a trim, the caller's two lists are used as they came in.
  if (const QARIPrtTrim_var check{feature_.get()}) check->CheckFaceLists(removed, kept);
  int lines = 0;
  // Each call adds 1 for a line that went and 0 for a face that was not listed. With two faces in
  // removed, one of them listed, and one listed face in kept, lines is 2 and the warning appears
  // once.
  for (int i = 1; i <= removed.Size(); ++i) lines += RemoveFromRemoveList(removed[i]);
  for (int i = 1; i <= kept.Size(); ++i) lines += RemoveFromKeepList(kept[i]);
  if (lines > 0) ManageWarningOKPanel("Warning Panel", QARMsgCatalog::BuildMessage(kCreateTrimPanelCatalog, "Faces"));
  // RemoveFrom selects its field at each call, so both are cleared here to leave neither active.
  ClearRemoveSelection();
  ClearKeepSelection();
}

// ---------------------------------------------------------------------------------------------
// Callbacks
// ---------------------------------------------------------------------------------------------
void QARPrtCreateTrimPanel::SendNotificationFor(QARNotification* notification, QARZVNUISelector* a, QARZVNUISelector* b,
                                                QARZVNUISelector* c, bool clearFirst) {
  if (clearFirst)
    for (QARZVNUISelector* field : {a, b, c}) Clear(field);
  _Send(notification);
  if (!clearFirst)
    for (QARZVNUISelector* field : {a, b, c}) Clear(field);
}

// Answers a click in second_, which is why first_ is the operand field cleared.
void QARPrtCreateTrimPanel::SendSelectElement(QARCommand*, QARNotification*, void*) {
  SendNotificationFor(new QARPrtSelectElementNotification, keep_, remove_, first_, true);
}

void QARPrtCreateTrimPanel::SendSelectElementEdit(QARCommand*, QARNotification*, void*) {
  SendNotificationFor(new QARPrtSelectElementEditNotification, keep_, remove_, first_, true);
}

// Answers a click in first_, so second_ is cleared and first_ left alone.
void QARPrtCreateTrimPanel::SendSelectSecondElement(QARCommand*, QARNotification*, void*) {
  SendNotificationFor(new QARPrtSelectSecondElementNotification, keep_, remove_, second_, true);
}

void QARPrtCreateTrimPanel::SendSelectSecondElementEdit(QARCommand*, QARNotification*, void*) {
  SendNotificationFor(new QARPrtSelectSecondElementEditNotification, keep_, remove_, second_, true);
}

// The face requests clear the other fields after sending, whereas the operand requests clear them
// before.
void QARPrtCreateTrimPanel::SendReference1(QARCommand*, QARNotification*, void*) {
  SendNotificationFor(new QARPrtReference1Notification, keep_, first_, second_, false);
}

void QARPrtCreateTrimPanel::SendReference2(QARCommand*, QARNotification*, void*) {
  SendNotificationFor(new QARPrtReference2Notification, remove_, first_, second_, false);
}

// Turns the notification caught on the volume panel into the one meant for the command; the fields
// are not touched here.
void QARPrtCreateTrimPanel::SendSwapOperand(QARCommand*, QARNotification*, void*) {
  _Send(new QARPrtSwapOperandNotificationForCom);
}

// Withdraws each face from the command's list and then drops its line, so the field follows the
// definition. Without a trim definition command neither step runs. RemoveFromRemoveList leaves the
// field selected afterwards.
void QARPrtCreateTrimPanel::RemoveFacesRemoved(QARCommand*, QARNotification* notification, void*) {
  auto* removal = dynamic_cast<QARZVNUIRemoveNotification*>(notification);
  QARPrtModifyTrimCom* command = TrimCommandOf(GetFatherCommand());
  if (!removal || !command) return;
  const QARListValQARISpecObject_var faces = removal->GetSpecsToRemove();
  for (int i = 1; i <= faces.Size(); ++i) {
    command->WithdrawFaceFromList(faces[i], "Remove");
    RemoveFromRemoveList(faces[i]);
  }
}

void QARPrtCreateTrimPanel::KeepFacesRemoved(QARCommand*, QARNotification* notification, void*) {
  auto* removal = dynamic_cast<QARZVNUIRemoveNotification*>(notification);
  QARPrtModifyTrimCom* command = TrimCommandOf(GetFatherCommand());
  if (!removal || !command) return;
  const QARListValQARISpecObject_var faces = removal->GetSpecsToRemove();
  for (int i = 1; i <= faces.Size(); ++i) {
    // The word names the side to the command, and must match the field whose line is dropped next.
    command->WithdrawFaceFromList(faces[i], "Keep");
    RemoveFromKeepList(faces[i]);
  }
}

// A replacement needs exactly one selected line: with none or several, no face is handed over. The
// selection is cleared in each of these cases, after it has been read.
void QARPrtCreateTrimPanel::RemoveFaceReplaced(QARCommand*, QARNotification*, void*) {
  QARPrtModifyTrimCom* command = TrimCommandOf(GetFatherCommand());
  if (!command || !remove_) return;
  const QARListValQARISpecObject_var selected = remove_->GetSelectedFeatures();
  if (selected.Size() == 1) command->SetFaceToReplace(selected[1], "Remove");
  ClearRemoveSelection();
}

void QARPrtCreateTrimPanel::KeepFaceReplaced(QARCommand*, QARNotification*, void*) {
  QARPrtModifyTrimCom* command = TrimCommandOf(GetFatherCommand());
  if (!command || !keep_) return;
  const QARListValQARISpecObject_var selected = keep_->GetSelectedFeatures();
  if (selected.Size() == 1) command->SetFaceToReplace(selected[1], "Keep");
  ClearKeepSelection();
}

// Closing the list gives up the face waiting to be replaced. The side is a number here, 1 for the
// faces to remove and 2 for those to keep, while SetFaceToReplace takes a word.
void QARPrtCreateTrimPanel::RemoveListClosed(QARCommand*, QARNotification*, void*) {
  if (QARPrtModifyTrimCom* command = TrimCommandOf(GetFatherCommand())) command->ClearFaceToReplace(1);
}

void QARPrtCreateTrimPanel::KeepListClosed(QARCommand*, QARNotification*, void*) {
  if (QARPrtModifyTrimCom* command = TrimCommandOf(GetFatherCommand())) command->ClearFaceToReplace(2);
}
