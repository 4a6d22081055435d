// The classic hole panel's checks of a countersunk hole: the main diameter and depth and the three
// countersink values are judged against each other, and what a refusal puts back follows the mode.
#include "framework/commands/QARPrtModifyCmd.h"
#include "hole/QARPrtModifyHolePanel.h"
#include "qar/errors.h"

namespace {

int SlotOf(HoleValue value) { return static_cast<int>(value); }

QARError* CountersinkError(int id, const char* key) { return new QARPrtHoleInputError(id, key, "QARPrtErrorMsg"); }

}  // namespace

std::optional<bool> QARPrtModifyHolePanel::JudgeCountersink(int slot) {
  if (!hole_ || hole_->GetType() != PrtHoleCountersunk || slot >= HoleValueWatch::kHoleValues) return std::nullopt;
  const auto changed = static_cast<HoleValue>(slot);
  if (changed != HoleValue::MainDiameter && changed != HoleValue::MainDepth &&
      changed != HoleValue::CountersinkDiameter && changed != HoleValue::CountersinkDepth &&
      changed != HoleValue::CountersinkAngle)
    return std::nullopt;
  bool restoreDiameter = false, restoreDepth = false, restoreDescription = false;
  const bool taken = CheckCSValues(changed, restoreDiameter, restoreDepth, restoreDescription);
  // A hole that checks its thread itself keeps the main values the user gave; the main depth of a
  // limit that is not blind is not the user's to put back.
  QARIHoleLimit_var limit(hole_->GetLimit());
  const bool blind = !limit || limit->GetLimitType() == PrtLimitDimension;
  if (restoreDiameter && values_.Accepted(SlotOf(HoleValue::MainDiameter)) != 0.0)
    values_.PutBack(SlotOf(HoleValue::MainDiameter), values_.Accepted(SlotOf(HoleValue::MainDiameter)));
  if (restoreDepth && blind && values_.Accepted(SlotOf(HoleValue::MainDepth)) != 0.0)
    values_.PutBack(SlotOf(HoleValue::MainDepth), values_.Accepted(SlotOf(HoleValue::MainDepth)));
  // The thread description sizes the hole: the one that gave a refused diameter is put back too.
  QARIPrtThreadStandard_var thread(hole_.get());
  QARIQvoParm_var description = thread ? thread->GetThreadDescriptionParm() : QARIQvoParm_var();
  if (restoreDescription && description && !threadDescription_.IsNull() &&
      description->GetTextValue() != threadDescription_)
    description->ValuateText(threadDescription_);
  if (description) threadDescription_ = description->GetTextValue();
  values_.Accept(SlotOf(HoleValue::MainDiameter));
  values_.Accept(SlotOf(HoleValue::MainDepth));
  return taken;
}

bool QARPrtModifyHolePanel::CheckCSValues(HoleValue changed, bool& restoreDiameter, bool& restoreDepth,
                                          bool& restoreDescription) {
  QARIPrtHole_var modeler(hole_.get());
  QARICounterSunkHole_var sink(hole_.get());
  QARIPrtHoleManagement_var management(hole_.get());
  if (!modeler || !sink || !management) return true;
  bool runChecks = true, runDiameterCheck = true;
  SelectCSChecks(hole_.get(), HoleValueParameter(hole_.get(), changed).get(), runChecks, runDiameterCheck);
  if (!runChecks) return true;
  const bool selfChecked = modeler->ChecksOwnThread();
  // The values a geometric standard gives are its own: a refusal puts none of them back.
  const bool standard = !management->GetGeometricStandard().IsNull();
  const int mode = sink->GetMode();
  auto remembered = [this](HoleValue value) { return values_.Accepted(SlotOf(value)); };
  auto putBack = [this](HoleValue value, double to) { values_.PutBack(SlotOf(value), to); };
  auto restore = [&](HoleValue value) { putBack(value, remembered(value)); };
  // The mode gives two of the three values, which a refusal takes back; the one it derives is put
  // back too when it is the one that changed, so that the hole never keeps a refused value.
  auto restoreChangedUnlessGiven = [&](HoleValue a, HoleValue b) {
    if (changed != a && changed != b) restore(changed);
  };
  bool taken = true;
  if (modeler->CheckCountersinkDepthAndAngle() < 0) {
    taken = false;
    ReportRefusal(CountersinkError(0x20006, "PrtHoleInp6"));
    if (changed == HoleValue::MainDepth) {
      restoreDepth = !selfChecked;
    } else if (changed != HoleValue::MainDiameter && !standard) {
      if (mode == 2) {
        restore(HoleValue::CountersinkAngle);
        restore(HoleValue::CountersinkDiameter);
        restoreChangedUnlessGiven(HoleValue::CountersinkAngle, HoleValue::CountersinkDiameter);
      } else {
        const double depth = remembered(HoleValue::CountersinkDepth);
        const double mainDepth = management->GetMainDepth();
        putBack(HoleValue::CountersinkDepth, depth > mainDepth ? mainDepth : depth);
        restore(HoleValue::CountersinkAngle);
        restoreChangedUnlessGiven(HoleValue::CountersinkDepth, HoleValue::CountersinkAngle);
      }
    }
  } else {
    values_.Accept(SlotOf(HoleValue::CountersinkDepth));
    values_.Accept(SlotOf(HoleValue::CountersinkAngle));
  }
  if (runDiameterCheck && modeler->CheckCountersinkDiameter() < 0) {
    taken = false;
    restoreDescription = !selfChecked;
    ReportRefusal(CountersinkError(0x20020, "PrtHoleInp20"));
    if (changed == HoleValue::MainDiameter) {
      restoreDiameter = !selfChecked;
    } else if (changed != HoleValue::MainDepth && !standard) {
      if (mode == 0) {
        restore(HoleValue::CountersinkAngle);
        restore(HoleValue::CountersinkDepth);
        restoreChangedUnlessGiven(HoleValue::CountersinkAngle, HoleValue::CountersinkDepth);
      } else {
        const double diameter = remembered(HoleValue::CountersinkDiameter);
        const double mainDiameter = hole_->GetDiameter();
        putBack(HoleValue::CountersinkDiameter, diameter < mainDiameter ? mainDiameter : diameter);
        restore(HoleValue::CountersinkAngle);
        restoreChangedUnlessGiven(HoleValue::CountersinkDiameter, HoleValue::CountersinkAngle);
      }
    }
  } else {
    values_.Accept(SlotOf(HoleValue::CountersinkDiameter));
    values_.Accept(SlotOf(HoleValue::CountersinkAngle));
  }
  return taken;
}
