// The defeaturing command's context: the volume to defeature (volume context) and the industry
// context of the feature.
#include "defeaturing/command/DefeaturingJournal.h"
#include "defeaturing/command/QARPrtModifyDefeaturingCmd.h"
#include "defeaturing/panels/QARPrtDefeaturingDlg.h"
#include "defeaturing/vid/QARPrtDefeaturingPanelVidWidget.h"
#include "framework/commands/FeatureGeometry.h"
#include "qar/agents.h"
#include "qar/features/shape.h"
#include "qar/path.h"
#include "qar/selection.h"
#include "qar/settings.h"

namespace {

// The feature values of the industry context, by panel line.
constexpr int kFeatureValueOfLine[] = {0, 9, 1};

// Turns the feature's numbering into the filters' one: 0, 9 and 1 have a counterpart, and any
// other value leaves the current filter value unchanged.
int FilterValueOf(int featureValue, int current) {
  switch (featureValue) {
    case 0:
      return QARDeclarativeContextIndustryDefault;
    case 9:
      return QARDeclarativeContextIndustryCasted;
    case 1:
      return QARDeclarativeContextIndustryPowerTrain;
    default:
      return current;
  }
}

// The way back, from a detected context to the feature's numbering. Casted gives 9, which
// FilterValueOf turns into Casted again; anything other than the two named contexts becomes 0.
int FeatureValueOfDetected(int detected) {
  if (detected == QARDeclarativeContextIndustryPowerTrain) return 1;
  if (detected == QARDeclarativeContextIndustryCasted) return 9;
  return 0;
}

// The element a support field shows: the master element of slave geometry.
QARISpecObject_var Shown(const QARISpecObject_var& support) {
  // Geometry that is not a slave, or whose master is null, is shown as itself.
  if (const QARISlaveGeometry_var slave{support.get()})
    if (QARISpecObject_var master = slave->GetMasterElement()) return master;
  return support;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The volume to defeature
// ---------------------------------------------------------------------------------------------
bool QARPrtModifyDefeaturingCmd::IsVolumeElement(QARBaseUnknown* element) const {
  if (!FeatureIsVolume(element)) return false;
  const QARISpecObject_var spec(element);
  // The feature cannot be its own volume to defeature. The implementations are compared because
  // two interface handles can differ and still stand for one object. An element without a
  // QARISpecObject cannot be this feature and passes.
  return !spec || spec->GetImpl() != feature_->GetImpl();
}

// Accepts a pick only if its path holds a QARIMfTriDimResult that IsVolumeElement allows. A
// refused pick is wiped from the agent, which is then ready for the next one.
bool QARPrtModifyDefeaturingCmd::FilterVolume(QARDialogAgent* agent, void*) {
  auto* import = dynamic_cast<QARPathElementAgent*>(agent);
  QARPathElement* path = import ? import->GetValue() : nullptr;
  QARBaseUnknown* leaf = path ? path->FindElement(QARIMfTriDimResult::ClassId()) : nullptr;
  if (leaf && IsVolumeElement(leaf)) return true;
  agent->InitializeAcquisition();
  return false;
}

bool QARPrtModifyDefeaturingCmd::SelectVolumeAction(void*) {
  QARPathElement* path = volumeSupportAgent_->GetValue();
  QARBaseUnknown* leaf = path ? path->FindElement(QARIMfTriDimResult::ClassId()) : nullptr;
  // The same test as in FilterVolume, made again before the feature is changed.
  if (!leaf || !IsVolumeElement(leaf)) return false;
  const QARISpecObject_var volume(leaf);
  GiveVolumeSupport(volume);
  // Reads the input back from the feature, so the panel shows what the feature holds even when it
  // refused the new volume.
  ShowCurrentVolume();
  // The path belongs to the agent's current value, so it is used here before the agent is reset
  // below.
  if (QARHSO* hso = GetHSO()) hso->RemoveElement(path);
  // The transitions test whether an agent has output; left filled, these agents would make the
  // same transitions fire again.
  volumeSupportAgent_->InitializeAcquisition();
  volumeToDefeatureAgent_->InitializeAcquisition();
  RefreshFilterList();
  return true;
}

bool QARPrtModifyDefeaturingCmd::ClearVolumeAction(void*) {
  clearSelectionAgent_->InitializeAcquisition();
  // The field is emptied explicitly, because ShowCurrentVolume does nothing when the feature has
  // no input.
  ShowSupport(QARISpecObject_var());
  if (feature_) GiveVolumeSupport(QARISpecObject_var());
  RefreshFilterList();
  volumeSupportAgent_->InitializeAcquisition();
  volumeToDefeatureAgent_->InitializeAcquisition();
  return true;
}

// Only consumes the notification. The useful effect is the transition itself, which enters the
// support state and so runs EnterSupportVolume.
bool QARPrtModifyDefeaturingCmd::VolumeToDefeatureAction(void*) {
  volumeToDefeatureAgent_->InitializeAcquisition();
  return true;
}

bool QARPrtModifyDefeaturingCmd::EnterSupportVolume(void*) {
  if (widget_) widget_->SetSelection(true);
  if (panel_) {
    panel_->SetVisibility(QARDlgShow);
    panel_->SetSupportFocus(true);
  }
  return true;
}

// Undoes the selection and focus set by EnterSupportVolume; the dialog panel stays visible.
bool QARPrtModifyDefeaturingCmd::LeaveSupportVolume(void*) {
  if (widget_) widget_->SetSelection(false);
  if (panel_) panel_->SetSupportFocus(false);
  return true;
}

void QARPrtModifyDefeaturingCmd::ShowCurrentVolume() {
  const QARIShapeInOutAccess_var access(feature_.get());
  const QARISpecObject_var input = access ? access->GetInputShape() : QARISpecObject_var();
  if (input) ShowSupport(Shown(input));
}

// The widget takes a null support directly, while the dialog panel has a separate call for
// emptying its field.
void QARPrtModifyDefeaturingCmd::ShowSupport(const QARISpecObject_var& support) {
  if (widget_) widget_->SetSupport(support);
  if (!panel_) return;
  if (support)
    panel_->ShowSupport(support);
  else
    panel_->EmptySupport();
}

// ---------------------------------------------------------------------------------------------
// The industry context
// ---------------------------------------------------------------------------------------------
void QARPrtModifyDefeaturingCmd::SelectIndustryLine() {
  const QARISurfacicIndustryContext_var industry(feature_.get());
  if (!industry) return;
  const int value = industry->GetIndustryContext();
  if (widget_) widget_->UpdateIndustryContextCombo(value);
  if (panel_) panel_->SetIndustryLine(value);
}

// Brings filterIndustry_ in line with the feature. It has to follow each change of the industry
// context, since StartFilterEdit passes the stored value to the filter.
void QARPrtModifyDefeaturingCmd::ComputeFilterIndustry() {
  if (const QARISurfacicIndustryContext_var industry{feature_.get()})
    filterIndustry_ = FilterValueOf(industry->GetIndustryContext(), filterIndustry_);
}

// Expects a value in the feature's numbering, not a panel line or a filter value; a feature
// without the industry interface is left alone and nothing is journaled.
void QARPrtModifyDefeaturingCmd::SetIndustryContext(int value) {
  const QARISurfacicIndustryContext_var industry(feature_.get());
  if (!industry) return;
  industry->SetIndustryContext(value);
  JournalDefeaturingEntry(feature_, "put_IndustryContext",
                          [value](QARICallTrac2* entry) { entry->SetIntegerArgument(1, value); });
}

// A null volume removes the support. feature_ must be set on entry, and a refused volume leaves no
// journal entry.
void QARPrtModifyDefeaturingCmd::GiveVolumeSupport(const QARISpecObject_var& volume) {
  if (FAILED(feature_->SetVolumeSupport(volume))) return;
  JournalDefeaturingEntry(feature_, "put_VolumeSupport",
                          [&](QARICallTrac2* entry) { SetElementArgument(entry, 1, volume, GiveMyFeature()); });
}

void QARPrtModifyDefeaturingCmd::IndustryContextChanged(QARCommand*, QARNotification*, void*) {
  int line = -1;
  if (widget_) widget_->GetSelectedIndustryContextCombo(line);
  if (panel_) panel_->GetSelectedIndustryLine(line);
  const QARISurfacicIndustryContext_var industry(feature_.get());
  if (industry && line >= 0 && line <= 2) SetIndustryContext(kFeatureValueOfLine[line]);
  ComputeFilterIndustry();
}

void QARPrtModifyDefeaturingCmd::AutoDetect(QARCommand*, QARNotification*, void*) {
  QARDeclarativeContextIndustry detected = QARDeclarativeContextIndustryDefault;
  if (FAILED(QARPrtDefeaturingServices::GetAutoDetectIndustrialContext(GiveMyFeature(), detected))) return;
  const QARISurfacicIndustryContext_var industry(feature_.get());
  if (!industry) return;
  // The feature is written first because the two calls that follow read their value back from it.
  // A failed detection has already returned, leaving feature and panel untouched.
  SetIndustryContext(FeatureValueOfDetected(detected));
  SelectIndustryLine();
  ComputeFilterIndustry();
}
