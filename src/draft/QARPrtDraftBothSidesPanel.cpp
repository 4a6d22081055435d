// The draft's classic panel base: its controls, what the command shows in them and what the user's
// actions in them send to the command.
#include "draft/QARPrtDraftBothSidesPanel.h"

#include <string_view>

#include "framework/registration/QARPrtMetaClasses.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/dialog.h"
#include "qar/paramframe.h"
#include "qar/zvnselector.h"

// Mirrors a draft in dialog controls and turns the user's actions into notifications. The neutral,
// parting and limiting lists are reread from draft_, so the command changes the draft first and
// calls the panel afterwards. Notifications are built without arguments, and the state of a check
// button is read back through the getters. Build makes the controls and connects them last; the
// other methods test their control pointers, so a missing control is skipped. This base shows side
// 1 only: calls for side 2 are ignored or use the same single control.
QAR_PRT_IMPLEMENT_CLASS(QARPrtDraftBothSidesPanel, QARPrtDialog, TypeOfClass_Implementation, "QARNull")

namespace {

constexpr unsigned kAngleEditorStyle = 0x3;  // with spinner, without label

QARUnicodeString NameOf(const QARISpecObject_var& element) {
  return element ? element->GetDisplayName() : QARUnicodeString("No selection");
}

// Compares the implementation objects, since two interface pointers to one object can differ. A
// null on either side never matches, not even another null.
bool SameObject(QARBaseUnknown* a, QARBaseUnknown* b) { return a && b && a->GetImpl() == b->GetImpl(); }

}  // namespace

QARPrtDraftBothSidesPanel::QARPrtDraftBothSidesPanel(const QARString& name, int, QARDlgStyle style, int withMore,
                                                     int contextCode)
    : QARPrtDialog(name, style, withMore, 0) {
  SetContext(contextCode);
}

QARPrtDraftBothSidesPanel::~QARPrtDraftBothSidesPanel() = default;

QARString QARPrtDraftBothSidesPanel::GetResourceFilename(int index) const {
  // Index 0 names this class's own resources and higher indexes go to the base class one lower, so
  // index 1 here is index 0 there.
  return index <= 0 ? QARString("QARPrtDraftBothSidesPanel") : QARPrtDialog::GetResourceFilename(index - 1);
}

QARPrtDraftBothSidesPanel::Field QARPrtDraftBothSidesPanel::MakeField(QARDialog* parent, const char* name) {
  Field field;
  // A window the toolkit could not make leaves the field without it.
  field.selector = new QARZVNUISelectorMulti(parent, name, 0xc0000);
  if (!field.selector) return field;
  field.list = new QARDlgSelectorList(field.selector, "Editor", 0);
  if (field.list) field.list->SetLine(QARUnicodeString("No selection"));
  RegisterLabelSelector(field.selector);
  return field;
}

void QARPrtDraftBothSidesPanel::Build() {
  // The panel starts with OK disabled, and nothing in this class enables it again.
  SetOKSensitivity(QARDlgDisable);
  SetVisibility(QARDlgShow);
  QARUnicodeString title("Draft Definition");
  GetResourceValueFromKey("PanelDraftTitle", title);
  SetTitle(title);
  QARDlgFrame* main = GetMainFrame();
  // Without a main frame the controls have no parent, so none are made here and Connect is not
  // reached.
  if (!main) return;
  // The null tests here and below keep a control that a derived panel made before calling this
  // method; without them a second one would take over its pointer.
  if (!frameAngle_) frameAngle_ = new QARDlgFrame(main, "FrameAngle", 0xc0001);
  // The editor is built on a parameter, so it is made here only if angle1_ was set before Build.
  // Otherwise SetDraftAngleParameter makes it later in the same frame.
  if (!angleEditor_ && angle1_)
    angleEditor_ = new QARQvoParamFrame(frameAngle_, "Angle", angle1_, kAngleEditorStyle, QARUnicodeString());
  frameFaces_ = new QARDlgFrame(main, "FrameElement", 0x1);
  if (!faces_.selector) faces_ = MakeField(frameFaces_, "NeutralCont");
  if (!selectionByNeutral_) selectionByNeutral_ = new QARDlgCheckButton(frameFaces_, "SelectionByNeutral");
  auto* neutral = new QARDlgFrame(main, "FrameNeutral", 0x1);
  if (!neutralIcon_) neutralIcon_ = new QARDlgLabel(neutral, "NeutralIcon", 0x100000);
  if (!neutral_.selector) neutral_ = MakeField(neutral, "NeutralElts");
  if (!neutralPropagation_) neutralPropagation_ = new QARDlgCheckButton(neutral, "NeutralPropagation");
  auto* pulling = new QARDlgFrame(main, "FramePullDir", 0x1);
  if (!pullDir_.selector) pullDir_ = MakeField(pulling, "PullDirCombo");
  if (!pullDirAssociativity_) pullDirAssociativity_ = new QARDlgCheckButton(pulling, "PullDirAssociativity");
  auto* partingFrame = new QARDlgFrame(main, "FrameParting", 0xc0000);
  if (!partingEqualNeutral_) partingEqualNeutral_ = new QARDlgCheckButton(partingFrame, "PartingEqualNeutralCheckBtn");
  if (!parting_.selector) parting_ = MakeField(partingFrame, "PartingCont");
  auto* limitingFrame = new QARDlgFrame(main, "LimitingElement", 0x40000);
  if (!limiting_.selector) limiting_ = MakeField(limitingFrame, "LimitingSelectorList");
  // Connect reads the pointers as they stand now, so it must follow the creation of the controls;
  // one made later gets no callback from it.
  Connect();
}

void QARPrtDraftBothSidesPanel::Connect() {
  struct Wiring {
    QARDialog* control;
    const char* notification;
    void (QARPrtDraftBothSidesPanel::*callback)(QARCommand*, QARNotification*, void*);
  };
  const char* check = QARDlgCheckButton::GetChkBModifyNotification();
  const char* list = QARDlgSelectorList::GetListSelectNotification();
  // Each row ties a control to its notification and callback, so a new list or check button needs
  // a row here to reach the command. Rows with a null control are skipped, such as the list of a
  // field whose selector was not made.
  for (const Wiring& wiring :
       {Wiring{faces_.list, list, &QARPrtDraftBothSidesPanel::OnFaceListSelect},
        Wiring{neutral_.list, list, &QARPrtDraftBothSidesPanel::OnNeutralListSelect},
        Wiring{pullDir_.list, list, &QARPrtDraftBothSidesPanel::OnPullDirSelect},
        Wiring{parting_.list, list, &QARPrtDraftBothSidesPanel::OnPartingSelect},
        Wiring{limiting_.list, list, &QARPrtDraftBothSidesPanel::OnLimitingListSelect},
        Wiring{selectionByNeutral_, check, &QARPrtDraftBothSidesPanel::OnSelectionByNeutralChange},
        Wiring{neutralPropagation_, check, &QARPrtDraftBothSidesPanel::OnNeutralPropagationChange},
        Wiring{partingEqualNeutral_, check, &QARPrtDraftBothSidesPanel::OnPartingEqNeutralCheck},
        Wiring{pullDirAssociativity_, check, &QARPrtDraftBothSidesPanel::OnPullDirAssociativityCheck}})
    if (wiring.control) AddAnalyseNotificationCB(wiring.control, wiring.notification, wiring.callback, nullptr);
}

// ---------------------------------------------------------------------------------------------
// What the command shows
// ---------------------------------------------------------------------------------------------
void QARPrtDraftBothSidesPanel::ShowElements(Field& field, const QARListValQARISpecObject_var& elements) {
  if (!field.list) return;
  // The list is rewritten whole, so neither the placeholder nor a removed element lingers from the
  // previous call.
  field.list->ClearLine();
  for (int i = 1; i <= elements.Size(); ++i) field.list->SetLine(NameOf(elements[i]));
  if (elements.Size() == 0) field.list->SetLine(QARUnicodeString("No selection"));
}

bool QARPrtDraftBothSidesPanel::IsChecked(QARDlgCheckButton* button) {
  return button && button->GetState() == QARDlgCheck;
}

// A null draft also empties angle1_, after which GetAngleValue returns 0.0. The element lists are
// not refreshed here and keep their old lines until their own methods are called.
void QARPrtDraftBothSidesPanel::SetDraft(QARIDraft_var draft) {
  draft_ = draft;
  angle1_ = draft ? draft->GetAngleParameter(1) : QARIQvoParm_var();
  if (angleEditor_) angleEditor_->SetParameter(angle1_, 0);
}

void QARPrtDraftBothSidesPanel::SetFaceList(const QARListValQARISpecObject_var& faces) { ShowElements(faces_, faces); }

int QARPrtDraftBothSidesPanel::GetSelectionByNeutral() { return IsChecked(selectionByNeutral_) ? 1 : 0; }

void QARPrtDraftBothSidesPanel::SetSelectionByNeutral(int on) {
  if (selectionByNeutral_) selectionByNeutral_->SetState(on ? QARDlgCheck : QARDlgUncheck, 0);
}

void QARPrtDraftBothSidesPanel::SetSelectionByNeutralSensitivity(int sensitivity) {
  if (selectionByNeutral_) selectionByNeutral_->SetSensitivity(sensitivity);
}

void QARPrtDraftBothSidesPanel::SetFaceSelectorSensitivity(int sensitivity) {
  if (faces_.selector) faces_.selector->SetSensitivity(sensitivity);
  if (faces_.list) faces_.list->SetSensitivity(sensitivity);
}

void QARPrtDraftBothSidesPanel::RefillNeutralList() {
  QARIPrtDraft_var sides(draft_);
  ShowElements(neutral_, sides ? sides->GetNeutralElements(1) : QARListValQARISpecObject_var());
}

void QARPrtDraftBothSidesPanel::SetNeutralListFromDraft(int side) {
  QARIPrtDraft_var sides(draft_);
  // Side 2 leaves the list as it is instead of emptying it, because the only neutral list here
  // belongs to side 1.
  if (side == 1) ShowElements(neutral_, sides ? sides->GetNeutralElements(1) : QARListValQARISpecObject_var());
}

void QARPrtDraftBothSidesPanel::SelectNeutralLine(QARISpecObject_var element, int side) {
  QARIPrtDraft_var sides(draft_);
  if (!sides || !neutral_.list || side != 1) return;
  // The line is worked out from the draft's order, not from the displayed text, so the list must
  // have been refilled since the draft last changed or another element's line is selected.
  const QARListValQARISpecObject_var held = sides->GetNeutralElements(1);
  for (int i = 1; i <= held.Size(); ++i)
    if (SameObject(held[i].get(), element.get())) {
      const int line = i - 1;
      neutral_.list->SetSelect(&line, 1, 0);
    }
}

void QARPrtDraftBothSidesPanel::ShowNeutralIcon() {
  if (neutralIcon_) neutralIcon_->SetVisibility(QARDlgShow);
}

void QARPrtDraftBothSidesPanel::HideNeutralIcon() {
  if (neutralIcon_) neutralIcon_->SetVisibility(QARDlgHide);
}

int QARPrtDraftBothSidesPanel::GetNeutralPropagation(int) { return IsChecked(neutralPropagation_) ? 1 : 0; }

void QARPrtDraftBothSidesPanel::SetNeutralPropagation(int value, int) {
  if (neutralPropagation_) neutralPropagation_->SetState(value ? QARDlgCheck : QARDlgUncheck, 0);
}

void QARPrtDraftBothSidesPanel::SetPullDirFeature(QARISpecObject_var element, int side) {
  if (side != 1) return;
  QARListValQARISpecObject_var shown;
  if (element) shown.Append(element);
  ShowElements(pullDir_, shown);
}

void QARPrtDraftBothSidesPanel::SetPullDirAssociativity(int value, int side) {
  if (!pullDirAssociativity_ || side != 1) return;
  pullDirAssociativity_->SetState(value ? QARDlgCheck : QARDlgUncheck, 0);
  // Zero unchecks the button and also disables it, so the user cannot check it again until a call
  // with a nonzero value enables it.
  pullDirAssociativity_->SetSensitivity(value ? QARDlgEnable : QARDlgDisable);
}

int QARPrtDraftBothSidesPanel::GetPullDirAssociativity(int) { return IsChecked(pullDirAssociativity_) ? 1 : 0; }

void QARPrtDraftBothSidesPanel::SetPartingFromDraft() {
  QARListValQARISpecObject_var shown;
  if (draft_ && draft_->GetPartingElement()) shown.Append(draft_->GetPartingElement());
  ShowElements(parting_, shown);
}

// Only the display changes. The draft keeps its parting element, and a later SetPartingFromDraft
// shows it again unless the command has removed it by then.
void QARPrtDraftBothSidesPanel::ClearParting() { ShowElements(parting_, QARListValQARISpecObject_var()); }

void QARPrtDraftBothSidesPanel::SetPartingSensitivity(int sensitivity) {
  if (parting_.list) parting_.list->SetSensitivity(sensitivity);
}

int QARPrtDraftBothSidesPanel::GetPartingEqualsNeutral() { return IsChecked(partingEqualNeutral_) ? 1 : 0; }

void QARPrtDraftBothSidesPanel::SetPartingEqualsNeutral(int value) {
  if (partingEqualNeutral_) partingEqualNeutral_->SetState(value ? QARDlgCheck : QARDlgUncheck, 0);
}

// The argument is not used: the list is reread from the draft, so an element must have been added
// to the draft, or removed from it, before this call. The orientations come with the elements and
// are dropped.
void QARPrtDraftBothSidesPanel::AddLimitingElement(QARISpecObject_var) {
  QARIPrtDraft_var sides(draft_);
  QARListValQARISpecObject_var elements;
  std::vector<int> orientations;
  if (sides) sides->GetLimitingElements(elements, orientations);
  ShowElements(limiting_, elements);
}

void QARPrtDraftBothSidesPanel::SelectLimitingLine(QARISpecObject_var element, int) { AddLimitingElement(element); }

int QARPrtDraftBothSidesPanel::GetSelectedPage() {
  // Build makes no tab container in this class, so the result is 0 unless one of this name is
  // added elsewhere. A container with no selected page gives 1.
  auto* tabs = dynamic_cast<QARDlgTabContainer*>(FindDialog("BoiteAOnglet"));
  QARDlgTabPage* page = tabs ? tabs->GetSelectedPage() : nullptr;
  if (!tabs) return 0;
  return page && std::string_view(page->GetName()) == "Side2Page" ? 2 : 1;
}

void QARPrtDraftBothSidesPanel::SetDraftAngleParameter(QARIQvoParm_var parameter) {
  // Null is ignored, so the last parameter stays in angle1_ and in the editor; SetDraft with a
  // null draft is what clears them.
  if (!parameter) return;
  angle1_ = parameter;
  if (angleEditor_)
    angleEditor_->SetParameter(parameter, 0);
  else if (frameAngle_)
    angleEditor_ = new QARQvoParamFrame(frameAngle_, "Angle", parameter, kAngleEditorStyle, QARUnicodeString());
}

// The value comes from the parameter and not from the editor, so it is available before the editor
// exists. The side makes no difference, as one angle is held.
double QARPrtDraftBothSidesPanel::GetAngleValue(int) { return angle1_ ? angle1_->GetRealValue() : 0.0; }

void QARPrtDraftBothSidesPanel::ClearSelectorHighlights() {
  for (Field* field : {&faces_, &neutral_, &pullDir_, &parting_, &limiting_})
    if (field->list) field->list->ClearSelect();
}

void QARPrtDraftBothSidesPanel::HighlightFaceSelector() {
  ClearSelectorHighlights();
  const int line = 0;
  if (faces_.list) faces_.list->SetSelect(&line, 1, 0);
}

void QARPrtDraftBothSidesPanel::HighlightNeutralSelector() {
  ClearSelectorHighlights();
  const int line = 0;
  if (neutral_.list) neutral_.list->SetSelect(&line, 1, 0);
}

// ---------------------------------------------------------------------------------------------
// What the user's actions send
// ---------------------------------------------------------------------------------------------
void QARPrtDraftBothSidesPanel::OnFaceListSelect(QARCommand*, QARNotification*, void*) {
  _Send(new QARPrtSelectElementNotification());
}

// A click in the neutral list asks for the neutral field, and for nothing else.
void QARPrtDraftBothSidesPanel::OnNeutralListSelect(QARCommand*, QARNotification*, void*) {
  _Send(new QARPrtNeutralNotification());
}

void QARPrtDraftBothSidesPanel::OnPullDirSelect(QARCommand*, QARNotification*, void*) {
  _Send(new QARPrtPullDirNotification());
}

void QARPrtDraftBothSidesPanel::OnPartingSelect(QARCommand*, QARNotification*, void*) {
  _Send(new QARPrtPartingNotification());
}

// The clicked line is not looked at, so a click on the placeholder asks for a pick just as one on
// an element does.
void QARPrtDraftBothSidesPanel::OnLimitingListSelect(QARCommand*, QARNotification*, void*) {
  _Send(new QARPrtLimitingElementNotification());
}

// Checking and unchecking send the same notification, so the receiver has to call
// GetSelectionByNeutral to learn the new state.
void QARPrtDraftBothSidesPanel::OnSelectionByNeutralChange(QARCommand*, QARNotification*, void*) {
  _Send(new QARPrtSelectionByNeutralNotification());
}

void QARPrtDraftBothSidesPanel::OnNeutralPropagationChange(QARCommand*, QARNotification*, void*) {
  _Send(new QARPrtNeutralPropagationNotification());
}

void QARPrtDraftBothSidesPanel::OnPartingEqNeutralCheck(QARCommand*, QARNotification*, void*) {
  _Send(new QARPrtPartingEqNeutralNotification());
}

void QARPrtDraftBothSidesPanel::OnPullDirAssociativityCheck(QARCommand*, QARNotification*, void*) {
  _Send(new QARPrtPullDirAssociativityNotification());
}
