// The edge fillet definition commands' features of intersection-edge fillets, one copy for both
// commands: the agents that pick whole features and their picks, the body a picked feature must share with the
// fillet, the candidates the intersect panel proposes, and the toggle of a selected or an
// intersected feature with its journal entry.
#include <algorithm>

#include "fillet/base/QARPrtModifyEdgeFilletCommand.h"
#include "fillet/base/QARSpecialFeatureAgent.h"
#include "framework/commands/AgentBehaviors.h"
#include "framework/commands/FeatureGeometry.h"
#include "framework/commands/OneElementList.h"
#include "qar/agents.h"
#include "qar/automation.h"
#include "qar/brep.h"
#include "qar/catalogs.h"
#include "qar/errors.h"
#include "qar/features/draftfillet.h"
#include "qar/features/fillet.h"
#include "qar/features/functional.h"
#include "qar/features/part.h"
#include "qar/features/shape.h"
#include "qar/features/spec.h"
#include "qar/journal.h"
#include "qar/path.h"
#include "qar/selection.h"
#include "qar/services.h"
#include "qar/settings.h"

namespace {

// The body a feature lies in: the body that holds its father body, or that father itself.
QARISpecObject_var BodyOf(const QARISpecObject_var& feature) {
  // Gives null when the feature is null or when its father is not a mechanical tool, so callers
  // have to test the result before they compare bodies.
  const QARISpecObject_var father = feature ? feature->GetFather() : nullptr;
  const QARIMechanicalTool_var tool(father.get());
  if (!tool) return nullptr;
  const QARISpecObject_var above = tool->GetMechanicalFatherTool();
  return above ? above : father;
}

// The nearest tool above a feature.
QARISpecObject_var ToolAbove(const QARISpecObject_var& feature) {
  // The climb starts at the father, so a feature that is itself a tool is not its own answer. Null
  // means that the top was reached without meeting a tool.
  for (QARISpecObject_var father = feature ? feature->GetFather() : nullptr; father; father = father->GetFather())
    if (QARIBasicTool_var(father.get())) return father;
  return nullptr;
}

bool IsGeometricalSet(const QARISpecObject_var& tool) {
  QARSpecObject* spec = QARSpecObject::From(tool.get());
  return spec && spec->IsSubTypeOf("GeometricalSet");
}

// A functional specification stands for the feature that realizes it, when one does.
QARISpecObject_var Realization(const QARISpecObject_var& feature) {
  // Each failure on the way falls back to the feature itself, so the result is null only for a
  // null feature. IsFeatureUnderSameBody can therefore pass on what it gets without a test of its
  // own.
  if (!QARIPrtFunctionalSpecification_var(feature.get())) return feature;
  QARIFunctionalServices* made = nullptr;
  if (FAILED(QARCreateQARIFunctionalServices(&made)) || !made) return feature;
  const auto services = QARIFunctionalServices_var::Adopt(made);
  QARISpecObject_var realizing;
  return SUCCEEDED(services->GetRealizingFeature(feature.get(), realizing)) && realizing ? realizing : feature;
}

// The propagations whose objects are edges rather than features.
bool DesignatesEdges(int propagation) {
  return propagation == 0 || propagation == 1 || propagation == 8 || propagation == 9;
}

}  // namespace

// Both roles share the filter and the two base element types; the further types depend on the role
// and the context. For example, an intersected feature in a shape context gets QARIMfTriDimResult
// only if prt_rules_based is set, while a selected one there gets the surface, volume and solid
// types in any case.
QARSpecialFeatureAgent* QARPrtModifyEdgeFilletCommand::MakeFeatureSelectionAgent(const char* name, FeatureRole role) {
  auto* agent = new QARSpecialFeatureAgent(name, this);
  const bool selected = role == FeatureRole::Selected;
  for (const char* type : {"QARIPrtFunctionalSpecification", "QARIRSur"}) agent->AddElementType(type);
  if (selected && (IsInShapeContext() || IsInFunctionalContext())) agent->AddElementType("QARIMfBiDimResult");
  if (selected && (prt_rules_based || IsInShapeContext() || (IsInVolumeContext() && f_internal_edges)))
    for (const char* type : {"QARIMfTriDimResult", "QARMfSolidGeom"}) agent->AddElementType(type);
  if (!selected && prt_rules_based) agent->AddElementType("QARIMfTriDimResult");
  agent->SetBehavior(selected ? 0x800800 : kPickAgentBehavior);
  agent->SetRepeatMode(1);
  agent->SetFilter(Filter(&QARPrtModifyEdgeFilletCommand::_FilterIntersectionFilletSelection));
  return agent;
}

// The tests run from the most to the least permissive. Functional specifications and volumes pass
// at once, with no look at where they lie; anything else must be a solid and come before the
// fillet in the tree, which _IsObjectSelectable decides.
bool QARPrtModifyEdgeFilletCommand::_FilterIntersectionFilletSelection(QARDialogAgent* agent, void*) {
  auto* pick = dynamic_cast<QARPathElementAgent*>(agent);
  const QARISpecObject_var feature(pick ? pick->GetElementValue() : nullptr);
  if (!feature) return false;
  if (QARIPrtFunctionalSpecification_var(feature.get())) return true;
  if (FeatureIsVolume(feature.get())) return true;
  const QARIMf3DBehavior_var behavior(feature.get());
  if (!behavior || behavior->IsASolid() != S_OK) return false;
  const QARISpecObject_var fillet = GetFillet();
  // Without a fillet the tool is null, and _IsObjectSelectable answers false for a null tool.
  return _IsObjectSelectable(feature, QARIBasicTool_var(fillet ? fillet->GetFather().get() : nullptr));
}

// Tells whether the object comes before the fillet in the tool that holds the fillet. An object of
// another body is judged by the boolean operation through which that body finally enters the tool,
// not by its own position.
bool QARPrtModifyEdgeFilletCommand::_IsObjectSelectable(const QARISpecObject_var& object,
                                                        const QARIBasicTool_var& tool) {
  if (!object || !tool) return false;
  QARISpecObject_var current = object;
  QARISpecObject_var owner = ToolAbove(object);
  // The object's body climbs through the booleans that insert it until it reaches tool.
  while (owner && !(owner.get() == QARISpecObject_var(tool.get()).get() && QARIDescendants_var(tool.get()))) {
    // A body that no boolean operation inserts gives a null current, hence a null owner: the climb
    // ends and the object is refused.
    const QARIMechanicalTool_var body(owner.get());
    current = body ? body->GetBooleanOperationOfSolidTool() : nullptr;
    owner = current ? ToolAbove(current) : nullptr;
  }
  if (!owner) return false;
  // The loop ends with a non-null owner only if the tool answers to QARIDescendants, so children
  // needs no test here.
  const QARIDescendants_var children(tool.get());
  // The comparison is strict, so the fillet itself is refused. With the fillet at position 5, an
  // object at 3 passes and one at 7 does not; an object of a body inserted by a boolean at
  // position 4 passes, whatever its place inside that body.
  const int fillet = children->GetPosition(GetFillet().get());
  return fillet > children->GetPosition(current.get());
}

bool QARPrtModifyEdgeFilletCommand::IsFeatureUnderSameBody(const QARISpecObject_var& feature) {
  const QARISpecObject_var fillet = GetFillet();
  const QARISpecObject_var body = BodyOf(Realization(feature));
  // A null body must not count as a match, since BodyOf also gives null for a fillet whose father
  // is no mechanical tool. In that case the test on the geometrical set below decides, and it
  // accepts a feature from any body.
  if (body && body.get() == BodyOf(fillet).get()) return true;
  return fillet && IsGeometricalSet(fillet->GetFather());
}

void QARPrtModifyEdgeFilletCommand::GetListOfPotentialFeaturesToBeFilleted(QARListValQARISpecObject_var& features) {
  const QARIEdgeFillet_var edge(GetFillet().get());
  const QARListValQARISpecObject_var objects = edge ? edge->GetEdges() : QARListValQARISpecObject_var();
  for (int i = 1; i <= objects.Size(); ++i) {
    // With prt_blend_corner set, an intersection edge is read through the initial edge that
    // GetIntersectionEdgeInit gives for it; other objects are read directly.
    const bool initial = prt_blend_corner && QARIMfIntersectionEdge_var(objects[i].get());
    const QARIMfBRep_var brep(initial ? GetIntersectionEdgeInit(objects[i]).get() : objects[i].get());
    if (!brep) continue;
    QARListValQARBaseUnknown_var accesses;
    brep->GetBRepElements(accesses);
    // Only the first access of the object is read; an object with no access, or whose cell is not
    // an edge, proposes nothing.
    const QARIBRepAccess_var access(accesses.Size() > 0 ? accesses[1].get() : nullptr);
    const auto* cell = access ? dynamic_cast<const QAREdge*>(access->GetCell()) : nullptr;
    if (!cell) continue;
    // Each side's face is a face of the result of the feature the access reads.
    const size_t sides = std::min<size_t>(cell->GetFaces().size(), 2);
    for (size_t side = 0; side < sides; ++side)
      if (const QARISpecObject_var feature = access->GetSpecObject()) features.Append(feature);
  }
}

// Adds the feature when the fillet does not hold it in that role and withdraws it when it does,
// then journals the same change. A caller that wants one direction only must first check that the
// feature is held, as RemoveIntersectedFeatures and CancelIntersectChoices do.
void QARPrtModifyEdgeFilletCommand::ToggleFeature(FeatureRole role, const QARISpecObject_var& feature) {
  const QARIPrtEdgeFillet_var prt(GetFillet().get());
  if (!prt || !feature) return;
  const bool selected = role == FeatureRole::Selected;
  const QARListValQARISpecObject_var held = selected ? prt->GetSelectedFeatures() : prt->GetIntersectedFeatures();
  // Decided before the fillet is changed, because the journal entry below needs the same answer: a
  // feature located at rank 0 is recorded as added, at any other rank as withdrawn.
  const bool add = held.Locate(feature) == 0;
  if (selected) {
    add ? prt->AddSelectedFeature(feature) : prt->WithdrawSelectedFeature(feature);
    JournalObjectToFillet(feature, add);
    return;
  }
  add ? prt->AddIntersectedFeature(feature) : prt->WithdrawIntersectedFeature(feature);
  JournalEachObject(JournalReceiver(), add ? "AddIntersectedFeature" : "WithdrawIntersectedFeature",
                    OneElementList(feature), nullptr);
}

void QARPrtModifyEdgeFilletCommand::TogglePickedFeature(QARPathElementAgent* agent, FeatureRole role) {
  QARPathElement* picked = agent->GetValue();
  const QARISpecObject_var feature(picked ? picked->GetLeafElement() : nullptr);
  // The extra reference keeps the path alive across InitializeAcquisition, which resets the agent,
  // because the path is still needed to remove the refused pick from the highlighted set. Adopt
  // then takes over this reference, so it is given back on each way out, the throw included.
  if (picked) picked->AddRef();
  agent->InitializeAcquisition();
  const QARHandle<QARPathElement> path = QARHandle<QARPathElement>::Adopt(picked);
  if (!feature) return;
  // Checked before any toggle, so a refused pick leaves the fillet and the element waiting for
  // replacement as they were. ShowPickedFeature catches the error and reports it.
  if (!IsFeatureUnderSameBody(feature)) {
    if (QARHSO* hso = GetHSO(); hso && picked) hso->RemoveElement(picked);
    // An intersected feature gets the part message in any context; a selected one gets it only in
    // a part context.
    const bool part = IsInPartContext() || role == FeatureRole::Intersected;
    (new QARPrtFilletInputError(part ? 0x20034 : 0x20035, part ? "PrtFilletInp34" : "PrtFilletInp35", "QARPrtErrorMsg"))
        ->Throw(__FILE__, __LINE__);
  }
  // This is a reference to the member, so setting it to null below ends the replacement for the
  // command and not just for this call.
  QARISpecObject_var& toReplace = role == FeatureRole::Selected ? filletEltToReplace_ : intersectedFeatureToReplace_;
  // The feature the pick replaces leaves first; picking it again keeps it.
  if (const QARISpecObject_var replaced = toReplace) {
    toReplace = nullptr;
    const QARIPrtEdgeFillet_var prt(GetFillet().get());
    const QARListValQARISpecObject_var held =
        role == FeatureRole::Selected ? prt->GetSelectedFeatures() : prt->GetIntersectedFeatures();
    // Tested because the feature may have left the fillet since the replacement was asked for;
    // toggling it then would add it again. When A replaces A, this line withdraws it and the
    // toggle below adds it back.
    if (held.Locate(replaced) != 0) ToggleFeature(role, replaced);
  }
  ToggleFeature(role, feature);
}

// The feature fields are refreshed only after a toggle that went through; an error skips the
// refresh and is shown instead.
void QARPrtModifyEdgeFilletCommand::ShowPickedFeature(QARPathElementAgent* agent, FeatureRole role) {
  try {
    TogglePickedFeature(agent, role);
    RefreshFeatureFields();
  } catch (QARError* error) {
    ManageError(error);
  }
}

bool QARPrtModifyEdgeFilletCommand::ActSelectFeatureAgent(void*) {
  ShowPickedFeature(featureSelectionAgent_, FeatureRole::Selected);
  return true;
}

bool QARPrtModifyEdgeFilletCommand::ActSelectAgainstFeatureAgent(void*) {
  selectedAgainstFeaturesAgent_->InitializeAcquisition();
  ShowPickedFeature(againstFeatureSelectionAgent_, FeatureRole::Intersected);
  return true;
}

void QARPrtModifyEdgeFilletCommand::ClearIntersectedFeatures() {
  const QARIPrtEdgeFillet_var prt(GetFillet().get());
  if (const QARListValQARISpecObject_var held = prt ? prt->GetIntersectedFeatures() : QARListValQARISpecObject_var();
      held.Size() > 0)
    RemoveIntersectedFeatures(held);
}

// Withdraws from the selected features those that appear in listed, one journal entry each, before
// the fillet cancels its own intersect choices. The loop runs on a list taken beforehand and tests
// that each feature is in it, so a toggle here withdraws and does not add.
void QARPrtModifyEdgeFilletCommand::CancelIntersectChoices(const QARListValQARISpecObject_var& listed) {
  const QARIPrtEdgeFillet_var prt(GetFillet().get());
  if (!prt) return;
  const QARListValQARISpecObject_var selected = prt->GetSelectedFeatures();
  for (int i = 1; i <= selected.Size(); ++i)
    if (listed.Locate(selected[i]) != 0) ToggleFeature(FeatureRole::Selected, selected[i]);
  prt->CancelIntersectChoices();
}

// Features the fillet does not hold are passed over, since toggling them would add them. The
// pending replacement is forgotten first, as the feature it names may be among those that leave.
void QARPrtModifyEdgeFilletCommand::RemoveIntersectedFeatures(const QARListValQARISpecObject_var& features) {
  intersectedFeatureToReplace_ = nullptr;
  const QARIPrtEdgeFillet_var prt(GetFillet().get());
  if (!prt) return;
  const QARListValQARISpecObject_var held = prt->GetIntersectedFeatures();
  for (int i = features.Size(); i >= 1; --i)
    if (held.Locate(features[i]) != 0) ToggleFeature(FeatureRole::Intersected, features[i]);
  RefreshFeatureFields();
}

const char* QARPrtModifyEdgeFilletCommand::JournalReceiver() const { return OrvekConstRadEdgeFillet::ClassName(); }

void QARPrtModifyEdgeFilletCommand::JournalObjectToFillet(const QARISpecObject_var& object, bool added) {
  JournalEachObject(JournalReceiver(), added ? "AddObjectToFillet" : "WithdrawObjectToFillet", OneElementList(object),
                    nullptr);
}

// Cancels the intersect choices when the intersection setting has neither first nor second
// operands; one operand on either side is enough to keep it. RefreshLeaveAction runs this.
void QARPrtModifyEdgeFilletCommand::RemoveUnusefulBrep() {
  const QARIPrtEdgeFillet_var prt(GetFillet().get());
  const QARIMfIntersectionEdge_var setting(prt ? prt->GetIntersectionSetting().get() : nullptr);
  if (setting && setting->GetFirstOperands().Size() == 0 && setting->GetSecondOperands().Size() == 0)
    prt->CancelIntersectChoices();
}

bool QARPrtModifyEdgeFilletCommand::RefreshLeaveAction(void*) {
  RemoveUnusefulBrep();
  return true;
}

// The removal comes first because both calls after it add to what is shown; without it the
// indicators would pile up at each refresh.
void QARPrtModifyEdgeFilletCommand::RefreshIndicators() {
  RemoveIndicators();
  AddFeatureIndicator();
  AddBlendIndicators();
}

void QARPrtModifyEdgeFilletCommand::AddFeatureIndicator() {
  const QARIEdgeFillet_var edge(GetFillet().get());
  const QARIPrtEdgeFillet_var prt(GetFillet().get());
  // A fillet that is no edge fillet gets propagation 0, which designates edges, so the next line
  // returns without showing anything.
  const int propagation = edge ? edge->GetPropagation() : 0;
  if (!prt || DesignatesEdges(propagation)) return;
  AddFeatureIndicators(prt->GetSelectedFeatures(), "PanelEdgeFilletObject", "Object(s) to Fillet:");
  if (propagation == 7)
    AddFeatureIndicators(prt->GetIntersectedFeatures(), "PanelEdgeFilletSelectedFeatures", "Selected features:");
}

// Marks each feature on the first of its faces, with the title followed by the feature's alias. A
// feature without faces gets no indicator and does not stop the others.
void QARPrtModifyEdgeFilletCommand::AddFeatureIndicators(const QARListValQARISpecObject_var& features, const char* key,
                                                         const char* fallback) {
  const QARIPrtEdgeFillet_var prt(GetFillet().get());
  const QARUnicodeString title = QARMsgCatalog::BuildMessage("QARPrtCreateVarFilletPanel", key, nullptr, 0, fallback);
  for (int i = 1; i <= features.Size(); ++i) {
    QARListValQARBaseUnknown_var faces;
    if (FAILED(prt->GetFacesOfFeature(features[i], faces)) || faces.Size() == 0) continue;
    QARIBRepAccess_var face;
    // A face that cannot be decoded leaves face null: the error is dropped here and that feature
    // simply goes without its indicator.
    if (QARError* error = QARXHContext::Catch([&] {
          face = QARBRepDecode(GetFillet()->GetFeatContainer().get(), dynamic_cast<QARCell*>(faces[1].get()));
        }))
      error->Flush();
    const QARIAlias_var alias(features[i].get());
    QARUnicodeString label = title;
    if (alias) label.Append(alias->GetAlias());
    if (face && !prt_ui_modification) AddIndicator(face.get(), label);
  }
}
