// The circular pattern command: reading the pattern into the panels, arrows and preview, the
// recomputation after each change (stagger controls and step bounds, buttons, instance handles,
// preview), the design intent, the warning of coinciding instances, and what OK writes and
// journals.
#include <cmath>
#include <memory>

#include "circpattern/QARPrtModifyCircularPatternCommand.h"
#include "circpattern/panels/QARPrtCreateCircularPatternPanel.h"
#include "circpattern/vid/QARPrtCircPatternPanelVid.h"
#include "circpattern/vid/QARPrtCircPatternPanelVidWidget.h"
#include "framework/agents/RearmAgents.h"
#include "framework/commands/FeatureJournalEntry.h"
#include "pattern/base/PatternSoftwareLevel.h"
#include "pattern/edit/PatternModuleTrace.h"
#include "pattern/handles/QARPrtPatternAxis.h"
#include "pattern/handles/QARPrtSingleSite.h"
#include "pattern/preview/QARPrtPatternPreview.h"
#include "qar/agents.h"
#include "qar/brep.h"
#include "qar/errors.h"
#include "qar/features/algoconfig.h"
#include "qar/features/draftfillet.h"
#include "qar/features/part.h"
#include "qar/features/shape.h"
#include "qar/profileservices.h"
#include "qar/settings.h"
#include "qar/trace.h"
#include "qar/widgets.h"

namespace {

constexpr int kUnequalSpacing = 4;
constexpr double kFullTurn = 360.0;
// From this level of "NewPolarity1" on the item's own position has a hidden handle.
constexpr int kLevelOfItemHandle = 140;
constexpr int kLevelOfLengths = 130;

}  // namespace

void QARPrtModifyCircularPatternCommand::SetPattern(QARISpecObject_var pattern) {
  try {
    QARPrtModifyPatternCommand::SetPattern(pattern);
    InitializeArrowsHidden({arrow2_, arrow1_});
    // The widget is given the pattern when the graph is built: what it writes to the pattern then
    // comes after the command's start, so that Cancel takes it back.
    PanelsSetOKAndPreview(true);
    const QARICircPatt_var circ(pattern_);
    if (!circ) {
      QARSysLogAbend("error in QARPrtModifyCircularPatternCommand::SetPattern: NULL_var==hCircPattern");
      return;
    }
    KeepInstanceCounts(circ->GetCircleCount(), circ->GetAngularCount());
    circ->GetItemPosition(itemReferencePoint_);
    RattrapItemSite();
    // An item that makes no solid (or is inactive) cannot be patterned, and an axis whose cells are gone cannot
    // turn the copies: the user is told as the edit opens, the input shown in error, and the
    // panels keep what they show until the input is given again.
    const QARISpecAttrAccess_var access(pattern_);
    bool valid = CheckItemOnOpening(circ->GetItem(), QARKeySetVelmor::GetKeyCircPatternItem());
    const QARISpecObject_var axis = circ->GetAxialReference();
    if (const QARIMfBRep_var brep{axis}; valid && brep && FAILED(brep->IsAvailable())) {
      AddUnresolvedInISO(axis);
      if (access) access->SetAttributeInError(QARKeySetVelmor::GetKeyCircPatternDirection());
      ShowInputError("PrtPattInp2");
      valid = false;
    }
    if (const QARISpecObject_var reference = valid ? axis : QARISpecObject_var()) {
      PanelsShowAxis(reference);
      if (!circ->GetRadialAlignment()) {
        if (panel_) panel_->ModifyRotate();
        if (widget_) widget_->ModifyRotate();
      }
      SetArrowsVisible(true);
      UpdateManipulator();
    }
    PreviewThePattern();
    UpdateDesignIntent(circ->GetItem());
  } catch (QARError* error) {
    ManageError(error);
  }
}

void QARPrtModifyCircularPatternCommand::ApplyStaggerStepBounds() {
  const QARICircPatt_var circ(pattern_);
  const QARIQvoParm_var step = StaggeredStep(circ, PanelStaggerStepParameter());
  if (!step) return;
  // Angles are compared as angles. A degree below the spacing, or half of it when the spacing is no
  // more than a degree: the step stays between the instances it staggers.
  BoundStaggerStep(
      step, std::fabs(circ->GetAngularSpacing()), circ->GetStaggerStep(),
      {QARToleranceServices::GetAngleTolerance(), "PrtPattInp34", [&step](double value) { step->Valuate(value); },
       [&step](double spacing) { step->Valuate(spacing > 1.0 ? spacing - 1.0 : spacing / 2.0); }});
}

void QARPrtModifyCircularPatternCommand::PushButtonOK(void*) {
  try {
    const QARICircPatt_var circ(pattern_);
    if (!circ) {
      QARSysLogAbend("error in QARPrtModifyCircularPatternCommand::PushButtonOK: NULL_var==hCircPattern");
      return;
    }
    TracePatternLine("PushButtonOK");
    const QARISpecObject_var item = circ->GetItem();
    const bool axis = circ->GetAxialReference() != nullptr;
    RemoveSites();
    if (prt_stagger_circpattern != 0) {
      PanelsSetStaggerSensitivity(axis && circ->GetCircleCount() >= 2 && circ->GetAngularCount() >= 2 &&
                                  circ->GetAngularMode() != kUnequalSpacing);
      ApplyStaggerStepBounds();
    }
    // The current solid stands for the item of a pattern without one.
    const bool valid = axis && (panel_ || vidPanel_) && preview_;
    if (!valid) {
      ShowIncompletePattern(IsVidDisplayRequired());
    } else {
      ActCreateDimensions(nullptr);
      ShowCompletePattern(IsVidDisplayRequired());
    }
    if (item) UpdateDesignIntent(item);
  } catch (QARError* error) {
    ManageError(error);
  }
}

int QARPrtModifyCircularPatternCommand::SiteStateRule(QARIPrtSite* site, int i, int j, int circles, int instances,
                                                      int rowU, int rowV, bool staggered, bool mode, double spacing,
                                                      bool& changed) {
  // The rules' steps end in one state, which the site takes once.
  return SiteStateOf(site, i, j, mode, [&](int& s) {
    if (staggered) {
      if (s == 3) s = -1, changed = true;
      // The instances a full turn holds: without a spacing there is no turn to fill.
      const int q = spacing != 0.0 ? static_cast<int>(kFullTurn / std::fabs(spacing)) : instances;
      // An instance the user switched off or on keeps the user's state.
      if (i % 2 == 1 && q != instances && j == instances - 1 && (s == -1 || s == 5))
        s = 5, changed = true;
      else if (s == 5)
        s = -1;
    } else {
      if (s == 3) s = -1;
      if (circles >= 10 && i >= 2 && i < circles - 2 && s == -1) s = 3;
      // Wide enough for a row typed at the end of an integer's range.
      const long long u = rowU, v = rowV;
      if (i == u - 1 && v - 3 < j && j < v && s == 3) s = -1;
      if (j == v - 1 && u - 3 < i && i < u && s == 3) s = -1;
      if (s == 5) s = -1;
    }
  });
}

void QARPrtModifyCircularPatternCommand::SetSites() {
  const QARICircPatt_var circ(pattern_);
  if (!circ) {
    QARSysLogAbend("error in QARPrtModifyCircularPatternCommand::SetSites: NULL_var==hCircPattern");
    return;
  }
  const QARIPrtPattern_var common(pattern_);
  const bool mode = common && common->GetPreviewMode();
  const QARISpecObject_var siteObject = circ->GetSite();
  const QARIPrtSite_var site(siteObject);
  if (!site) {
    QARSysLogAbend("error in QARPrtModifyCircularPatternCommand::SetSites: NULL_var==hSite");
    return;
  }
  site->Open();
  site->OpenAccess();
  const std::unique_ptr<QARMathGridOfVectors> grid(circ->GetGridOfVectors());
  if (!grid) {
    site->Close(1);
    QARSysLogAbend("error in QARPrtModifyCircularPatternCommand::SetSites: NULL==GridOfVectors");
    return;
  }
  bool staggered = false;
  circ->IsStaggered(staggered);
  const int circles = grid->GetFirstSize(), instances = grid->GetSecondSize();
  const int rowU = circ->GetRowU(), rowV = circ->GetRowV();
  const double spacing = circ->GetAngularSpacing();
  const bool itemHandle = PatternPolarityLevel(pattern_) >= kLevelOfItemHandle;
  bool changed = false;
  for (int j = 0; j < instances; ++j) {
    for (int i = 0; i < circles; ++i) {
      QARPrtSingleSite* handle = NewInstanceHandle(i, j, grid->GetVector(i, j));
      handle->SetSiteMode(mode ? 1 : 0);
      if (i + 1 == rowU && j + 1 == rowV) {
        // The item's own position: the item, which the user does not switch off.
        if (!itemHandle) {
          handle->RequestDelayedDestruction();
          continue;
        }
        AppendSite(handle, -1, false);
        continue;
      }
      const int state =
          SiteStateRule(site.get(), i, j, circles, instances, rowU, rowV, staggered, mode, spacing, changed);
      AppendSite(handle, state, state != 5);
    }
  }
  site->Close(1);
  if (changed && !keepSiteStates_) keepSiteStates_ = true;
}

bool QARPrtModifyCircularPatternCommand::UpdatePreview(void*) {
  TracePatternLine("QARPrtModifyCircularPatternCommand::UpdatePreview");
  TakeUpdate();
  return true;
}

bool QARPrtModifyCircularPatternCommand::PREVIEWAllowed() {
  const QARICircPatt_var circ(pattern_);
  return circ && circ->GetAxialReference() && preview_;
}

void QARPrtModifyCircularPatternCommand::WarnOfMultiOccurence(const char* title) {
  const QARICircPatt_var circ(pattern_);
  if (!circ || circ->GetAngularMode() >= 3) return;
  const double s = circ->GetAngularSpacing();
  // Without a spacing the instances make no turn at all.
  if (s == 0.0) return;
  const double perTurn = kFullTurn / s;
  if (circ->GetAngularCount() * s > kFullTurn && perTurn - std::trunc(perTurn) == 0.0) {
    TracePatternLine(title);
    ManageWarningOK("QARPrtModifyCircularPatternCommand", "MultiOccurence");
  }
}

bool QARPrtModifyCircularPatternCommand::PreviewAction(void* data) {
  if (!QARICircPatt_var(pattern_)) return false;
  WarnOfMultiOccurence("Warning Panel");
  return QARPrtModifyPatternCommand::PreviewAction(data);
}

bool QARPrtModifyCircularPatternCommand::ActOK(void*) {
  RemoveSites();
  const QARICircPatt_var circ(pattern_);
  if (!circ) {
    QARSysLogAbend("error in QARPrtModifyCircularPatternCommand::ActOK: NULL_var==hCircPattern");
    return false;
  }
  bool staggered = false;
  circ->IsStaggered(staggered);
  if (staggered && !QARZwZqLevelServices::KeepsCompatibilityWith(QARZwZqLevelServices::TestedOlderRelease())) {
    QARZwZqFeatureCompatibility marker(pattern_.get());
    marker.MakeIncompatibleWith(QARZwZqLevelServices::TestedOlderRelease());
  }
  circ->SetNamedValue("CircPatt_Nbr", circ->GetCircleCount());
  circ->SetNamedValue("CircPatt_Nba", circ->GetAngularCount());
  circ->SetNamedRealValue("CircPatt_Stepr", circ->GetCircleSpacing());
  circ->SetNamedRealValue("CircPatt_Stepa", circ->GetAngularSpacing());
  circ->SetNamedValue("CircPatt_DesignIntent", circ->GetDesignIntent());
  if (PatternPolarityLevel(pattern_) >= kLevelOfLengths && circ->GetCrownThicknessParameter() &&
      circ->GetTotalAngleParameter()) {
    circ->SetNamedRealValue("CircPatt_Lengthr", circ->GetCrownThickness());
    circ->SetNamedRealValue("CircPatt_Lengtha", circ->GetTotalAngle());
  }
  return true;
}

bool QARPrtModifyCircularPatternCommand::OkAction(void* data) {
  ActOK(data);
  const QARICircPatt_var circ(pattern_);
  const QARIPrtCircPattern_var unequal(pattern_);
  if (!circ || !unequal) return false;
  if (circ->GetAngularMode() == kUnequalSpacing) {
    int size = 0;
    unequal->GetListSize(size);
    for (int k = 2; k <= size; ++k) {
      const double value = unequal->GetValue(k);
      WriteFeatureEntry(ActiveJournalItem().get(), "SetInstanceAngularSpacing", OrvekCircPattern::ClassName(),
                        OrvekCircPattern_var(pattern_).get(), [k, value](QARICallTrac2* item) {
                          item->SetIntegerArgument(1, k);
                          item->SetRealArgument(2, value);
                        });
    }
  }
  WarnOfMultiOccurence("Warning");
  if (widget_) widget_->SaveVidPreferences();
  const bool ended = QARPrtModifyPatternCommand::OkAction(data);
  if (ended) {
    Unhighlight(highlightedDirection_);
    Unhighlight(highlightedDimension_);
  }
  return ended;
}

void QARPrtModifyCircularPatternCommand::SetVisibilityOfInputs(const int& show) {
  const QARICircPatt_var circ(pattern_);
  if (!circ) return;
  if (QARISpecObject_var reference = circ->GetAxialReference()) SetGraphicProperties(reference, show);
}
