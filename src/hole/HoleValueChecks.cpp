// The hole's value checks.
#include "hole/HoleValueChecks.h"

#include <cmath>

#include "hole/QARPrtHoleJournalAgent.h"
#include "qar/standards.h"

namespace {

// Judges a hole's values by running the modeler's own checks on the hole as it stands, and turns a
// failed one into an input error whose key depends on the value changed and the hole's type. The
// new value is not passed in, so it must already be written to the hole when a refusal is asked
// for. For countersunk holes the geometric standard first decides which checks count. Clamping is
// the part that writes: it changes the counter parameters and journals them.
QARError* HoleError(int id, const char* key) { return new QARPrtHoleInputError(id, key, "QARPrtErrorMsg"); }

// A two-flag refusal: (a, b) false-false, false-true, true-false; both true reads as the first.
struct FlagKeys {
  int id[3];
  const char* key[3];
};
QARError* FlagRefusal(const FlagKeys& keys, bool a, bool b) {
  // Both flags set, like both clear, gives 0, so the index stays inside the three entries whatever
  // a check reports.
  const int which = (!a && b) ? 1 : (a && !b) ? 2 : 0;
  return HoleError(keys.id[which], keys.key[which]);
}

double CheckedValueOf(const QARIQvoParm_var& parameter) { return parameter ? parameter->GetRealValue() : 0.0; }

}  // namespace

bool IsHoleValueFixedByStandard(QARINewHole* hole, HoleValue value) {
  QARIPrtHoleManagement_var management(hole);
  if (!management || management->GetGeometricStandard().IsNull()) return false;
  if (value == HoleValue::MainDiameter) return true;
  return value == HoleValue::MainDepth && IsMainDepthIncludedInHoleStandard(QARISpecObject_var(hole).get()) == 1;
}

void SelectCSChecks(QARINewHole* hole, QARIQvoParm* changed, bool& runChecks, bool& runDiameterCheck) {
  // Both answers are set before the early return, so a caller gets full checks when the hole is
  // null, is not countersunk or follows no standard.
  runChecks = runDiameterCheck = true;
  QARIPrtHoleManagement_var management(hole);
  QARICounterSunkHole_var sink(hole);
  if (!hole || !changed || !management || !sink || management->GetGeometricStandard().IsNull()) return;
  // Matches by parameter object, not by value: two parameters holding the same number stay
  // distinct. The null test on changed above keeps a parameter the hole lacks from matching.
  auto is = [&](HoleValue value) { return HoleValueParameter(hole, value).get() == changed; };
  if (IsHoleValueFixedByStandard(hole, HoleValue::MainDiameter) && is(HoleValue::MainDiameter)) runChecks = false;
  if (IsHoleValueFixedByStandard(hole, HoleValue::MainDepth) && is(HoleValue::MainDepth)) runChecks = false;
  const int mode = FindCSModeInHoleStandard(QARISpecObject_var(hole).get());
  if (mode == 1 && is(HoleValue::CountersinkDiameter)) runChecks = false;
  if (mode == 2 && (is(HoleValue::CountersinkDiameter) || is(HoleValue::CountersinkAngle))) runDiameterCheck = false;
}

QARIQvoParm_var HoleValueParameter(QARINewHole* hole, HoleValue value) {
  using Reader = QARIQvoParm_var (*)(QARINewHole*);
  static constexpr struct {
    HoleValue value;
    Reader read;
  } kReaders[] = {
      {HoleValue::MainDiameter, &HoleParameterOf<QARINewHole, &QARINewHole::GetDiameterParm>},
      {HoleValue::MainDepth, &HoleParameterOf<QARIPrtHoleManagement, &QARIPrtHoleManagement::GetMainDepthParm>},
      {HoleValue::CounterboreDiameter, &HoleParameterOf<QARICounterBoredHole, &QARICounterBoredHole::GetDiameter>},
      {HoleValue::CounterboreDepth, &HoleParameterOf<QARICounterBoredHole, &QARICounterBoredHole::GetDepth>},
      {HoleValue::CountersinkDiameter, &HoleParameterOf<QARICounterSunkHole, &QARICounterSunkHole::GetDiameter>},
      {HoleValue::CountersinkDepth, &HoleParameterOf<QARICounterSunkHole, &QARICounterSunkHole::GetDepth>},
      {HoleValue::CountersinkAngle, &HoleParameterOf<QARICounterSunkHole, &QARICounterSunkHole::GetAngle>},
      {HoleValue::CounterdrillDiameter, &HoleParameterOf<QARICounterDrilledHole, &QARICounterDrilledHole::GetDiameter>},
      {HoleValue::CounterdrillDepth, &HoleParameterOf<QARICounterDrilledHole, &QARICounterDrilledHole::GetDepth>},
      {HoleValue::CounterdrillAngle, &HoleParameterOf<QARICounterDrilledHole, &QARICounterDrilledHole::GetAngle>},
      {HoleValue::SunkDiameter, &HoleParameterOf<QARIPrtCDSHoleManagement, &QARIPrtCDSHoleManagement::GetSunkDiameter>},
  };
  if (!hole) return QARIQvoParm_var();
  // The search goes by value, so the table's order is free, but a new enumerator without a row
  // here would read as null and go unwatched.
  for (const auto& reader : kReaders)
    if (reader.value == value) return reader.read(hole);
  return QARIQvoParm_var();
}

HRESULT CheckHoleCounterValues(QARINewHole* hole) {
  QARIPrtHole_var modeler(hole);
  QARIPrtHoleManagement_var management(hole);
  if (!hole || !modeler || !management) return S_OK;
  // The checks fill these flags but nothing here reads them: this method gives only pass or fail,
  // while RefuseHoleValue turns the flags into a reason.
  bool a = false, b = false, f = false;
  switch (hole->GetType()) {
    case PrtHoleCounterdrilled:
      // The angle check refuses on E_FAIL alone, the others on any negative result; the chain
      // stops at the first refusal.
      if (management->CheckCounterdrillDepth(f) < 0 || management->CheckCounterdrillDiameter(a, b) < 0 ||
          management->CheckCounterdrillAngle() == E_FAIL ||
          management->CheckMainDiameterAgainstCounterdrill(a, b) < 0 || management->CheckSunkDiameter(a, b) < 0)
        return E_FAIL;
      return S_OK;
    case PrtHoleCounterbored:
      return modeler->CheckCounterboreDiameter() < 0 || modeler->CheckCounterboreDepth() < 0 ? E_FAIL : S_OK;
    default:
      return S_OK;
  }
}

// The references are written only when a value is clamped, so a caller that reads them afterwards
// must fill them beforehand. Holes neither counterdrilled nor counterbored return untouched.
void ClampCounterValues(QARINewHole* hole, double& depth, double& diameter, double& sunkDiameter) {
  QARIPrtHoleManagement_var management(hole);
  if (!hole || !management) return;
  const double mainDiameter = hole->GetDiameter();
  const double mainDepth = management->GetMainDepth();
  QARIQvoParm_var counterDepth, counterDiameter;
  if (QARICounterDrilledHole_var drilled{hole}) {
    counterDepth = drilled->GetDepth();
    counterDiameter = drilled->GetDiameter();
  } else if (QARICounterBoredHole_var bored{hole}) {
    counterDepth = bored->GetDepth();
    counterDiameter = bored->GetDiameter();
  } else {
    return;
  }
  const double readDiameter = CheckedValueOf(counterDiameter);
  // With a main depth of 20, a counter depth of 25 is written back as 20 and journalled; one of
  // exactly 20 is left alone and depth keeps the caller's value.
  if (counterDepth && counterDepth->GetRealValue() > mainDepth) {
    counterDepth->Valuate(mainDepth);
    RecordParameter(counterDepth);
    depth = mainDepth;
  }
  if (counterDiameter && mainDiameter > readDiameter) {
    counterDiameter->Valuate(mainDiameter);
    RecordParameter(counterDiameter);
    diameter = mainDiameter;
  }
  QARIPrtCDSHoleManagement_var cds(hole);
  // A null cds gives a null sunk, and that test stands first, so GetMode is reached only on a hole
  // that has the interface.
  if (QARIQvoParm_var sunk = cds ? cds->GetSunkDiameter() : QARIQvoParm_var();
      sunk && cds->GetMode() == 1 && sunk->GetRealValue() > readDiameter) {
    sunk->Valuate(readDiameter);
    RecordParameter(sunk);
    sunkDiameter = readDiameter;
  }
}

// Returns a new error that the caller takes over. Null can also mean that the hole or one of its
// interfaces is missing, not that a check passed.
QARError* RefuseHoleValue(QARINewHole* hole, HoleValue value) {
  QARIPrtHole_var modeler(hole);
  QARIPrtHoleManagement_var management(hole);
  if (!hole || !modeler || !management) return nullptr;
  const int type = hole->GetType();
  bool a = false, b = false, f = false;
  switch (value) {
    case HoleValue::MainDiameter:
      if (type == PrtHoleCounterbored && modeler->CheckCounterboreDiameter() < 0)
        return HoleError(0x20002, "PrtHoleInp2");
      if (type == PrtHoleCountersunk && modeler->CheckCountersinkDiameter() < 0)
        return HoleError(0x20020, "PrtHoleInp20");
      // The check fills a and b before they pick the key: a false with b true gives index 1, so
      // 0x20037 and PrtHoleInp37.
      if (type == PrtHoleCounterdrilled && management->CheckMainDiameterAgainstCounterdrill(a, b) < 0)
        return FlagRefusal({{0x20036, 0x20037, 0x20033}, {"PrtHoleInp36", "PrtHoleInp37", "PrtHoleInp33"}}, a, b);
      return nullptr;
    case HoleValue::MainDepth:
      if (type == PrtHoleCounterbored && modeler->CheckCounterboreDepth() < 0) return HoleError(0x20003, "PrtHoleInp3");
      if (type == PrtHoleCountersunk && modeler->CheckCountersinkDepthAndAngle() < 0)
        return HoleError(0x20006, "PrtHoleInp6");
      if (type == PrtHoleCounterdrilled && management->CheckCounterdrillDepth(f) < 0)
        return f ? HoleError(0x20032, "PrtHoleInp32") : HoleError(0x20041, "PrtHoleInp41");
      return nullptr;
    case HoleValue::CounterboreDiameter:
      return modeler->CheckCounterboreDiameter() < 0 ? HoleError(0x20002, "PrtHoleInp2") : nullptr;
    case HoleValue::CounterboreDepth:
      return modeler->CheckCounterboreDepth() < 0 ? HoleError(0x20003, "PrtHoleInp3") : nullptr;
    case HoleValue::CountersinkDiameter:
    case HoleValue::CountersinkDepth:
    case HoleValue::CountersinkAngle: {
      bool run = true, runDiameter = true;
      SelectCSChecks(hole, HoleValueParameter(hole, value).get(), run, runDiameter);
      if (!run) return nullptr;
      if (value != HoleValue::CountersinkAngle && runDiameter && modeler->CheckCountersinkDiameter() < 0)
        return HoleError(0x20020, "PrtHoleInp20");
      return modeler->CheckCountersinkDepthAndAngle() < 0 ? HoleError(0x20006, "PrtHoleInp6") : nullptr;
    }
    case HoleValue::CounterdrillDiameter:
      if (management->CheckCounterdrillDiameter(a, b) >= 0) return nullptr;
      return FlagRefusal({{0x20004, 0x20035, 0x20028}, {"PrtHoleInp4", "PrtHoleInp35", "PrtHoleInp28"}}, a, b);
    case HoleValue::CounterdrillDepth:
      if (management->CheckCounterdrillDepth(f) >= 0) return nullptr;
      return f ? HoleError(0x20029, "PrtHoleInp29") : HoleError(0x20005, "PrtHoleInp5");
    case HoleValue::CounterdrillAngle:
      return management->CheckCounterdrillAngle() == E_FAIL ? HoleError(0x20030, "PrtHoleInp30") : nullptr;
    case HoleValue::SunkDiameter:
      if (management->CheckSunkDiameter(a, b) >= 0) return nullptr;
      return FlagRefusal({{0x20038, 0x20040, 0x20039}, {"PrtHoleInp38", "PrtHoleInp40", "PrtHoleInp39"}}, a, b);
  }
  return nullptr;
}

double AvailableThreadDepth(QARINewHole* hole) {
  if (!hole) return 0.0;
  double counter = 0.0;
  if (QARICounterBoredHole_var bored{hole}) counter = CheckedValueOf(bored->GetDepth());
  QARIPrtCDSHoleManagement_var cds(hole);
  // A counterdrill depth counts only in mode 1; in another mode it is not taken off the length.
  if (QARICounterDrilledHole_var drilled{hole}; drilled && cds && cds->GetMode() == 1)
    counter = CheckedValueOf(drilled->GetDepth());
  QARIHoleLimit_var limit(hole->GetLimit());
  const double length = limit ? limit->GetLengthValue() : 0.0;
  const int kind = limit ? limit->GetLimitType() : -1;
  const int anchor = hole->GetAnchorMode();
  // The whole || test binds before the ?:. A length of 30 with a counterbore 8 deep gives 22 at
  // anchor 0, and 30 at anchor 1 when the limit type is not 0.
  return anchor == 0 || (anchor == 1 && kind == 0) ? length - counter : length;
}

QARError* RefuseThreadValues(QARINewHole* hole, double tolerance) {
  if (!hole || !QARIPrtHole_var(hole) || !hole->IsThreaded()) return nullptr;
  // The margin must reach the tolerance: at 0.001, a 10.0005 thread on a 10 hole leaves 0.0005 and
  // is refused.
  if (tolerance > hole->GetThreadDiameter() - hole->GetDiameter()) return HoleError(0x20007, "PrtHoleInp7");
  const double excess = AvailableThreadDepth(hole) - hole->GetThreadDepth();
  // An overrun within the tolerance passes: with 22 available and a tolerance of 0.001, a depth of
  // 22.0005 is taken and 23 is refused.
  if (excess < 0 && std::abs(excess) > tolerance) return HoleError(0x20001, "PrtHoleInp1");
  return nullptr;
}
