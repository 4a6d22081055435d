// The circular pattern command: the values of its two directions once a panel edited them
// (counts, spacings, lengths, rows of the item, stagger step), the unequal angular spacings kept
// in step with the instance count, and the dimensions of those spacings.
#include <string>

#include "circpattern/QARPrtModifyCircularPatternCommand.h"
#include "circpattern/panels/QARPrtCreateCircularPatternPanel.h"
#include "circpattern/vid/QARPrtCircPatternPanelVid.h"
#include "circpattern/vid/QARPrtCircPatternPanelVidWidget.h"
#include "framework/agents/RearmAgents.h"
#include "framework/commands/FeatureJournalEntry.h"
#include "pattern/base/UnequalSpacingList.h"
#include "pattern/edit/PatternModuleTrace.h"
#include "qar/agents.h"
#include "qar/editor.h"
#include "qar/errors.h"
#include "qar/features/dimensions.h"
#include "qar/features/part.h"
#include "qar/path.h"

namespace {

// The angular mode in which each instance has its own spacing entry. The methods below compare it
// with GetAngularMode() before they touch the spacing list on a count, row or spacing change.
constexpr int kValuesUnequalSpacing = 4;

// Views the part through its dimension interface. The result can be null, so the callers test it
// before removing a dimension.
QARIDimProvider_var PartDimProvider(const QARIPrtPart_var& part) { return QARIDimProvider_var(part); }

// The count of the other direction (instances for circles, circles for instances) and direction
// d's count parameter.
int OtherCount(const QARICircPatt_var& circ, int d) {
  // Yields 0 when the pattern is not a circular one, so a count check receives a plain number
  // instead of failing on a null handle.
  return circ ? (d == 1 ? circ->GetAngularCount() : circ->GetCircleCount()) : 0;
}
QARIQvoParm_var CountParameter(const QARICircPatt_var& circ, int d) {
  return circ ? (d == 1 ? circ->GetCircleCountParameter() : circ->GetAngularCountParameter()) : nullptr;
}

}  // namespace

// Can clear keepSiteStates_ but never sets it, so a flag already false stays false. The count,
// step and length handlers run it before PushButtonOK, so the flag is settled by the time the
// change is applied.
void QARPrtModifyCircularPatternCommand::KeepStatesRule() {
  const QARIPrtPattern_var common(pattern_);
  bool staggered = false;
  if (const QARICircPatt_var circ{pattern_}) circ->IsStaggered(staggered);
  if ((common && common->GetPreviewMode()) || staggered) keepSiteStates_ = false;
}

// CircPatternParameters::Follow calls this before it derives anything from a new count. A false
// result stops it there, leaving the spacing and the length as they were.
bool QARPrtModifyCircularPatternCommand::TakeCount(int d, int n) {
  const QARICircPatt_var circ(pattern_);
  return TakeInstanceCount(d, n, OtherCount(circ, d), CountParameter(circ, d));
}

void QARPrtModifyCircularPatternCommand::RefuseDerivation(const char* key) { ShowInputError(key, false); }

// Shared path of both count fields. The panel is read first and the agent rearmed before any early
// return, so a refused count still leaves the field ready for another edit. A refused count
// returns true without pushing OK or moving the manipulator.
bool QARPrtModifyCircularPatternCommand::NumberChanged(int d) {
  TracePatternLine(std::string("QARPrtModifyCircularPatternCommand::ActNumber") + (d == 1 ? "1" : "2"));
  const QARICircPatt_var circ(pattern_);
  const int n = PanelNumber(d);
  RearmAgents({d == 1 ? number1_ : number2_});
  KeepStatesRule();
  if (!circ) return true;
  if (!AcceptInstanceCount(d, n, OtherCount(circ, d), CountParameter(circ, d))) return true;
  // The spacing list has to match the new instance count before OK is pushed, since each instance
  // owns one entry. In the other modes the list is left alone.
  if (d == 2 && circ->GetAngularMode() == kValuesUnequalSpacing) ActUnequalStep(nullptr);
  PushButtonOK(nullptr);
  UpdateManipulator();
  return true;
}

bool QARPrtModifyCircularPatternCommand::ActNumber1(void*) { return NumberChanged(1); }
bool QARPrtModifyCircularPatternCommand::ActNumber2(void*) { return NumberChanged(2); }

// No value is read here: the edited parameter already carries it, and the rest is rearming, the
// site state rule and the update.
bool QARPrtModifyCircularPatternCommand::StepChanged(int d) {
  TracePatternLine(std::string("QARPrtModifyCircularPatternCommand::ActStep") + (d == 1 ? "1" : "2"));
  RearmAgents({d == 1 ? step1_ : step2_});
  KeepStatesRule();
  PushButtonOK(nullptr);
  UpdateManipulator();
  return true;
}

bool QARPrtModifyCircularPatternCommand::ActStep1(void*) { return StepChanged(1); }
bool QARPrtModifyCircularPatternCommand::ActStep2(void*) { return StepChanged(2); }

// Follows the same path as a step change except that the manipulator is not updated.
bool QARPrtModifyCircularPatternCommand::LengthChanged(int d) {
  TracePatternLine(std::string("QARPrtModifyCircularPatternCommand::ActLength") + (d == 1 ? "1" : "2"));
  RearmAgents({d == 1 ? length1_ : length2_});
  KeepStatesRule();
  PushButtonOK(nullptr);
  return true;
}

bool QARPrtModifyCircularPatternCommand::ActLength1(void*) { return LengthChanged(1); }
bool QARPrtModifyCircularPatternCommand::ActLength2(void*) { return LengthChanged(2); }

// Reports a row beyond its direction's count but does not correct it: with 6 instances, row 8
// brings the warning when the list flag is set, and 8 is still returned. The caller applies the
// change in either case.
int QARPrtModifyCircularPatternCommand::RowChanged(int d) {
  const char* const name = d == 1 ? "NumberU" : "NumberV";
  TracePatternLine(std::string("QARPrtModifyCircularPatternCommand::Act") + name);
  const int row = PanelRow(d);
  TracePatternLine(name + std::string(" =") + std::to_string(row));
  const QARIPrtPattern_var common(pattern_);
  const QARICircPatt_var circ(pattern_);
  const int count = circ ? (d == 1 ? circ->GetCircleCount() : circ->GetAngularCount()) : 0;
  if (common && common->GetListFlag() && row > count) ManageWarningOK("QARPrtErrorMsg", "PrtPattInp24");
  RearmAgents({d == 1 ? numberU_ : numberV_});
  return row;
}

bool QARPrtModifyCircularPatternCommand::ActNumberU(void*) {
  RowChanged(1);
  PushButtonOK(nullptr);
  UpdateManipulator();
  return true;
}

bool QARPrtModifyCircularPatternCommand::ActNumberV(void*) {
  const int row = RowChanged(2);
  // With unequal spacings the first entry depends on the row of the item, so it is corrected for
  // the new row before OK is pushed.
  if (const QARICircPatt_var circ{pattern_}; circ && circ->GetAngularMode() == kValuesUnequalSpacing) {
    if (!QARIPrtCircPattern_var(pattern_)) return false;
    CorrectFirstEntry(row);
  }
  PushButtonOK(nullptr);
  UpdateManipulator();
  return true;
}

bool QARPrtModifyCircularPatternCommand::ActStagerStep(void*) {
  RearmAgents({parmSS_});
  PushButtonOK(nullptr);
  return true;
}

// ---------------------------------------------------------------------------------------------
// Unequal angular spacing
// ---------------------------------------------------------------------------------------------
void QARPrtModifyCircularPatternCommand::CorrectFirstEntry(int row, bool journal) {
  // Wraps the pattern's list in callbacks so that the shared CorrectFirstSpacingEntry can work on
  // it. The callbacks capture the local handle by reference, so the list must not outlive this
  // call. The size is read here, so any resizing has to come first.
  const QARIPrtCircPattern_var unequal(pattern_);
  if (!unequal) return;
  UnequalSpacingList list;
  unequal->GetListSize(list.size);
  list.value = [&](int k) { return unequal->GetValue(k); };
  list.setValue = [&](int k, double value) { return unequal->SetValue(k, value); };
  list.parameter = [&](int k) { return unequal->GetSpacingParameter(k); };
  CorrectFirstSpacingEntry(list, row, journal);
}

// Brings the spacing list to the panel's instance count. Going from 6 to 4 removes entries 6 and
// 5; going from 4 to 6 adds entries 5 and 6 with the regular angular spacing. It pushes OK itself,
// and NumberChanged also calls it directly.
bool QARPrtModifyCircularPatternCommand::ActUnequalStep(void*) {
  const QARICircPatt_var circ(pattern_);
  const QARIPrtCircPattern_var unequal(pattern_);
  if (!circ || !unequal) return false;
  const int n = PanelNumber(2);
  int c = 0;
  unequal->GetListSize(c);
  const QARIDimProvider_var provider = PartDimProvider(GetPart());
  // The dimension of the single regular spacing is removed on every call, even when the count has
  // not changed, because the entries carry the spacings in this mode.
  if (provider)
    if (const QARIQvoParm_var spacing = circ->GetAngularSpacingParameter())
      provider->RemoveDimension(pattern_, spacing);
  // Runs from the end so that the indices still to be visited do not shift. The dimension goes
  // before its entry, because the entry is what gives access to the parameter. The test on k stops
  // the loop at 1 if the panel gives 0.
  for (int k = c; k > n && k >= 1; --k) {
    if (const QARIQvoParm_var entry = unequal->GetSpacingParameter(k); entry && provider)
      provider->RemoveDimension(pattern_, entry);
    unequal->RemoveEntry(k);
  }
  // Entry 1 is skipped because it depends on the row, not on the regular spacing. Starting from an
  // empty list with n = 3, this fills entries 2 and 3 and leaves entry 1 to the correction below.
  if (c < n) {
    unequal->SetListSize(n);
    for (int k = c + 1; k <= n; ++k)
      if (k != 1) unequal->SetValue(k, circ->GetAngularSpacing());
  }
  // c still holds the size before the change, so this runs just for a list that was empty.
  // SetListSize has already run, so the correction sees the new size. It is asked not to journal.
  if (c == 0) CorrectFirstEntry(circ->GetRowV(), false);
  // The panel keeps the entry it shows if that still belongs to the list. Otherwise the index
  // stays below 1 and entry 2, the first one after the row-dependent entry, is put in the panel
  // and highlighted.
  if (n > 1) {
    const QARIQvoParm_var shown = PanelAngularParameter();
    int index = 0;
    if (shown) unequal->GetSpacingIndex(shown.get(), index);
    if (index < 1)
      if (QARIQvoParm_var second = unequal->GetSpacingParameter(2)) {
        PanelsModifyParm(second);
        AddParamInHSO(second);
      }
  }
  RearmAgents({unequalStep_});
  // The count is journaled even if the list already had that size, so a replay ends with n entries
  // too.
  WriteFeatureEntry(ActiveJournalItem().get(), "SetUnequalInstanceNumber", OrvekCircPattern::ClassName(),
                    OrvekCircPattern_var(pattern_).get(), [n](QARICallTrac2* item) { item->SetIntegerArgument(1, n); });
  PushButtonOK(nullptr);
  UpdateManipulator();
  return true;
}

// Reached from CircPatternParameters::Follow when the shown spacing entry changes. The row comes
// from the pattern and not from the panel, as the row itself was not edited.
bool QARPrtModifyCircularPatternCommand::ActUnequalAngularSpacing() {
  const QARICircPatt_var circ(pattern_);
  if (!circ || !QARIPrtCircPattern_var(pattern_)) return false;
  if (circ->GetAngularMode() == kValuesUnequalSpacing) CorrectFirstEntry(circ->GetRowV());
  PushButtonOK(nullptr);
  UpdateManipulator();
  return true;
}

// Empties the list from its last entry down, each dimension before its entry. The size is read
// once before the loop, so the journal test below still tells whether there was anything to
// remove.
bool QARPrtModifyCircularPatternCommand::ActRemoveAngularSpacingList(void*) {
  const QARIPrtCircPattern_var unequal(pattern_);
  if (!QARICircPatt_var(pattern_) || !unequal) return false;
  const QARIDimProvider_var provider = PartDimProvider(GetPart());
  int size = 0;
  unequal->GetListSize(size);
  for (int k = size; k >= 1; --k) {
    if (const QARIQvoParm_var entry = unequal->GetSpacingParameter(k); entry && provider)
      provider->RemoveDimension(pattern_, entry);
    unequal->RemoveEntry(k);
  }
  // The emptied list is journaled as no spacing at all, so that a recorded macro empties it too.
  if (size > 0)
    WriteFeatureEntry(ActiveJournalItem().get(), "SetUnequalInstanceNumber", OrvekCircPattern::ClassName(),
                      OrvekCircPattern_var(pattern_).get(),
                      [](QARICallTrac2* item) { item->SetIntegerArgument(1, 0); });
  RearmAgents({axialRefParam_});
  PushButtonOK(nullptr);
  UpdateManipulator();
  return true;
}

bool QARPrtModifyCircularPatternCommand::ActCreateDimensions(void*) {
  TracePatternLine("Dimensions if possible ");
  const QARIPrtPart_var part = GetPart();
  return part && GiveDimensionsOfPart(part);
}

// Lets a picked dimension choose which spacing entry the panel edits. Outside the unequal mode the
// pick is dropped and the agent rearmed for the next one.
bool QARPrtModifyCircularPatternCommand::ActDim(void*) {
  const QARICircPatt_var circ(pattern_);
  const QARIPrtCircPattern_var unequal(pattern_);
  if (!circ || !unequal) return false;
  if (circ->GetAngularMode() != kValuesUnequalSpacing) {
    RearmAgents({dimensionAgent_});
    return false;
  }
  // The callback uses the local handle by reference, so it must run before this method returns.
  return TakePickedDimension(dimensionAgent_, [this, &unequal](const QARIQvoParm_var& parameter, QARPathElement* path) {
    int index = 0;
    unequal->GetSpacingIndex(parameter.get(), index);
    // An index of 0 means the dimension is not one of this list's spacings. Entry 1 is ignored as
    // well, since its value follows the row.
    if (index <= 1) return;
    PanelsModifyParm(parameter);
    highlightedDimension_ = AddInHSO(path);
    PushButtonOK(nullptr);
    UpdateManipulator();
  });
}

// ---------------------------------------------------------------------------------------------
// The panels
// ---------------------------------------------------------------------------------------------
int QARPrtModifyCircularPatternCommand::PanelNumber(int d) {
  // Reads from whichever panel is open. The widget is read last, so it wins if both exist, and 0
  // comes back when neither does. The readers below keep the same order.
  int n = 0;
  if (panel_) n = d == 1 ? panel_->GetRadialNumberValue() : panel_->GetAngularNumberValue();
  if (widget_) n = d == 1 ? widget_->GetRadialNumberValue() : widget_->GetAngularNumberValue();
  return n;
}

int QARPrtModifyCircularPatternCommand::PanelRow(int d) {
  // With no panel open the result is 0, the same value as an item without a row.
  int r = 0;
  if (panel_) r = d == 1 ? panel_->GetNumberUValue() : panel_->GetNumberVValue();
  if (widget_) r = d == 1 ? widget_->GetNumberUValue() : widget_->GetNumberVValue();
  return r;
}

double QARPrtModifyCircularPatternCommand::PanelStep(int d) {
  double s = 0.0;
  if (panel_) s = d == 1 ? panel_->GetSteprValue() : panel_->GetStepaValue();
  if (widget_) s = d == 1 ? widget_->GetSteprValue() : widget_->GetStepaValue();
  return s;
}

// The getters fill the handle passed to them, so it stays null when no panel is open.
QARIQvoParm_var QARPrtModifyCircularPatternCommand::PanelStaggerStepParameter() {
  QARIQvoParm_var parameter;
  if (panel_) panel_->GetSSParam(parameter);
  if (widget_) widget_->GetSSParam(parameter);
  return parameter;
}

// The panels hand back a general object. Converting it gives the parameter interface, or null if
// nothing was filled in.
QARIQvoParm_var QARPrtModifyCircularPatternCommand::PanelAngularParameter() {
  QARISpecObject_var parameter;
  if (panel_) panel_->GetAngularParm(parameter);
  if (widget_) widget_->GetAngularParm(parameter);
  return QARIQvoParm_var(parameter);
}

// Both arguments keep their incoming values when no panel is open, so the caller has to initialise
// them.
void QARPrtModifyCircularPatternCommand::PanelsLengthParameters(QARIQvoParm_var& crown, QARIQvoParm_var& total) {
  if (panel_) {
    crown = panel_->GetLengthrParm();
    total = panel_->GetLengthaParm();
  }
  if (widget_) {
    crown = widget_->GetLengthrParm();
    total = widget_->GetLengthaParm();
  }
}

// The writers from here on pass the change to both panels when both exist, unlike the readers,
// where one value wins.
void QARPrtModifyCircularPatternCommand::PanelsModifyParm(const QARIQvoParm_var& parameter) {
  if (panel_) panel_->ModifyParm(parameter);
  if (widget_) widget_->ModifyParm(parameter);
}

void QARPrtModifyCircularPatternCommand::PanelsSetDesignIntentOff() {
  if (panel_) panel_->SetDesignIntentState(QARDlgUncheck);
  if (widget_) widget_->SetDesignIntentState(0);
}

// The dialog panel takes dialog state constants while the widget takes 1 or 0, so one flag is
// translated separately for each.
void QARPrtModifyCircularPatternCommand::PanelsSetSelectionModeSensitivity(bool enabled) {
  if (panel_) panel_->SetSelectionModeSensitivity(enabled ? QARDlgEnable : QARDlgDisable);
  if (widget_) widget_->SetSelectionModeSensitivity(enabled ? 1 : 0);
}

void QARPrtModifyCircularPatternCommand::PanelsManageIconForWarning(bool show) {
  if (panel_) panel_->ManageIconForWarning(show ? 1 : 0);
  if (widget_) widget_->ManageIconForWarning(show ? 1 : 0);
}

void QARPrtModifyCircularPatternCommand::PanelsSetStaggerSensitivity(bool enabled) {
  if (panel_) panel_->SetStagerStepSensitivity(enabled ? QARDlgEnable : QARDlgDisable);
  if (widget_) widget_->SetStagerStepSensitivity(enabled ? 1 : 0);
}

// Exactly 1 counts as yes; another nonzero answer is read as no, and so is the absence of a panel.
bool QARPrtModifyCircularPatternCommand::PanelSingleItemList() {
  unsigned char single = 0;
  if (panel_) single = panel_->IfPattListWithSingleItem(pattern_);
  if (widget_) single = widget_->IfPattListWithSingleItem(pattern_);
  return single == 1;
}
