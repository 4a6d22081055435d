// The base of the classic filter dialogs: frames, single values, texts and the "More" preference.
#include "defeaturing/filterdialogs/QARPrtDefeaturingFilterBaseDlg.h"

#include <string>

#include "framework/registration/QARPrtMetaClasses.h"
#include "framework/sketchbased/ClassicPanelControls.h"
#include "qar/catalogs.h"
#include "qar/dialog.h"
#include "qar/preferences.h"

QAR_PRT_IMPLEMENT_CLASS(QARPrtDefeaturingFilterBaseDlg, QARPrtDialog, TypeOfClass_Implementation, "QARNull")

namespace {

constexpr QARDlgStyle kDialogStyle = 0x1041c00;
constexpr QARDlgStyle kFilterBaseFillStyle = 0x80000;
constexpr const char* kDefeaturingFilterBaseDlgCatalog = "QARPrtDefeaturingFilterBaseDlg";
constexpr unsigned kSpinner = 0x2;

// Builds the window name of a control. "RibbonLength" with "EditFrame" gives
// "RibbonLength_EditFrame", while "Default" gives plain "EditFrame". The prefix keeps the controls
// of different values apart.
std::string Prefixed(const QARUnicodeString& name, const char* suffix) {
  return (name.str() == "Default" ? std::string() : name.str() + "_") + suffix;
}

}  // namespace

// Any nonzero more counts as 1. The dialog's own style bits are added to those of the caller, and
// the father is remembered even when null, while SetFather is called only with a real one.
QARPrtDefeaturingFilterBaseDlg::QARPrtDefeaturingFilterBaseDlg(const QARString& name, QARCommand* father, int more,
                                                               QARDlgStyle style)
    : QARPrtDialog(name, style | kDialogStyle, more != 0 ? 1 : 0, 0), hasMore_(more != 0) {
  SetFatherCommand(father);
  if (father) SetFather(father);
}

QARPrtDefeaturingFilterBaseDlg::~QARPrtDefeaturingFilterBaseDlg() {
  basicFrame_ = nullptr;
  advancedFrame_ = nullptr;
}

// Index 0 or less names this class's resource file. Higher ones move down by one for the toolkit's
// dialog class, so 1 asks it for its 0.
QARString QARPrtDefeaturingFilterBaseDlg::GetResourceFilename(int index) const {
  if (index <= 0) return "QARPrtDefeaturingFilterBaseDlg";
  return QARDlgDialog::GetResourceFilename(index - 1);
}

// Drops the frame pointers and the hold on the filter without deleting any window.
void QARPrtDefeaturingFilterBaseDlg::Clean() {
  basicFrame_ = nullptr;
  advancedFrame_ = nullptr;
  filter_ = QARIPrtDefeaturingFilter_var();
}

void QARPrtDefeaturingFilterBaseDlg::Initialize(const QARBaseUnknown_var& part) {
  // Set before the layout because CreateEditFrame makes a value field only when there is a part.
  // Values must be registered before this call too, or they get no frame.
  part_ = part;
  InternalBuildLayout();
  SetDefaultButton(QARDlgWndBtnOK);
  SetOKSensitivity(QARDlgEnable);
  unsigned char open = 0;
  // Without a repository, or when the reading fails, open is 0 and the "More" part starts closed.
  if (QARSysPreferenceRepository* repository =
          QARSysPreferenceRepository::GetPreferenceRepository((resourceName_.str() + "_More").c_str()))
    if (FAILED(repository->ReadSetting("MoreVisible", open))) open = 0;
  SetMoreVisibility(open ? 2 : 4);
  SetTitle(FilterText("FilterTitle"));
}

// Writes the setting Initialize reads, so the repository name and "MoreVisible" must stay the same
// in both. A dialog without a "More" part writes nothing.
void QARPrtDefeaturingFilterBaseDlg::SaveMoreVisibilityToRepository() {
  if (!hasMore_) return;
  QARSysPreferenceRepository* repository =
      QARSysPreferenceRepository::GetPreferenceRepository((resourceName_.str() + "_More").c_str());
  if (!repository) return;
  repository->WriteSetting("MoreVisible", static_cast<unsigned char>(IsMoreShown() ? 1 : 0));
  repository->SaveRepository();
}

// Looks in the catalog named by resourceName_, so each kind of dialog can have its own wording.
// Texts common to all kinds are read from the base dialog's catalog instead.
QARUnicodeString QARPrtDefeaturingFilterBaseDlg::FilterText(const QARString& key) const {
  return QARMsgCatalog::BuildMessage(resourceName_, key);
}

void QARPrtDefeaturingFilterBaseDlg::InternalBuildLayout() {
  CreateBasicFrame();
  // Only the basic frame is made when there is no "More" part, so advancedFrame_ stays null and
  // derived layouts have to test for it.
  if (!hasMore_ || !GetMoreFrame()) return;
  CreateAdvancedFrame();
  auto* spacer = new QARDlgPushButton(GetMoreFrame(), "DummyButtonForSpace");
  if (!spacer || !advancedFrame_) return;
  // The button is never seen; it only takes its place below the advanced frame in the column.
  spacer->SetVisibility(QARDlgHide);
  GetMoreFrame()->SetVerticalAttachment(0, QARDlgKeepLayout, {advancedFrame_, spacer});
}

QARDlgFrame* QARPrtDefeaturingFilterBaseDlg::CreateBasicFrame() {
  // Made on the first call and returned again by later ones. Null when the dialog has no main
  // frame.
  if (!basicFrame_ && GetMainFrame())
    basicFrame_ = new QARDlgFrame(GetMainFrame(), "BasicFrame", hasMore_ ? 0 : kFilterBaseFillStyle);
  return basicFrame_;
}

QARDlgFrame* QARPrtDefeaturingFilterBaseDlg::CreateAdvancedFrame() {
  if (!advancedFrame_ && GetMoreFrame()) advancedFrame_ = new QARDlgFrame(GetMoreFrame(), "AdvancedFrame", 0);
  return advancedFrame_;
}

// Works only for a name already registered as a single value; an unknown name or a range's gives
// null. A second call returns the first frame, whatever parent and style it is given.
QARDlgFrame* QARPrtDefeaturingFilterBaseDlg::CreateEditFrame(QARDlgFrame* parent, const QARUnicodeString& name,
                                                             QARDlgStyle style) {
  Records::Single* single = records_.FindSingle(name);
  if (!single) return nullptr;
  if (single->editFrame) return single->editFrame;
  // Without a parent the value goes into the basic frame, which is made now if need be.
  QARDlgFrame* in = parent ? parent : CreateBasicFrame();
  if (!in) return nullptr;
  single->editFrame = new QARDlgFrame(in, Prefixed(name, "EditFrame").c_str(), style ? style : kFilterBaseFillStyle);
  // A window the toolkit could not make leaves out what it would have held.
  if (!single->editFrame) return nullptr;
  single->activity = new QARDlgCheckButton(single->editFrame, Prefixed(name, "ValueActivity").c_str());
  // For "WallMaxThickness" the key is "WallMaxThickness.NameOfRangedValues". The text found is
  // then put into the base catalog's "ValueKey" message.
  const QARUnicodeString display = FilterText(QARString((name.str() + ".NameOfRangedValues").c_str()));
  const QARUnicodeString valueText =
      QARMsgCatalog::BuildMessage(kDefeaturingFilterBaseDlgCatalog, "ValueKey", &display, 1);
  // The parameter's own name comes first; the catalog text serves when no parameter is bound.
  if (single->activity) single->activity->SetTitle(single->parameter ? single->parameter->GetName() : valueText);
  single->subActivity = new QARDlgCheckButton(single->editFrame, Prefixed(name, "ValueSubActivity").c_str());
  if (single->subActivity)
    single->subActivity->SetTitle(QARMsgCatalog::BuildMessage(kDefeaturingFilterBaseDlgCatalog, "ValueSubActivity"));
  // Without a part or a parameter there is no field, and valueFrame stays null, which the layout
  // and visibility code allow for.
  if (part_ && single->parameter)
    single->valueFrame = new QARQvoParamFrame(single->editFrame, Prefixed(name, "Value").c_str(), single->parameter,
                                              kSpinner, valueText);
  if (single->activity && single->subActivity) {
    single->editFrame->SetVerticalAttachment(0, QARDlgKeepLayout, {single->activity, single->subActivity});
    if (single->valueFrame) single->editFrame->InsertAlongVerticalTab(single->valueFrame, single->subActivity);
  }
  ListenTo(single->activity);
  ListenTo(single->subActivity);
  // Runs once the controls exist, so that the field and the sub-activity start out in line with
  // the activity check box.
  UpdateSingleValueVisibility(*single);
  return single->editFrame;
}

// All check boxes share OnCheck, which finds the value by comparing the sender with the controls
// in the records. A null check box is ignored.
void QARPrtDefeaturingFilterBaseDlg::ListenTo(QARDlgCheckButton* check) {
  if (check)
    AddAnalyseNotificationCB(check, QARDlgCheckButton::GetChkBModifyNotification(),
                             &QARPrtDefeaturingFilterBaseDlg::OnCheck, nullptr);
}

// Makes the record if the name is new, which is what lets CreateEditFrame find it. A parameter
// already bound stays, and a name held by a range is left alone without a report.
void QARPrtDefeaturingFilterBaseDlg::SetSingleValueParam(const QARUnicodeString& name,
                                                         const QARIQvoParm_var& parameter) {
  records_.BindSingle(name, parameter);
}

void QARPrtDefeaturingFilterBaseDlg::SetSingleValActivity(const QARUnicodeString& name, bool on) {
  Records::Single* single = records_.FindSingle(name);
  if (!single || !single->activity) return;
  // The 0 sets the state without a notification, so OnCheck does not run and the visibility is
  // updated by hand.
  single->activity->SetState(on ? QARDlgCheck : QARDlgUncheck, 0);
  UpdateSingleValueVisibility(*single);
}

void QARPrtDefeaturingFilterBaseDlg::UpdateSingleValueVisibility(Records::Single& single) {
  const bool on = classicpanel::IsChecked(single.activity);
  if (single.valueFrame) single.valueFrame->SetVisibility(on ? QARDlgShow : QARDlgHide);
  if (!single.subActivity) return;
  single.subActivity->SetVisibility(on ? QARDlgShow : QARDlgHide);
  // The sub-activity is switched off with its notification, so that the filter leaves it too.
  if (!on && classicpanel::IsChecked(single.subActivity)) single.subActivity->SetState(QARDlgUncheck, 1);
}

// Null for an unknown name, for a range's name, and before CreateEditFrame has made the control.
// The two getters below follow the same rule.
QARDlgCheckButton* QARPrtDefeaturingFilterBaseDlg::GetSingleValActivity(const QARUnicodeString& name) {
  return records_.ControlOf(name, &Records::Single::activity);
}

QARDlgCheckButton* QARPrtDefeaturingFilterBaseDlg::GetSingleValSubActivity(const QARUnicodeString& name) {
  return records_.ControlOf(name, &Records::Single::subActivity);
}

QARQvoParamFrame* QARPrtDefeaturingFilterBaseDlg::GetSingleValueFrame(const QARUnicodeString& name) {
  return records_.ControlOf(name, &Records::Single::valueFrame);
}

// Takes over the notification: it goes to the father command or, when there is none, is released
// here, so callers can pass a new one and forget it.
void QARPrtDefeaturingFilterBaseDlg::SendNotif(QARNotification* notification) {
  if (!notification) return;
  if (QARCommand* father = GetFatherCommand()) {
    SendNotification(father, notification);
    return;
  }
  notification->Release();
}

void QARPrtDefeaturingFilterBaseDlg::OnCheck(QARCommand* sender, QARNotification*, void*) {
  for (Records::Record& record : records_.All()) {
    if (auto* single = std::get_if<Records::Single>(&record)) {
      if (sender == single->activity) {
        // Comes before the activity is reported. If the value was switched off with its
        // sub-activity on, this also unchecks the sub-activity, which sends a notification of its
        // own.
        UpdateSingleValueVisibility(*single);
        SendNotif(new QARDefeaturingFilterWithRangeNotification_EditValueActivity(
            single->name, QARDefeaturingFilterWithRangeSingleValue, classicpanel::IsChecked(single->activity) ? 1 : 0));
        return;
      }
      // No visibility depends on the sub-activity, so its new state is only reported.
      if (sender == single->subActivity) {
        SendNotif(new QARDefeaturingFilterNotification_EditValueSubActivity(
            single->name, QARDefeaturingFilterWithRangeSingleValue,
            classicpanel::IsChecked(single->subActivity) ? 1 : 0));
        return;
      }
    } else if (auto* range = std::get_if<Records::Range>(&record)) {
      const bool minimum = sender == range->minActivity;
      // Moves on when the sender is neither bound. For the maximum's check box, minimum is false
      // and the second test fails, so the code goes on and reports the maximum with that box's
      // state.
      if (!minimum && sender != range->maxActivity) continue;
      UpdateRangeVisibility(*range);
      SendNotif(new QARDefeaturingFilterWithRangeNotification_EditValueActivity(
          range->name, minimum ? QARDefeaturingFilterWithRangeMinimum : QARDefeaturingFilterWithRangeMaximum,
          classicpanel::IsChecked(minimum ? range->minActivity : range->maxActivity) ? 1 : 0));
      return;
    }
  }
}
