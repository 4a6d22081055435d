// The rectangular pattern command: reading the pattern into the panels, arrows and preview, the
// recomputation after each change (controls, stagger step bounds, buttons, instance handles,
// preview), the design intent, and what OK writes and journals.
#include <cmath>
#include <memory>
#include <set>

#include "framework/commands/FeatureJournalEntry.h"
#include "pattern/base/InstanceReading.h"
#include "pattern/base/PatternSoftwareLevel.h"
#include "pattern/edit/PatternModuleTrace.h"
#include "pattern/handles/QARPrtPatternAxis.h"
#include "pattern/handles/QARPrtSingleSite.h"
#include "pattern/preview/QARPrtPatternPreview.h"
#include "qar/agents.h"
#include "qar/brep.h"
#include "qar/errors.h"
#include "qar/features/part.h"
#include "qar/features/shape.h"
#include "qar/paramframe.h"
#include "qar/profileservices.h"
#include "qar/settings.h"
#include "qar/widgets.h"
#include "rectpattern/QARPrtModifyRectangularPatternCommand.h"
#include "rectpattern/panels/QARPrtCreateRectangularPatternPanel.h"
#include "rectpattern/vid/QARPrtRectPatternPanelVid.h"
#include "rectpattern/vid/QARPrtRectPatternPanelVidWidget.h"

namespace {

// From this level of "NewPolarity1" on the item's own position has a hidden handle.
constexpr int kLevelOfItemHandle = 140;

bool HasReference(const QARIRectPatt_var& rect, int d) {
  return rect && (d == 1 ? rect->GetFirstDirectionReference() : rect->GetSecondDirectionReference());
}

// The step the bounds leave is the pattern's, not the user's: it is journaled all the same, since a
// replayed macro recomputes no bounds.
void LowerStaggerStep(const QARIQvoParm_var& step, double value) {
  if (step->GetRealValue() != value && SUCCEEDED(step->Valuate(value))) QARQvoParamFrame::SaveInMacro(step.get());
}

// A formula that makes the step too long would make it so again: the step is taken from it and
// becomes the user's.
void ReleaseStaggerStepFromItsRelation(const QARIQvoParm_var& step) {
  const std::unique_ptr<QARListValQARBaseUnknown_var> relations(step->ListRelations(kQARRelationsDrivingIt));
  if (!relations || relations->Size() == 0) return;
  const QARIQvoRelation_var relation((*relations)[1]);
  if (!relation) return;
  relation->Drop(step.get());
  step->SetValuator(QARIParmValuator_var(), QARQvo::False);
}

// The step below the spacing that the step's list of allowed values offers: the nearest before the
// step's own entry, going round from the first entry to the last. A list with no other value below
// the spacing is given up for the plain limit. Without such a list, the spacing less one.
double StaggerStepBelow(const QARIParmManipulator_var& bounds, double current, double spacing) {
  if (!bounds || bounds->GetKind() != QARParmRangeAllowedValues) return spacing - 1.0;
  QARRawColldouble values;
  bounds->GetAllowedValues(values);
  const int at = values.Locate(current);
  if (at == 0 || values[at] < spacing) return spacing - 1.0;
  const int n = values.Size();
  for (int back = 1; back < n; ++back)
    if (const int k = (at - 1 - back + n) % n + 1; values[k] < spacing) return values[k];
  bounds->ClearAllowedValues();
  return spacing - 1.0;
}

}  // namespace

void QARPrtModifyRectangularPatternCommand::SetPattern(QARISpecObject_var pattern) {
  try {
    QARPrtModifyPatternCommand::SetPattern(pattern);
    InitializeArrowsHidden({arrow1_, arrow2_});
    if (!panel_ && !vidPanel_) return;
    // The widget is given the pattern when the graph is built: what it writes to the pattern then
    // comes after the command's start, so that Cancel takes it back.
    PanelsSetOKAndPreview(true);
    const QARIRectPatt_var rect(pattern_);
    if (!rect) return;
    KeepInstanceCounts(rect->GetInstanceCount(1), rect->GetInstanceCount(2));
    rect->GetItemPosition(itemReferencePoint_);
    RattrapItemSite();
    TracePatternLine("QARPrtModifyRectangularPatternCommand::Storing current feature");
    const QARISpecObject_var item = rect->GetItem();
    bool valid = CheckItemOnOpening(item, QARKeySetVelmor::GetKeyRectPatternItem());
    // A direction whose cells are gone cannot lay the copies out: it is shown unresolved and taken
    // out of the pattern, so that the user gives another.
    const QARISpecObject_var references[2] = {rect->GetFirstDirectionReference(), rect->GetSecondDirectionReference()};
    for (int d : {1, 2}) {
      const QARISpecObject_var& reference = references[d - 1];
      if (const QARIMfBRep_var brep{reference}; !brep || SUCCEEDED(brep->IsAvailable())) continue;
      AddUnresolvedInISO(reference);
      lostDirections_[d - 1] = true;
      ShowInputError("PrtPattInp2");
      valid = false;
    }
    if (IsRunning()) RemoveLostDirections();
    for (int d : {1, 2}) {
      const QARISpecObject_var& reference = references[d - 1];
      if (!valid || !reference) continue;
      try {
        const bool along = d == 1 ? rect->GetFirstOrientation() : rect->GetSecondOrientation();
        if (!along && panel_) d == 1 ? panel_->ChangeInvert1CheckButton() : panel_->ChangeInvert2CheckButton();
        ShowDirectionName(d, reference);
        PlaceArrow(d);
      } catch (QARError* error) {
        error->Flush();
        if (const QARISpecAttrAccess_var access{pattern_})
          access->SetAttributeInError(d == 1 ? QARKeySetVelmor::GetKeyRectPatternLine1()
                                             : QARKeySetVelmor::GetKeyRectPatternLine2());
        ShowInputError("PrtPattInp2");
      }
    }
    PreviewThePattern();
    UpdateDesignIntent(item);
  } catch (QARError* error) {
    ManageError(error);
  }
}

void QARPrtModifyRectangularPatternCommand::ApplyStaggerStepBounds() {
  const QARIRectPatt_var rect(pattern_);
  const QARIQvoParm_var step = StaggeredStep(rect, PanelStaggerStepParameter());
  if (!step) return;
  BoundStaggerStep(
      step, std::fabs(rect->GetSpacing(2)), rect->GetStaggerStep(),
      {LengthTolerance(pattern_.get()), "PrtPattInp26", [&step](double value) { LowerStaggerStep(step, value); },
       [&step](double spacing) {
         ReleaseStaggerStepFromItsRelation(step);
         LowerStaggerStep(step, StaggerStepBelow(step->GetManipulator(), step->GetRealValue(), spacing));
       }});
}

void QARPrtModifyRectangularPatternCommand::PushButtonOK(void*) {
  try {
    RemoveSites();
    TracePatternLine("PushButtonOK");
    const QARIRectPatt_var rect(pattern_);
    if (!rect || (!panel_ && !(vidPanel_ && widget_))) return;
    const QARISpecObject_var item = rect->GetItem();
    const bool first = HasReference(rect, 1), second = HasReference(rect, 2);
    const bool stagger = first && second && rect->GetInstanceCount(1) > 1 && rect->GetInstanceCount(2) > 1 &&
                         rect->GetSpacingMode(1) != 3 && rect->GetSpacingMode(2) != 3;
    PanelsSetRotationAndStagger(first && second, stagger);
    ApplyStaggerStepBounds();
    // The current solid stands for the item of a pattern without one.
    const bool valid = first || second;
    if (valid) {
      ActCreateDimensions(nullptr);
      ShowCompletePattern();
    } else {
      ShowIncompletePattern();
    }
    if (item) UpdateDesignIntent(item);
  } catch (QARError* error) {
    ManageError(error);
  }
}

int QARPrtModifyRectangularPatternCommand::SiteStateRule(QARIPrtSite* site, int i, int j, int n1, int n2,
                                                         bool staggered, int kind, bool list, bool mode,
                                                         bool& changed) {
  // The rules' steps end in one state, which the site takes once. What the stagger leaves out of
  // a listed pattern is the site's alone: journalled, so that a recorded macro leaves out the same.
  const auto rules = [&](int& s) {
    if (staggered && list) {
      if (s == 3) s = -1, changed = true;
      if (j == n2 - 1 && ((i % 2 == 0 && kind == 2) || (i % 2 == 1 && kind == 1)))
        s = 5, changed = true;
      else if (s == 5)
        s = -1;
    } else {
      if (s == 3) s = -1, changed = true;
      if (n1 >= 10 && i >= 4 && i < n1 - 4 && s == -1) s = 3;
      if (n2 >= 10 && j >= 4 && j < n2 - 4 && s == -1) s = 3;
      if (s == 5) s = -1;
    }
  };
  return SiteStateOf(site, i, j, mode, rules, [&](int s) {
    if (staggered && list)
      WriteFeatureEntry(ActiveJournalItem().get(), "put_InstanceState", OrvekRectPattern::ClassName(),
                        OrvekRectPattern_var(pattern_).get(), [i, j, s](QARICallTrac2* item) {
                          item->SetIntegerArgument(1, i);
                          item->SetIntegerArgument(2, j);
                          item->SetIntegerArgument(3, s);
                        });
  });
}

void QARPrtModifyRectangularPatternCommand::SetSites() {
  const QARIRectPatt_var rect(pattern_);
  const QARIPrtPattern_var common(pattern_);
  if (!rect || !common) return;
  const bool mode = common->GetPreviewMode();
  const bool list = common->GetListFlag();
  const std::unique_ptr<QARMathGridOfVectors> grid(rect->GetGridOfVectors());
  const QARISpecObject_var siteObject = rect->GetSite();
  const QARIPrtSite_var site(siteObject);
  if (!grid || !site) return;
  site->Open();
  site->OpenAccess();
  const int n1 = grid->GetFirstSize(), n2 = grid->GetSecondSize();
  const int u = rect->GetRow(1), v = rect->GetRow(2);
  bool staggered = false;
  rect->IsStaggered(staggered);
  const int kind = staggered ? rect->GetStaggerKind() : 0;
  bool changed = false;
  for (int j = 0; j < n2; ++j) {
    for (int i = 0; i < n1; ++i) {
      const bool own = i == u - 1 && j == v - 1;
      // The item's own position is the item, which the user does not switch off: from the level
      // that gives it a handle, a hidden one that is never set; none below.
      if (own && PatternPolarityLevelAdded(pattern_) < kLevelOfItemHandle) continue;
      QARPrtSingleSite* handle = NewInstanceHandle(i, j, grid->GetVector(i, j));
      handle->SetSiteMode(mode ? 1 : 0);
      if (own) {
        AppendSite(handle, -1, false);
        continue;
      }
      const int state = SiteStateRule(site.get(), i, j, n1, n2, staggered, kind, list, mode, changed);
      AppendSite(handle, state, state != 5);
    }
  }
  site->Close(1);
  if (mode)
    keepSiteStates_ = false;
  else if (changed && !keepSiteStates_)
    keepSiteStates_ = true;
}

bool QARPrtModifyRectangularPatternCommand::UpdatePreview(void*) {
  TracePatternLine("QARPrtModifyRectangularPatternCommand::UpdatePreview");
  TakeUpdate();
  return true;
}

bool QARPrtModifyRectangularPatternCommand::PREVIEWAllowed() {
  const QARIRectPatt_var rect(pattern_);
  return rect && (HasReference(rect, 1) || HasReference(rect, 2));
}

void QARPrtModifyRectangularPatternCommand::RemoveRefItems(QARListValQARISpecObject_var* items) {
  QARPrtModifyPatternCommand::RemoveRefItems(items);
  for (QARPrtPatternAxis* arrow : {arrow1_, arrow2_})
    if (arrow) arrow->SetPosition(itemReferencePoint_);
  PushButtonOK(nullptr);
  for (QARPrtPatternAxis* arrow : {arrow1_, arrow2_})
    if (arrow) arrow->RefreshRep();
}

bool QARPrtModifyRectangularPatternCommand::ActOK(void*) {
  RemoveSites();
  const QARIRectPatt_var rect(pattern_);
  if (!rect) return false;
  rect->SetNamedValue("RectPatt_Nb1", rect->GetInstanceCount(1));
  rect->SetNamedValue("RectPatt_Nb2", rect->GetInstanceCount(2));
  rect->SetNamedRealValue("RectPatt_Step1", rect->GetSpacing(1));
  rect->SetNamedRealValue("RectPatt_Step2", rect->GetSpacing(2));
  if (rect->GetLengthParameter(1) && rect->GetLengthParameter(2)) {
    rect->SetNamedRealValue("RectPatt_Length1", rect->GetLength(1));
    rect->SetNamedRealValue("RectPatt_Length2", rect->GetLength(2));
  }
  rect->SetNamedValue("RectPatt_DesignIntent", rect->GetDesignIntent());
  return true;
}

bool QARPrtModifyRectangularPatternCommand::OkAction(void* data) {
  ActOK(data);
  const QARIRectPatt_var rect(pattern_);
  const QARIPrtPattSpacing_var spacing(pattern_);
  // A rectangular pattern without unequal spacings still ends with OK: the spacings are only what
  // its unequal mode journals.
  if (rect && spacing) {
    for (int d : {1, 2}) {
      if (rect->GetSpacingMode(d) != 3) continue;
      int size = 0;
      spacing->GetListSize(size, d);
      for (int k = 2; k <= size; ++k) {
        const double value = spacing->GetValue(k, d);
        WriteFeatureEntry(ActiveJournalItem().get(), "SetInstanceSpacing", OrvekRectPattern::ClassName(),
                          OrvekRectPattern_var(pattern_).get(), [k, value, d](QARICallTrac2* item) {
                            item->SetIntegerArgument(1, k);
                            item->SetRealArgument(2, value);
                            item->SetIntegerArgument(3, d);
                          });
      }
    }
  }
  if (widget_) widget_->SaveVidPreferences();
  const bool ended = QARPrtModifyPatternCommand::OkAction(data);
  if (ended) UnhighlightDirectionsAndDimension();
  return ended;
}
