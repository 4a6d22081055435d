// The classic profile panel: its controls and layout, the lines of the element list, and the user
// actions it turns into calls on its command and notifications to it.
#include "profile/QARPrtProfilePanel.h"

#include <string>

#include "framework/panels/ControlCallbackTable.h"
#include "framework/panels/ControlSensitivity.h"
#include "framework/panels/ResourceText.h"
#include "notifications/QARPrtNotifications.h"
#include "profile/QARPrtModifyProfileCom.h"
#include "profile/SubElementEdges.h"
#include "qar/brep.h"
#include "qar/dlgmultilist.h"
#include "qar/profileservices.h"
#include "qar/uiactivate.h"

namespace {

// Shows a profile's elements in a list and turns button presses and line selections into
// notifications to the father command. Initialize builds the controls, fills the list, sets the
// mode buttons and then follows the profile, whose change notification makes RefreshList rebuild
// the lines. List lines count from 0 and profile elements from 1, so the handlers add 1 on the way
// to the profile. The sub-element mode is held statically by the command class, and the current
// index by the father.
constexpr QARDlgStyle kGroupFrameStyle = 0x80000;
constexpr int kVisibleLines = 3;
constexpr int kColumnWidth = 10;
constexpr int kVisibleTextWidth = 20;

QARUnicodeString displayName(const QARISpecObject_var& object) {
  return object ? object->GetDisplayName() : QARUnicodeString();
}

}  // namespace

QARPrtProfilePanel::QARPrtProfilePanel(const QARString& name, QARPrtModifyProfileCom* father, QARDlgStyle style)
    : QARPrtDialog(name, style, 0, 0), father_(father) {
  SetFather(father);
  SetFatherCommand(father);
  SetTitle(Text("ProfileTitle", "Profile Definition  "));
  SetDefaultButton(QARDlgWndBtnOK);
}

// The callback captures this panel, so it has to be removed before the panel goes away.
QARPrtProfilePanel::~QARPrtProfilePanel() {
  SetVisibility(QARDlgHide);
  ManageProfileCallback(0);
}

// Index 0 names this panel's own catalog and higher ones go to the base class shifted down by one,
// so 1 here is the base's 0.
QARString QARPrtProfilePanel::GetResourceFilename(int index) const {
  return index <= 0 ? QARString("QARPrtProfilePanel") : QARPrtDialog::GetResourceFilename(index - 1);
}

QARUnicodeString QARPrtProfilePanel::Text(const char* key, const QARUnicodeString& otherwise) const {
  return ResourceTextOr(*this, key, otherwise);
}

void QARPrtProfilePanel::Build() {
  // Each control takes its frame as parent, so frames are created before what they hold, and the
  // layout comes after both.
  mainFrame_ = GetMainFrame();
  fraSel_ = new QARDlgFrame(mainFrame_, "FraSel", kGroupFrameStyle);
  radSelFull_ = new QARDlgRadioButton(fraSel_, "RadSelFull");
  radSelSub_ = new QARDlgRadioButton(fraSel_, "RadSelSub");
  fraCtr_ = new QARDlgFrame(mainFrame_, "FraCtr");
  fraList_ = new QARDlgFrame(fraCtr_, "FraList", kGroupFrameStyle);
  ctrList_ = new QARDlgMultiList(fraList_, "CtrList");
  fraAct_ = new QARDlgFrame(fraCtr_, "FraAct", kGroupFrameStyle);
  pshAdd_ = new QARDlgPushButton(fraAct_, "PshAdd");
  pshRem_ = new QARDlgPushButton(fraAct_, "PshRem");
  pshEdit_ = new QARDlgPushButton(fraAct_, "PshEdit");
  if (pshEdit_) pshEdit_->SetIconName("I_Sketcher");

  if (ctrList_) {
    const QARUnicodeString titles[2] = {Text("Support", "Support"), Text("Inits", "Inits")};
    ctrList_->SetColumnTitles(2, titles);
    ctrList_->SetVisibleLineCount(kVisibleLines);
    ctrList_->SetVisibleColumnCount(2);
    ctrList_->SetVisibleTextWidth(kVisibleTextWidth);
    for (int column = 0; column < 2; ++column) ctrList_->SetColumnTextWidth(column, kColumnWidth);
  }

  if (fraSel_) fraSel_->SetHorizontalAttachment(0, QARDlgCenter, {radSelFull_, radSelSub_});
  if (fraAct_) fraAct_->SetHorizontalAttachment(0, QARDlgCenter, {pshAdd_, pshRem_, pshEdit_});
  if (fraCtr_) {
    fraCtr_->SetVerticalAttachment(0, QARDlgTopOrLeft, {fraList_, fraAct_});
    fraCtr_->SetVerticalAttachment(1, QARDlgKeepLayout, {fraList_, fraAct_});
  }
  if (mainFrame_) {
    mainFrame_->SetVerticalAttachment(0, QARDlgTopOrLeft, {fraSel_, fraCtr_});
    mainFrame_->SetVerticalAttachment(1, QARDlgKeepLayout, {fraSel_, fraCtr_});
  }

  using P = QARPrtProfilePanel;
  const char* push = QARDlgPushButton::GetPushBActivateNotification();
  const char* radio = QARDlgRadioButton::GetRadBModifyNotification();
  // Callbacks are tied to the controls just made, so Build must have finished before any handler
  // can be reached.
  AddControlCallbacks(*this, {{pshAdd_, push, &P::PushAdd},
                              {pshRem_, push, &P::PushRemove},
                              {radSelFull_, radio, &P::SelectWholeGeometry},
                              {radSelSub_, radio, &P::SelectSubElements},
                              {ctrList_, QARDlgMultiList::GetListSelectNotification(), &P::SelectLine},
                              {pshEdit_, push, &P::PushEdit}});
}

void QARPrtProfilePanel::Initialize() {
  Build();
  if (profile_) {
    initialCount_ = profile_->GetElementCount();
    for (int line = 1; line <= initialCount_; ++line) FillLine(line);
    // The first element decides the mode for the whole panel. An empty profile leaves the mode as
    // it was, and SetModeButtons then shows whichever value holds.
    if (initialCount_ >= 1 && father_)
      QARPrtModifyProfileCom::SetSubElementMode(IsSubElement(profile_->GetElement(1)) ? 1 : 0);
    // With no element there is nothing to confirm, so OK starts disabled.
    if (initialCount_ == 0) SetOKSensitivity(QARDlgDisable);
  }
  if (father_) SetModeButtons(QARPrtModifyProfileCom::GetSubElementMode());
  // Editing needs a selected line whose sketch can be activated; SelectLine enables the button.
  SetControlSensitive(pshEdit_, false);
  ManageProfileCallback(1);
  SetVisibility(QARDlgShow);
}

// A profileCallback_ of 0 means none is registered, so asking twice for 1 adds a single callback
// and asking for 0 without one does nothing. Removal goes through the profile held at that time,
// so profile_ must not be replaced while a callback is on.
void QARPrtProfilePanel::ManageProfileCallback(int on) {
  if (!profile_) return;
  QARBaseUnknown* implementation = profile_->GetImpl();
  if (on == 1) {
    if (profileCallback_ == 0)
      profileCallback_ = QARInterfaceEvents::AddCallback(implementation, QARPrtModifyProfileNotification::ClassName(),
                                                         [this] { RefreshList(); });
  } else if (profileCallback_ != 0) {
    QARInterfaceEvents::RemoveCallback(implementation, profileCallback_);
    profileCallback_ = 0;
  }
}

// Any non-zero mode checks the sub-element button. If either button is missing, neither is
// touched, so the pair never shows half a change.
void QARPrtProfilePanel::SetModeButtons(int mode) {
  if (!radSelFull_ || !radSelSub_) return;
  radSelSub_->SetState(mode != 0 ? QARDlgCheck : QARDlgUncheck, 0);
  radSelFull_->SetState(mode != 0 ? QARDlgUncheck : QARDlgCheck, 0);
}

int QARPrtProfilePanel::IsSubElementChecked() { return radSelSub_ && radSelSub_->GetState() == QARDlgCheck ? 1 : 0; }

void QARPrtProfilePanel::RefreshList() {
  SetControlSensitive(pshEdit_, false);
  // The clear is needed because FillLine appends whole geometries: without it each refresh would
  // list them again. It also drops the selection, which is why editing is disabled first.
  if (ctrList_) ctrList_->ClearLine();
  if (!profile_) return;
  const int count = profile_->GetElementCount();
  for (int line = 1; line <= count; ++line) FillLine(line);
}

void QARPrtProfilePanel::FillLine(int line) {
  if (!profile_ || !ctrList_) return;
  QARISpecObject_var element = profile_->GetElement(line);
  if (!element) return;
  if (!IsSubElement(element)) {
    ctrList_->SetColumnItem(0, displayName(element));
    ctrList_->SetColumnItem(1, Text("WholeGeometry", ""), ctrList_->GetLineCount() - 1, 0);
    return;
  }
  // Builds a backslash and the element's name, then the edge count if above 0. With 2 edges the
  // name is followed by the And text, 2 and the Edges text; with 1 the singular text is used.
  std::string text = "\\" + displayName(element).str();
  if (const int edges = CountSubElementEdges(QARIMfSuperBRep_var(element)); edges > 0)
    text +=
        " " + Text("And", "").str() + " " + std::to_string(edges) + " " + Text(edges == 1 ? "Edge" : "Edges", "").str();
  ctrList_->SetColumnItem(0, displayName(QARIMfBRep_var(element)->GetSupport()), line - 1, 0);
  ctrList_->SetColumnItem(1, QARUnicodeString(text.c_str()), line - 1, 0);
}

void QARPrtProfilePanel::SetSketchNULL() {
  // initialCount_ is taken once in Initialize and not by RefreshList, so elements added since then
  // do not prevent the clearing.
  if (initialCount_ == 0 && profile_)
    if (QARIPrtProfileSketch_var sketch = QARIPrtProfileSketch_var(profile_)) sketch->ClearSketch();
}

// ---------------------------------------------------------------------------------------------
// User actions
// ---------------------------------------------------------------------------------------------
void QARPrtProfilePanel::PushAdd(QARCommand*, QARNotification*, void*) { _Send(new QARPrtProfileAddNotification()); }

void QARPrtProfilePanel::SelectWholeGeometry(QARCommand*, QARNotification*, void*) {
  // Acts only if the buttons have ended on whole geometry, so a modification that leaves
  // sub-elements checked changes no mode and sends nothing.
  if (IsSubElementChecked()) return;
  QARPrtModifyProfileCom::SetSubElementMode(0);
  _Send(new QARPrtNoSubEltNotification());
}

void QARPrtProfilePanel::SelectSubElements(QARCommand*, QARNotification*, void*) {
  if (!IsSubElementChecked()) return;
  // The mode is set before the notification goes out, because the graph's conditions read it when
  // they answer the request.
  QARPrtModifyProfileCom::SetSubElementMode(1);
  _Send(new QARPrtSubEltNotification());
}

void QARPrtProfilePanel::SelectLine(QARCommand*, QARNotification*, void*) {
  if (!profile_ || !ctrList_ || !father_) return;
  // Only a single selected line gives a current element; none or several reset the index to 0 and
  // send nothing.
  if (ctrList_->GetSelectCount() != 1) {
    father_->SetCurrentIndex(0);
    SetControlSensitive(pshEdit_, false);
    return;
  }
  int line = 0;
  ctrList_->GetSelect(&line, 1);
  father_->SetCurrentIndex(line + 1);
  QARISpecObject_var sketch = QARPrtSketchOfProfileElement(profile_->GetElement(line + 1));
  if (QARIUIActivate_var(sketch)) SetControlSensitive(pshEdit_, true);
  _Send(new QARPrtProfileNotification());
}

void QARPrtProfilePanel::PushRemove(QARCommand*, QARNotification*, void*) {
  if (profile_ && ctrList_ && father_) {
    const int count = ctrList_->GetSelectCount();
    std::vector<int> lines(static_cast<size_t>(count));
    ctrList_->GetSelect(lines.data(), count);
    for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
      QARISpecObject_var element = profile_->GetElement(*line + 1);
      if (!element) continue;
      if (QARPrtModifyProfileCom::GetSubElementMode()) {
        // A sub-element is recorded as removed before it leaves the profile, while a whole
        // geometry goes through its own removal.
        father_->AddRemovedElement(element);
        father_->RemoveFromProfileList(QARBaseUnknown_var(element.get()));
      } else {
        father_->RemoveWholeGeometry(element);
      }
      father_->SetCurrentIndex(0);
    }
  }
  // Sent even when nothing was selected or removed.
  _Send(new QARPrtProfileRemNotification());
}

void QARPrtProfilePanel::PushEdit(QARCommand*, QARNotification*, void*) {
  if (!profile_ || !father_ || father_->GetCurrentIndex() == 0) return;
  QARISpecObject_var sketch = QARPrtSketchOfProfileElement(profile_->GetElement(father_->GetCurrentIndex()));
  // The sketch is tested again at the press, so an element whose sketch cannot be activated never
  // starts the sketcher.
  if (QARIUIActivate_var(sketch)) _Send(new QARPrtRunSketcherNotification());
}
