// The ranged filter dialogs' base: the frames of ranges and their bounds' boxes.
#include "defeaturing/filterdialogs/QARPrtDefeaturingFilterWithRangeBaseDlg.h"

#include <string>

#include "framework/registration/QARPrtMetaClasses.h"
#include "framework/sketchbased/ClassicPanelControls.h"
#include "qar/catalogs.h"
#include "qar/dialog.h"

// Builds and serves the controls of values that have a minimum and a maximum. SetRangeParams binds
// a range's two parameters in the records kept by the base dialog, and CreateEditRangeFrame later
// finds that record by name and fills it with a frame, two check boxes and two parameter fields. A
// range must therefore be bound before the layout is built, since an unknown name gets no frame.
// The state of a bound's box decides whether its field is shown. The setters and getters reach the
// same controls through the records.
QAR_PRT_IMPLEMENT_CLASS(QARPrtDefeaturingFilterWithRangeBaseDlg, QARPrtDefeaturingFilterBaseDlg,
                        TypeOfClass_Implementation, "QARNull")

namespace {

constexpr QARDlgStyle kRangeFilterFillStyle = 0x80000;
constexpr const char* kDefeaturingFilterWithRangeBaseDlgCatalog = "QARPrtDefeaturingFilterWithRangeBaseDlg";
constexpr unsigned kRangeSpinnerNoLabel = 0x2 | 0x4;

}  // namespace

QARPrtDefeaturingFilterWithRangeBaseDlg::QARPrtDefeaturingFilterWithRangeBaseDlg(const QARString& name,
                                                                                 QARCommand* father, int more,
                                                                                 QARDlgStyle style)
    : QARPrtDefeaturingFilterBaseDlg(name, father, more, style) {}

QARPrtDefeaturingFilterWithRangeBaseDlg::~QARPrtDefeaturingFilterWithRangeBaseDlg() = default;

QARString QARPrtDefeaturingFilterWithRangeBaseDlg::GetResourceFilename(int index) const {
  // Index 0 names this class's catalog and 1 the base dialog's; from 2 on the toolkit's list
  // follows from its start, so index 3 asks QARDlgDialog for 1.
  if (index <= 0) return "QARPrtDefeaturingFilterWithRangeBaseDlg";
  if (index == 1) return "QARPrtDefeaturingFilterBaseDlg";
  return QARDlgDialog::GetResourceFilename(index - 2);
}

QARString QARPrtDefeaturingFilterWithRangeBaseDlg::KindResourceFilename(const char* own, int index) const {
  // The kind's own file takes index 0 and moves the others by one: index 2 asks this class for 1,
  // the base dialog's catalog. The call is qualified because a virtual one would reach the kind's
  // override, which comes back here, and every index would end at own.
  return index <= 0 ? QARString(own) : QARPrtDefeaturingFilterWithRangeBaseDlg::GetResourceFilename(index - 1);
}

QARUnicodeString QARPrtDefeaturingFilterWithRangeBaseDlg::GetDefaultRangeExternalName() const {
  return QARRscCatalog::BuildResource(GetFilterResourceFileName(), "DefaultRange.ExternalName", "Default");
}

void QARPrtDefeaturingFilterWithRangeBaseDlg::InternalBuildLayout() {
  QARPrtDefeaturingFilterBaseDlg::InternalBuildLayout();
  QARDlgFrame* basic = GetBasicFrame();
  // The parent is passed by reference and may be written, hence the local variable. Style 0
  // selects the fill style.
  CreateEditRangeFrame("Default", basic, 0);
}

void QARPrtDefeaturingFilterWithRangeBaseDlg::BuildAdvancedRange(const QARUnicodeString& name) {
  QARDlgFrame* advanced = GetAdvancedFrame();
  // The test matters: with a null parent CreateEditRangeFrame would fall back to the basic frame
  // and put the range there.
  if (advanced) CreateEditRangeFrame(name, advanced, kRangeFilterFillStyle);
}

void QARPrtDefeaturingFilterWithRangeBaseDlg::SetRangeParams(const QARUnicodeString& name,
                                                             const QARIQvoParm_var& minimum,
                                                             const QARIQvoParm_var& maximum) {
  GetRecords().BindRange(name, minimum, maximum);
}

QARDlgFrame* QARPrtDefeaturingFilterWithRangeBaseDlg::CreateEditRangeFrame(const QARUnicodeString& name,
                                                                           QARDlgFrame*& parent, QARDlgStyle style) {
  Records::Range* range = GetRecords().FindRange(name);
  // Only a range already bound with SetRangeParams gets a frame; a kind may ask for one its filter
  // lacks and simply gets null.
  if (!range) return nullptr;
  // A second call returns the first frame and ignores the parent and style it was given.
  if (range->editFrame) return range->editFrame;
  if (!parent) parent = CreateBasicFrame();
  if (!parent) return nullptr;
  const QARUnicodeString external = GetDefaultRangeExternalName();
  const bool isDefault = name.str() == "Default" || name == external;
  // The prefix keeps the window names of several ranges apart: "Depth" gives
  // "Depth_EditRangeFrame" and "Depth_MinimumActivity", while the default range gives plain
  // "EditRangeFrame" and "MinimumActivity".
  const std::string prefix = isDefault ? std::string() : name.str() + "_";
  range->editFrame =
      new QARDlgFrame(parent, (prefix + "EditRangeFrame").c_str(), style ? style : kRangeFilterFillStyle);
  // A window the toolkit could not make leaves out what it would have held.
  if (!range->editFrame) return nullptr;
  // The default range looks its title up under the external name when there is one: with "Radius"
  // the key is "Radius.NameOfRangedValues", otherwise "Default.NameOfRangedValues".
  const std::string keyName = name.str() == "Default" && !external.str().empty() ? external.str() : name.str();
  const QARUnicodeString display =
      QARMsgCatalog::BuildMessage(GetFilterResourceFileName(), QARString((keyName + ".NameOfRangedValues").c_str()));
  // Makes one bound's box and field. check and field are references into the range's record, so
  // assigning them is what lets the getters and UpdateRangeVisibility find the controls later.
  auto bound = [&](const char* which, const char* key, const QARIQvoParm_var& parameter, QARDlgCheckButton*& check,
                   QARQvoParamFrame*& field) {
    check = new QARDlgCheckButton(range->editFrame, (prefix + which + "Activity").c_str());
    // A bound parameter gives the box its own name; without one the title is built from this
    // base's catalog with the range's display name as its argument.
    if (check)
      check->SetTitle(parameter
                          ? parameter->GetName()
                          : QARMsgCatalog::BuildMessage(kDefeaturingFilterWithRangeBaseDlgCatalog, key, &display, 1));
    field =
        new QARQvoParamFrame(range->editFrame, (prefix + which + "Value").c_str(), parameter, kRangeSpinnerNoLabel, "");
    ListenTo(check);
  };
  bound("Minimum", "MinimumKey", range->minimum, range->minActivity, range->minFrame);
  bound("Maximum", "MaximumKey", range->maximum, range->maxActivity, range->maxFrame);
  // The attachment needs all four controls, so it is left out when one is missing.
  if (range->minActivity && range->minFrame && range->maxActivity && range->maxFrame)
    range->editFrame->SetVerticalAttachment(0, QARDlgKeepLayout,
                                            {range->minActivity, range->minFrame, range->maxActivity, range->maxFrame});
  // The fields start out shown or hidden according to their boxes, before any box has been
  // toggled.
  UpdateRangeVisibility(*range);
  return range->editFrame;
}

void QARPrtDefeaturingFilterWithRangeBaseDlg::UpdateRangeVisibility(Records::Range& range) {
  if (range.minFrame)
    range.minFrame->SetVisibility(classicpanel::IsChecked(range.minActivity) ? QARDlgShow : QARDlgHide);
  if (range.maxFrame)
    range.maxFrame->SetVisibility(classicpanel::IsChecked(range.maxActivity) ? QARDlgShow : QARDlgHide);
}

void QARPrtDefeaturingFilterWithRangeBaseDlg::SetMinActivity(const QARUnicodeString& name, bool on) {
  SetBoundActivity(name, &Records::Range::minActivity, on);
}

void QARPrtDefeaturingFilterWithRangeBaseDlg::SetMaxActivity(const QARUnicodeString& name, bool on) {
  SetBoundActivity(name, &Records::Range::maxActivity, on);
}

// bound is a pointer to a member of the record, so one body serves both the minimum and the
// maximum box.
void QARPrtDefeaturingFilterWithRangeBaseDlg::SetBoundActivity(const QARUnicodeString& name,
                                                               QARDlgCheckButton* Records::Range::*bound, bool on) {
  Records::Range* range = GetRecords().FindRange(name);
  // Before the frame is built the box is null and the call does nothing; the wanted state is not
  // kept for later, so the layout has to come first.
  if (!range || !(range->*bound)) return;
  (range->*bound)->SetState(on ? QARDlgCheck : QARDlgUncheck, 0);
  // The fields are brought in line here directly, so a change made by code does not depend on the
  // box's callback.
  UpdateRangeVisibility(*range);
}

QARDlgCheckButton* QARPrtDefeaturingFilterWithRangeBaseDlg::GetMinActivity(const QARUnicodeString& name) {
  return GetRecords().ControlOf(name, &Records::Range::minActivity);
}

QARDlgCheckButton* QARPrtDefeaturingFilterWithRangeBaseDlg::GetMaxActivity(const QARUnicodeString& name) {
  return GetRecords().ControlOf(name, &Records::Range::maxActivity);
}

QARQvoParamFrame* QARPrtDefeaturingFilterWithRangeBaseDlg::GetMinValueFrame(const QARUnicodeString& name) {
  return GetRecords().ControlOf(name, &Records::Range::minFrame);
}

QARQvoParamFrame* QARPrtDefeaturingFilterWithRangeBaseDlg::GetMaxValueFrame(const QARUnicodeString& name) {
  return GetRecords().ControlOf(name, &Records::Range::maxFrame);
}

QARDlgFrame* QARPrtDefeaturingFilterWithRangeBaseDlg::GetEditRangeFrame(const QARUnicodeString& name) {
  return GetRecords().ControlOf(name, &Records::Range::editFrame);
}
