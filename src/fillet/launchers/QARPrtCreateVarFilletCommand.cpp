// The variable-radius edge fillet's creation.
#include "fillet/launchers/QARPrtCreateVarFilletCommand.h"

#include <cstring>
#include <string>

#include "fillet/base/QARPrtModifyBaseFilletCommand.h"
#include "framework/commands/QARPrtFeatureIWOMgr.h"
#include "framework/registration/QARPrtMetaClasses.h"
#include "qar/automation.h"
#include "qar/errors.h"
#include "qar/features/draftfillet.h"
#include "qar/features/fillet.h"
#include "qar/features/part.h"
#include "qar/features/shape.h"
#include "qar/graphicproperties.h"
#include "qar/journal.h"
#include "qar/settings.h"
#include "qar/shapedesign.h"

// Creates a variable-radius edge fillet from the current selection and context. ActCreateFillet
// works inside RunCreation: the functional context takes the fillet out of a new functional
// fillet, the shape and volume contexts build it on the selected edges in TakeSelection, and when
// fillet_ is still null the part factory makes one without edges. The paths then meet again to set
// the radius type, write the journal entries and hand the fillet to the definition command.
// FinishFillet settles the support's visibility and the fillet's place, and ends with DatumMode
// because that step may clear fillet_.
QAR_PRT_IMPLEMENT_CLASS(QARPrtCreateVarFilletCommand, QARMMUIStateCommand, TypeOfClass_Implementation, "QARNull")

namespace {

// Recorded in the journal unless the shape or volume path has read the radius of its own fillet.
constexpr double kJournalRadius = 5.0;
constexpr const char* kChordal = "CHORDAL";

// The context string without its chordal suffix, for the context code.
std::string PlainContext(const char* context) {
  // A null context becomes an empty string, which matches no base and is returned as it is.
  // "SHAPECHORDAL" gives "SHAPE", while "SHAPE" comes back unchanged.
  std::string plain = context ? context : "";
  for (const char* base : {"PART", "SHAPE", "Volume", "Functional"})
    if (plain == std::string(base) + kChordal) return base;
  return plain;
}

// The context is chordal when PlainContext changed its text: "VolumeCHORDAL" differs from its
// plain "Volume", whereas "Volume" equals its own. Null is ruled out before the comparison.
bool IsChordal(const char* context) { return context && PlainContext(context) != context; }

}  // namespace

QARPrtCreateVarFilletCommand::QARPrtCreateVarFilletCommand(const char* context)
    : FilletCreationLauncher("CreateVarFillet", context, "QARPrtModifyVarFilletCommand"),
      chordal_(IsChordal(context) ? 1 : 0) {
  // The base constructor was given the string with its suffix, so the context code is set here
  // from the plain name: "VolumeCHORDAL" gives 4, and "PARTCHORDAL" gives 0.
  if (chordal_) {
    const std::string plain = PlainContext(context);
    SetContextCode(plain == "SHAPE" ? 1 : plain == "Volume" ? 4 : plain == "Functional" ? 5 : 0);
  }
}

void QARPrtCreateVarFilletCommand::FinishFillet() {
  // This reads the fillet's input shape and trim mode, so it has to run while fillet_ is still
  // set.
  if (IsShapeOrVolume()) ShowSupportByTrim();
  InsertMode(fillet_);
  DatumMode();
}

void QARPrtCreateVarFilletCommand::DatumMode() {
  if (!fillet_->HasAttribute("DatumMode")) return;
  // Starts as a failure so that a fillet without the view interface, or an error raised before
  // TakeOut returns, leaves the fillet in place.
  HRESULT kept = E_FAIL;
  QARError* error = QARXHContext::Catch([&] {
    fillet_->RemoveAttribute("DatumMode");
    if (QARIPrtProceduralView_var view(fillet_); view) kept = view->TakeOut();
    // The fillet leaves its father only after its result has been taken out successfully.
    if (SUCCEEDED(kept))
      if (QARIDescendants_var father(fillet_->GetFather().get()); father) father->RemoveChild(fillet_.get());
  });
  if (error) ShowError(error);
  if (SUCCEEDED(kept)) fillet_ = nullptr;
}

void QARPrtCreateVarFilletCommand::ShowSupportByTrim() const {
  QARIShapeInOutAccess_var access(fillet_);
  QARISpecObject_var support = access ? access->GetInputShape() : nullptr;
  // A support that is slave geometry is replaced by its master, whose visibility is then the one
  // changed.
  if (QARISlaveGeometry_var slave(support); slave) support = slave->GetMasterElement();
  if (!support) return;
  QARIZVNTool_var tool(support);
  // The tool is sought on the support itself and then on its father. One whose type is not 0
  // leaves the visibility untouched.
  if (!tool) tool = QARIZVNTool_var(support->GetFather());
  if (tool && tool->GetType() != 0) return;
  QARIGraphicProperties_var graphics(support);
  QARIMMNotifier_var notifier(support);
  QARIFillet_var fillet(fillet_);
  if (!graphics || !notifier || !fillet) return;
  // Trim mode 0 means that the support is trimmed, the same coding as the panels' trim check box.
  const bool trimmed = fillet->GetTrimSupport() == 0;
  graphics->SetShowAttr(trimmed ? QARShow : QARNoShow);
  notifier->Notify(trimmed ? 1 : 0);
}

bool QARPrtCreateVarFilletCommand::ActCreateFillet(void*) {
  RunCreation([&] {
    QARIPrtFilletFactory_var factory(GetActivePart());
    QARListValQARISpecObject_var edges;
    QARISpecObject_var last;
    double journalRadius = kJournalRadius;
    // This path sets fillet_ before the test below, so the factory branch is passed over.
    if (GetContextCode() == 5) {
      ActCreateVarFilletInFunctionalContext();
      RequireFunctionalFillet();
    }
    if (IsShapeOrVolume()) {
      // TakeSelection reads the selected cells, so the selection may be emptied only afterwards.
      // It may also set fillet_, which decides the branch below.
      TakeSelection(edges, last);
      EmptySelection();
    }
    // Reached with fillet_ null when, for example, the first selected cell was not an edge. The
    // fillet then starts without edges.
    if (!fillet_) {
      if (factory) fillet_ = factory->CreateVarRadEdgeFillet(GetContextCode());
      RequireFillet();
      TakeChordalAndRadius();
    } else if (IsShapeOrVolume()) {
      QARIEdgeFillet_var(fillet_)->SetEdges(edges);
      QARIPrtEdgeFillet_var(fillet_)->SetChordal(chordal_);
      // The journal gets the radius the fillet really has here: one created with 8 is recorded as
      // 8, not as kJournalRadius.
      journalRadius = QARIPrtEdgeFillet_var(fillet_)->GetFilletRadius();
      QARIEdgeFillet_var(fillet_)->SetRadius(journalRadius);
      QARIFilletBoundary_var(fillet_)->SetBoundaryRelimitation(2);
    }
    // The variable-radius command makes a variable-radius fillet in every context.
    QARIEdgeFillet_var(fillet_)->SetRadiusType(1);
    const bool surface = IsShapeOrVolume();
    WriteCreationEntry(
        surface ? "AddNewSurfaceEdgeFilletWithVaryingRadius" : "AddNewSolidEdgeFilletWithVaryingRadius", 5,
        [&](QARICallTrac2* entry) {
          // The last edge taken stands for the selection; it is null when none was taken.
          entry->SetObjectArgument(1, FirstArgument(last).get(), 1, 1);
          entry->SetIntegerArgument(2, 1);
          entry->SetIntegerArgument(3, 1);
          entry->SetRealArgument(4, journalRadius);
        },
        OrvekVarRadEdgeFillet::ClassId());
    WriteRelimitationEntry();
    GetDefinition()->SetFillet(fillet_);
  });
  return true;
}

void QARPrtCreateVarFilletCommand::ActCreateVarFilletInFunctionalContext() {
  QARIPrtFunctionalFilletMaker_var maker = FunctionalFilletMaker();
  // Without a maker the functional fillet is empty and fillet_ is left as it was.
  QARIPrtFunctionalFillet_var functional =
      maker ? QARIPrtFunctionalFillet_var(maker->CreateFunctionalVarFillet(5)) : QARIPrtFunctionalFillet_var();
  if (!functional) return;
  fillet_ = functional->GetEdgeFillet();
  if (!fillet_) return;
  TakeChordalAndRadius();
}

void QARPrtCreateVarFilletCommand::TakeChordalAndRadius() {
  QARIPrtEdgeFillet_var(fillet_)->SetChordal(chordal_);
  QARIEdgeFillet_var(fillet_)->SetRadius(QARIPrtEdgeFillet_var(fillet_)->GetFilletRadius());
}

void QARPrtCreateVarFilletCommand::TakeSelection(QARListValQARISpecObject_var& edges, QARISpecObject_var& last) {
  SelectedCell first;
  const int count = GetSelectionSize();
  // Positions in the selection start at 1. If the first cell is not an edge (dimension 1) with a
  // feature, the method leaves edges and fillet_ alone.
  if (count < 1 || !ReadSelectedCell(1, first) || first.access->GetCell()->GetDimension() != 1 || !first.feature)
    return;
  RefuseInSolidBody(first, true, 0x20035, "PrtFilletInp35");
  QARIPrtFilletFactory_var factory(GetActivePart());
  if (factory) fillet_ = factory->CreateShapeVarRadEdgeFillet(nullptr, nullptr, 0, first.feature);
  if (!RelimitShapeFillet()) return;
  // A first edge that is not sharp stops the creation, unlike a later one. Its path is highlighted
  // before the throw to show which edge is meant.
  if (!QARIsBrepSharp(first.access->GetCell())) {
    Highlight(first.path);
    (new QARPrtFilletInputError(0x20001, "PrtFilletInp1", "QARPrtErrorMsg"))->Throw(__FILE__, __LINE__);
  }
  if (QARISpecObject_var edge = Featurize(first.access, true)) {
    edges.Append(edge);
    last = edge;
  }
  // Further edges of the same feature are taken when sharp; the others are dropped silently.
  for (int i = 2; i <= count; ++i) {
    SelectedCell cell;
    if (!ReadSelectedCell(i, cell) || cell.access->GetCell()->GetDimension() != 1 ||
        QARSpecObject::From(cell.feature.get()) != QARSpecObject::From(first.feature.get()) ||
        !QARIsBrepSharp(cell.access->GetCell()))
      continue;
    // An edge that cannot be made a feature is skipped, and last keeps the previous one.
    if (QARISpecObject_var edge = Featurize(cell.access, false)) {
      edges.Append(edge);
      last = edge;
    }
  }
}

QARISpecObject_var QARPrtCreateVarFilletCommand::Featurize(const QARIBRepAccess_var& access, bool first) const {
  QARIFeaturize_var featurize(access);
  if (!featurize) return nullptr;
  // The global switch decides for the further edges. For the first edge the settings replace it:
  // those read in the shape context, and default ones elsewhere.
  bool intersections = prt_blend_corner != 0;
  if (first) {
    const IntersectEdgeSettings settings =
        GetContextCode() == 1 ? ReadIntersectEdgeSettings() : IntersectEdgeSettings();
    intersections = settings.intersection || settings.c1;
  }
  return intersections ? FeaturizeIntersection(access) : featurize->Featurize(MfTemporaryBody);
}
