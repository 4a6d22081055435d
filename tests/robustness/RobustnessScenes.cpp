// The scenes, made with the test kit's parts and the part's own feature factory.
#include "RobustnessScenes.h"

#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "qar/brep.h"
#include "qar/editor.h"
#include "qar/features/autodraft.h"
#include "qar/features/autofillet.h"
#include "qar/features/bodyops.h"
#include "qar/features/boolean.h"
#include "qar/features/chamfer.h"
#include "qar/features/defeaturing.h"
#include "qar/features/dimensions.h"
#include "qar/features/draft.h"
#include "qar/features/draftfillet.h"
#include "qar/features/fillet.h"
#include "qar/features/hole.h"
#include "qar/features/mirror.h"
#include "qar/features/multiprism.h"
#include "qar/features/part.h"
#include "qar/features/pattern.h"
#include "qar/features/prism.h"
#include "qar/features/privatefactory.h"
#include "qar/features/removeface.h"
#include "qar/features/replaceface.h"
#include "qar/features/revol.h"
#include "qar/features/scaling.h"
#include "qar/features/sewing.h"
#include "qar/features/shape.h"
#include "qar/features/shell.h"
#include "qar/features/solidcombine.h"
#include "qar/features/split.h"
#include "qar/features/stiffener.h"
#include "qar/features/sweep.h"
#include "qar/features/thicksurface.h"
#include "qar/features/thread.h"
#include "qar/features/trim.h"
#include "qar/knowledge.h"
#include "qar/layout.h"
#include "qar/selection.h"
#include "qar/settings.h"
#include "qar/shapedesign.h"
#include "qar/standards.h"
#include "testkit/QARMultiDomainSketch.h"
#include "testkit/QARSceneBuilder.h"
#include "testkit/QARScriptedUser.h"
#include "testkit/QARTechResultsPublication.h"
#include "testkit/QARTestParts.h"
#include "testkit/QARUserGestures.h"

namespace robustness {
namespace {

constexpr int kFillerFeatures = 1000;

QARSpecObject* Made(const QARISpecObject_var& made, const char* name) {
  QARSpecObject* feature = QARSpecObject::From(made.get());
  if (!feature) return nullptr;
  feature->SetName(name);
  feature->Update();
  return feature;
}

QARUserEventDriver::Scene EmptyPart() {
  QARSpecObject* part = QARCreatePart("Part1");
  QARFrmEditor::OpenEditor(part);
  QARSpecObject* body = QARSpecObject::From(QARIPrtPart_var(part)->GetMainTool().get());
  QARUserEventDriver::Scene scene;
  scene.part = part;
  scene.pickables = {{part, {}}, {body, {}}};
  scene.removableInterfaces = {"QARIPrtFactory", "QARISketchFactory"};
  return scene;
}

QARUserEventDriver::Scene SamplePart() {
  QARTestBoxPart box = QARBuildBoxPart();
  QARFrmEditor::OpenEditor(box.part);
  QARTestSecondBody other = QARAddSecondBody(box.part);
  QARSpecObject* side = QARAddSketch(box.body, "Sketch.2", QARMathPlane({0, 0, 0}, {0, 1, 0}, {0, 0, 1}), 20.0, 10.0);
  QARIPrtFactory_var factory(box.part);
  QARSpecObject* pad = Made(factory->CreatePad(QARISpecObject_var(side)), "Pad.3");
  QARSpecObject* shaft = Made(factory->CreateShaft(QARISpecObject_var(side)), "Shaft.1");
  QARUserEventDriver::Scene scene;
  scene.part = box.part;
  scene.pickables = {
      {box.part, {}},
      {box.body, {}},
      {box.sketch, {"Line.1", "Point.1"}},
      {box.pad,
       {"Top", "Bottom", "Front", "Right", "Top/Front", "Top/Front/Left"},
       // The top's front and right edges, and the whole loop of the top, each picked as one chain.
       {{"Top/Front", "Top/Right"}, {"Top/Front", "Top/Right", "Top/Back", "Top/Left"}}},
      {side, {"Line.2"}},
      {other.body, {}},
      {other.pad, {"Lateral", "Top", "TopCircle"}},  // an element of another body
      {pad, {}},                                     // the edited feature itself, when it is edited
      {shaft, {}},
  };
  scene.updatable = {box.pad, other.pad, pad, shaft};
  scene.removableInterfaces = {"QARIPrtFactory", "QARISketchFactory"};
  return scene;
}

// A hole of a type on the box's top face at point, made where the user left off: the part's
// current feature stays what it was.
QARSpecObject* MadeHole(QARSpecObject* part, const char* name, const QARMathPoint& point, QARPrtHoleType type) {
  QARSpecObject* box = part->FindByName("Pad.1");
  auto* body = box ? dynamic_cast<QARBody*>(box->GetObject("Body")) : nullptr;
  QARCell* top = body ? body->FindCell("Top") : nullptr;
  if (!top) return nullptr;
  const QARISpecObject_var support = QARIFeaturize_var(QARBRepDecode(box, top, body).get())->Featurize();
  QARIPrtPart_var tree(part);
  const QARISpecObject_var current = tree->GetCurrentFeature();
  QARSpecObject* hole = Made(QARIPrtHoleFactory_var(part)->CreateHole(point, support, QARISpecObject_var(), 1), name);
  tree->SetCurrentFeature(current);
  if (QARINewHole_var typed{hole}) typed->SetType(type);
  return hole;
}

// A counterbored hole on the box's top face under a geometric standard, threaded down to a plane.
QARSpecObject* MadeThreadedHole(QARSpecObject* part) {
  QARSpecObject* box = part->FindByName("Pad.1");
  auto* body = box ? dynamic_cast<QARBody*>(box->GetObject("Body")) : nullptr;
  QARCell* bottom = body ? body->FindCell("Bottom") : nullptr;
  if (!bottom) return nullptr;
  QARSpecObject* hole = MadeHole(part, "Hole.1", QARMathPoint(30, 25, 20), PrtHoleCounterbored);
  QARINewHole_var threaded(hole);
  if (!threaded) return nullptr;
  threaded->SetThreaded(1);
  threaded->SetThreadDiameter(12.0);
  threaded->SetThreadBottomType(2);
  threaded->SetThreadBottomElement(QARIFeaturize_var(QARBRepDecode(box, bottom, body).get())->Featurize());
  // Under a geometric standard, so that its edit offers the standard's descriptions from the start.
  const std::vector<std::string> standards = QARGetNamesOfHoleStandard(PrtHoleCounterbored);
  if (QARIPrtHoleManagement_var management(hole); management && !standards.empty()) {
    management->SetGeometricStandard(QARUnicodeString(standards.front().c_str()));
    const std::vector<std::string> descriptions = QARGetListOfDescriptionForStandard(standards.front());
    if (!descriptions.empty()) management->SetDescription(QARUnicodeString(descriptions.front().c_str()));
  }
  return hole;
}

// A face of the box, as the feature a pick makes of it.
QARISpecObject_var BoxFace(QARSpecObject* part, const char* label) {
  QARSpecObject* box = part->FindByName("Pad.1");
  auto* body = box ? dynamic_cast<QARBody*>(box->GetObject("Body")) : nullptr;
  QARCell* face = body ? body->FindCell(label) : nullptr;
  QARIFeaturize_var featurize(face ? QARBRepDecode(box, face, body).get() : nullptr);
  return featurize ? featurize->Featurize() : QARISpecObject_var();
}

// A draft of the box's front and back faces about its bottom, made as its creation command
// leaves it after two face picks and a neutral pick.
QARSpecObject* AddDraft(QARSpecObject* part) {
  QARIPrtFactory_var factory(part);
  QARSpecObject* draft = Made(factory->CreateDraft(), "Draft.1");
  QARIPrtDraft_var sides(draft);
  if (!sides) return draft;
  QARListValQARISpecObject_var faces;
  for (const char* label : {"Front", "Back"}) faces.Append(BoxFace(part, label));
  QARIDraft_var(sides)->AddFaces(faces);
  sides->SetNeutralElement(BoxFace(part, "Bottom"), 1);
  return draft;
}

// A draft on both sides of the box's top face, as its definition command leaves it after the
// parting, a neutral face on each side and a face to draft were picked.
QARSpecObject* AddBothSidesDraft(QARSpecObject* part) {
  QARSpecObject* container = QARSpecObject::From(QARISpecObject_var(part)->GetFeatContainer().get());
  QARIPrtPrivateFactory_var factory(container);
  QARSpecObject* draft = factory ? Made(factory->CreateDraftBothSides(), "Draft.2") : nullptr;
  QARIPrtDraft_var sides(draft);
  if (!sides) return draft;
  QARIDraft_var(sides)->SetPartingElement(BoxFace(part, "Top"));
  sides->SetNeutralElement(BoxFace(part, "Bottom"), 1);
  sides->SetNeutralElement(BoxFace(part, "Right"), 2);
  QARListValQARISpecObject_var faces;
  faces.Append(BoxFace(part, "Left"));
  QARIDraft_var(sides)->AddFaces(faces);
  return draft;
}

// A chamfer of two of the box's top edges in the two-lengths mode, made as its creation command
// leaves it after two edge picks and the mode chosen.
QARSpecObject* AddChamfer(QARSpecObject* part) {
  QARIPrtFactory_var factory(part);
  QARSpecObject* chamfer = Made(factory->CreateChamfer(0), "Chamfer.1");
  QARIChamfer_var modeler(chamfer);
  QARSpecObject* box = part->FindByName("Pad.1");
  auto* body = box ? dynamic_cast<QARBody*>(box->GetObject("Body")) : nullptr;
  if (!modeler || !body) return chamfer;
  QARListValQARISpecObject_var edges;
  for (const char* label : {"Top/Front", "Top/Back"})
    if (QARCell* edge = body->FindCell(label))
      edges.Append(QARIFeaturize_var(QARBRepDecode(box, edge, body).get())->Featurize(MfTemporaryBody));
  modeler->AddElementsToChamfer(edges);
  modeler->SetMode(0);
  return chamfer;
}

// A tritangent fillet of the box's top and bottom that replaces its front, made where the user left
// off: the part's current feature stays what it was.
void AddTritangentFillet(QARSpecObject* part) {
  QARIPrtPart_var tree(part);
  const QARISpecObject_var current = tree->GetCurrentFeature();
  Made(QARIPrtFilletFactory_var(part)->CreateSolidTritangentFillet(BoxFace(part, "Top"), BoxFace(part, "Bottom"),
                                                                   BoxFace(part, "Front"), nullptr),
       "TritangentFillet.1");
  tree->SetCurrentFeature(current);
}

// A face-face fillet between the box's top and front faces, made where the user left off.
QARSpecObject* AddFaceFillet(QARSpecObject* part) {
  QARIPrtPart_var tree(part);
  const QARISpecObject_var current = tree->GetCurrentFeature();
  QARSpecObject* fillet = Made(QARIPrtFilletFactory_var(part)->CreateSolidFaceFillet(
                                   BoxFace(part, "Top"), BoxFace(part, "Front"), 4.0, QARISpecObject_var()),
                               "FaceFillet.1");
  tree->SetCurrentFeature(current);
  return fillet;
}

// The box's edges of labels, as the features an edge fillet's picks make of them.
QARListValQARISpecObject_var BoxEdges(QARSpecObject* part, std::initializer_list<const char*> labels) {
  QARListValQARISpecObject_var edges;
  QARSpecObject* box = part->FindByName("Pad.1");
  auto* body = box ? dynamic_cast<QARBody*>(box->GetObject("Body")) : nullptr;
  for (const char* label : labels)
    if (QARCell* cell = body ? body->FindCell(label) : nullptr)
      edges.Append(QARIFeaturize_var(QARBRepDecode(box, cell, body).get())->Featurize(MfTemporaryBody));
  return edges;
}

// An edge fillet made where the user left off, given its edges by define, and left as its
// definition command leaves it.
void AddEdgeFillet(QARSpecObject* part, const QARISpecObject_var& made, const char* name,
                   const std::function<void(QARIEdgeFillet&)>& define) {
  QARIPrtPart_var tree(part);
  const QARISpecObject_var current = tree->GetCurrentFeature();
  QARSpecObject* fillet = Made(made, name);
  if (QARIEdgeFillet_var edge{fillet}) define(*edge);
  if (QARIPrtEdgeFilletStatus_var status{fillet}) status->SetUpdateStatus(0);
  tree->SetCurrentFeature(current);
}

// A variable fillet of the box's top left edge with one imposed point at its middle and the linear
// law.
void AddVariableFillet(QARSpecObject* part) {
  AddEdgeFillet(part, QARIPrtFilletFactory_var(part)->CreateVarRadEdgeFillet(0), "VarRadEdgeFillet.1",
                [part](QARIEdgeFillet& edge) {
                  const QARListValQARISpecObject_var edges = BoxEdges(part, {"Top/Left"});
                  if (edges.Size() != 1) return;
                  edge.AddEdges(edges);
                  const QARISpecObject_var point = QARMfPointOnEdgeServices::CreatePointOnEdge(&edge, edges[1], 10.0);
                  if (point) edge.AddVariationPoint(point, 3.0);
                  edge.SetVariationLaw(1);
                });
}

// A constant-radius fillet of the three edges that meet at the box's top front left corner, with
// the blend its setback value makes there.
void AddBlendedFillet(QARSpecObject* part) {
  AddEdgeFillet(part, QARIPrtFilletFactory_var(part)->CreateConstRadEdgeFillet(0), "EdgeFillet.1",
                [part](QARIEdgeFillet& edge) {
                  edge.SetRadius(2.0);
                  edge.AddEdges(BoxEdges(part, {"Top/Front", "Top/Left", "Front/Left"}));
                  double setback = 4.0;
                  edge.SetSetBackValue(setback);
                });
}

// An automatic fillet of the box with its top as functional face and its bottom as sliver, as its
// definition command leaves it (the rounds with the fillet radius, the threshold half of it), made
// where the user left off.
void AddAutoFillet(QARSpecObject* part) {
  QARIPrtPart_var tree(part);
  const QARISpecObject_var current = tree->GetCurrentFeature();
  QARIPrtPrivateFactory_var factory(QARISpecObject_var(part)->GetFeatContainer().get());
  QARBaseUnknown_var first, second;
  QARIPrtAutoFillet_var autoFillet(
      Made(factory ? factory->CreateAutoFillet(QARISpecObject_var(), 3.0, 3.0, QARISpecObject_var(), first, second, 0)
                   : QARISpecObject_var(),
           "AutoFillet.1"));
  if (autoFillet) {
    QARListValQARISpecObject_var top, bottom;
    top.Append(BoxFace(part, "Top"));
    bottom.Append(BoxFace(part, "Bottom"));
    autoFillet->AddFunctionalFaces(top);
    autoFillet->AddSliversAndCracks(bottom);
    autoFillet->SetSameRadius(1);
    autoFillet->SetThreshold(1.5);
  }
  tree->SetCurrentFeature(current);
}

// An automatic draft of the box's front face pulled along its top, as its definition command
// leaves it, made where the user left off.
void AddAutoDraft(QARSpecObject* part) {
  QARIPrtPart_var tree(part);
  const QARISpecObject_var current = tree->GetCurrentFeature();
  QARIPrtPrivateFactory_var factory(QARISpecObject_var(part)->GetFeatContainer().get());
  QARIPrtAutoDraft_var draft(Made(factory ? factory->CreateAutoDraft(QARISpecObject_var(), 5.0, 1,
                                                                     QARMathVector(1.0, 0.0, 0.0), QARISpecObject_var())
                                          : QARISpecObject_var(),
                                  "AutoDraft.1"));
  if (draft) {
    draft->AfterCreation();
    draft->SetMainPullingDirection(BoxFace(part, "Top"));
    QARListValQARISpecObject_var front;
    front.Append(BoxFace(part, "Front"));
    draft->AddFunctionalFaces(front);
  }
  tree->SetCurrentFeature(current);
}

// An automatic fillet of the shape context on a surface of the part ("Surface.1"), as its
// definition command leaves it, made where the user left off.
void AddShapeAutoFillet(QARSpecObject* part) {
  QARIPrtPart_var tree(part);
  const QARISpecObject_var current = tree->GetCurrentFeature();
  QARSpecObject* surface = QARAddSurface(part, "Surface.1", QARMathPlane({0, 0, 60}, {1, 0, 0}, {0, 1, 0}), 40, 20);
  QARIPrtPrivateFactory_var factory(QARISpecObject_var(part)->GetFeatContainer().get());
  QARBaseUnknown_var first, second;
  QARIPrtAutoFillet_var autoFillet(Made(
      factory ? factory->CreateAutoFillet(QARISpecObject_var(surface), 3.0, 3.0, QARISpecObject_var(), first, second, 1)
              : QARISpecObject_var(),
      "AutoFillet.2"));
  if (autoFillet) autoFillet->SetSameRadius(1);
  tree->SetCurrentFeature(current);
}

// The dimension of a feature's parameter, shown in the view as the part's dimension provider shows
// it, so that the commands' dimension agents can take it and the user can drag it.
void ShowDimension(QARSpecObject* part, const char* feature, const QARIQvoParm_var& parameter) {
  const QARIDimProvider_var provider(part);
  QARPathElement* dimension = nullptr;
  if (provider && parameter &&
      SUCCEEDED(provider->GetDimension(QARISpecObject_var(part->FindByName(feature)), parameter, &dimension)) &&
      dimension)
    dimension->Release();
}

// The dimensions of the radii, lengths and angles of the dress-ups of the edited part.
void ShowDressUpDimensions(QARSpecObject* part) {
  if (QARIEdgeFillet_var blended{part->FindByName("EdgeFillet.1")}) {
    ShowDimension(part, "EdgeFillet.1", blended->GetRadiusParameter());
    if (QARIPrtEdgeFillet_var setbacks{blended.get()})
      ShowDimension(part, "EdgeFillet.1", setbacks->GetSetbackParameter());
  }
  if (QARIEdgeFillet_var variable{part->FindByName("VarRadEdgeFillet.1")})
    ShowDimension(part, "VarRadEdgeFillet.1", variable->GetPointValueParameter(1));
  if (QARIChamfer_var chamfer{part->FindByName("Chamfer.1")})
    ShowDimension(part, "Chamfer.1", chamfer->GetLength1Parameter());
  if (QARIPrtFaceFillet_var face{part->FindByName("FaceFillet.1")})
    ShowDimension(part, "FaceFillet.1", face->GetRadiusParameter());
  if (QARIDraft_var draft{part->FindByName("Draft.1")}) ShowDimension(part, "Draft.1", draft->GetAngleParameter(1));
}

// The sample part with a pocket and a groove more, and every factory-made feature changed as a
// user's edit leaves it: other lengths and angles, a thin pad, a reversed pocket, a groove about
// an edge of the box.
QARUserEventDriver::Scene EditedPart() {
  // The variable fillet's panel offers its values button, so that its values command is played.
  prt_edit_variable_fillet = 1;
  QARUserEventDriver::Scene scene = SamplePart();
  QARSpecObject* part = scene.part;
  QARSpecObject* side = part->FindByName("Sketch.2");
  QARIPrtFactory_var factory(part);
  QARSpecObject* pocket = Made(factory->CreatePocket(QARISpecObject_var(side)), "Pocket.1");
  QARSpecObject* groove = Made(factory->CreateGroove(QARISpecObject_var(side)), "Groove.1");
  if (QARIPrism_var pad = QARIPrism_var(part->FindByName("Pad.3"))) {
    pad->SetLength(1, 35.0);
    pad->SetLength(2, 5.0);
    pad->SetThin(1);
  }
  if (QARIPrism_var reversed = QARIPrism_var(pocket)) {
    reversed->SetLength(1, 8.0);
    reversed->ReverseDirection();
  }
  if (QARIRevol_var shaft = QARIRevol_var(part->FindByName("Shaft.1"))) shaft->SetAngle(1, 270.0);
  if (QARIRevol_var revolved = QARIRevol_var(groove)) {
    revolved->SetAngle(2, 30.0);
    // About the box's edge that stands in the sketch's plane.
    QARSpecObject* box = part->FindByName("Pad.1");
    auto* body = dynamic_cast<QARBody*>(box->GetObject("Body"));
    if (QARCell* edge = body ? body->FindCell("Front/Left") : nullptr)
      revolved->SetAxis(QARIFeaturize_var(QARBRepDecode(box, edge, body).get())->Featurize());
  }
  // In the tree only, so that its edit is played and the other commands' sequences stay as they were.
  MadeThreadedHole(part);
  AddDraft(part);
  AddBothSidesDraft(part);
  AddChamfer(part);
  AddTritangentFillet(part);
  AddFaceFillet(part);
  AddVariableFillet(part);
  AddBlendedFillet(part);
  AddAutoFillet(part);
  AddAutoDraft(part);
  AddShapeAutoFillet(part);
  for (const char* name : {"Pad.3", "Pocket.1", "Shaft.1", "Groove.1", "Hole.1", "Draft.1", "Draft.2", "Chamfer.1",
                           "TritangentFillet.1", "FaceFillet.1", "VarRadEdgeFillet.1", "EdgeFillet.1", "AutoFillet.1",
                           "AutoDraft.1", "Surface.1", "AutoFillet.2"})
    if (QARSpecObject* feature = part->FindByName(name)) feature->Update();
  ShowDressUpDimensions(part);
  scene.pickables.push_back({pocket, {}});
  scene.pickables.push_back({groove, {}});
  scene.updatable.push_back(pocket);
  scene.updatable.push_back(groove);
  return scene;
}

// The sample part whose main body holds a thousand features more: bare sketches and pads.
QARUserEventDriver::Scene ThousandFeatures() {
  QARUserEventDriver::Scene scene = SamplePart();
  QARSpecObject* body = QARSpecObject::From(QARIPrtPart_var(scene.part)->GetMainTool().get());
  for (int i = 0; i < kFillerFeatures; i += 2) {
    const std::string sketch = "Sketch." + std::to_string(100 + i);
    const std::string pad = "Pad." + std::to_string(100 + i);
    QARAddTestFeature(body, "Sketch", sketch.c_str());
    QARAddTestFeature(body, "Pad", pad.c_str());
  }
  scene.pickables.push_back({body->FindByName("Sketch.100"), {}});
  return scene;
}

// A multi-pad of a sketch of three squares, in the tree only, as an edit leaves it: reversed, its
// second domain longer.
void AddMultiPad(QARSpecObject* part) {
  QARSpecObject* body = QARSpecObject::From(QARIPrtPart_var(part)->GetMainTool().get());
  QARSpecObject* squares = QARAddMultiDomainSketch("Sketch.3", body, QARMathPlane({0, 0, 40}, {1, 0, 0}, {0, 1, 0}), 3);
  QARIMultiPrism_var multiPad(
      Made(QARIPrtMultiPrismFactory_var(part)->CreateMultiPad(QARISpecObject_var(squares)), "MultiPad.1"));
  if (!multiPad) return;
  multiPad->ReverseDirection();
  if (QARIPrtExtrusionDomain_var second = multiPad->GetDomain(2))
    QARIPrtLimit_var(second->GetFirstLimit())->SetLengthValue(30.0);
  QARSpecObject::From(multiPad.get())->Update();
}

// The sample part with a rib and a slot of the side sketch along the box's sketch, a stiffener
// on the side sketch, a multi-pad and a solid combine of the two sketches, so that their editions are
// played.
QARUserEventDriver::Scene SweptPart() {
  QARUserEventDriver::Scene scene = SamplePart();
  QARSpecObject* part = scene.part;
  const QARISpecObject_var side(part->FindByName("Sketch.2"));
  // Their profiles keep a pulling direction, so that their editions start with every profile
  // control option open.
  QARSpecObject* pulling = QARSceneBuilder::AddLine(
      "Line.3", QARSpecObject::From(QARIPrtPart_var(part)->GetMainTool().get()), {0, 0, 0}, {0, 0, 10});
  QARIPrtSweepFactory_var sweeps(part);
  for (const char* name : {"Rib.1", "Slot.1"}) {
    QARISweep_var sweep(name[0] == 'R' ? sweeps->CreateRib() : sweeps->CreateSlot());
    if (!sweep) continue;
    sweep->SetProfileElement(side);
    sweep->SetCenterCurveElement(QARISpecObject_var(part->FindByName("Sketch.1")));
    if (pulling) sweep->SetPullingDirElement(QARISpecObject_var(pulling));
    QARSpecObject* made = Made(QARISpecObject_var(sweep.get()), name);
    scene.pickables.push_back({made, {}});
    scene.updatable.push_back(made);
  }
  if (QARSpecObject* stiffener = Made(sweeps->CreateStiffener(side), "Stiffener.1")) {
    scene.pickables.push_back({stiffener, {}});
    scene.updatable.push_back(stiffener);
  }
  // A solid combine of the two sketches, and two sketches more to combine.
  QARSpecObject* body = QARSpecObject::From(QARIPrtPart_var(part)->GetMainTool().get());
  for (const auto& [name, plane] : {std::pair{"Sketch.4", QARMathPlane({0, 0, 5}, {1, 0, 0}, {0, 1, 0})},
                                    std::pair{"Sketch.5", QARMathPlane({0, 0, 0}, {1, 0, 0}, {0, 0, 1})}})
    scene.pickables.push_back({QARAddSketch(body, name, plane, 12.0, 8.0), {}});
  QARIPrtSolidCombineFactory_var combines(part->GetFeatContainer());
  if (QARSpecObject* combine =
          combines ? Made(combines->CreateSolidCombine(QARISpecObject_var(part->FindByName("Sketch.1")), side),
                          "SolidCombine.1")
                   : nullptr) {
    scene.pickables.push_back({combine, {}});
    scene.updatable.push_back(combine);
  }
  AddMultiPad(part);
  return scene;
}

// The sample part with a shell that opens the box's top and gives its front a thickness of its
// own, and a thickness of its bottom and of its back by a thickness of its own, as their
// definitions leave them, so that their editions are played.
QARUserEventDriver::Scene HollowedPart() {
  QARUserEventDriver::Scene scene = SamplePart();
  QARSpecObject* part = scene.part;
  QARSpecObject* box = part->FindByName("Pad.1");
  auto* body = box ? dynamic_cast<QARBody*>(box->GetObject("Body")) : nullptr;
  auto face = [&](const char* label) {
    QARCell* cell = body ? body->FindCell(label) : nullptr;
    return cell ? QARIFeaturize_var(QARBRepDecode(box, cell, body).get())->Featurize() : QARISpecObject_var();
  };
  QARIPrtPart_var(part)->SetCurrentFeature(QARISpecObject_var(box));
  QARIPrtFactory_var factory(part);
  QARListValQARISpecObject_var top;
  top.Append(face("Top"));
  const QARISpecObject_var madeShell = factory->CreateShell(top, 2.0, 0.0);
  if (QARIShell_var opened{madeShell}) opened->AddFaceWithDifferentThickness(face("Front"), 3.0, 0.0);
  if (QARSpecObject* shell = Made(madeShell, "Shell.1")) {
    scene.pickables.push_back({shell, {}});
    scene.updatable.push_back(shell);
  }
  QARIPrtPart_var(part)->SetCurrentFeature(QARISpecObject_var(box));
  QARListValQARISpecObject_var bottom;
  bottom.Append(face("Bottom"));
  const QARISpecObject_var madeThickness = factory->CreateThickness(bottom, 1.5);
  if (QARIThick_var thickened{madeThickness}) thickened->AddFaceWithDifferentThickness(face("Back"), 2.5);
  if (QARSpecObject* thickness = Made(madeThickness, "Thickness.1")) {
    scene.pickables.push_back({thickness, {}});
    scene.updatable.push_back(thickness);
  }
  return scene;
}

// The sample part with a remove face that takes the box's top and front out and keeps its back,
// as its definition leaves it, so that its edition is played.
QARUserEventDriver::Scene FaceRemovedPart() {
  QARUserEventDriver::Scene scene = SamplePart();
  QARSpecObject* part = scene.part;
  QARSpecObject* box = part->FindByName("Pad.1");
  auto* body = box ? dynamic_cast<QARBody*>(box->GetObject("Body")) : nullptr;
  auto face = [&](const char* label) {
    QARCell* cell = body ? body->FindCell(label) : nullptr;
    return cell ? QARIFeaturize_var(QARBRepDecode(box, cell, body).get())->Featurize() : QARISpecObject_var();
  };
  QARIPrtPart_var(part)->SetCurrentFeature(QARISpecObject_var(box));
  QARListValQARISpecObject_var toRemove;
  toRemove.Append(face("Top"));
  toRemove.Append(face("Front"));
  QARListValQARISpecObject_var toKeep;
  toKeep.Append(face("Back"));
  if (QARSpecObject* removed =
          Made(QARIPrtFactory_var(part)->CreateRemoveFace(toRemove, toKeep, QARISpecObject_var(), 0), "RemoveFace.1")) {
    scene.pickables.push_back({removed, {}});
    scene.updatable.push_back(removed);
  }
  return scene;
}

// The sample part with a defeaturing of the box holding a hole filter and a fillet filter, as
// its definition leaves them, so that its edition and the edits of its filters are played.
QARUserEventDriver::Scene DefeaturedPart() {
  QARUserEventDriver::Scene scene = SamplePart();
  QARSpecObject* part = scene.part;
  QARSpecObject* box = part->FindByName("Pad.1");
  QARIPrtPart_var(part)->SetCurrentFeature(QARISpecObject_var(box));
  const QARIPrtPrivateFactory_var factory(part->GetFeatContainer().get());
  const QARISpecObject_var made = factory ? factory->CreateDefeaturing(1) : QARISpecObject_var();
  if (const QARIPrtDefeaturing_var defeaturing{made})
    for (const char* kind : {strDefeaturingHoleFilter, strDefeaturingFilletFilter}) defeaturing->AddFilter(kind, 1);
  if (QARSpecObject* defeaturing = Made(made, "Defeaturing.1")) {
    scene.pickables.push_back({defeaturing, {}});
    scene.updatable.push_back(defeaturing);
  }
  return scene;
}

// The sample part with a plane across the box, a split of the box by that plane keeping its
// other side, and a partition of the box's top by the same plane within its box, so that both
// editions are played.
QARUserEventDriver::Scene SplitPart() {
  QARUserEventDriver::Scene scene = SamplePart();
  QARSpecObject* part = scene.part;
  QARSpecObject* box = part->FindByName("Pad.1");
  auto* body = box ? dynamic_cast<QARBody*>(box->GetObject("Body")) : nullptr;
  QARSpecObject* plane = QARSceneBuilder::AddPlane("Plane.Split", part, QARMathPlane({0, 0, 10}, {1, 0, 0}, {0, 1, 0}));
  scene.pickables.push_back({plane, {}});
  QARIPrtFactory_var factory(part);
  QARIPrtPart_var(part)->SetCurrentFeature(QARISpecObject_var(box));
  if (QARSpecObject* split = Made(factory->CreateSplit(QARISpecObject_var(plane), 1, true), "Split.1")) {
    scene.pickables.push_back({split, {}});
    scene.updatable.push_back(split);
  }
  QARIPrtPart_var(part)->SetCurrentFeature(QARISpecObject_var(box));
  const QARISpecObject_var partition = factory->CreateSplit(QARISpecObject_var(plane), 0, true);
  if (const QARIPrtSplit_var prt{partition}; prt && body) {
    prt->SetSplitType(QARSplitPartition);
    prt->SetLimitType(QARSplitLimitBox);
    QARCell* top = body->FindCell("Top");
    if (top) prt->AddVolume(QARIFeaturize_var(QARBRepDecode(box, top, body).get())->Featurize());
  }
  if (QARSpecObject* made = Made(partition, "Split.2")) {
    scene.pickables.push_back({made, {}});
    scene.updatable.push_back(made);
  }
  return scene;
}

// The sample part with a skin beside the box (a surface of six faces) and a thick surface of it
// with one face given offsets of its own, so that its edition is played.
QARUserEventDriver::Scene ThickSurfacePart() {
  QARUserEventDriver::Scene scene = SamplePart();
  QARSpecObject* part = scene.part;
  QARSpecObject* skin = QARAddTestFeature(part, "GSMFeature", "Skin.1");
  skin->SetAttribute("Behavior", static_cast<int>(QARMfBehaviorSurface));
  auto* skinBody = QARSceneBuilder::BoxBody(40, 20, 10);
  skin->SetAttribute("Body", QARBaseUnknown_var::Adopt(skinBody));
  QARSceneBuilder::SetUpToDate(skin);
  // The skin is not offered to picks: taken as a profile, it would play the sketch-based features'
  // own faults rather than the thick surface's, whose edit picks the box's faces.
  QARIPrtFactory_var factory(part);
  QARIPrtPart_var(part)->SetCurrentFeature(QARISpecObject_var(part->FindByName("Pad.1")));
  QARSpecObject* made = Made(factory->CreateThickSurface(QARISpecObject_var(skin), 0, 2.0, 1.0, 0), "ThickSurface.1");
  if (!made) return scene;
  if (QARCell* top = skinBody->FindCell("Top"))
    if (const QARIPrtOffset_var prt{made})
      prt->AddSubElement(
          QARIFeaturize_var(QARBRepDecode(skin, top, skinBody).get())->FeaturizeR(QARISpecObject_var(skin)), 3.0, 0.0);
  made->Update();
  scene.pickables.push_back({made, {}});
  scene.updatable.push_back(made);
  return scene;
}

// The sample part with a surface above the box and a replace face of the box's top and front by
// that surface, so that its edition is played and a new one has a surface to pick.
QARUserEventDriver::Scene ReplaceFacePart() {
  QARUserEventDriver::Scene scene = SamplePart();
  QARSpecObject* part = scene.part;
  QARSpecObject* box = part->FindByName("Pad.1");
  auto* body = box ? dynamic_cast<QARBody*>(box->GetObject("Body")) : nullptr;
  QARSpecObject* surface =
      QARAddSurface(part, "Surface.Replace", QARMathPlane({0, 0, 15}, {1, 0, 0}, {0, 1, 0}), 40, 20);
  scene.pickables.push_back({surface, {}});
  QARIPrtPart_var(part)->SetCurrentFeature(QARISpecObject_var(box));
  const QARISpecObject_var made = QARIPrtFactory_var(part)->CreateReplaceFace(QARISpecObject_var(surface), 0);
  if (const QARIPrtAlign_var feature{made}; feature && body)
    for (const char* label : {"Top", "Front"})
      if (QARCell* cell = body->FindCell(label))
        feature->AddFaceToRemove(QARIFeaturize_var(QARBRepDecode(box, cell, body).get())->Featurize());
  if (QARSpecObject* replaced = Made(made, "Align.1")) {
    scene.pickables.push_back({replaced, {}});
    scene.updatable.push_back(replaced);
  }
  QARSceneBuilder::SetUpToDate(surface);
  return scene;
}

// A tube of radius about the vertical line through centre, between the heights low and high: a
// surface of one cylindrical face, which no sketch-based feature takes as a profile.
QARSpecObject* AddTube(QARSpecObject* part, const char* name, const QARMathPoint& centre, double radius, double low,
                       double high) {
  auto* tube = new QARBody;
  const QARMathDirection up(0, 0, 1);
  const QARMathPoint bottom(centre.GetX(), centre.GetY(), low);
  const QARMathPoint top(centre.GetX(), centre.GetY(), high);
  tube->AddFace(new QARCylinder(QARMathLine(bottom, up), radius),
                {tube->AddCircle(bottom, up, radius, "Lower"), tube->AddCircle(top, up, radius, "Upper")}, "Side");
  QARSpecObject* surface = QARAddTestFeature(part, "GSMFeature", name);
  if (!surface) {
    tube->Release();
    return nullptr;
  }
  surface->SetAttribute("Body", QARBaseUnknown_var::Adopt(tube));
  QARSceneBuilder::SetUpToDate(surface);
  return surface;
}

// The sample part with a tube through the box and one beside it, and a sew surface of the first
// onto the box removing the box's top face, or a close surface of the second, so that their
// editions are played.
QARUserEventDriver::Scene SurfacedPart(bool sewing) {
  QARUserEventDriver::Scene scene = SamplePart();
  QARSpecObject* part = scene.part;
  QARSpecObject* box = part->FindByName("Pad.1");
  auto* body = box ? dynamic_cast<QARBody*>(box->GetObject("Body")) : nullptr;
  QARSpecObject* through = AddTube(part, "Surface.Tube", QARMathPoint(50, 25, 0), 10, -5, 25);
  QARSpecObject* beside = AddTube(part, "Surface.Beside", QARMathPoint(150, 25, 0), 10, 0, 20);
  for (QARSpecObject* surface : {through, beside})
    if (surface) scene.pickables.push_back({surface, {}});
  QARIPrtFactory_var factory(part);
  QARIPrtPart_var(part)->SetCurrentFeature(QARISpecObject_var(box));
  if (sewing) {
    const QARISpecObject_var made = factory->CreateSewSurface(QARISpecObject_var(through), 0);
    QARCell* top = body ? body->FindCell("Top") : nullptr;
    if (const QARIPrtSewing_var prt{made}; prt && top)
      prt->AddFaceToRemove(QARIFeaturize_var(QARBRepDecode(box, top, body).get())->Featurize());
    if (QARSpecObject* sewn = Made(made, "SewSurface.1")) {
      scene.pickables.push_back({sewn, {}});
      scene.updatable.push_back(sewn);
    }
    return scene;
  }
  if (QARSpecObject* closed = Made(factory->CreateCloseSurface(QARISpecObject_var(beside)), "CloseSurface.1")) {
    scene.pickables.push_back({closed, {}});
    scene.updatable.push_back(closed);
  }
  return scene;
}

QARUserEventDriver::Scene SewingPart() { return SurfacedPart(true); }
QARUserEventDriver::Scene CloseSurfacePart() { return SurfacedPart(false); }

// The sample part with a scaling of the box about one of its vertices, as its definition leaves
// it, so that its edition is played, and the box's pad made an imported feature with its own
// positioning and a transformation, so that the position import has something to import.
QARUserEventDriver::Scene ScaledPart() {
  QARUserEventDriver::Scene scene = SamplePart();
  QARSpecObject* part = scene.part;
  QARSpecObject* box = part->FindByName("Pad.1");
  auto* body = box ? dynamic_cast<QARBody*>(box->GetObject("Body")) : nullptr;
  QARCell* corner = body ? body->FindCell("Top/Front/Left") : nullptr;
  const QARISpecObject_var vertex =
      corner ? QARIFeaturize_var(QARBRepDecode(box, corner, body).get())->Featurize() : QARISpecObject_var();
  QARIPrtPart_var(part)->SetCurrentFeature(QARISpecObject_var(box));
  if (QARSpecObject* scaling = Made(QARIPrtFactory_var(part)->CreateScaling(vertex, 2.0), "Scaling.1")) {
    scene.pickables.push_back({scaling, {}});
    scene.updatable.push_back(scaling);
  }
  QARPrtTransformationRerouteServices::MakeImportedFeature(QARISpecObject_var(box), 1, 1);
  return scene;
}

// A thread and a tap on the lateral face of the second body's cylinder, both from its top.
QARUserEventDriver::Scene ThreadedPart() {
  QARUserEventDriver::Scene scene = SamplePart();
  QARSpecObject* part = scene.part;
  // Shown in a document window, whose viewer the dynamic sectioning cuts.
  QARFrmLayout::GetCurrentLayout()->OpenWindow();
  QARSpecObject* cylinder = part->FindByName("Pad.2");
  auto* body = cylinder ? dynamic_cast<QARBody*>(cylinder->GetObject("Body")) : nullptr;
  auto face = [&](const char* label) {
    QARCell* cell = body ? body->FindCell(label) : nullptr;
    QARIFeaturize_var featurize(cell ? QARBRepDecode(cylinder, cell, body).get() : nullptr);
    return featurize ? featurize->Featurize() : QARISpecObject_var();
  };
  for (const auto& [name, polarity] : {std::pair{"Thread.1", 0}, std::pair{"Thread.2", 1}}) {
    QARIThread_var thread(QARIPrtFactory_var(part)->CreateThread());
    if (!thread) continue;
    thread->SetLateralFace(face("Lateral"));
    thread->SetLimitFace(face("Top"));
    thread->SetDiameter(20.0);
    if (polarity == 1) thread->SetPolarity(1);
    QARSpecObject* made = Made(QARISpecObject_var(thread.get()), name);
    scene.pickables.push_back({made, {}});
    scene.updatable.push_back(made);
  }
  return scene;
}

// The sample part with a rectangular pattern of its box along a line and a plane, one instance
// switched off in its site, so that the pattern's edit is played.
QARUserEventDriver::Scene PatternedPart() {
  QARUserEventDriver::Scene scene = SamplePart();
  QARSpecObject* part = scene.part;
  QARSpecObject* body = QARSpecObject::From(QARIPrtPart_var(part)->GetMainTool().get());
  QARSpecObject* line = QARSceneBuilder::AddLine("Line.4", body, {0, 0, 0}, {10, 0, 0});
  QARSpecObject* plane = QARSceneBuilder::AddPlane("Plane.1", body, QARMathPlane());
  const QARISpecObject_var made = QARIPrtPatternFactory_var(part)->CreateRectPattern(
      QARISpecObject_var(part->FindByName("Pad.1")), QARISpecObject_var(line), QARISpecObject_var(plane), 3, 2, 120.0,
      60.0);
  if (QARSpecObject* pattern = Made(made, "RectPattern.1")) {
    if (const QARIPrtSite_var site{QARIRectPatt_var(made)->GetSite()}) site->SetInstanceState(2, 1, 0);
    pattern->Update();
    scene.pickables.push_back({pattern, {}});
    scene.pickables.push_back({line, {}});
    scene.pickables.push_back({plane, {}});
    scene.updatable.push_back(pattern);
  }
  return scene;
}

// The sample part with a circular pattern of its box, 4 instances on 2 circles about a line, one
// instance switched off in its site, so that the pattern's edit is played.
QARUserEventDriver::Scene CircularPatternedPart() {
  QARUserEventDriver::Scene scene = SamplePart();
  QARSpecObject* part = scene.part;
  QARSpecObject* body = QARSpecObject::From(QARIPrtPart_var(part)->GetMainTool().get());
  QARSpecObject* axis = QARSceneBuilder::AddLine("Line.4", body, {0, 0, 0}, {0, 0, 10});
  QARSpecObject* plane = QARSceneBuilder::AddPlane("Plane.1", body, QARMathPlane());
  const QARISpecObject_var made =
      QARIPrtPatternFactory_var(part)->CreateCircPattern(QARISpecObject_var(part->FindByName("Pad.1")));
  if (QARSpecObject* pattern = Made(made, "CircPattern.1")) {
    const QARICircPatt_var circ(made);
    circ->SetAxialReference(QARISpecObject_var(axis));
    circ->GetCircleCountParameter()->Valuate(2);
    if (const QARIPrtSite_var site{circ->GetSite()}) site->SetInstanceState(1, 2, 0);
    pattern->Update();
    scene.pickables.push_back({pattern, {}});
    scene.pickables.push_back({axis, {}});
    scene.pickables.push_back({plane, {}});
    scene.updatable.push_back(pattern);
  }
  return scene;
}

// The sample part with a user pattern of its box at the corners of a sketch, an anchor, and what a
// user picks as further positions or anchor: two points beside it, an axis system and a geometrical
// set of two points at the same place, so that the pattern's edit is played.
QARUserEventDriver::Scene UserPatternedPart() {
  QARUserEventDriver::Scene scene = SamplePart();
  QARSpecObject* part = scene.part;
  QARSpecObject* body = QARSpecObject::From(QARIPrtPart_var(part)->GetMainTool().get());
  QARSpecObject* corners = QARAddSketch(body, "Sketch.7", QARMathPlane(), 200.0, 100.0);
  const auto point = [](QARSpecObject* father, const char* name, double x, double y, double z) {
    QARSpecObject_var made = QARSpecObject_var::Adopt(QARCreateZeroDimResult(name, x, y, z));
    father->InsertChild(made.get());
    QARSceneBuilder::SetUpToDate(made.get());
    return made.get();
  };
  QARSpecObject* pointA = point(body, "Point.A", 300, 0, 0);
  QARSpecObject* pointB = point(body, "Point.B", 0, 300, 0);
  QARSpecObject_var set = QARSpecObject_var::Adopt(QARSpecObject::Create("GeometricalSet", "Set.1"));
  part->InsertChild(set.get());
  point(set.get(), "Set.P1", 10, 10, 10);
  point(set.get(), "Set.P2", 10, 10, 10);
  QARSpecObject_var axes = QARSpecObject_var::Adopt(QARSpecObject::Create("AxisSystem", "Axes.1"));
  axes->SetAttribute("Axes", std::vector<double>{0, 0, 50, 1, 0, 0, 0, 1, 0, 0, 0, 1});
  body->InsertChild(axes.get());
  QARSceneBuilder::SetUpToDate(axes.get());
  QARSceneBuilder::SetUpToDate(set.get());
  const QARISpecObject_var made =
      QARIPrtPatternFactory_var(part)->CreateUserPattern(QARISpecObject_var(part->FindByName("Pad.1")));
  if (QARSpecObject* pattern = Made(made, "UserPattern.1")) {
    const QARIUserPatt_var user(made);
    QARListValQARISpecObject_var positions;
    positions.Append(QARISpecObject_var(corners));
    user->ModifyPositionsList(positions);
    user->SetAnchor(QARISpecObject_var(pointB));
    user->GetInstanceCountParameter()->Valuate(5);
    if (const QARIPrtSite_var site{user->GetSite()}) site->SetInstanceState(2, 0, 0);
    pattern->Update();
    for (QARSpecObject* pickable : {pattern, corners, pointA, pointB, set.get(), axes.get()})
      scene.pickables.push_back({pickable, {}});
    scene.updatable.push_back(pattern);
  }
  return scene;
}

// A multi-pocket of a sketch of three squares on the box's top, in the tree only, its second
// domain deeper: the multi-pocket and that extrusion domain.
std::pair<QARSpecObject*, QARSpecObject*> AddMultiPocket(QARSpecObject* part) {
  QARSpecObject* body = QARSpecObject::From(QARIPrtPart_var(part)->GetMainTool().get());
  QARSpecObject* squares = QARAddMultiDomainSketch("Sketch.6", body, QARMathPlane({0, 0, 20}, {1, 0, 0}, {0, 1, 0}), 3);
  QARIMultiPrism_var multiPocket(
      Made(QARIPrtMultiPrismFactory_var(part)->CreateMultiPocket(QARISpecObject_var(squares)), "MultiPocket.1"));
  if (!multiPocket) return {nullptr, nullptr};
  const QARIPrtExtrusionDomain_var second = multiPocket->GetDomain(2);
  if (second) QARIPrtLimit_var(second->GetFirstLimit())->SetLengthValue(12.0);
  QARSpecObject::From(multiPocket.get())->Update();
  return {QARSpecObject::From(multiPocket.get()), QARSpecObject::From(second.get())};
}

// A draft of the box's right face along a reflect line, made as its creation command leaves it.
QARSpecObject* AddReflectLineDraft(QARSpecObject* part) {
  QARIPrtPart_var tree(part);
  const QARISpecObject_var current = tree->GetCurrentFeature();
  QARSpecObject* draft = Made(QARIPrtFactory_var(part)->CreateDraft(), "Draft.3");
  tree->SetCurrentFeature(current);
  QARIPrtDraft_var reflect(draft);
  if (!reflect) return draft;
  reflect->SetMode(1, 1);
  QARListValQARISpecObject_var faces;
  faces.Append(BoxFace(part, "Right"));
  QARIDraft_var(reflect)->AddFaces(faces);
  reflect->SetNeutralElement(BoxFace(part, "Top"), 1);
  return draft;
}

// A counterdrilled hole on the box's top in the mode that gives its counterdrill's diameter.
QARSpecObject* MadeCounterdrilledHole(QARSpecObject* part) {
  QARSpecObject* hole = MadeHole(part, "Hole.3", QARMathPoint(85, 10, 20), PrtHoleCounterdrilled);
  if (QARIPrtCDSHoleManagement_var counterdrill{hole}) counterdrill->SetMode(1);
  return hole;
}

// The edited part with what a designer adds to it next: a multi-pocket whose extrusion domain can
// be picked, a draft along a reflect line, a simple and a counterdrilled hole beside the threaded one,
// so that their edits are played.
QARUserEventDriver::Scene DressedPart() {
  QARUserEventDriver::Scene scene = EditedPart();
  QARSpecObject* part = scene.part;
  const auto [multiPocket, domain] = AddMultiPocket(part);
  for (QARSpecObject* feature :
       {multiPocket, domain, AddReflectLineDraft(part),
        MadeHole(part, "Hole.2", QARMathPoint(70, 25, 20), PrtHoleSimple), MadeCounterdrilledHole(part)})
    if (feature) {
      feature->Update();
      scene.pickables.push_back({feature, {}});
    }
  if (multiPocket) scene.updatable.push_back(multiPocket);
  return scene;
}

// The sample part with a third body added to the main body by an add, as its command leaves
// it, so that the add's edit is played; the second body is left for the operations to take.
QARUserEventDriver::Scene BooleanPart() {
  QARUserEventDriver::Scene scene = SamplePart();
  QARSpecObject* part = scene.part;
  QARSpecObject* body = QARAddTestFeature(part, "Body", "Body.3");
  QARSpecObject* box = QARSceneBuilder::AddBox("Pad.4", body, 10.0, 10.0, 10.0);
  QARSpecObject* last = part->FindByName("Shaft.1");
  const QARIPrtBooleanFactory_var factory(part);
  if (QARSpecObject* add =
          factory ? Made(factory->CreateAdd(QARISpecObject_var(last), QARISpecObject_var(body), 1), "Add.1")
                  : nullptr) {
    scene.pickables.push_back({add, {}});
    scene.updatable.push_back(add);
  }
  scene.pickables.push_back({body, {}});
  scene.pickables.push_back({box, {}});
  // An add of hybrid bodies in an ordered geometrical set, its operand aggregated under it, so that
  // the deletion in context has a boolean to delete.
  QARSpecObject* set = QARAddTestFeature(part, "OrderedGeometricalSet", "Geometrical Set.1");
  QARSpecObject* hybrid = QARAddTestFeature(set, "HybridBody", "Body.4");
  QARSpecObject* operated = QARAddTestFeature(part, "HybridBody", "Body.5");
  QARSpecObject* inContext = QARAddTestFeature(hybrid, "Add", "Add.2");
  inContext->SetAttribute("OperatedBody", QARBaseUnknown_var(operated));
  inContext->InsertChild(operated);
  for (QARSpecObject* made : {operated, inContext, hybrid, set}) QARSceneBuilder::SetUpToDate(made);
  scene.pickables.push_back({inContext, {}});
  return scene;
}

// The sample part with a drafted-filleted pad of its second sketch up to the box's top, as its
// creation command leaves it at OK: the pad, its draft and its fillets, so that their edits are played.
QARUserEventDriver::Scene DraftedFilletedPart() {
  QARUserEventDriver::Scene scene = SamplePart();
  QARSpecObject* part = scene.part;
  {
    QARScriptedUser user(part);
    QARPreselect(&user.Feature("Sketch.2"));
    user.Start("QARPrtCreatePrtPadDFCom");
    user.PickCell("face", "Top", "Pad.1");
    user.OK();
  }
  // The OK leaves what it made selected: the scene starts with nothing selected.
  QARFrmEditor::GetCurrentEditor()->GetCSO()->Empty();
  for (const char* name : {"Pad.4", "Draft.1", "ConstRadEdgeFillet.1"})
    if (QARSpecObject* made = part->FindByName(name)) {
      scene.pickables.push_back({made, {}});
      scene.updatable.push_back(made);
    }
  return scene;
}

// The sample part with a third body trimmed into the main body, a face of each operand listed, and
// a remove lump of the third body, as their commands leave them, so that both edits are played;
// the second body is left for the trim commands to take.
QARUserEventDriver::Scene TrimmedPart() {
  QARUserEventDriver::Scene scene = SamplePart();
  QARSpecObject* part = scene.part;
  QARSpecObject* body = QARAddTestFeature(part, "Body", "Body.3");
  QARSpecObject* box = QARSceneBuilder::AddBox("Pad.4", body, 10.0, 10.0, 10.0);
  const QARIPrtTrimFactory_var factory(part);
  const QARListValQARISpecObject_var none;
  const QARISpecObject_var main = QARIPrtPart_var(part)->GetMainTool();
  if (QARSpecObject* trim =
          factory ? Made(factory->CreateTrim(main, QARISpecObject_var(body), none, none, 0, 0, 0, 0), "Trim.1")
                  : nullptr) {
    auto* boxBody = dynamic_cast<QARBody*>(box->GetObject("Body"));
    const QARIFeaturize_var top(QARBRepDecode(box, boxBody ? boxBody->FindCell("Top") : nullptr, boxBody).get());
    if (const QARITrim_var faces{trim}; faces && top) faces->AddFaceToRemove(top->Featurize(), QARISpecObject_var());
    trim->Update();
    scene.pickables.push_back({trim, {}});
    scene.updatable.push_back(trim);
  }
  if (QARSpecObject* lumps =
          factory ? Made(factory->CreateTrim(QARISpecObject_var(body), QARISpecObject_var(), none, none, 0, 0, 0, 0),
                         "RemoveLump.1")
                  : nullptr) {
    scene.pickables.push_back({lumps, {}});
    scene.updatable.push_back(lumps);
  }
  scene.pickables.push_back({body, {}});
  scene.pickables.push_back({box, {"Top", "Bottom", "Front"}});
  return scene;
}

// The sample part with what the small commands around bodies work on: a box beside the pad, both
// giving and taking semantic attributes; an assemble with a colour mode of its own and a generative
// copy; and a second body that publishes technological results, one of them deleted.
QARUserEventDriver::Scene BodiesPart() {
  QARUserEventDriver::Scene scene = SamplePart();
  QARSpecObject* part = scene.part;
  QARSpecObject* body = QARSpecObject::From(QARIPrtPart_var(part)->GetMainTool().get());
  QARSpecObject* pad = part->FindByName("Pad.1");
  QARSpecObject* box = QARSceneBuilder::AddBox("Box.1", body, 10.0, 10.0, 10.0);
  for (QARSpecObject* painted : {pad, box})
    QARSemanticPainterControl::GivePainter(painted, "QARIPrtPad", {"Semantic.Material"});
  pad->SetAttribute("Semantic.Material", QARUnicodeString("Steel"));
  auto appended = [](const char* lateType, const char* name, QARSpecObject* father) {
    QARSpecObject_var made = QARSpecObject_var::Adopt(QARSpecObject::Create(lateType, name));
    father->InsertChild(made.get());
    return made.get();
  };
  QARSpecObject* assemble = appended("Assemble", "Assemble.1", body);
  assemble->SetAttribute("ColorMode", 0);
  QARSpecObject* copy = appended("GenerativeCopy", "Copy.1", body);
  copy->SetAttribute("CopyColorMode", 1);
  QARSpecObject* other = part->FindByName("Body.2");
  QARPublishTechnologicalResults(other);
  QARSpecObject* output = QARSpecObject::From(QARTechResOutputOf(other, true).get());
  appended("QARTRHole", "Hole result", output);
  QARSpecObject* thread = appended("QARTRThread", "Thread result", output);
  QARITerTechResResults_var(output)->DeleteResult(QARISpecObject_var(thread));
  for (QARSpecObject* pickable : {box, assemble, copy}) scene.pickables.push_back({pickable, {}});
  scene.updatable.push_back(box);
  // The scene starts as the user finds it: everything built.
  for (QARSpecObject* made :
       {pad, box, assemble, copy, output, output->GetChildren().front().get(), thread, other, body})
    QARSceneBuilder::SetUpToDate(made);
  return scene;
}

// The sample part with a plane across its box, a mirror of the box's pad about it that keeps the
// pad's specification, and a mirror of the current solid about it, so that the mirrors' edits are
// played.
QARUserEventDriver::Scene MirroredPart() {
  QARUserEventDriver::Scene scene = SamplePart();
  QARSpecObject* part = scene.part;
  QARSpecObject* body = QARSpecObject::From(QARIPrtPart_var(part)->GetMainTool().get());
  QARSpecObject* plane = QARSceneBuilder::AddPlane(
      "Plane.Mirror", body, QARMathPlane(QARMathPoint(100, 0, 0), QARMathVector(0, 1, 0), QARMathVector(0, 0, 1)));
  const QARIPrtMirrorFactory_var factory(part);
  QARListValQARISpecObject_var objects;
  objects.Append(QARISpecObject_var(part->FindByName("Pad.1")));
  const QARISpecObject_var listed = factory->CreateMirror(QARISpecObject_var(plane), objects);
  if (const QARIPrtMirror_var prt{listed}) prt->SetKeepSpec(1);
  QARSpecObject* ofList = Made(listed, "Mirror.1");
  QARSpecObject* ofSolid =
      Made(factory->CreateMirror(QARISpecObject_var(plane), QARListValQARISpecObject_var()), "Mirror.2");
  scene.pickables.push_back({plane, {}});
  for (QARSpecObject* mirror : {ofList, ofSolid})
    if (mirror) {
      scene.pickables.push_back({mirror, {}});
      scene.updatable.push_back(mirror);
    }
  return scene;
}

// Every object of the tree up to date, as after an update of the whole part.
void SetAllUpToDate(QARSpecObject* object) {
  for (const QARHandle<QARSpecObject>& child : object->GetChildren()) SetAllUpToDate(child.get());
  QARSceneBuilder::SetUpToDate(object);
}

// The threaded part with holes of each type on the box's top and the box patterned, the whole part
// up to date, so that the analyses open on holes, threads, taps and instances.
QARUserEventDriver::Scene AnalysisPart() {
  QARUserEventDriver::Scene scene = ThreadedPart();
  QARSpecObject* part = scene.part;
  const std::pair<const char*, QARPrtHoleType> holes[] = {{"Hole.1", PrtHoleSimple},
                                                          {"Hole.2", PrtHoleCounterbored},
                                                          {"Hole.3", PrtHoleCountersunk},
                                                          {"Hole.4", PrtHoleTapered},
                                                          {"Hole.5", PrtHoleCounterdrilled}};
  double x = 15.0;
  for (const auto& [name, type] : holes) {
    if (QARSpecObject* hole = MadeHole(part, name, QARMathPoint(x, 25, 20), type)) {
      QARINewHole_var(hole)->SetDiameter(x / 5.0);
      scene.pickables.push_back({hole, {}});
      scene.updatable.push_back(hole);
    }
    x += 15.0;
  }
  QARSpecObject* body = QARSpecObject::From(QARIPrtPart_var(part)->GetMainTool().get());
  QARSpecObject* line = QARSceneBuilder::AddLine("Line.4", body, {0, 0, 0}, {10, 0, 0});
  QARSpecObject* plane = QARSceneBuilder::AddPlane("Plane.1", body, QARMathPlane());
  if (QARSpecObject* pattern = Made(QARIPrtPatternFactory_var(part)->CreateRectPattern(
                                        QARISpecObject_var(part->FindByName("Pad.1")), QARISpecObject_var(line),
                                        QARISpecObject_var(plane), 3, 2, 120.0, 60.0),
                                    "RectPattern.1"))
    scene.pickables.push_back({pattern, {}});
  SetAllUpToDate(part);
  return scene;
}

// The fillet launchers build the older constant-radius definition command under its switch; each
// sequence starts from a reset session, so the scene sets the switch as it is built.
QARUserEventDriver::Scene SamplePartOlderConstantFillet() {
  force_old_cst_fillet_cmd = 1;
  return SamplePart();
}
QARUserEventDriver::Scene EditedPartOlderConstantFillet() {
  force_old_cst_fillet_cmd = 1;
  return EditedPart();
}
// The host starts the fillets with the shape context's argument where the user works on surfaces:
// the edited part's surface is there to be picked.
QARUserEventDriver::Scene EditedPartShapeContext() {
  QARUserEventDriver::Scene edited = EditedPart();
  edited.pickables.push_back({edited.part->FindByName("Surface.1"), {}});
  return edited;
}

}  // namespace

const std::vector<SceneKind>& Scenes() {
  static const std::vector<SceneKind> scenes = {
      {"empty part", &EmptyPart, 8, {}},
      {"sample part", &SamplePart, 1, {}},
      {"edited part", &EditedPart, 1, {}},
      // Its edits: the sample's features and one of the thousand.
      {"thousand features", &ThousandFeatures, 3, {"Pad.1", "Pad.2", "Pad.3", "Shaft.1", "Pad.100"}},
      // Its edits: the rib, the slot, the stiffener, the multi-pad and the solid combine.
      {"swept part", &SweptPart, 3, {"Rib.1", "Slot.1", "Stiffener.1", "MultiPad.1", "SolidCombine.1"}},
      // Its edit: the rectangular pattern.
      {"patterned part", &PatternedPart, 3, {"RectPattern.1"}},
      // Its edit: the circular pattern.
      {"circular patterned part", &CircularPatternedPart, 3, {"CircPattern.1"}},
      // Its edit: the user pattern.
      {"user patterned part", &UserPatternedPart, 3, {"UserPattern.1"}},
      // Every command works with the journal off: nothing is journaled, so an OK is not replayed.
      {"sample part, journal off", &SamplePart, 4, {}, false},
      {"edited part, journal off", &EditedPart, 4, {}, false},
      // Its edits: the shell and the thickness.
      {"hollowed part", &HollowedPart, 3, {"Shell.1", "Thickness.1"}},
      // Its edit: the remove face.
      {"face removed part", &FaceRemovedPart, 3, {"RemoveFace.1"}},
      // Its edit: the defeaturing.
      {"defeaturing part", &DefeaturedPart, 3, {"Defeaturing.1"}},
      // Its edit: the scaling.
      {"scaled part", &ScaledPart, 3, {"Scaling.1"}},
      // Its edits: the thread and the tap.
      {"threaded part", &ThreadedPart, 3, {"Thread.1", "Thread.2"}},
      // Its edit: the add of the third body.
      {"boolean part", &BooleanPart, 3, {"Add.1"}},
      // Its edits: the multi-pocket, the reflect-line draft, the simple and the counterdrilled holes.
      {"dressed part", &DressedPart, 3, {"MultiPocket.1", "Draft.3", "Hole.2", "Hole.3"}},
      // Its edits: the split and the partition.
      {"split part", &SplitPart, 3, {"Split.1", "Split.2"}},
      // Its edit: the thick surface of the skin.
      {"thick surface part", &ThickSurfacePart, 3, {"ThickSurface.1"}},
      // Its edit: the replace face.
      {"replace face part", &ReplaceFacePart, 3, {"Align.1"}},
      // Its edit: the sew surface.
      {"sewing part", &SewingPart, 3, {"SewSurface.1"}},
      // Its edit: the close surface.
      {"close surface part", &CloseSurfacePart, 3, {"CloseSurface.1"}},
      // Its edit: the box beside the pad.
      {"bodies part", &BodiesPart, 3, {"Box.1"}},
      // Its edits: the drafted-filleted pad, its draft and a fillet.
      {"drafted filleted part", &DraftedFilletedPart, 3, {"Pad.4", "Draft.1", "ConstRadEdgeFillet.1"}},
      // Its edits: the trim of the third body and its remove lump.
      {"trimmed part", &TrimmedPart, 3, {"Trim.1", "RemoveLump.1"}},
      // Its edits: the mirror of the pad and the mirror of the current solid.
      {"mirrored part", &MirroredPart, 3, {"Mirror.1", "Mirror.2"}},
      // Its edits: a hole and the tap the analyses find.
      {"analysis part", &AnalysisPart, 3, {"Hole.2", "Thread.2"}},
      // The older constant-radius fillet's creation and the edit of the edited part's constant
      // fillet, which its switch gives to that command.
      {"sample part, older constant fillet",
       &SamplePartOlderConstantFillet,
       4,
       {},
       true,
       {"QARPrtCreateFilletCommand"}},
      {"edited part, older constant fillet", &EditedPartOlderConstantFillet, 4, {}, true, {"edit EdgeFillet.1"}},
      // The shape design's automatic and variable fillets (their ends combo, their support trim).
      {"edited part, shape context",
       &EditedPartShapeContext,
       4,
       {},
       true,
       {"QARPrtModifyAutoFilletCommand SHAPE", "QARPrtCreateVarFilletCommand SHAPE"}},
  };
  return scenes;
}

const SceneKind* FindScene(const std::string& name) {
  for (const SceneKind& scene : Scenes())
    if (scene.name == name) return &scene;
  return nullptr;
}

}  // namespace robustness
