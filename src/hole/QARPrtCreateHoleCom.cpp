// The hole creation command: its contexts, its graph, the creation of the hole on the support
// with the branch the selection chooses, and the creation's journal entries.
#include "hole/QARPrtCreateHoleCom.h"

#include <cmath>

#include "framework/commands/FeatureJournalEntry.h"
#include "framework/commands/QARPrtFeatureIWOMgr.h"
#include "framework/registration/QARPrtMetaClasses.h"
#include "hole/QARPrtHoleJournalAgent.h"
#include "hole/QARPrtModifyHoleCom.h"
#include "qar/agents.h"
#include "qar/automation.h"
#include "qar/brep.h"
#include "qar/errors.h"
#include "qar/features/part.h"
#include "qar/features/shape.h"
#include "qar/services.h"
#include "qar/settings.h"

// Runs the creation of a hole as a dialog: selection agents collect a support and optional
// positioning picks, the support's arrival triggers CreateHole, and the definition command then
// edits the result. CreateHole turns the picks into features, gets the factory of the context,
// lets CreateForPicks choose the creation, and journals it. Errors raised on the way are caught
// there, and retry_ tells the graph whether to return to the selection or go on to the definition.
// The journal entry travels beside the creation because its method and argument positions depend
// on the branch taken.
QAR_PRT_IMPLEMENT_CLASS(QARPrtCreateHoleCom, QARPrtCreateCom, TypeOfClass_Implementation, "QARNull")

namespace {

constexpr uint64_t kSelectionBehavior = 0x00800844;
// The graph's conditions receive these two by address, so they must outlive every command;
// EndCondition compares them with the type of an end notification.
int cancelledEnd = 1;
int completedEnd = 0;

// Callers rely on this not returning, since they go on to use what they have just checked. What is
// raised below CreateHole ends in its Catch.
[[noreturn]] void Raise(QARError* error) { error->Throw(__FILE__, __LINE__); }

// The plane a support lies in: a geometric plane's, a planar result's; false for another.
bool PlaneOf(QARBaseUnknown* support, QARMathPlane& plane) {
  if (QARHandle<QARPlane> geometric{support}) {
    plane = geometric->GetMathPlane();
    return true;
  }
  // The value of plane counts only when the result is true, so callers test the result before they
  // use it.
  QARIPrtMonoDimPlanarResult_var planar(support);
  return planar && SUCCEEDED(planar->GetPlane(plane));
}

// The line an element carries: a geometric line's; a straight edge's, from its direction and a point.
bool LineOf(QARBaseUnknown* element, QARMathLine& line) {
  if (QARHandle<QARLine> geometric{element}) {
    line = geometric->GetMathLine();
    return true;
  }
  QARMathVector direction;
  // The direction serves only as a test that the element has one; the line itself comes from the
  // first edge cell whose curve is a QARLine. Cells that are no edges, and edges on other curves,
  // are passed over.
  if (FAILED(QARGetElementDirection(element, direction))) return false;
  QARIMfBRep_var brep(element);
  QARListValQARBaseUnknown_var cells;
  if (brep) brep->GetBRepElements(cells);
  for (int i = 1; i <= cells.Size(); ++i) {
    QARIBRepAccess_var access(cells[i].get());
    if (auto* edge = access ? dynamic_cast<QAREdge*>(access->GetCell()) : nullptr)
      if (auto* curve = dynamic_cast<QARLine*>(edge->GetCurve())) {
        line = curve->GetMathLine();
        return true;
      }
  }
  return false;
}

}  // namespace

QARPrtCreateHoleCom::QARPrtCreateHoleCom(const QARString* context, QARCommandMode mode, QARPathElement* path1,
                                         QARPathElement* path2, const QARPrtModifyHoleCom* definition)
    : QARPrtCreateCom("HoleCommand", 0, mode, path1, path2) {
  if (context) {
    // A text that matches none of these leaves the three fields at 0, as a null context does. Only
    // "Functional" changes the context code, so the other two contexts still create through the
    // part's factory.
    if (*context == "Functional")
      contextCode_ = 5;
    else if (*context == "HoleInStackedContext")
      stacked_ = 1;
    else if (*context == "Velmor")
      velmorContext_ = 1;
  }
  SetContext(contextCode_);
  CommonCodeForConstructor();
  // A definition command passed in is taken over: the destructor requests its destruction just as
  // for one made here, so the giver must not delete it.
  definition_ = definition ? const_cast<QARPrtModifyHoleCom*>(definition)
                           : new QARPrtModifyHoleCom(1, QARCommandModeUndefined, nullptr, nullptr, QARString(""), 0);
  definition_->SetContext(contextCode_);
  definition_->SetStackedStatus(stacked_);
  SetRepeatMode(0);
}

QARPrtCreateHoleCom::QARPrtCreateHoleCom(QARCommandMode mode, QARPathElement* path1, QARPathElement* path2)
    : QARPrtCreateCom("HoleCommand", 0, mode, path1, path2) {
  CommonCodeForConstructor();
  definition_ = new QARPrtModifyHoleCom(1, QARCommandModeUndefined, nullptr, nullptr, QARString(""), 0);
  definition_->SetContext(0);
  SetRepeatMode(0);
}

void QARPrtCreateHoleCom::CommonCodeForConstructor() {
  // Each entry holds the address of an agent member, so that one loop can create and store the
  // agents, then the agent's name and the first element type it accepts.
  const std::pair<QARFeatureImportAgent**, std::pair<const char*, const char*>> agents[] = {
      {&supportAgent_, {"Rsur", "QARPlane"}}, {&pointAgent_, {"Point", "QARPoint"}},
      {&lineAgent_, {"Line", "QARLine"}},     {&edge1Agent_, {"Edge1", "QARIREdge"}},
      {&edge2Agent_, {"Edge2", "QARIREdge"}},
  };
  for (const auto& [agent, names] : agents) {
    *agent = new QARFeatureImportAgent(names.first);
    (*agent)->AddElementType(names.second);
    (*agent)->SetBehavior(kSelectionBehavior);
  }
  // On this engine the behaviour's 0x40 lets a valued agent take the next pick too: the first edge
  // keeps its edge instead, so that a second edge picked goes to the second edge agent.
  edge1Agent_->SetBehavior(kSelectionBehavior & ~uint64_t{0x40});
  // This agent takes no pick: CreateHole values it through Accept, which is what the transitions
  // out of "ErrorState" wait for.
  errorAgent_ = new QARDialogAgent("ErrorAgent", 0x40, QARCommandModeUndefined);
  for (const char* type : {"QARIRSur", "QARIMfBiDimResult"}) supportAgent_->AddElementType(type);
}

QARPrtCreateHoleCom::~QARPrtCreateHoleCom() {
  for (QARCommand* object : std::initializer_list<QARCommand*>{errorAgent_, supportAgent_, pointAgent_, lineAgent_,
                                                               edge1Agent_, edge2Agent_, definition_})
    if (object) object->RequestDelayedDestruction();
  stacked_ = 0;
}

const char* QARPrtCreateHoleCom::GetResourceFilename(int index) const {
  // Index 0 gives this command's own resources and higher ones go to the base class, one lower:
  // index 2 here is index 1 there.
  return index <= 0 ? "QARPrtCreateHoleCom" : QARPrtCreateCom::GetResourceFilename(index - 1);
}

QARStatusChangeRC QARPrtCreateHoleCom::Desactivate(QARCommand* cmd, QARNotification* notification) {
  // The call names QARCommand directly and so passes over any handling QARPrtCreateCom has for
  // deactivation.
  return QARCommand::Desactivate(cmd, notification);
}

void QARPrtCreateHoleCom::SetWorkingPath(QARPathElement* path) {
  // The base, the definition command and the agents have to share one path: the agents limit the
  // picks with it, and HolePositionInContext converts the picked point with the base's copy.
  QARPrtCreateCom::SetWorkingPath(path);
  if (definition_) definition_->SetWorkingPath(path);
  for (QARFeatureImportAgent* agent : {supportAgent_, pointAgent_, lineAgent_, edge1Agent_, edge2Agent_})
    if (agent) agent->SetActiveObjectPath(path);
}

void QARPrtCreateHoleCom::SetActiveObjectPath(QARPathElement* path) {
  QARPrtCreateCom::SetActiveObjectPath(path);
  // The qualified name bypasses virtual dispatch, so an override in QARPrtModifyHoleCom is not
  // run. Unlike SetWorkingPath, this leaves the selection agents alone.
  if (definition_) definition_->QARPrtModifySketchBasedFeatureCmd::SetActiveObjectPath(path);
}

void QARPrtCreateHoleCom::SetStyle(unsigned int item1, unsigned int item2, unsigned int item3, unsigned int item4,
                                   unsigned int item5) {
  if (definition_) definition_->SetStyle(item1, item2, item3, item4, item5);
}

void QARPrtCreateHoleCom::ShowError(QARError* error) {
  // Callers hand the error over and do not touch it afterwards.
  if (definition_)
    definition_->ManageError(error);
  else
    error->Flush();
}

void QARPrtCreateHoleCom::BuildGraph() {
  ManageInWorkObjectWarning(this, contextCode_);
  // Cancel makes the matching call with 1 unless the creation completed, and stacked_ remembers
  // that it is due.
  if (stacked_) ManageCurrentFeatureInStackedContext(0);
  if (contextCode_ != 5 && FirstInMainTool() < 0) {
    // A hole needs material to cut: not as the first feature of the main body.
    ShowError(new QARPrtInputError(0x20009, "PrtInp9", "QARPrtErrorMsg"));
    // The graph ends here: the initial state gets no agent and leads to cancel without a
    // condition, so CreateHole is never reached.
    AddTransition(GetInitialState("ModifState"), GetCancelState());
    return;
  }
  for (QARFeatureImportAgent* agent : {supportAgent_, pointAgent_, edge1Agent_, edge2Agent_, lineAgent_})
    AddCSOClient(agent);
  // All the selection agents wait in the same state, so the optional picks can come in any order.
  // The support alone triggers the creation, and what has not been picked by then is left out.
  QARDialogState* surf = GetInitialState("SurfState");
  for (QARFeatureImportAgent* agent : {supportAgent_, pointAgent_, edge1Agent_, edge2Agent_, lineAgent_})
    surf->AddDialogAgent(agent);
  QARDialogState* error = AddDialogState("ErrorState");
  error->AddDialogAgent(errorAgent_);
  QARDialogState* modif = AddDialogState("ModifState");
  modif->AddDialogAgent(definition_);
  // The target is "ErrorState" after a success as well as after a failure. The creation has run by
  // then, and the two transitions that leave the state choose the way by retry_.
  AddTransition(
      surf, error,
      AndCondition(IsOutputSetCondition(supportAgent_), Condition(&QARPrtCreateHoleCom::SurfSelectionCorrect)),
      Action(&QARPrtCreateHoleCom::CreateHole));
  AddTransition(error, surf,
                AndCondition(IsOutputSetCondition(errorAgent_), Condition(&QARPrtCreateHoleCom::ErrorTest)));
  AddTransition(
      error, modif,
      AndCondition(IsOutputSetCondition(errorAgent_), NotCondition(Condition(&QARPrtCreateHoleCom::ErrorTest))));
  // The definition can end in three ways: with its output set, with an end notification of type 0
  // (completedEnd), or with one of type 1 (cancelledEnd). Only the last leads to the cancel state.
  AddTransition(modif, nullptr, IsOutputSetCondition(definition_));
  AddTransition(modif, GetCancelState(),
                Condition(static_cast<QARConditionMethod>(&QARPrtCreateHoleCom::EndCondition), &cancelledEnd));
  AddTransition(modif, nullptr,
                Condition(static_cast<QARConditionMethod>(&QARPrtCreateHoleCom::EndCondition), &completedEnd));
}

bool QARPrtCreateHoleCom::EndCondition(void* endType) {
  QARNotification* last = GetLastNotification();
  // The kind is tested before the static_cast, which relies on it; without a last notification no
  // end is reported.
  return last && last->IsAKindOf("QARStateAgentEndNotification") &&
         static_cast<QARStateAgentEndNotification*>(last)->GetType() == *static_cast<int*>(endType);
}

QARStatusChangeRC QARPrtCreateHoleCom::Cancel(QARCommand* cmd, QARNotification* notification) {
  // The protocol is ended before the base class cancels, while the definition command can still be
  // asked for its feature.
  EndDPXProtocol(this, GetLastNotification(),
                 QARBaseUnknown_var(definition_ ? definition_->GiveMyFeature().get() : nullptr));
  // Only a creation given up gives the current feature back; a completed one keeps the hole current.
  auto* end = dynamic_cast<QARStateCancelNotification*>(notification);
  if (stacked_ && !(end && end->GetType() == QARCancelCompleted)) ManageCurrentFeatureInStackedContext(1);
  // Cleared so that a second Cancel does not give the current feature back again.
  stacked_ = 0;
  return QARPrtCreateCom::Cancel(cmd, notification);
}

// ---------------------------------------------------------------------------------------------
// The creation
// ---------------------------------------------------------------------------------------------
QARISpecObject_var QARPrtCreateHoleCom::AsFeature(QARFeatureImportAgent* agent, bool withMode, unsigned mode) {
  QARBaseUnknown* element = agent->GetElementValue();
  if (QARSpecObject::From(element)) return QARISpecObject_var(element);
  QARIFeaturize_var featurize(element);
  if (!featurize) Raise(new QARPrtInternalError(0x20003, "PrtInt3", "QARPrtErrorMsg"));
  // Without withMode the overload that takes no mode is called, and the mode argument is ignored.
  return withMode ? featurize->Featurize(mode) : featurize->Featurize();
}

QARMathPoint QARPrtCreateHoleCom::HolePositionInContext(const QARMathPoint& picked) {
  // The picked point is returned unchanged when there is no working path, no movable product on
  // it, or no readable position. Otherwise the inverse of the product's position is applied: for a
  // part shifted by 100 along x, a pick at x = 130 becomes x = 30.
  const auto path = QARHandle<QARPathElement>::Adopt(GetWorkingPath());
  if (!path) return picked;
  const auto product = QARBaseUnknown_var::Adopt(path->SearchObject(QARIProduct::ClassId()));
  QARIMovable_var movable(product.get());
  QARMathTransformation position;
  if (!movable || FAILED(movable->GetPosition(position))) return picked;
  // In the part's own frame, in double precision: a hole far from the origin keeps its place.
  return position.Inverse() * picked;
}

QARMathPoint QARPrtCreateHoleCom::PointOnSupport(const QARISpecObject_var& support, const QARISpecObject_var& line,
                                                 const QARMathPoint& reference) {
  QARMathPlane plane;
  if (!PlaneOf(support.get(), plane)) Raise(new QARPrtInputError(0x20001, "PrtInp1", "QARPrtErrorMsg"));
  QARMathLine axis;
  if (!LineOf(line.get(), axis)) Raise(new QARPrtInputError(0x20001, "PrtInp1", "QARPrtErrorMsg"));
  const QARMathDirection normal = plane.GetNormal();
  const QARMathVector direction = axis.GetDirection();
  const double across = direction * QARMathVector(normal);
  // The product is 0 for a line parallel to the plane, and also for one lying in it, so both are
  // refused here before the division below.
  if (std::abs(across) < 1e-12) Raise(new QARPrtHoleInputError(0x20014, "PrtHoleInp14", "QARPrtErrorMsg"));
  (void)reference;  // a plane meets the line once: the crossing nearest to any reference
  // The distance from the line's origin to the plane along the normal, divided by the line's
  // advance along that normal. For the plane z = 10 and a line from (3, 4, 0) along (0, 0, 1),
  // across is 1, t is 10 and the point is (3, 4, 10).
  const double t = ((plane.GetOrigin() - axis.GetOrigin()) * QARMathVector(normal)) / across;
  return axis.EvalPoint(t);
}

QARPrtCreateHoleCom::Picks QARPrtCreateHoleCom::GatherPicks() {
  Picks picks;
  picks.support = AsFeature(supportAgent_, true, MfMonoFond);
  if (contextCode_ == 5) WarnOfSupportOutsideDesign(picks.support);
  if (pointAgent_->IsOutputSet() && (contextCode_ == 0 || contextCode_ == 5))
    picks.point = AsFeature(pointAgent_, true, MfSelectingFeatureSupport);
  if (lineAgent_->IsOutputSet()) picks.line = AsFeature(lineAgent_, false, 0);
  // A line makes the edges irrelevant, so they are not even turned into features. A second edge
  // counts only together with a first.
  if (!picks.line && edge1Agent_->IsOutputSet()) {
    picks.edge1 = AsFeature(edge1Agent_, false, 0);
    if (edge2Agent_->IsOutputSet()) picks.edge2 = AsFeature(edge2Agent_, false, 0);
  }
  QARPathElement* path = supportAgent_->GetValue();
  QARGraphicElementIntersection* picked = nullptr;
  // The walk goes from the leaf towards the root and keeps the last intersection it meets, so the
  // outermost one wins if there are several.
  if (path)
    for (path->InitToLeafElement(); QARBaseUnknown* object = path->NextFatherElement();)
      if (auto* intersection = dynamic_cast<QARGraphicElementIntersection*>(object)) picked = intersection;
  picks.onSupport = picked != nullptr;
  // Without an intersection the reference is the origin, and onSupport keeps CreateForPicks from
  // taking that for a picked point.
  picks.reference = picked ? HolePositionInContext(picked->GetPoint()) : QARMathPoint(0, 0, 0);
  if (velmorContext_ && path && CurrentBodyAddsMaterial())
    if (QARIFeaturize_var featurize{QARBaseUnknown_var::Adopt(path->SearchObject(QARIRSur::ClassId())).get()})
      picks.face = featurize->Featurize(MfMonoFond);
  return picks;
}

// The face is handed to the factory only for a body whose result does not remove material; a tool
// that is no body, or has no result, counts as removing.
bool QARPrtCreateHoleCom::CurrentBodyAddsMaterial() {
  QARIPrtPart_var part = GetPart();
  QARIMechanicalTool_var body(part ? part->GetCurrentTool() : QARISpecObject_var());
  const QARISpecObject_var result = body ? body->GetResultFeature() : QARISpecObject_var();
  // A missing part, a missing current tool or a tool that is no body all arrive here as a null
  // result.
  if (!result) return false;
  QARIShapeFeatureProperties_var properties(result);
  const int polarity = properties ? properties->GetPolarity() : PrtRemove;
  return polarity != PrtRemove;
}

namespace {

// The creation entry of the journal, when there is one: the shape factory's method and arguments.
class HoleCreationEntry {
 public:
  HoleCreationEntry(QARICallTrac2* entry, QARBaseUnknown* shapeFactory) : entry_(entry), shapeFactory_(shapeFactory) {}
  void Start(const char* method, int arguments) {
    if (!entry_) return;
    // One position more than the arguments is set aside for the returned object: "AddNewHole" has
    // 2 arguments, and its hole goes to position 3.
    entry_->SetMethod(method, arguments, arguments + 1);
    entry_->SetReceiver(OrvekShapeFactory::ClassName(), shapeFactory_);
  }
  void Coordinates(const QARMathPoint& p) {
    // Without an entry these methods do nothing, so the creation branches need not ask whether a
    // journal is kept. The coordinates fill positions 1 to 3, and the objects after them start at
    // 4.
    if (!entry_) return;
    entry_->SetRealArgument(1, p.GetX());
    entry_->SetRealArgument(2, p.GetY());
    entry_->SetRealArgument(3, p.GetZ());
  }
  void Object(int position, const QARISpecObject_var& value) {
    if (entry_) entry_->SetObjectArgument(position, GetReferenceFromSpec(value.get()).get(), 1, 1);
  }

 private:
  // Both pointers are borrowed: smart pointers in CreateHole and CreateForPicks keep the objects
  // alive while this helper is used.
  QARICallTrac2* entry_;
  QARBaseUnknown* shapeFactory_;
};

}  // namespace

QARISpecObject_var QARPrtCreateHoleCom::CreateForPicks(const Picks& picks, const HoleFactories& factories,
                                                       QARICallTrac2* entry, int& depthPosition) {
  OrvekShapeFactory_var shapeFactory(GetPart());
  HoleCreationEntry journal(entry, shapeFactory.get());
  // At least one of the two factories must be set, as CreateHole checks before the call: the
  // part's factory is used without a test whenever the functional one is null.
  QARIPrtHoleFactory* factory = factories.part.get();
  QARIPrtFunctionalFactory* functional = factories.functional.get();
  // The context that hands over the picked face always uses the creations that take one, even
  // when it hands none.
  const bool withFace = velmorContext_ != 0;
  const QARISpecObject* extra = withFace ? picks.face.get() : nullptr;
  const QARISpecObject_var none;
  // The branches go by precedence: point, line, edges, point on the support, bare support. The
  // first one present decides, and a line picked along with a point is still passed on for the
  // axis.
  if (picks.point) {
    journal.Start("AddNewHoleFromRefPoint", 3);
    journal.Object(1, picks.point);
    journal.Object(2, picks.support);
    depthPosition = 3;
    if (functional) return functional->CreateFunctionalHole(picks.point, picks.support, picks.line, 0);
    return withFace ? factory->CreateHole(picks.point, picks.support, picks.line, 0, extra)
                    : factory->CreateHole(picks.point, picks.support, picks.line, 0);
  }
  if (picks.line) {
    // The crossing replaces the picked point as the hole's position. It is computed before the
    // entry is started, since it can raise an error.
    const QARMathPoint position = PointOnSupport(picks.support, picks.line, picks.reference);
    // This method has no argument for the line; CreateHole records it in a "SetDirection" entry of
    // its own.
    journal.Start("AddNewHoleFromPoint", 5);
    journal.Coordinates(position);
    journal.Object(4, picks.support);
    depthPosition = 5;
    if (functional) return functional->CreateFunctionalHole(position, picks.support, picks.line, 1);
    return withFace ? factory->CreateHole(position, picks.support, picks.line, 1, extra)
                    : factory->CreateHole(position, picks.support, picks.line, 1);
  }
  if (picks.edge1) {
    // Three coordinates, the edges, the support and the depth. With two edges they take 4 and 5,
    // the support 6 and the depth 7; with one edge it takes 4, the support 5 and the depth 6.
    const int arguments = picks.edge2 ? 7 : 6;
    journal.Start(picks.edge2 ? "AddNewHoleWith2Constraints" : "AddNewHoleWithConstraint", arguments);
    // These are zeros when the support pick carried no point, since this branch does not look at
    // onSupport.
    journal.Coordinates(picks.reference);
    journal.Object(4, picks.edge1);
    if (picks.edge2) journal.Object(5, picks.edge2);
    journal.Object(arguments - 1, picks.support);
    depthPosition = arguments;
    if (functional)
      return functional->CreateFunctionalHole(picks.reference, picks.edge1, picks.edge2, picks.support, none);
    return withFace ? factory->CreateHole(picks.reference, picks.edge1, picks.edge2, picks.support, none, extra)
                    : factory->CreateHole(picks.reference, picks.edge1, picks.edge2, picks.support, none);
  }
  if (picks.onSupport) {
    journal.Start("AddNewHoleFromPoint", 5);
    journal.Coordinates(picks.reference);
    journal.Object(4, picks.support);
    depthPosition = 5;
    if (functional) return functional->CreateFunctionalHole(picks.reference, picks.support, none, 1);
    return withFace ? factory->CreateHole(picks.reference, picks.support, none, 1, extra)
                    : factory->CreateHole(picks.reference, picks.support, none, 1);
  }
  journal.Start("AddNewHole", 2);
  journal.Object(1, picks.support);
  depthPosition = 2;
  if (functional) return functional->CreateFunctionalHole(picks.support, none);
  return withFace ? factory->CreateHole(picks.support, none, extra) : factory->CreateHole(picks.support, none);
}

QARIPrtFunctionalServices_var QARPrtCreateHoleCom::FunctionalServices() {
  QARIPrtFunctionalServices* services = nullptr;
  // A failure is turned into a null handle, which both callers test before using it.
  if (FAILED(QARCreateQARIPrtFunctionalServices(&services))) return nullptr;
  return QARIPrtFunctionalServices_var::Adopt(services);
}

// A functional hole goes on a face of the part's functional design; on another the user is warned
// and the hole is still made.
void QARPrtCreateHoleCom::WarnOfSupportOutsideDesign(const QARISpecObject_var& support) {
  const QARIPrtFunctionalServices_var services = FunctionalServices();
  QARIMfBRep_var brep(support.get());
  QARListPtrQARIRSur faces;
  if (brep) brep->GetBRepSurfaces(faces);
  // Only the first face of the support is checked, and without the services or a face there is no
  // warning.
  if (services && faces.Size() > 0 && FAILED(services->CheckSupportFace(faces[1], GetPart())) && definition_)
    definition_->ManageWarningOK("QARPrtCreateHoleCom", "WarningMessage01");
  // The list holds plain pointers whose references belong to this method, so they are released
  // whether or not the user was warned.
  for (int i = 1; i <= faces.Size(); ++i) faces[i]->Release();
}

QARPrtCreateHoleCom::HoleFactories QARPrtCreateHoleCom::FactoriesOf(const QARIPrtContainer_var& container) {
  HoleFactories factories;
  // At most one factory is set. Both stay null when the functional services or their factory
  // cannot be had, and CreateHole then ends in "PrtInt3".
  if (contextCode_ == 0) {
    factories.part = QARIPrtHoleFactory_var(container);
  } else if (contextCode_ == 5) {
    if (const QARIPrtFunctionalServices_var services = FunctionalServices()) {
      QARIPrtFunctionalFactory* made = nullptr;
      if (SUCCEEDED(services->GetHoleFactory(container.get(), supportAgent_->GetValue(), &made)))
        factories.functional = QARIPrtFunctionalFactory_var::Adopt(made);
    }
  }
  return factories;
}

// The hole a functional hole holds; a hole made in an assembly's context starts without functional set.
QARINewHole_var QARPrtCreateHoleCom::HoleOfFunctional(const QARISpecObject_var& functionalHole) const {
  QARIPrtFunctionalHole_var functional(functionalHole.get());
  // An object that is no functional hole is taken as the hole itself; a null one gives a null
  // hole, which CreateHole refuses.
  if (!functional) return QARINewHole_var(functionalHole.get());
  // One setting asks for the emptying and the other forbids it; the forbidding one wins when both
  // are nonzero.
  if (assemblyContext_ && NO_FQYR216_EmptyCFS == 0 && FQYR216_EmptyCFS != 0) functional->EmptyCFS();
  return QARINewHole_var(functional->GetHole().get());
}

bool QARPrtCreateHoleCom::CreateHole(void*) {
  // Undoes the Accept of an earlier attempt, so that the error agent is valued afresh by this one.
  errorAgent_->InitializeAcquisition();
  QARError* error = QARXHContext::Catch([&] {
    QARISpecObject_var part(GetPart());
    QARIPrtContainer_var container(part ? part->GetFeatContainer() : QARBaseUnknown_var());
    if (!part || !container) Raise(new QARPrtInternalError(0x20003, "PrtInt3", "QARPrtErrorMsg"));
    const Picks picks = GatherPicks();
    // Only context code 0 journals the creation; elsewhere the null entry switches the journal
    // steps below off.
    QARICallTrac2_var entry = contextCode_ == 0 ? ActiveJournalItem() : QARICallTrac2_var();
    const HoleFactories factories = FactoriesOf(container);
    QARISpecObject_var created;
    int depthPosition = 0;
    if (factories.part || factories.functional) created = CreateForPicks(picks, factories, entry.get(), depthPosition);
    if (factories.functional)
      hole_ = HoleOfFunctional(created);
    else
      hole_ = QARINewHole_var(created);
    if (!hole_) Raise(new QARPrtInternalError(0x20003, "PrtInt3", "QARPrtErrorMsg"));
    // In the functional context created was the functional hole; from here on it is the hole
    // inside it, which the journal refers to.
    created = QARISpecObject_var(hole_.get());
    if (entry) {
      QARIHoleLimit_var limit(hole_->GetLimit());
      // The depth is read back from the finished hole, as the picks do not supply it. The result
      // follows it: for "AddNewHoleFromPoint" the depth is argument 5 and the hole goes to 6.
      entry->SetRealArgument(depthPosition, limit ? limit->GetLengthValue() : 0.0);
      JournalCreation(entry, created, depthPosition + 1);
    }
    // Written after the creation entry because it acts on the hole that entry returns. It asks for
    // a journal item of its own and does not depend on entry.
    if (picks.line)
      if (QARICallTrac2_var direction = ActiveJournalItem())
        WriteFeatureEntry(direction, "SetDirection", OrvekHole::ClassName(), OrvekHole_var(created).get(),
                          [&](QARICallTrac2* item) {
                            item->SetObjectArgument(1, GetReferenceFromSpec(picks.line.get()).get(), 1, 1);
                          });
    // The definition command needs its hole before "ModifState" starts it.
    definition_->SetHole(hole_);
    // Reached only when nothing above raised an error; otherwise the branch below sets 1.
    retry_ = 0;
  });
  if (error) {
    retry_ = 1;
    // The user's picks are forgotten, never deleted: only what this action made goes with it.
    for (QARFeatureImportAgent* agent : {supportAgent_, pointAgent_, lineAgent_, edge1Agent_, edge2Agent_})
      agent->InitializeAcquisition();
    ShowError(error);
  }
  // Needed on success and on failure alike, since both transitions out of "ErrorState" require
  // this agent's output.
  errorAgent_->Accept(nullptr);
  return retry_ == 0;
}

void QARPrtCreateHoleCom::JournalCreation(QARICallTrac2* entry, const QARISpecObject_var& hole, int resultPosition) {
  // The entry is completed before it is inserted, and it is inserted before the settings, so that
  // the journal creates the hole first and then changes it. A creation that fails earlier never
  // gets here and inserts no entry.
  entry->SetReturnedObject(resultPosition, OrvekHole_var(hole).get(), 0);
  QARIExecLogEnv::InsertLogItem(entry);
  QARINewHole* settings = hole_.get();
  WriteHoleOption(settings, "put_Type", settings->GetType());
  WriteHoleOption(settings, "put_AnchorMode", settings->GetAnchorMode());
  WriteHoleOption(settings, "put_BottomType", settings->GetBottomType());
  QARIHoleLimit_var limit(settings->GetLimit());
  if (limit)
    if (QARICallTrac2_var item = ActiveJournalItem())
      WriteLimitModeEntry(item, settings->GetLimit(), limit->GetLimitType());
  if (QARIQvoParm_var diameter = settings->GetDiameterParm()) QARQvoParamFrame::SaveInMacro(diameter.get());
  // The angle is written only for a V-shaped bottom, and the limit is tested first because the
  // angle is read from it.
  if (limit && settings->GetBottomType() == PrtHoleVBottom)
    if (QARIQvoParm_var angle = limit->GetBottomAngle()) QARQvoParamFrame::SaveInMacro(angle.get());
  JournalHoleTypeParameters(settings);
}
