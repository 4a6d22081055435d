// The constant-radius edge fillet's creation: the fillet, its edges from the selection and the
// creation's journal entries.
#include "fillet/launchers/QARPrtCreateFilletCommand.h"

#include "fillet/base/QARPrtModifyBaseFilletCommand.h"
#include "framework/registration/QARPrtMetaClasses.h"
#include "qar/automation.h"
#include "qar/commandheader.h"
#include "qar/errors.h"
#include "qar/features/draftfillet.h"
#include "qar/features/fillet.h"
#include "qar/features/shape.h"
#include "qar/journal.h"
#include "qar/settings.h"

// Creates a constant-radius edge fillet and gives it the sharp edges found in the selection. The
// context picks the path: the functional one takes the fillet from a functional fillet, the shape
// and volume ones read the selection, and the part one asks the factory directly. The paths meet
// in fillet_, whose radius is then set, whose creation is journaled and which goes last to the
// definition command. Edges are featurized only after the fillet exists, because that step writes
// propagation settings into it.
QAR_PRT_IMPLEMENT_CLASS(QARPrtCreateFilletCommand, QARMMUIStateCommand, TypeOfClass_Implementation, "QARNull")

namespace {

// Read once, when the creation command is constructed; changing the flag later does not affect a
// command that already exists.
const char* DefinitionClass() {
  return force_old_cst_fillet_cmd ? "QARPrtModifyFilletCommand" : "QARPrtModifyVarFilletCommand";
}

}  // namespace

QARPrtCreateFilletCommand::QARPrtCreateFilletCommand(const char* context)
    : FilletCreationLauncher("CreateFillet", context, DefinitionClass()) {}

bool QARPrtCreateFilletCommand::ActCreateFillet(void*) {
  RunCreation([&] {
    QARIPrtFilletFactory_var factory(GetActivePart());
    QARListValQARISpecObject_var edges;
    QARISpecObject_var last;
    if (GetContextCode() == 5) {
      ActCreateFilletInFunctionalContext();
      RequireFunctionalFillet();
    }
    if (IsShapeOrVolume()) {
      // Under f_sharp_cso the error waits in this flag until the whole selection has been read and
      // emptied. With three edges of which the second is not sharp, the first and third are still
      // featurized and the second is highlighted before the error is thrown.
      bool notSharp = false;
      TakeSelection(edges, last, notSharp);
      EmptySelection();
      if (notSharp) (new QARPrtFilletInputError(0x20001, "PrtFilletInp1", "QARPrtErrorMsg"))->Throw(__FILE__, __LINE__);
    }
    // Also the fallback for a shape or volume selection that gave no usable first cell. A
    // functional fillet never gets here, since RequireFunctionalFillet has already raised the
    // error when there was none.
    if (!fillet_ || GetContextCode() == 0) {
      if (factory) fillet_ = factory->CreateConstRadEdgeFillet(GetContextCode());
      RequireFillet();
    } else if (last) {
      // last is set together with each append, so it being non-null means edges is not empty;
      // otherwise the fillet keeps no edges from the selection.
      QARIEdgeFillet_var(fillet_)->SetEdges(edges);
    }
    // The radius the fillet's defaults give becomes its own parameter.
    const double radius = QARIPrtEdgeFillet_var(fillet_)->GetFilletRadius();
    QARIEdgeFillet_var(fillet_)->SetRadius(radius);
    const bool surface = IsShapeOrVolume();
    WriteCreationEntry(
        surface ? "AddNewSurfaceEdgeFilletWithConstantRadius" : "AddNewSolidEdgeFilletWithConstantRadius", 4,
        [&](QARICallTrac2* entry) {
          // Only the last edge is journaled, even when several were given to the fillet. Position
          // 4 is left for the returned fillet.
          entry->SetObjectArgument(1, FirstArgument(last).get(), 1, 1);
          entry->SetIntegerArgument(2, 1);
          entry->SetRealArgument(3, QARIEdgeFillet_var(fillet_)->GetRadius());
        },
        OrvekConstRadEdgeFillet::ClassId());
    WriteRelimitationEntry();
    // Handed over last: a fillet that an error removes is never the definition command's.
    GetDefinition()->SetFillet(fillet_);
  });
  return true;
}

void QARPrtCreateFilletCommand::ActCreateFilletInFunctionalContext() {
  QARIPrtFunctionalFilletMaker_var maker = FunctionalFilletMaker();
  if (QARIPrtFunctionalFillet_var functional =
          maker ? QARIPrtFunctionalFillet_var(maker->CreateFunctionalFillet(5)) : QARIPrtFunctionalFillet_var())
    fillet_ = functional->GetEdgeFillet();
}

void QARPrtCreateFilletCommand::TakeSelection(QARListValQARISpecObject_var& edges, QARISpecObject_var& last,
                                              bool& notSharp) {
  SelectedCell first;
  const int count = GetSelectionSize();
  // Leaving here keeps fillet_ unset, which sends the caller to the factory's plain creation.
  if (count < 1 || !ReadSelectedCell(1, first) || IsRefusedByImport(first.path) || !first.feature) return;
  RefuseInSolidBody(first, true, 0x20035, "PrtFilletInp35");
  QARIPrtFilletFactory_var factory(GetActivePart());
  // A missing factory is no such fallback: RelimitShapeFillet raises "PrtCloseInp2" when fillet_
  // is null.
  if (factory) fillet_ = factory->CreateShapeConstRadEdgeFillet(nullptr, nullptr, DefaultRadius(), first.feature);
  if (!RelimitShapeFillet()) return;
  // Starts again at 1, since the first cell has so far only supplied the feature and not its edge.
  for (int i = 1; i <= count; ++i) {
    SelectedCell cell;
    if (!ReadSelectedCell(i, cell) ||
        QARSpecObject::From(cell.feature.get()) != QARSpecObject::From(first.feature.get()))
      continue;
    if (!QARIsBrepSharp(cell.access->GetCell())) {
      Highlight(cell.path);
      if (f_sharp_cso) {
        notSharp = true;
        continue;
      }
      // Dimension 1 is an edge; a cell of another dimension gets the second message.
      if (cell.access->GetCell()->GetDimension() == 1)
        (new QARPrtFilletInputError(0x20001, "PrtFilletInp1", "QARPrtErrorMsg"))->Throw(__FILE__, __LINE__);
      (new QARPrtFilletInputError(0x20002, "PrtFilletInp2", "QARPrtErrorMsg"))->Throw(__FILE__, __LINE__);
    }
    if (QARISpecObject_var edge = FeaturizeSharpEdge(cell.access)) {
      edges.Append(edge);
      last = edge;
    }
  }
}

QARISpecObject_var QARPrtCreateFilletCommand::FeaturizeSharpEdge(const QARIBRepAccess_var& access) {
  QARIFeaturize_var featurize(access);
  if (!featurize) return nullptr;
  // Only the shape context reads the preferences; in the volume context both settings stay false
  // and the plain featurization at the end is used.
  const IntersectEdgeSettings settings = GetContextCode() == 1 ? ReadIntersectEdgeSettings() : IntersectEdgeSettings();
  // Tested first, so it wins when both settings are on.
  if (settings.c1) {
    // The edges where features meet tangentially: the fillet does not propagate along tangent
    // edges, and follows only the picked sub-element while single sub-elements are selected.
    unsigned mode = 0;
    int propagation = 0;
    if (SingleEdgeActivation && SingleSubElementSelection()) {
      mode = MfFeaturizeSubElement;
      propagation = 1;
    }
    QARIEdgeFillet_var(fillet_)->SetPropagation(propagation);
    return FeaturizeIntersection(access, mode);
  }
  if (settings.intersection) {
    // The fillet featurizes the intersection itself and follows the edges generated there.
    QARIEdgeFillet_var edgeFillet(fillet_);
    // The propagation in force goes into the featurization before it is replaced by 8, so the
    // order of these calls matters.
    int propagation = edgeFillet->GetPropagation();
    QARISpecObject_var firstFeature;
    QARISpecObject_var secondFeature;
    QARISpecObject_var edge;
    QARIPrtEdgeFillet_var(fillet_)->FeaturizeIntersectionEdges(propagation, firstFeature, secondFeature, access, edge);
    edgeFillet->SetPropagation(8);
    return edge;
  }
  return featurize->Featurize(MfTemporaryBody);
}

bool QARPrtCreateFilletCommand::SingleSubElementSelection() {
  // The kind is checked before the static_cast, which makes no check itself; no header counts as
  // mode off.
  QARCommandHeader* header = QARCommandHeader::GetHeaderFromList("USMHGeometry", 1);
  return header && header->IsAKindOf("QARAfrSelectionModeHeader") &&
         static_cast<QARAfrSelectionModeHeader*>(header)->IsOn();
}
