// The host services the small commands' scenes set up and read, that only these commands ask for:
// colour modes, semantic painters, technological-result outputs and tooltips, the deletion rule,
// the interrupt extension's answers and the feature library's assemble test. Kept in one place so
// that a test reads as the user's story.
#pragma once

#include <string>
#include <vector>

#include "SmallCommandsScenario.h"
#include "qar/features/bodyops.h"
#include "qar/features/insertion.h"
#include "qar/features/shape.h"
#include "qar/indication.h"
#include "qar/tooltips.h"
#include "testkit/QARTechResultsPublication.h"

class SmallCommandsHostTest : public SmallCommandsScenarioTest {
 protected:
  // A boolean operation's own colour mode, read and written through its graphic properties.
  static int BooleanColourMode(QARSpecObject* boolean) {
    int mode = -99;
    QARIPrtBooleanOperationGraphicProperties_var properties{boolean};
    if (properties) properties->GetColorMode(mode);
    return mode;
  }
  static void SetBooleanColourMode(QARSpecObject* boolean, int mode) {
    QARIPrtBooleanOperationGraphicProperties_var properties{boolean};
    if (properties) properties->SetColorMode(mode);
  }
  // A shape made by a generative copy, whose copy behaviour reads the colour mode given.
  QARSpecObject* AddGenerativeCopy(const char* name, int copyColourMode) const {
    QARSpecObject* copy = AddFeature("GenerativeCopy", name);
    QARIMmiGenerCopyBehavior_var behaviour{copy};
    if (behaviour) behaviour->SetColorMode(copyColourMode);
    return copy;
  }

  // The semantic painter of feature: of that kind, offering those attribute names for copying;
  // its paste copies the value of each attribute named from the source onto the feature.
  static void GivePainter(QARSpecObject* feature, const char* kind, const std::vector<std::string>& attributes) {
    QARSemanticPainterControl::GivePainter(feature, kind, attributes);
  }
  // The source's painter refuses to be copied from, or refuses candidate as a target.
  static void RefuseCopyFrom(QARSpecObject* source) { QARSemanticPainterControl::RefuseCopy(source); }
  static void RefuseAsTarget(QARSpecObject* source, QARSpecObject* candidate) {
    QARSemanticPainterControl::RefuseCompatibility(source, candidate);
  }
  // The user's double click in the view (what an indication agent that waits for it takes).
  static void DoubleClickInView() { QAROfferDoubleClick(); }

  // A technological-result output on body, with its output object already made (the object the
  // output interface gives, whether or not it is asked to create it); that object.
  static void GiveTechResultOutput(QARSpecObject* body) {
    QARPublishTechnologicalResults(body);
    QARTechResOutputOf(body, true);
  }
  static QARSpecObject* TechResultOutputOf(QARSpecObject* body) {
    return QARSpecObject::From(QARTechResOutputOf(body, false).get());
  }
  // How often the deleted results of body's output were reset.
  static int DeletedResultResets(QARSpecObject* body) { return QARTechResultControl::GetResetCount(body); }
  // A technological result of that late type ("QARTRHole"...) outside any part; with an on-demand
  // display of its tooltip when asked.
  static QARSpecObject_var MakeTechResult(const char* lateType, bool withOnDemandDisplay) {
    QARSpecObject* made = QARSpecObject::Create(lateType, "TechResult.1");
    const QARSpecObject_var result{made};
    made->Release();
    if (withOnDemandDisplay) QARTechResultControl::GiveOnDemandDisplay(made);
    return result;
  }
  // What the tooltips shown on demand were given, in order.
  static std::vector<void*> OnDemandDisplays() { return QARTechResultControl::GetDisplayedArguments(); }

  // The workbench's deletion rule refuses to delete feature.
  static void RefuseDeletionByRule(QARSpecObject* feature) { QARKstDeletionRuleControl::Refuse(feature); }

  // The interrupt extension's answers: whether the feature's computation can be interrupted, and
  // its time value.
  static int Interruptible(QARIInterrupt* interrupt) {
    int interruptible = -1;
    interrupt->IsInterruptible(interruptible);
    return interruptible;
  }
  static double TimeValue(QARIInterrupt* interrupt) {
    double value = -1.0;
    interrupt->GetTimeValue(value);
    return value;
  }

  // The feature library's assemble test of feature fails: with mode 1 (feature first in the list)
  // it gives that error type, with mode 2 (a later feature) it refuses it.
  static void RefuseAssembleOf(QARSpecObject* feature, int errorType) {
    QARPrtAssembleInNewBodyControl::Refuse(feature, errorType);
  }
  // The next new body the feature library assembles from an insert gives that report (0 none, 1
  // the geometry changed, 2 a feature of a part that is not active) and is made or not.
  static void NextAssembleReports(int report, bool made) { QARPrtAssembleInNewBodyControl::NextCreation(report, made); }
  // The feature library's reference and children checks of an insert leave feature out of the
  // features to move and name it as the offending one; or they meet an update cycle.
  static void LeaveOutOfMove(QARSpecObject* feature) { QARPrtAssembleInNewBodyControl::LeaveOut(feature); }
  static void MeetCycleInChecks() { QARPrtAssembleInNewBodyControl::RaiseCycleInChecks(); }
  // A solid symmetry at the end of the main body.
  QARSpecObject* AddSolidSymmetry(const char* name) const { return AddFeature("Symmetry", name); }
  // A volume in a geometrical set of the part, which the volume command can move.
  QARSpecObject* AddVolume(const char* name) const {
    QARSpecObject* set = AddFeature("OrderedGeometricalSet", "Geometrical Set.1", box.part);
    return AddFeature("Volume", name, set);
  }
};
