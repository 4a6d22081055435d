// The draft's preview bodies: the drafted body (merged over both pulling directions for a draft
// split by its parting element) and the line of its line building, computed, drawn and removed
// again with the preview.
#include "draft/handles/QARPrtDraftReflectLine.h"

#include "framework/registration/QARPrtMetaClasses.h"
#include "qar/errors.h"
#include "qar/features/part.h"

// Builds the draft's preview bodies, holds them and hands them to the viewer. ComputeBodies first
// clears the old bodies, then fills _ResultBody and _LineBody as the display mode asks; BuildRep
// turns whichever exist into representations, and DecodeGraphic may send a pick on to
// _PickFeature. The bodies pass through the current result body of the draft's build, a single
// slot that both computations write, so the result is computed before the line. The two ownership
// flags decide what ClearBodies takes out of the model and what it merely forgets.
QAR_PRT_IMPLEMENT_CLASS(QARPrtDraftReflectLine, QARExtIVisu, TypeOfClass_Implementation, "DraftReflectLine")
QAR_PRT_IMPLEMENT_CLASS(TIEQARI3DGeoVisuQARPrtDraftReflectLine, QARI3DGeoVisu, TypeOfClass_Tie, "QARNull")

namespace {

constexpr int kPartingBothSides = 2;
constexpr int kBodyInheritance = 0x1004;
constexpr int kColourInheritance = 0x10;
constexpr int kLineThickness = 4;

// A body that does not give the life-cycle interface is left where it is.
void RemoveFromModel(QARBody* body) {
  if (QARILifeCycleObject_var life{body}) life->remove();
}

// The shells and volumes of from, added to into.
void CopyShellsAndVolumes(QARGeoFactory* factory, QARBody* from, QARBody* into) {
  // A build may have left no body; the merge then goes on with what the other direction gave.
  if (!from) return;
  for (const auto& domain : from->GetDomains())
    if (domain->GetDimension() >= 2) factory->AddDomain(into, *from, *domain, 3);
}

// The body's representation in bag, with the attributes every preview body takes.
QARRep* AddBodyRep(QAR3DBagRep* bag, QARBody* body) {
  // Null when the body gives no visualization or no representation; BuildRep then leaves the body
  // out of the bag and sets no attributes for it.
  QARI3DGeoVisu_var visu(body);
  QARRep* rep = visu ? visu->GetRep() : nullptr;
  if (!rep) return nullptr;
  rep->SetInheritanceMode(kBodyInheritance);
  rep->SetInheritanceMode(kColourInheritance);
  bag->AddChild(rep);
  return rep;
}

}  // namespace

QARPrtDraftReflectLine::QARPrtDraftReflectLine(const QARIDraft_var& draft) : _Draft(draft) {}

// The bodies go while _Draft is still held: ClearBodies reaches the build and the sides through
// it.
QARPrtDraftReflectLine::~QARPrtDraftReflectLine() { ClearBodies(); }

// Clearing first also drops the line body stored on the draft, which ComputeLineBody would
// otherwise take back instead of building a new one. In mode 2 the result comes first, because the
// line computation ends by emptying the build's current body. When the result fails and is not
// tolerated, the error leaves here and the line is not computed.
void QARPrtDraftReflectLine::ComputeBodies(int tolerateResultFailure, int tolerateLineFailure) {
  QARIPrtManageFeatBuild_var build(_Draft);
  QARIPrtDraft_var sides(_Draft);
  if (!_Draft || !build || !sides) return;
  ClearBodies();
  if (_DisplayMode == 0 || _DisplayMode == 2) ComputeResultBody(build.get(), sides.get(), tolerateResultFailure);
  if (_DisplayMode == 1 || _DisplayMode == 2) ComputeLineBody(build.get(), sides.get(), tolerateLineFailure);
}

// An error in Build skips CloseBuild, so the handlers of the callers close the build themselves.
void QARPrtDraftReflectLine::BuildDraft(QARIPrtManageFeatBuild* build) {
  build->OpenBuild();
  _Draft->Build();
  build->CloseBuild();
}

void QARPrtDraftReflectLine::ComputeResultBody(QARIPrtManageFeatBuild* build, QARIPrtDraft* sides, int tolerate) {
  // A body already there is shown as it is, without a build, and marked as not owned so that
  // ClearBodies leaves it in the model.
  if (QARBody_var current = build->GetCurrentResultBody()) {
    _ResultBody = current;
    _OwnsResultBody = 0;
    return;
  }
  try {
    BuildDraft(build);
    // The merge works on the body just built, so it follows the first BuildDraft. It flushes its
    // own errors: a failure in the second direction does not reach the tolerate test below.
    if (sides->GetPartingOption() == kPartingBothSides && sides->GetBothSidesMode() == 0) MergeBothSides(build);
    _ResultBody = build->GetCurrentResultBody();
    _OwnsResultBody = _ResultBody ? 1 : 0;
  } catch (QARError* error) {
    build->CloseBuild();
    if (!tolerate) throw;
    error->Flush();
  }
}

// Copies the first direction's body into a new one, removes it, flips the draft, builds again and
// adds the second body. A draft whose part gives no geometry factory keeps the one-sided body. On
// an error the current body becomes the merged one with whatever was copied by then, for instance
// the first direction alone when the second build fails.
void QARPrtDraftReflectLine::MergeBothSides(QARIPrtManageFeatBuild* build) {
  QARBody_var merged;
  bool reversed = false;
  try {
    QARIPrtContainer_var container(QARISpecObject_var(_Draft)->GetFeatContainer());
    QARGeoFactory_var factory = container ? container->GetGeoFactory() : QARGeoFactory_var();
    if (!factory) return;
    merged = QARBody_var::Adopt(factory->CreateBody(1, "Unknown", 0, 0));
    const QARBody_var first = build->GetCurrentResultBody();
    CopyShellsAndVolumes(factory.get(), first.get(), merged.get());
    // Removed after the copy, which reads its domains; the build then lets go of it so that its
    // current body does not name a removed one.
    RemoveFromModel(first.get());
    build->SetCurrentResultBody(nullptr);
    FlipPullingDirection();
    // True just between the two flips, so the handler flips back exactly when the draft still
    // stands reversed.
    reversed = true;
    BuildDraft(build);
    const QARBody_var second = build->GetCurrentResultBody();
    CopyShellsAndVolumes(factory.get(), second.get(), merged.get());
    FlipPullingDirection();
    reversed = false;
    RemoveFromModel(second.get());
    build->SetCurrentResultBody(merged.get());
  } catch (QARError* error) {
    if (reversed) FlipPullingDirection();
    if (merged) build->SetCurrentResultBody(merged.get());
    build->CloseBuild();
    error->Flush();
  }
}

void QARPrtDraftReflectLine::ComputeLineBody(QARIPrtManageFeatBuild* build, QARIPrtDraft* sides, int tolerate) {
  try {
    // With a variable angle (mode 1) the draft supplies its line, so nothing is built. The line is
    // not owned and survives ClearBodies in the model, and the curve that comes with it becomes
    // the feature that decodes picks. The auxiliary object is released here because nothing keeps
    // it.
    if (sides->GetAngleMode() == 1) {
      QARBaseUnknown* auxiliary = nullptr;
      QARBody_var line;
      QARISpecObject_var curve;
      _Draft->GetVariableDraftLine(&auxiliary, line, curve);
      _LineBody = line;
      _PickFeature = curve;
      build->SetCurrentResultBody(nullptr);
      _OwnsLineBody = 0;
      if (auxiliary) auxiliary->Release();
      return;
    }
    // A line stored on the draft is reused without a build, but it counts as owned: the next
    // ClearBodies removes it from the model.
    if (QARBody_var stored = sides->GetLineBody()) {
      _LineBody = stored;
      _OwnsLineBody = 1;
      return;
    }
    build->OpenBuild();
    // The flag makes Build produce the line in place of the drafted body. It must be 0 again on
    // every way out, the handler included, or the next ordinary build of the draft would still be
    // a line building.
    sides->SetLineBuilding(1);
    _Draft->Build();
    build->CloseBuild();
    sides->SetLineBuilding(0);
    _LineBody = build->GetCurrentResultBody();
    // The line is kept on the draft and taken out of the current body, so that a later
    // ComputeResultBody does not find it there and show it as the result.
    sides->SetLineBody(_LineBody.get());
    build->SetCurrentResultBody(nullptr);
    _OwnsLineBody = 1;
  } catch (QARError* error) {
    build->CloseBuild();
    sides->SetLineBuilding(0);
    if (!tolerate) throw;
    error->Flush();
  }
}

// Runs before each computation and at destruction. If the draft no longer gives its build or its
// sides, the bodies stay held and nothing leaves the model.
void QARPrtDraftReflectLine::ClearBodies() {
  _PickFeature = QARISpecObject_var();
  QARIPrtManageFeatBuild_var build(_Draft);
  QARIPrtDraft_var sides(_Draft);
  if (!build || !sides) return;
  if (_LineBody) {
    if (_OwnsLineBody) RemoveFromModel(_LineBody.get());
    sides->SetLineBody(nullptr);
    _LineBody = QARBody_var();
  }
  if (_ResultBody) {
    if (_OwnsResultBody) {
      RemoveFromModel(_ResultBody.get());
      // An owned result is still what the build may hold as current; without this reset the next
      // ComputeResultBody would pick up the removed body and skip the build.
      build->SetCurrentResultBody(nullptr);
    }
    _ResultBody = QARBody_var();
    _OwnsResultBody = 0;
  }
}

void QARPrtDraftReflectLine::FlipPullingDirection() {
  if (QARIPrtDraft_var sides{_Draft}) sides->ReversePullingDirection(1);
}

QARRep* QARPrtDraftReflectLine::BuildRep() {
  QAR3DBagRep* bag = QAR3DBagRep::CreateRep();
  if (!bag) return nullptr;
  // A body without a representation adds nothing, so the bag can hold two, one or no children.
  // Null is returned just when the bag itself could not be made.
  if (QARRep* result = _ResultBody ? AddBodyRep(bag, _ResultBody.get()) : nullptr) {
    result->SetTransparentMode(1);
    result->SetColorRGBA(0, 255, 255, 255);
    result->SetPickMode(1);
  }
  if (QARRep* line = _LineBody ? AddBodyRep(bag, _LineBody.get()) : nullptr) {
    line->SetColorRGBA(255, 0, 255, 255);
    line->SetThickness(kLineThickness);
    // The line's pick mode is the reverse of the pick-through flag: 0 with the flag on, 1 with it
    // off. The result body keeps 1 in both cases.
    line->SetPickMode(_PickThroughFeature ? 0 : 1);
  }
  return bag;
}

HRESULT QARPrtDraftReflectLine::DecodeGraphic(QARPathElement* pickPath, QARPathElement** out) {
  // _PickFeature is set for a variable-angle line and emptied by ClearBodies, so for other drafts
  // the base decodes even with the flag on. The base also decodes when the feature gives no
  // visualization.
  if (_PickThroughFeature && _PickFeature)
    if (QARI3DGeoVisu_var visu{_PickFeature}) return visu->DecodeGraphic(pickPath, out);
  return QARExtIVisu::DecodeGraphic(pickPath, out);
}
