// The thread classic panel: its frames and controls, what it shows of the thread, and what each
// control sends to the command or writes to the thread.
#include "thread/QARPrtThreadPanel.h"

#include <algorithm>

#include "framework/panels/ClassicPanelStyles.h"
#include "framework/panels/ControlCallbackTable.h"
#include "framework/panels/ResourceText.h"
#include "framework/sketchbased/ClassicPanelControls.h"
#include "framework/sketchbased/SelectorField.h"
#include "framework/vid/QARPrtVidSelectorMenus.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/catalogs.h"
#include "qar/dialog.h"
#include "qar/errors.h"
#include "qar/features/thread.h"
#include "qar/guimenus.h"
#include "qar/paramframe.h"
#include "qar/settings.h"
#include "qar/standards.h"
#include "thread/QARPrtModifyThreadCom.h"
#include "thread/ThreadJournalEntries.h"
#include "thread/ThreadStandards.h"
#include "thread/ThreadSupportSurface.h"
#include "threading/ThreadStandardServices.h"

using namespace classicpanel;

namespace {

// Builds the thread definition dialog and keeps it in step with the thread in feature_, which must
// be set before Initialize. Initialize creates the frames, fills the selectors, then connects the
// control callbacks and the model subscriptions. Control handlers write to the thread, notify the
// command, or do both; changes in the model come back through the subscriptions and update
// selectors, icon and radio buttons. The standards combo keeps its "no standard" entry on the last
// line, and several methods find it by that position.
constexpr int kSensitive = 8;
constexpr int kInsensitive = 16;
constexpr const char* kThreadPanelCatalog = "QARPrtThreadPanel";

SelectorField* MakeField(QARDlgFrame* frame, const char* name, const QARGuiContextualMenuData& menu) {
  return MakeIn<SelectorField>(frame, name, kSelectorStyle, QARDlgStyle{0}, 0, menu, 0, 1, 0);
}

// Gives null when the running command is of another kind, so callers test the result.
QARPrtModifyThreadCom* CurrentThreadCommand() {
  return dynamic_cast<QARPrtModifyThreadCom*>(QARPrtModifyCmd::GetCurrent());
}

// Takes over the caller's error: it goes to the command, or is released when there is none.
// Callers set its message parameters first and do not touch it afterwards.
void ShowError(QARError* error) {
  if (QARPrtModifyThreadCom* command = CurrentThreadCommand())
    command->ManageError(error);
  else
    error->Release();
}

}  // namespace

QARPrtThreadPanel::QARPrtThreadPanel(const QARString& name) : QARPrtDialog(name, kDefinitionPanelStyle, 0, 0) {
  SetTitle(Resource("ThreadTitle", "Thread Definition"));
  SetDefaultButton(QARDlgWndBtnOK);
}

// The subscriptions' lambdas hold this, so they are removed before the panel goes.
QARPrtThreadPanel::~QARPrtThreadPanel() { ManagePanelModelCB(0); }

QARString QARPrtThreadPanel::GetResourceFilename(int level) const {
  // Level 0 is this panel's catalogue; level 2, for example, asks the base class for its level 1.
  return level <= 0 ? QARString(kThreadPanelCatalog) : QARPrtDialog::GetResourceFilename(level - 1);
}

QARUnicodeString QARPrtThreadPanel::Resource(const char* key, const char* otherwise) const {
  return ResourceTextOr(*this, key, otherwise);
}

// ---------------------------------------------------------------------------------------------
// Building
// ---------------------------------------------------------------------------------------------
void QARPrtThreadPanel::Initialize() {
  // Must come first, since it creates the controls filled below. They are tested one by one
  // because Build can return without creating them.
  Build();
  if (QARIThread_var thread{feature_}) {
    if (selLatLim_) selLatLim_->SetFeature(thread->GetLateralFace().get(), 1, QARUnicodeString());
    if (selTopLim_) selTopLim_->SetFeature(thread->GetLimitFace().get(), 1, QARUnicodeString());
    if (frameBottomType_) {
      const int mode = thread->GetLimitMode();
      // Mode 2 shows the limit element in its selector; modes 0 and 1 have no such element, so the
      // selector and its label are made insensitive.
      if (mode > 1) {
        if (selBottomLim_) selBottomLim_->SetFeature(thread->GetBottomLimit().get(), 1, QARUnicodeString());
      } else {
        SetControlsSensitivity({selBottomLim_, labBottomLimit_}, kInsensitive);
      }
      if (mode == 1 || mode == 2) SetControlsSensitivity({frmThreadDepth_, labThreadThDepth_}, kInsensitive);
    }
  }
  // Connected last, so the initial filling does not reach the handlers and get written back to the
  // thread.
  AddPanelCallbacks();
  ManagePanelModelCB(1);
}

void QARPrtThreadPanel::Build() {
  QARIThread_var thread(feature_);
  QARIPrtThread_var prt(feature_);
  // A non-null main_ stops a second build. The tests on thread and prt also cover
  // BuildDefinitionFrame, which uses both without testing them.
  if (!thread || !prt || main_ || !GetMainFrame() || !feature_->GetFeatContainer()) return;
  main_ = GetMainFrame();
  frmThreadChk_ = MakeIn<QARDlgFrame>(main_, "FrmThreadChk", QARDlgStyle{0});
  frmThreadDef_ = MakeIn<QARDlgFrame>(main_, "FrmThreadDef", QARDlgStyle{0});
  frmIconThread_ = MakeIn<QARDlgFrame>(main_, "FrmIconThread", QARDlgStyle{0x80001});
  frameBottomType_ = MakeIn<QARDlgFrame>(main_, "FrameBottomType", QARDlgStyle{0});
  // Each frame is placed by row and by column: the icon frame shares row 0 with the check frame
  // and stands alone in column 1.
  AttachRow(main_, 0, QARDlgTopOrLeft, {frmThreadChk_, frmIconThread_});
  AttachRow(main_, 1, QARDlgTopOrLeft, {frameBottomType_});
  AttachRow(main_, 2, QARDlgTopOrLeft, {frmThreadDef_});
  AttachColumn(main_, 0, QARDlgTopOrLeft, {frmThreadChk_, frameBottomType_, frmThreadDef_});
  AttachColumn(main_, 1, QARDlgTopOrLeft, {frmIconThread_});
  labThread_ = MakeIn<QARDlgLabel>(frmIconThread_, "LabThread", QARDlgStyle{0});
  // Needs labThread_, created just above.
  SetIcon();
  BuildCheckFrame();
  BuildBottomFrame();
  BuildDefinitionFrame();
  if (prt_ui_modification != 0) {
    // The keys are those of the titles of the labels beside the fields, so the text in 3D matches
    // the panel. Renaming a label or moving it to another frame changes its key.
    for (auto [field, key] : {std::pair{selTopLim_, "FrmRoot.FrmMain.FrmThreadChk.LabTopLim.Title"},
                              std::pair{selLatLim_, "FrmRoot.FrmMain.FrmThreadChk.LabLatLim.Title"},
                              std::pair{selBottomLim_, "FrmRoot.FrmMain.FrameBottomType.LabBottomLimit.Title"}})
      if (field) field->Set3DLabelText(QARMsgCatalog::BuildMessage(kThreadPanelCatalog, key));
  }
}

void QARPrtThreadPanel::BuildCheckFrame() {
  reverseDir_ = MakeIn<QARDlgPushButton>(frmThreadChk_, "ReverseDir", QARDlgStyle{0});
  labLatLim_ = MakeIn<QARDlgLabel>(frmThreadChk_, "LabLatLim", QARDlgStyle{0});
  labTopLim_ = MakeIn<QARDlgLabel>(frmThreadChk_, "LabTopLim", QARDlgStyle{0});
  selTopLim_ = MakeField(frmThreadChk_, "SelTopLim", QARPrtVidSelectorMenus::PlaneMenu());
  selLatLim_ = MakeField(frmThreadChk_, "SelLatLim", QARGuiContextualMenuData());
  threadPolarity_ = MakeIn<QARDlgRadioButton>(frmThreadChk_, "ThreadPolarity", QARDlgStyle{0});
  tapPolarity_ = MakeIn<QARDlgRadioButton>(frmThreadChk_, "TapPolarity", QARDlgStyle{0});
  QARIThread_var thread(feature_);
  // Polarity 1 checks the tap button; any other value, or no thread, checks the thread button.
  QARDlgRadioButton* checked = thread && thread->GetPolarity() == 1 ? tapPolarity_ : threadPolarity_;
  if (checked) checked->SetState(QARDlgCheck, 0);
  AttachColumn(frmThreadChk_, 0, QARDlgTopOrLeft, {labLatLim_, labTopLim_, threadPolarity_});
  AttachColumn(frmThreadChk_, 1, QARDlgTopOrLeft, {selLatLim_, selTopLim_, tapPolarity_});
  AttachRow(frmThreadChk_, 0, QARDlgTopOrLeft, {labLatLim_, selLatLim_});
  AttachRow(frmThreadChk_, 1, QARDlgTopOrLeft, {labTopLim_, selTopLim_});
  AttachRow(frmThreadChk_, 2, QARDlgTopOrLeft, {threadPolarity_, tapPolarity_});
  AttachRow(frmThreadChk_, 3, QARDlgTopOrLeft, {reverseDir_});
}

void QARPrtThreadPanel::BuildBottomFrame() {
  labBottomType_ = MakeIn<QARDlgLabel>(frameBottomType_, "LabBottomType", QARDlgStyle{0});
  labBottomLimit_ = MakeIn<QARDlgLabel>(frameBottomType_, "LabBottomLimit", QARDlgStyle{0});
  selBottomLim_ = MakeField(frameBottomType_, "SelBottomLim", QARPrtVidSelectorMenus::PlaneMenu());
  comboBottomType_ = MakeIn<QARDlgCombo>(frameBottomType_, "ComboBottomType", QARDlgStyle{kKindComboStyle});
  if (comboBottomType_) {
    // The order of the lines is the numbering of the limit modes: the mode is used as the line to
    // select here, and OnBottomTypeComboSelect hands the line back as the mode.
    for (const char* key : {"Dimension", "SupportDepth", "UptoPlane"}) comboBottomType_->SetLine(Resource(key, ""));
    if (QARIThread_var thread{feature_}) comboBottomType_->SetSelect(thread->GetLimitMode(), 0);
  }
  AttachColumn(frameBottomType_, 0, QARDlgTopOrLeft, {labBottomType_, labBottomLimit_});
  AttachColumn(frameBottomType_, 1, QARDlgTopOrLeft, {comboBottomType_, selBottomLim_});
  AttachRow(frameBottomType_, 0, QARDlgTopOrLeft, {labBottomType_, comboBottomType_});
  AttachRow(frameBottomType_, 1, QARDlgTopOrLeft, {labBottomLimit_, selBottomLim_});
}

void QARPrtThreadPanel::BuildDefinitionFrame() {
  QARIThread_var thread(feature_);
  QARIPrtThread_var prt(feature_);
  QARIPrtThreadStandard_var standard(feature_);
  labTypP_ = MakeIn<QARDlgLabel>(frmThreadDef_, "LabTypP", QARDlgStyle{0});
  comboTypeTh_ = MakeIn<QARDlgCombo>(frmThreadDef_, "ComboTypeTh", QARDlgStyle{kKindComboStyle});
  if (comboTypeTh_) comboTypeTh_->SetLine(Resource("NoStd", "No Standard"));
  labThreadDiam_ = MakeIn<QARDlgLabel>(frmThreadDef_, "LabThreadDiam", QARDlgStyle{0});
  if (labThreadDiam_) labThreadDiam_->SetSensitivity(kInsensitive);
  frmThreadDiam_ = MakeEditor(frmThreadDef_, "FrmThreadDiam", prt->GetSupportDiameterParm(), QARUnicodeString());
  labThreadThDiam_ = MakeIn<QARDlgLabel>(frmThreadDef_, "LabThreadThDiam", QARDlgStyle{0});
  frmThreadThDiam_ = MakeEditor(frmThreadDef_, "FrmThreadThDiam", thread->GetDiameterParm(), QARUnicodeString());
  if (frmThreadThDiam_) frmThreadThDiam_->SetVisibility(QARDlgHide);
  if (QARIQvoParm_var description = standard ? standard->GetDescriptionParm() : QARIQvoParm_var()) {
    std::vector<std::string> rows;
    // The permitted texts are set before the editor is made on the parameter. If the descriptions
    // cannot be read, the parameter keeps the texts it had.
    if (standard->GetDescriptions(prt->GetStandardTable(), rows) == S_OK) description->SetAllowedTexts(rows);
    frmThreadThDesc_ =
        new QARQvoParamFrame(frmThreadDef_, "FrmThreadThDesc", description, QARQvo::QARQvoNoLabel, QARUnicodeString());
    // The diameter and description editors both start hidden; ManageViewDiameter, called below,
    // shows the one that suits the thread.
    frmThreadThDesc_->SetVisibility(QARDlgHide);
  }
  labThreadDepth_ = MakeIn<QARDlgLabel>(frmThreadDef_, "LabThreadDepth", QARDlgStyle{0});
  if (labThreadDepth_) labThreadDepth_->SetSensitivity(kInsensitive);
  frmThreadDepth_ = MakeEditor(frmThreadDef_, "FrmThreadDepth", prt->GetSupportHeightParm(), QARUnicodeString());
  labThreadThDepth_ = MakeIn<QARDlgLabel>(frmThreadDef_, "LabThreadThDepth", QARDlgStyle{0});
  frmThreadThDepth_ = MakeEditor(frmThreadDef_, "FrmThreadThDepth", thread->GetDepthParm(), QARUnicodeString());
  labThreadPitch_ = MakeIn<QARDlgLabel>(frmThreadDef_, "LabThreadPitch", QARDlgStyle{0});
  frmThreadPitch_ = MakeEditor(frmThreadDef_, "FrmThreadPitch", thread->GetPitchParm(), QARUnicodeString());
  // Comes before ManageViewDiameter and after the "no standard" line, which it expects to find in
  // the combo.
  FillStandardCombo();
  ManageViewDiameter();
  sens1_ = MakeIn<QARDlgRadioButton>(frmThreadDef_, "ComboSens1", QARDlgStyle{0});
  sens2_ = MakeIn<QARDlgRadioButton>(frmThreadDef_, "ComboSens2", QARDlgStyle{0});
  // Side 0 is the first button, any other value the second.
  QARDlgRadioButton* side = thread->GetSide() == 0 ? sens1_ : sens2_;
  if (side) side->SetState(QARDlgCheck, 0);
  // With a standard table the thread's size is chosen by its description, without one it is typed
  // as a diameter; the grid row takes the matching editor.
  QARDialog* rowEditor = prt->GetStandardTable() ? static_cast<QARDialog*>(frmThreadThDesc_) : frmThreadThDiam_;
  AttachColumn(
      frmThreadDef_, 0, QARDlgTopOrLeft,
      {labTypP_, labThreadThDiam_, labThreadDiam_, labThreadThDepth_, labThreadDepth_, labThreadPitch_, sens1_});
  AttachColumn(frmThreadDef_, 1, QARDlgTopOrLeft,
               {comboTypeTh_, rowEditor, frmThreadDiam_, frmThreadThDepth_, frmThreadDepth_, frmThreadPitch_, sens2_});
  // Rows are numbered by the order of this list, from 0 for the standard to 6 for the two sides.
  // It must agree with the order in the two columns above.
  int row = 0;
  for (auto [label, control] : {std::pair<QARDialog*, QARDialog*>{labTypP_, comboTypeTh_},
                                {labThreadThDiam_, rowEditor},
                                {labThreadDiam_, frmThreadDiam_},
                                {labThreadThDepth_, frmThreadThDepth_},
                                {labThreadDepth_, frmThreadDepth_},
                                {labThreadPitch_, frmThreadPitch_},
                                {sens1_, sens2_}})
    AttachRow(frmThreadDef_, row++, QARDlgTopOrLeft, {label, control});
}

void QARPrtThreadPanel::FillStandardCombo() {
  QARIPrtThreadStandard_var standard(feature_);
  QARIPrtThread_var prt(feature_);
  if (!comboTypeTh_ || !standard || !prt) return;
  std::vector<QARUnicodeString> first, files, names;
  standard->GetStandards(first, files, names);
  int line = 0;
  // Lines carry display names, not table names, so a choice has to be translated back before it is
  // compared with a table. The shorter of the two lists sets the end.
  for (size_t i = 0; i < first.size() && i < names.size(); ++i)
    comboTypeTh_->InsertLine(ThreadStandardDisplayName(names[i], kThreadPanelCatalog), line++);
  // Starts at 0, so a check that leaves it unset counts as not granted, and the user standards are
  // then listed.
  unsigned char granted = 0;
  IsTqzLevelForThreadGranted(10, granted);
  if (!granted) {
    std::vector<QARUnicodeString> users;
    standard->GetUserStandards(users);
    // User standards go in under their own names, after the supplied ones and still ahead of "no
    // standard".
    for (const QARUnicodeString& user : users) comboTypeTh_->InsertLine(user, line++);
  }
  size_t widest = 0;
  for (const QARUnicodeString& name : names) widest = std::max(widest, static_cast<size_t>(name.GetLengthInChar()));
  // The width comes from the longest table name, scaled by 0.67 and cut to a whole number: 18
  // characters give 12.06, so 12. With no names the combo keeps its width.
  if (widest != 0) comboTypeTh_->SetVisibleTextWidth(static_cast<int>(static_cast<double>(widest) * 0.67));
  const QARUnicodeString current =
      ThreadStandardDisplayName(ThreadTableName(prt->GetStandardTable()), kThreadPanelCatalog);
  // The last line, "no standard", is the choice when the thread has no table or when no line
  // matches its name. The loop stops short of that line.
  int selected = comboTypeTh_->GetLineCount() - 1;
  for (int i = 0; prt->GetStandardTable() && i < comboTypeTh_->GetLineCount() - 1; ++i) {
    QARUnicodeString text;
    comboTypeTh_->GetLine(text, i);
    if (text == current) selected = i;
  }
  comboTypeTh_->SetSelect(selected, 0);
}

void QARPrtThreadPanel::SetIcon() {
  QARIPrtThread_var prt(feature_);
  QARIThread_var thread(feature_);
  if (!labThread_) return;
  // Polarity 0 is a thread and any other value a tap; without the interface the tap icon is used.
  const int polarity = prt ? (prt->GetPolarity() == 0 ? 0 : 1) : 1;
  const bool cone = thread && IsConicalSupport(thread->GetLateralFace());
  // Polarity 0 on a conical support gives "F_TaperThread00001Ext"; polarity 1 on a support that is
  // not conical gives "F_Tap00001Ext".
  const char* base = polarity == 0 ? (cone ? "F_TaperThread" : "F_Thread") : (cone ? "F_TaperTap" : "F_Tap");
  labThread_->SetIconName(QARString(base) + "00001Ext");
}

// ---------------------------------------------------------------------------------------------
// Callbacks
// ---------------------------------------------------------------------------------------------
void QARPrtThreadPanel::AddPanelCallbacks() {
  using P = QARPrtThreadPanel;
  const char* select = QARDlgSelectorList::GetListSelectNotification();
  const char* radio = QARDlgRadioButton::GetRadBModifyNotification();
  const char* combo = QARDlgCombo::GetComboSelectNotification();
  // The selection event comes from the editor inside the field, not from the field itself; a field
  // that was not built yields null.
  auto editor = [](SelectorField* field) -> QARDialog* { return field ? field->GetEditor() : nullptr; };
  AddControlCallbacks(*this, {{editor(selTopLim_), select, &P::OnTopLimitSelectorSelect},
                              {editor(selBottomLim_), select, &P::OnBottomLimitSelectorSelect},
                              {editor(selLatLim_), select, &P::OnLateralFaceSelectorSelect},
                              {sens1_, radio, &P::OnSide1Radio},
                              {sens2_, radio, &P::OnSide2Radio},
                              {reverseDir_, QARDlgPushButton::GetPushBActivateNotification(), &P::OnReverse},
                              {comboBottomType_, combo, &P::OnBottomTypeComboSelect},
                              {comboTypeTh_, combo, &P::OnStandardComboSelect},
                              {threadPolarity_, radio, &P::OnThreadPolarityRadio},
                              {tapPolarity_, radio, &P::OnTapPolarityRadio}});
}

void QARPrtThreadPanel::ManagePanelModelCB(int on) {
  // Switching off needs no thread, so the destructor can call this even if none was set.
  if (!on) {
    subscriptions_.RemoveAll();
    return;
  }
  if (!feature_) return;
  subscriptions_.Add(kSupportCB, feature_.get(), QARPrtModifyThreadSupportNotification::ClassName(),
                     [this] { OnThreadSupportChanged(); });
  subscriptions_.Add(kLimitCB, feature_.get(), QARPrtModifyThreadLimitNotification::ClassName(),
                     [this] { OnThreadLimitChanged(); });
  subscriptions_.Add(kTypeCB, feature_.get(), QARPrtModifyThreadTypeNotification::ClassName(),
                     [this] { OnThreadTypeChanged(); });
  // The diameter is followed on its parameter, while the other three events are followed on the
  // thread.
  if (QARIThread_var thread{feature_})
    subscriptions_.Add(kDiameterCB, thread->GetDiameterParm().get(), nullptr, [this] { OnThreadDiameterChanged(); });
}

void QARPrtThreadPanel::OnLateralFaceSelectorSelect(QARCommand*, QARNotification*, void*) {
  // The thread is not changed here: this handler, the two selector handlers below and OnReverse
  // just report the action to the command.
  _Send(new QARPrtThreadSupportNotification);
}
void QARPrtThreadPanel::OnTopLimitSelectorSelect(QARCommand*, QARNotification*, void*) {
  _Send(new QARPrtThreadLimitNotification);
}
void QARPrtThreadPanel::OnBottomLimitSelectorSelect(QARCommand*, QARNotification*, void*) {
  _Send(new QARPrtThreadBottomLimitNotification);
}
void QARPrtThreadPanel::OnReverse(QARCommand*, QARNotification*, void*) { _Send(new QARPrtAxisRevNotification); }

void QARPrtThreadPanel::OnSideRadio(QARDlgRadioButton* radio, int side) {
  QARIThread_var thread(feature_);
  // A radio button also reports when it loses its check; that report is ignored, or the side being
  // left would be written back.
  if (!radio || radio->GetState() != QARDlgCheck || !thread) return;
  thread->SetSide(side);
  // The journal call takes no value, so it follows the change it records.
  if (QARIPrtThreadAuto_var journal{feature_}) journal->put_Side();
}

void QARPrtThreadPanel::OnPolarityRadio(QARDlgRadioButton* radio, int polarity) {
  QARIThread_var thread(feature_);
  if (!radio || radio->GetState() != QARDlgCheck || !thread) return;
  thread->SetPolarity(polarity);
  // Marks the polarity as the user's choice; OnThreadTypeChanged leaves the radio buttons alone
  // when the polarity is explicit.
  if (QARIPrtThreadAuto_var journal{feature_}) journal->SetExplicitPolarity();
}

void QARPrtThreadPanel::OnBottomTypeComboSelect(QARCommand*, QARNotification*, void*) {
  if (!comboBottomType_) return;
  QARIThread_var thread(feature_);
  QARPrtModifyThreadCom* command = CurrentThreadCommand();
  const int line = comboBottomType_->GetSelect();
  if (line == 0 || line == 1) {
    if (thread) {
      thread->SetBottomLimit(QARISpecObject_var());
      thread->SetLimitMode(line);
      JournalThreadBottomLimit(feature_);
      JournalThreadBottomType(feature_);
    }
    SetBottomLimitInSelector(QARISpecObject_var());
    if (line == 1)
      if (QARIPrtThread_var prt{feature_}) prt->ComputeDepthFromSupport();
    SetControlsSensitivity({selBottomLim_, labBottomLimit_}, kInsensitive);
    if (selBottomLim_) selBottomLim_->ClearSelect();
    SetControlsSensitivity({labThreadThDepth_}, line == 0 ? kSensitive : kInsensitive);
    if (command) command->ManageBottomManip(line == 0 ? 1 : 0);
    _Send(new QARPrtThreadClearBottomLimitNotification);
  } else if (line == 2) {
    if (thread) {
      thread->SetLimitMode(2);
      JournalThreadBottomType(feature_);
    }
    SetControlsSensitivity({selBottomLim_, labBottomLimit_}, kSensitive);
    if (selBottomLim_) selBottomLim_->SetSelect();
    SetControlsSensitivity({labThreadThDepth_}, kInsensitive);
    if (command) command->ManageBottomManip(0);
    _Send(new QARPrtThreadBottomLimitNotification);
  }
}

void QARPrtThreadPanel::OnStandardComboSelect(QARCommand*, QARNotification*, void*) {
  if (!comboTypeTh_) return;
  QARIPrtThread_var prt(feature_);
  const int s = comboTypeTh_->GetSelect();
  const int n = comboTypeTh_->GetLineCount();
  const QARISpecObject_var current = prt ? prt->GetStandardTable() : QARISpecObject_var();
  // Becomes 1 when prt_thread_warning is on and the thread already has a table; a thread without a
  // standard gives 0 whatever the switch.
  int hadStandard = prt_thread_warning != 0 && current ? 1 : 0;
  const QARUnicodeString text = comboTypeTh_->GetField();
  // The displayed text is translated back to a table name first. Choosing the current standard
  // again then skips the whole change and goes on to the refresh at the end.
  const bool same = current && ThreadStandardOfDisplayName(text, kThreadPanelCatalog) == ThreadTableName(current);
  if (!same && prt && QARIPrtThreadStandard_var(feature_) && QARIThread_var(feature_)) {
    if (s < n - 1) {
      QARUnicodeString name = text;
      QARISpecObject_var table;
      GetOrCreateStandardTable(feature_, name, table);
      // Without a table the standard cannot be applied, so the error names it and ResetStandard,
      // with reset 1 and found 0, returns the combo and the thread to "no standard".
      if (!table) {
        QARError* error = new QARPrtThreadInputError(0x20024, "PrtThreadInp24", "QARPrtErrorMsg");
        error->SetNLSParameters(1, &name);
        ShowError(error);
        int reset = 1;
        int found = 0;
        ResetStandard(reset, found);
      } else {
        QARUnicodeString model, unit;
        // The error gives the two texts filled in by the check. It does not stop the change: the
        // row and values are still set below.
        if (!IsThreadStandardUsable(feature_, table, model, unit)) {
          QARError* error = new QARPrtHoleInputError(0x20018, "PrtHoleInp18", "QARPrtErrorMsg");
          const QARUnicodeString texts[] = {model, unit};
          error->SetNLSParameters(2, texts);
          ShowError(error);
        }
        int row = 0;
        // The row is worked out before the new table's values are filled in, and applied after
        // them.
        ComputeStandardRow(feature_, table, hadStandard, row);
        if (hadStandard == 1) RefreshThreadFromStandard(feature_);
        FillThreadStandardValues(feature_, table);
        ApplyStandardRow(feature_, table, row);
        JournalThreadStandard(feature_);
        // Not tested, since the condition around this block has already found the interface on the
        // feature.
        QARIThread_var thread(feature_);
        if (thread->GetLateralFace() && thread->GetLimitFace() && prt->GetPolarity() == 0)
          if (QARPrtModifyThreadCom* command = CurrentThreadCommand()) command->IfAxeSetThDiam(0);
      }
    } else {
      SetNoStandard(feature_);
      JournalThreadStandard(feature_);
    }
  }
  // Runs for every choice, including an unchanged one, and before the diameter row is switched.
  if (prt) prt->RefreshFromStandard();
  ManageViewDiameter();
}

void QARPrtThreadPanel::OnThreadSupportChanged() {
  if (QARIThread_var thread{feature_})
    if (selLatLim_) selLatLim_->SetFeature(thread->GetLateralFace().get(), 1, QARUnicodeString());
  // OK and preview depend on both faces being present, so a change of either one rechecks them.
  UpdateOkPreviewSensitivity();
}

void QARPrtThreadPanel::OnThreadLimitChanged() {
  if (QARIThread_var thread{feature_})
    if (selTopLim_) selTopLim_->SetFeature(thread->GetLimitFace().get(), 1, QARUnicodeString());
  UpdateOkPreviewSensitivity();
}

void QARPrtThreadPanel::OnThreadTypeChanged() {
  QARIPrtThread_var prt(feature_);
  if (!prt || !QARIThread_var(feature_) || !labThread_) return;
  const int polarity = prt->GetPolarity();
  if (polarity == 0 || polarity == 1) SetIcon();
  // An explicit polarity keeps its radio button; the icon above has followed the thread all the
  // same.
  if (prt->IsPolarityExplicit()) return;
  if (polarity == 0 && threadPolarity_ && threadPolarity_->GetState() == QARDlgUncheck)
    threadPolarity_->SetState(QARDlgCheck, 0);
  // The tap button is checked if the thread button still holds the check, so buttons that already
  // agree with the thread are left alone.
  if (polarity == 1 && threadPolarity_ && threadPolarity_->GetState() == QARDlgCheck && tapPolarity_)
    tapPolarity_->SetState(QARDlgCheck, 0);
}

void QARPrtThreadPanel::OnThreadDiameterChanged() {
  QARUnicodeString shown;
  QARUnicodeString expected;
  // The check fills both texts and returns true when there is nothing to report; otherwise they
  // become the message's parameters.
  if (CheckSupportDiameterWithStandard(feature_, shown, expected)) return;
  QARError* error = new QARPrtThreadInputError(0x20013, "PrtThreadInp13", "QARPrtErrorMsg");
  const QARUnicodeString texts[] = {shown, expected};
  error->SetNLSParameters(2, texts);
  ShowError(error);
}

// ---------------------------------------------------------------------------------------------
// What the command calls
// ---------------------------------------------------------------------------------------------
void QARPrtThreadPanel::ManageSelectorFocus(int& on, int& which) {
  // 1 is the top limit, 2 the lateral face and 3 the bottom limit; any other number does nothing.
  SelectorField* field = which == 1 ? selTopLim_ : which == 2 ? selLatLim_ : which == 3 ? selBottomLim_ : nullptr;
  if (!field) return;
  if (on == 0)
    field->ClearSelect();
  else
    field->SetSelect();
}

void QARPrtThreadPanel::SetBottomLimitInSelector(const QARISpecObject_var& element) {
  // A null element is accepted, and is how OnBottomTypeComboSelect empties the field.
  if (selBottomLim_) selBottomLim_->SetFeature(element.get(), 1, QARUnicodeString());
  UpdateOkPreviewSensitivity();
}

int QARPrtThreadPanel::HasLateralAndLimitFaces() {
  QARIThread_var thread(feature_);
  return thread && thread->GetLateralFace() && thread->GetLimitFace() ? 1 : 0;
}

void QARPrtThreadPanel::UpdateOkPreviewSensitivity() {
  auto* command = dynamic_cast<QARMMUIPanelStateCmd*>(GetFatherCommand());
  // If the father command has no such OK and preview controls, there is nothing to update.
  if (!command) return;
  const int sensitivity = HasLateralAndLimitFaces() ? kSensitive : kInsensitive;
  command->SetOKSensitivity(sensitivity);
  command->SetPREVIEWSensitivity(sensitivity);
}

void QARPrtThreadPanel::AddStandardToCombo(const QARUnicodeString& name) {
  if (!comboTypeTh_ || comboTypeTh_->GetLineCount() == 0) return;
  const bool metric = name == QARUnicodeString("Metric_Thin_Pitch") || name == QARUnicodeString("Metric_Thick_Pitch");
  const int line = metric ? 0 : comboTypeTh_->GetLineCount() - 1;
  comboTypeTh_->InsertLine(name, line);
  comboTypeTh_->SetSelect(line, 0);
}

void QARPrtThreadPanel::ResetComboStandard() {
  if (comboTypeTh_ && comboTypeTh_->GetLineCount() > 0) comboTypeTh_->SetSelect(comboTypeTh_->GetLineCount() - 1, 0);
}

void QARPrtThreadPanel::ResetStandard(int& reset, int& found) {
  QARIPrtThread_var prt(feature_);
  QARIPrtThreadStandard_var standard(feature_);
  if (!QARIThread_var(feature_) || !prt || !standard || !comboTypeTh_) return;
  // The standard is cleared for reset 1 with found 0; other values just refresh the thread and the
  // diameter row. Both arguments are read and left unchanged.
  if (reset == 1 && found == 0) {
    ResetComboStandard();
    prt->SetStandardTable(QARISpecObject_var());
    standard->ResetStandardValues();
  }
  prt->RefreshFromStandard();
  ManageViewDiameter();
}

void QARPrtThreadPanel::ManageViewDiameter() {
  QARIPrtThread_var prt(feature_);
  // A table counts when its name is neither empty nor the one that stands for no standard.
  const bool table = prt && ThreadTableName(prt->GetStandardTable()).GetLengthInChar() != 0 &&
                     ThreadTableName(prt->GetStandardTable()) != QARUnicodeString(kQARNoThreadStandard);
  if (labThreadThDiam_)
    labThreadThDiam_->SetTitle(table ? Resource("LabThreadThDesc", "Thread Description:")
                                     : Resource("LabThreadThDiam", "Thread Diameter:"));
  if (!frmThreadDef_ || !frmThreadThDiam_ || !frmThreadThDesc_) return;
  // One editor is shown and the other hidden, in step with the label's title set above.
  frmThreadThDiam_->SetVisibility(table ? QARDlgHide : QARDlgShow);
  frmThreadThDesc_->SetVisibility(table ? QARDlgShow : QARDlgHide);
}
