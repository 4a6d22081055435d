// The edge fillet panel's display rules, which follow the fillet state bits the command computes,
// the labels of the radius and chordal rows, and the propagation combo with its lines by list type.
#include <vector>

#include "fillet/panels/PropagationComboLines.h"
#include "fillet/vid/EdgeFilletPanelVidWidgetCatalog.h"
#include "fillet/vid/EdgeFilletVariationTypes.h"
#include "fillet/vid/QARPrtEdgeFilletPanelVidWidget.h"
#include "fillet/vid/ShownControl.h"
#include "qar/catalogs.h"
#include "qar/features/draftfillet.h"
#include "qar/settings.h"

namespace {

// Fillet state bits (see the command's fillet state mask).
constexpr int kChordal = 0x2;
constexpr int kVariableFillet = 0x4;
constexpr int kPropagated = 0x8;
constexpr int kKeptEdges = 0x10;
constexpr int kCircle = 0x20;
constexpr int kConic = 0x40;
constexpr int kInternalEdges = 0x80;
constexpr int kParting = 0x100;
constexpr int kMissingElement = 0x200;
constexpr int kBlends = 0x400;
constexpr int kCompatibility = 0x800;
constexpr int kConstantChecked = 0x2000;
constexpr int kNValuesChecked = 0x8000;
constexpr int kOnSurface = 0x10000;

// Propagation modes.
constexpr int kTangency = 0;
constexpr int kMinimal = 1;
constexpr int kFreeEdges = 3;
constexpr int kAgainstCurrent = 4;
constexpr int kAgainstCore = 5;
constexpr int kAgainstCavity = 6;
constexpr int kAgainstFeatures = 7;
constexpr int kIntersection = 8;

struct Line {
  const char* key;
  int mode;
};

// The catalog key and the mode of each propagation line, in the order of PropagationLine.
constexpr Line kLines[] = {{"Key_FilletTangency", kTangency},
                           {"Key_FilletMinimal", kMinimal},
                           {"Key_FilletKSTIntersection", kIntersection},
                           {"Key_FilletFreeEdges", kFreeEdges},
                           {"Key_FilletAgainstFeatures", kAgainstFeatures},
                           {"Key_FilletPartAgainstCurrent", kAgainstCurrent},
                           {"Key_FilletPartAgainstCurrent", kAgainstCurrent},
                           {"Key_FilletAgainstCore", kAgainstCore},
                           {"Key_FilletAgainstCavity", kAgainstCavity},
                           {"Key_FilletGeneratedEdges", kIntersection}};

// The lines of a list type, each with the mode it stands for (the intersection line stands for
// the current result outside the shape and volume contexts); false for a type the combo does not
// show.
bool LinesShown(int listType, bool shapeOrVolume, std::vector<Line>& lines) {
  const auto offered = PropagationLinesOf(listType, shapeOrVolume);
  if (!offered) return false;
  lines.clear();
  for (const PropagationLine line : *offered) {
    Line shown = kLines[static_cast<int>(line)];
    if (line == PropagationLine::Intersection && !shapeOrVolume) shown.mode = kAgainstCurrent;
    lines.push_back(shown);
  }
  return true;
}

void SetEnabled(QARVidWidget* control, bool enabled) {
  if (control) control->SetEnableFlag(enabled ? 1 : 0);
}

}  // namespace

// ---- Display rules -------------------------------------------------------------------------------------

void QARPrtEdgeFilletPanelVidWidget::UpdateVidPanelDisplay(int& mask) {
  const QARIEdgeFillet_var edge(feature_);
  const int variation = VariationType();
  const int propagation = edge ? edge->GetPropagation() : 0;
  const int blends = edge ? edge->GetBlendCount() : 0;
  auto any = [mask](int bits) { return (mask & bits) != 0; };

  const bool chordalOffered = !any(kPropagated | kKeptEdges | kCircle | kInternalEdges | kParting | kBlends);
  SetControlShown(chordalButton_, chordalOffered && variation != kVariableVariation);
  SetControlShown(chordalVarButton_, chordalOffered && variation == kVariableVariation);
  SetEnabled(conicCheck_, !any(kKeptEdges | kInternalEdges | kParting | kMissingElement));
  const bool keepEdges = !any(kChordal | kCircle | kConic);
  SetEnabled(keepEdgeSelector_, keepEdges);
  SetEnableDisableLabel(keepEdgeLabel_, keepEdges ? 1 : 0);
  const bool variationShown = !any(kPropagated | kParting | kConstantChecked | kNValuesChecked);
  SetControlShown(variationCombo_, variationShown);
  SetControlShown(pointsSelector_, variationShown);
  SetControlShown(internalEdgeCheck_,
                  any(kVariableFillet | kNValuesChecked) &&
                      !any(kChordal | kPropagated | kConic | kParting | kConstantChecked | kNValuesChecked));
  if (any(kVariableFillet) && !any(kChordal | kPropagated | kKeptEdges | kConstantChecked | kNValuesChecked)) {
    SetEnabled(spineCircleCheck_, true);
    SetEnabled(spineSelector_, spineCircleCheck_ && spineCircleCheck_->GetCheckState() == QARVidChecked);
  } else {
    SetEnabled(spineCircleCheck_, false);
    SetEnabled(spineSelector_, false);
  }
  for (QARVidCtlButton* button : {variableButton_, constantButton_, nValuesButton_}) SetEnabled(button, true);
  if (any(kPropagated | kParting | kOnSurface)) SetEnabled(variableButton_, false);
  if (any(kPropagated | kParting)) SetEnabled(nValuesButton_, false);
  if (any(kCircle | kInternalEdges)) {
    SetEnabled(constantButton_, false);
    SetEnabled(nValuesButton_, false);
  }
  const bool parting = !any(kChordal | kVariableFillet | kCircle | kConic | kInternalEdges);
  SetEnabled(partingSelector_, parting);
  SetEnableDisableLabel(partingLabel_, parting ? 1 : 0);
  const bool blendsShown = !any(kChordal) && propagation < 2;
  SetControlShown(blendSelector_, blendsShown);
  SetControlShown(setbackControl_, blendsShown && blends > 0);
  if (any(kCompatibility)) {
    if (any(kPropagated | kParting)) SetEnabled(variableButton_, false);
    if (any(kVariableFillet)) SetEnabled(constantButton_, false);
    if (any(kChordal)) {
      SetControlShown(radiusButton_, false);
      SetControlShown(radiusVarButton_, false);
    } else {
      SetControlShown(radiusButton_, variation != kVariableVariation);
      SetControlShown(radiusVarButton_, variation == kVariableVariation);
      SetControlShown(chordalButton_, false);
      SetControlShown(chordalVarButton_, false);
    }
  }
  RefreshCurrentConstantRadiuslabel();
  if (!prt_RelativeSetback) SetControlShown(relativeSetbackCheck_, false);
}

void QARPrtEdgeFilletPanelVidWidget::RefreshCurrentConstantRadiuslabel() {
  const QARIEdgeFillet_var edge(feature_);
  const QARIPrtEdgeFillet_var prt(feature_);
  if (!edge || !prt || !radiusLabel_ || !chordalLabel_ || !currentRadiusLabel_ || !currentChordalLabel_) return;
  const int variation = VariationType();
  QARVidGPLabel* radius = radiusLabel_;
  QARVidGPLabel* chordal = chordalLabel_;
  std::vector<QARVidGPLabel*> hidden;
  if (variation == kVariableVariation) {
    hidden = {radiusLabel_, chordalLabel_, nValuesRadiusLabel_, nValuesChordalLabel_};
    radius = currentRadiusLabel_;
    chordal = currentChordalLabel_;
  } else if (variation == kNValuesVariation) {
    hidden = {currentRadiusLabel_, currentChordalLabel_, radiusLabel_, chordalLabel_};
    radius = nValuesRadiusLabel_;
    chordal = nValuesChordalLabel_;
  } else if (variation == 0) {
    hidden = {currentRadiusLabel_, currentChordalLabel_, nValuesRadiusLabel_, nValuesChordalLabel_};
  } else {
    return;
  }
  for (QARVidGPLabel* label : hidden) SetControlShown(label, false);
  const int type = prt->GetChordal();
  if (type != 0 && type != 1) return;
  SetControlShown(radius, type == 0);
  SetControlShown(chordal, type == 1);
}

// ---- Propagation combo -----------------------------------------------------------------------------------
//
// Each line remembers the propagation mode it stands for, so that reading a line back and
// selecting a mode hold for the lines the combo shows, whichever list type built them.

void QARPrtEdgeFilletPanelVidWidget::UpdateVidComboCurrentPropagation(int& listType) {
  if (!propagationCombo_) return;
  const bool shapeOrVolume = IsInShapeContext() || IsInVolumeContext();
  std::vector<Line> lines;
  if (!LinesShown(listType, shapeOrVolume, lines)) return;
  // Types 7 and 8 only show the mode: the combo is disabled for them, and enabled again by the
  // next type that offers a choice.
  const bool fixed = listType == 7 || listType == 8;
  if (fixed || propagationDisabledByType_) SetEnabled(propagationCombo_, !fixed);
  propagationDisabledByType_ = fixed;
  std::vector<QARUnicodeString> texts;
  std::vector<int> modes;
  for (const Line& line : lines) {
    texts.push_back(EdgeFilletWidgetText(line.key));
    modes.push_back(line.mode);
  }
  // Lines kept with their selection only when they are the very lines of the new type: two types
  // with as many lines may name them differently.
  bool same = propagationCombo_->GetLineCount() == static_cast<int>(texts.size()) && modes == propagationModes_;
  for (int i = 0; same && i < propagationCombo_->GetLineCount(); ++i)
    same = propagationCombo_->GetLineText(i) == texts[static_cast<size_t>(i)];
  if (same) return;
  if (propagationCombo_->GetLineCount() > 0) propagationCombo_->RemoveAllLines();
  for (const QARUnicodeString& text : texts) propagationCombo_->SetLine(text, nullptr, -1, 0, "");
  propagationCombo_->SetMaxVisibleItems(static_cast<int>(texts.size()));
  propagationModes_ = modes;
  const QARIEdgeFillet_var edge(feature_);
  int mode = PropagationSelectedFor(listType, edge ? edge->GetPropagation() : kTangency);
  SetVidComboCurrentPropagation(mode);
}

int QARPrtEdgeFilletPanelVidWidget::GetVidComboCurrentPropagation() const {
  const int index = propagationCombo_ ? propagationCombo_->GetSelectedIndex() : 0;
  if (index < 0 || index >= static_cast<int>(propagationModes_.size())) return kTangency;
  return propagationModes_[static_cast<size_t>(index)];
}

// A mode that none of the lines stands for selects nothing: the combo's selection never points
// past its lines.
void QARPrtEdgeFilletPanelVidWidget::SetVidComboCurrentPropagation(int& mode) {
  if (!propagationCombo_) return;
  SetControlShown(selectedFeaturesSelector_, false);
  const int wanted = mode == 2 || mode == 9 ? kTangency : mode;
  auto lineOf = [this](int value) {
    for (size_t i = 0; i < propagationModes_.size(); ++i)
      if (propagationModes_[i] == value) return static_cast<int>(i);
    return -1;
  };
  int line = lineOf(wanted);
  // The two intersection modes share the intersection line of the context.
  if (line < 0 && wanted == kIntersection) line = lineOf(kAgainstCurrent);
  if (line < 0 && wanted == kAgainstCurrent) line = lineOf(kIntersection);
  if (line >= 0) propagationCombo_->SetSelectedIndex(line);
  if (wanted == kAgainstFeatures) SetControlShown(selectedFeaturesSelector_, true);
}
