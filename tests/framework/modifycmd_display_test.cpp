// How a definition command changes the look of the model and gives it back (the inputs hidden and a
// contextual feature made transparent, colours, indicators, the ISO), and its conversions between
// picked elements, faces, features and paths.
#include <gtest/gtest.h>

#include "qar/errors.h"
#include "qar/features/shape.h"
#include "qar/graphicproperties.h"
#include "qar/layout.h"
#include "qar/selection.h"
#include "qar/visualization.h"
#include "testkit/DefinitionCommandFixture.h"

namespace spinetest {
namespace {

// Runs one definition command on a feature of the box part and checks what it changes in the
// display and what it gives back. SetUp starts the command; the helpers build features for it and
// read or write their show state and visual properties through the host's interfaces. The tests
// call the command directly, then look at the features, the editor's highlight set and ISO, or the
// returned faces, features and paths. Several calls form pairs, such as recording and restoring,
// where the second undoes the first. Table tests run SetUp and TearDown again around each case.
class DisplayTest : public DefinitionCommandTest {
 protected:
  void SetUp() override {
    DefinitionCommandTest::SetUp();
    // Each SetUp starts a new command, so a table test that calls SetUp per case also replaces the
    // pointer left from the case before. Base setup comes first because Start() belongs to the
    // base fixture.
    command = Start();
  }
  QARSpecObject* Add(QARSpecObject* father, const char* lateType, const char* name) {
    return QARAddTestFeature(father, lateType, name);
  }
  // A contextual surface of the test type under father with these inputs.
  QARSpecObject* ContextualSurface(QARSpecObject* father, std::initializer_list<QARSpecObject*> inputs) {
    QARSpecObject* surface = Add(father, kTestFeatureType, "Surf.1");
    // The hiding of inputs depends on these attributes together: later tests change Behavior to
    // solid, or InputKind to none, and the inputs then stay shown.
    surface->SetAttribute("Behavior", QARMfBehaviorSurface);
    surface->SetAttribute("Contextual", 1);
    surface->SetAttribute("InputKind", QARInputKindModification);
    // An empty inputs still writes an empty Inputs list, which a test can replace afterwards.
    QARSpecObjectList list;
    for (QARSpecObject* input : inputs) list.emplace_back(input);
    surface->SetAttribute("Inputs", list);
    return surface;
  }
  // The featurized face of Pad.1 labelled label (a new spec object outside the tree).
  QARISpecObject_var FeaturizedFace(const char* label, QARSpecObject* support = nullptr) {
    // The last constructor argument is the feature said to produce the cell. By default it is the
    // pad, which does; a test passes the sketch to get a face that its support does not produce.
    auto access = QARHandle<QARBRepAccess>::Adopt(
        new QARBRepAccess(box.box->FindCell(label), box.box, support ? support : box.pad));
    return QARIFeaturize_var(access.get())->Featurize();
  }
  static int ShowAttrOf(QARBaseUnknown* object) {
    // Starts as shown, so a call that leaves the value untouched reads as QARShow.
    QARShowAttr show = QARShow;
    QARIGraphicProperties_var(object)->GetShowAttr(show);
    return show;
  }
  static QARVisPropertiesValues Properties(QARBaseUnknown* feature, QARVisPropertyType type) {
    QARVisPropertiesValues values;
    // The properties are kept per path, so the feature is first asked for its own. GetPathElement
    // hands over a reference, which is released once the values are read.
    QARPathElement* path = nullptr;
    QARIPathAccess_var(feature)->GetPathElement(&path);
    QARIVisProperties_var(feature)->GetPropertiesAtt(values, type, path);
    path->Release();
    return values;
  }
  static void SetProperties(QARBaseUnknown* feature, QARVisPropertyType type, int pick, int opacity) {
    // Pick and opacity travel in one set of values for one property type, so a test that cares
    // about both mesh and global properties calls this twice.
    QARVisPropertiesValues values;
    values.SetPickAttr(pick);
    values.SetOpacity(opacity);
    QARPathElement* path = nullptr;
    QARIPathAccess_var(feature)->GetPathElement(&path);
    QARIVisProperties_var(feature)->SetPropertiesAtt(values, type, path);
    path->Release();
  }

  TestDefinitionCommand* command = nullptr;
};

// ---------------------------------------------------------------------------------------------
// Graphic properties
// ---------------------------------------------------------------------------------------------
TEST_F(DisplayTest, AContextualFeatureHidesItsInputsAndIsSeenThroughUntilItsPropertiesAreGivenBack) {
  QARSpecObject* set = Add(box.part, "GeometricalSet", "Set.1");
  QARSpecObject* first = Add(set, "GSMFeature", "Surface.1");
  QARSpecObject* second = Add(set, "GSMFeature", "Surface.2");
  QARISpecObject_var surface(ContextualSurface(set, {first, second}));
  // The two types get different opacities, 128 and 200, so that a restoration that mixed them up
  // or kept just one would show.
  SetProperties(surface.get(), QARVPMesh, 1, 128);
  SetProperties(surface.get(), QARVPGlobal, 1, 200);

  // Recording does two things at once: it keeps the present state and changes the display. The
  // inputs go to no-show, and the surface drops to pick 0 and opacity 0 for both types, so it is
  // seen through and cannot hide what lies behind it.
  command->RecordGraphicProperties(surface);

  EXPECT_EQ(ShowAttrOf(first), QARNoShow);
  EXPECT_EQ(ShowAttrOf(second), QARNoShow);
  for (QARVisPropertyType type : {QARVPMesh, QARVPGlobal}) {
    EXPECT_EQ(Properties(surface.get(), type).GetPickAttr(), 0);
    EXPECT_EQ(Properties(surface.get(), type).GetOpacity(), 0);
  }

  command->RestoreGraphicProperties(surface);

  EXPECT_EQ(ShowAttrOf(first), QARShow);
  EXPECT_EQ(ShowAttrOf(second), QARShow);
  // The values must be those set before the recording, not defaults: 128 for the mesh, 200 for the
  // global properties.
  EXPECT_EQ(Properties(surface.get(), QARVPMesh).GetOpacity(), 128);
  EXPECT_EQ(Properties(surface.get(), QARVPGlobal).GetOpacity(), 200);
  EXPECT_EQ(Properties(surface.get(), QARVPGlobal).GetPickAttr(), 1);
}

TEST_F(DisplayTest, AFeatureThatShowsNoInputsRecordsNothingAndGetsNothingBack) {
  QARSpecObject* set = Add(box.part, "GeometricalSet", "Set.1");
  QARSpecObject* input = Add(set, "GSMFeature", "Surface.1");
  QARISpecObject_var surface(ContextualSurface(set, {input}));
  SetProperties(surface.get(), QARVPMesh, 1, 128);
  // A complete record and restore with opacity 128 comes first, so the command has already held
  // values for this very surface when the recording that must keep nothing follows.
  command->RecordGraphicProperties(surface);
  command->RestoreGraphicProperties(surface);
  // With this input kind the next recording must leave both the input and the surface alone.
  QARSpecObject::From(surface.get())->SetAttribute("InputKind", QARInputKindNone);

  command->RecordGraphicProperties(surface);
  EXPECT_EQ(ShowAttrOf(input), QARShow);
  EXPECT_EQ(Properties(surface.get(), QARVPMesh).GetOpacity(), 128);
  // The value 50 tells the outcomes apart: it stays if nothing was recorded, while a value left
  // over from the first recording would bring back 128.
  SetProperties(surface.get(), QARVPMesh, 1, 50);  // changed meanwhile
  command->RestoreGraphicProperties(surface);

  EXPECT_EQ(Properties(surface.get(), QARVPMesh).GetOpacity(), 50);
}

// One row of the input table. The part of an input before the slash picks its father: a number
// makes a new set with that ToolKind, "own" takes the feature's tool and "body" the main body.
struct InputCase {
  const char* name;
  const char* featureTool;  // late type of the tool of the feature
  int featureToolKind;
  Strings inputs;  // "tool/feature": an input in a new tool of that kind, or "body/..." in the main body
  Strings hidden;  // the inputs hidden by the recording
};

TEST_F(DisplayTest, WhichInputsAreHiddenFollowsTheirToolsKindAndWhetherTheyShareTheFeaturesOutermostTool) {
  // The order of the inputs matters, because one that lies in no tool takes the kind of the input
  // before it, or 0 when it is first. With a feature tool of kind 2, "2/In.1" followed by
  // "body/In.2" hides nothing, as both count as 2; "body/In.2" alone counts as 0 and is hidden.
  const std::vector<InputCase> cases = {
      {"inputs of an unordered set are hidden", "OrderedGeometricalSet", 1, {"0/In.1"}, {"In.1"}},
      {"an ordered feature hides inputs of other tools", "OrderedGeometricalSet", 1, {"2/In.1"}, {"In.1"}},
      {"an ordered feature leaves the inputs of its own tool", "OrderedGeometricalSet", 1, {"own/In.1"}, {}},
      {"an input in no tool after one of kind 2 counts as kind 2", "GeometricalSet", 2, {"2/In.1", "body/In.2"}, {}},
      {"an input in no tool first counts as kind 0", "GeometricalSet", 2, {"body/In.2"}, {"In.2"}},
  };
  for (const InputCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A case needs features of its own, since the names and show states would otherwise meet those
    // of the case before. The inner block closes before TearDown so that its handles are released
    // first.
    SetUp();
    {
      QARSpecObject* tool = Add(box.part, c.featureTool, "Tool.1");
      tool->SetAttribute("ToolKind", c.featureToolKind);
      std::vector<QARSpecObject*> inputs;
      for (const std::string& input : c.inputs) {
        // Split at the first slash: "2/In.1" gives where "2" and name "In.1".
        const std::string where = input.substr(0, input.find('/')), name = input.substr(input.find('/') + 1);
        QARSpecObject* father = where == "body" ? box.body : where == "own" ? tool : nullptr;
        if (!father) {
          father = Add(box.part, "GeometricalSet", ("Set." + name).c_str());
          // Only a number can reach this line, as "own" and "body" already have a father;
          // std::stoi throws on text that does not start with one.
          father->SetAttribute("ToolKind", std::stoi(where));
        }
        inputs.push_back(Add(father, "GSMFeature", name.c_str()));
      }
      // Built without inputs because the helper takes an initializer list, which cannot be made
      // from a vector filled at run time. The real list is written just below, before the
      // recording reads it.
      QARSpecObject* surface = ContextualSurface(tool, {});
      QARSpecObjectList list(inputs.begin(), inputs.end());
      surface->SetAttribute("Inputs", list);
      QARISpecObject_var edited(surface);

      command->RecordGraphicProperties(edited);

      Strings hidden;
      // Names are gathered in the order of the inputs, so the expected list of a case must follow
      // that order too.
      for (QARSpecObject* input : inputs)
        if (ShowAttrOf(input) == QARNoShow) hidden.push_back(input->GetName().ConvertToChar());
      EXPECT_EQ(hidden, c.hidden);
    }
    TearDown();
  }
}

TEST_F(DisplayTest, ASolidKeepsItsInputsAsTheyAre) {
  QARSpecObject* set = Add(box.part, "GeometricalSet", "Set.1");
  QARSpecObject* input = Add(set, "GSMFeature", "Surface.1");
  QARSpecObject* solid = ContextualSurface(set, {input});
  // Apart from this attribute the surface is set up like the one whose inputs are hidden, so the
  // solid behaviour alone makes the difference.
  solid->SetAttribute("Behavior", QARMfBehaviorSolid);
  QARISpecObject_var edited(solid);

  command->RecordGraphicProperties(edited);

  EXPECT_EQ(ShowAttrOf(input), QARShow);
}

TEST_F(DisplayTest, OnlyTheChildrenOfTheCommandsFeatureAreHiddenOrShownByIt) {
  // Sketch.2 is added under the feature the command edits, while the box's own sketch is not its
  // child. A second argument of 1 hides a child and 0 shows it; for the other sketch the call has
  // no effect.
  QARISpecObject_var child(Add(feature, "Sketch", "Sketch.2"));
  QARISpecObject_var other(box.sketch);

  command->SetGraphicProperties(child, 1);
  command->SetGraphicProperties(other, 1);

  EXPECT_EQ(ShowAttrOf(child.get()), QARNoShow);
  EXPECT_EQ(ShowAttrOf(other.get()), QARShow);
  command->SetGraphicProperties(child, 0);
  EXPECT_EQ(ShowAttrOf(child.get()), QARShow);
}

// ---------------------------------------------------------------------------------------------
// Colours
// ---------------------------------------------------------------------------------------------
TEST_F(DisplayTest, SelectedFeaturesAreHighlightedInTheColourSlotAndTheSetIsToldOnce) {
  QARListValQARISpecObject_var features;
  features.Append(QARISpecObject_var(box.pad));
  features.Append(QARISpecObject_var(box.sketch));
  QARHSO* highlighted = editor->GetHSO();
  // The window is opened before the call, so that there is a viewer whose support can receive the
  // rendering data checked below.
  QARSupport& support = QARFrmLayout::GetCurrentLayout()->OpenWindow()->GetViewer()->GetSupport();

  EXPECT_EQ(command->ColorSelectedObjects(features, 3), S_OK);

  EXPECT_EQ(support.GetHighlightRenderingModes(), std::vector<int>{0});
  const QARVisHighlightRenderingData* rendering = support.GetHighlightRendering(0);
  ASSERT_NE(rendering, nullptr);
  EXPECT_EQ(rendering->GetMode(), 1);
  EXPECT_EQ(rendering->GetColor(0), (QARVisColor{255, 0, 255, 255}));
  EXPECT_EQ(rendering->GetColor(2), (QARVisColor{200, 100, 100, 255}));

  ASSERT_EQ(highlighted->GetSize(), 2);
  // The highlight set and the feature list both count from 1, and the elements come in the order
  // of the features.
  for (int i = 1; i <= 2; ++i) {
    auto* coloured = dynamic_cast<QARColorPathElement*>(highlighted->GetElement(i));
    ASSERT_NE(coloured, nullptr);
    EXPECT_EQ(coloured->GetColorSlot(), 3);
    EXPECT_EQ(coloured->GetLeafElement(), features[i]->GetImpl());
  }
  // Two elements were added but the end of additions was signalled once, after the whole batch
  // rather than per element.
  EXPECT_EQ(highlighted->GetEndOfAdditionsCount(), 1);

  QARListValQARISpecObject_var none;
  EXPECT_EQ(command->ColorSelectedObjects(none, 3), E_FAIL);
  // Makes the next creation of a coloured path element fail, so it is armed right before the call
  // that must report it.
  QARColorPathElement::FailNextCreation();
  EXPECT_EQ(command->ColorSelectedObjects(features, 4), E_OUTOFMEMORY);
  // The count was 1 after the first call. It rises by one over the two failing calls together, so
  // just one of them signals the end of additions.
  EXPECT_EQ(highlighted->GetEndOfAdditionsCount(), 2);
}

TEST_F(DisplayTest, FacesAreColouredForTheCommandAndResetAndGivenToTheCallerEachTime) {
  QARListValQARISpecObject_var features;
  // Three features go in and one face must come out: this is the one whose cell its support really
  // produces.
  features.Append(FeaturizedFace("Top"));
  features.Append(QARISpecObject_var(feature));        // not a featurized cell: skipped
  features.Append(FeaturizedFace("Top", box.sketch));  // the sketch does not produce it: skipped
  QARListPtrQARBaseUnknown faces;

  command->ColorizeFace(1, 255, 0, 0, features, faces);

  ASSERT_EQ(faces.Size(), 1);
  QARVisPropertiesValues shown;
  // The colour is read back from the face as a temporary property, so the permanent properties of
  // the pad are not involved.
  EXPECT_EQ(QARIMmiTemporaryVisProperties_var(faces[1])->GetTemporaryVisProperties(shown), S_OK);
  int red, green, blue;
  shown.GetColor(red, green, blue);
  EXPECT_EQ(red, 255);
  EXPECT_EQ(green, 0);
  EXPECT_EQ(QARIBRepAccess_var(faces[1])->GetCell()->GetLabel(), "Top");
  // Reinitialize empties the list, so the size of 1 after the next call counts the face of that
  // call alone.
  command->Reinitialize(faces);

  // With 0 as first argument the caller still gets the face, and must give it back in the same
  // way.
  command->ColorizeFace(0, 0, 0, 0, features, faces);
  ASSERT_EQ(faces.Size(), 1);
  command->Reinitialize(faces);
  EXPECT_EQ(faces.Size(), 0);
}

// ---------------------------------------------------------------------------------------------
// Indicators and the ISO
// ---------------------------------------------------------------------------------------------
TEST_F(DisplayTest, AnIndicatorIsPlacedOnTheCellOfAFeaturizedFaceOrOnTheElementItself) {
  QARISpecObject_var top = FeaturizedFace("Top");
  // The sketch does not produce this face, so its cell cannot be found again. The indicator then
  // falls back to the featurized face itself instead of being dropped.
  QARISpecObject_var lost = FeaturizedFace("Bottom", box.sketch);

  command->AddIndicator(top.get(), "R1");
  command->AddIndicator(box.pad, "Pad");
  command->AddIndicator(lost.get(), "Lost");

  // Symbols are indexed from 0 in the order in which the indicators were added.
  const auto& symbols = editor->GetISO()->GetSymbols();
  ASSERT_EQ(symbols.size(), 3u);
  EXPECT_EQ(QARIBRepAccess_var(symbols[0]->GetElement())->GetCell()->GetLabel(), "Top");
  EXPECT_EQ(symbols[0]->GetText(), QARUnicodeString("R1"));
  EXPECT_EQ(symbols[0]->GetAttribute(), 247);
  EXPECT_TRUE(symbols[0]->IsShown());
  EXPECT_EQ(symbols[1]->GetElement(), box.pad);
  EXPECT_EQ(symbols[2]->GetElement(), lost->GetImpl());

  command->RemoveIndicators();
  EXPECT_TRUE(editor->GetISO()->GetSymbols().empty());
}

TEST_F(DisplayTest, UnresolvedInputsAreShownInTheISOUntilItIsEmptied) {
  QARISpecObject_var top = FeaturizedFace("Top");
  QARISO* iso = editor->GetISO();
  // The size is taken first because the ISO belongs to the editor; EmptyISO has to bring it back
  // to this value.
  const int before = iso->GetSize();

  command->AddUnresolvedInISO(top);
  command->AddUnresolvedInISO(QARISpecObject_var(feature));  // no featurized cell: not shown

  EXPECT_EQ(command->GetNumberOfUnresolved(), 1);
  EXPECT_TRUE(iso->IsPresent(top->GetImpl()));
  // The result is the number of elements taken out: 1 for the face, then 0 when the second call
  // finds nothing left.
  EXPECT_EQ(command->EmptyISO(), 1);
  EXPECT_FALSE(iso->IsPresent(top->GetImpl()));
  EXPECT_EQ(iso->GetSize(), before);
  EXPECT_EQ(command->EmptyISO(), 0);
}

TEST_F(DisplayTest, EdgesAreShownInTheISOAsOneModelThatTheCallerReplacesAndRemoves) {
  QARListPtrQARCell edges, dashed;
  for (const char* label : {"Top/Front", "Top/Back"}) edges.Append(box.box->FindCell(label));
  dashed.Append(box.box->FindCell("Front/Left"));
  // The three cells are asked for their representation beforehand; the lists count from 1.
  for (QARCell* cell : {edges[1], edges[2], dashed[1]}) QARI3DGeoVisu_var(cell)->GiveRep();
  // A shift of 5 along Z must reappear in the bag's matrix, at row 2 and column 3 counted from 0.
  editor->SetModelMatrix(QARMathTransformation(QARMathVector(0, 0, 5)));
  QARISO* iso = editor->GetISO();
  QARModelForRep3D* model = nullptr;

  // The numbers after the lists are the colour 0, 255, 0, then the thickness 2, then the line type
  // 3 for the dashed edges; the solid ones keep type 0. The model pointer is null here, so the
  // command makes a model.
  command->CreateListEdgeForISO(&model, edges, dashed, 0, 255, 0, 2, 3);

  ASSERT_NE(model, nullptr);
  EXPECT_TRUE(iso->IsPresent(model));
  auto* bag = dynamic_cast<QAR3DBagRep*>(model->GetRep());
  ASSERT_NE(bag, nullptr);
  ASSERT_EQ(bag->GetChildren().size(), 3u);
  EXPECT_FLOAT_EQ(bag->GetMatrix().Get(2, 3), 5.0f);
  // The solid edges come first in the bag: children 0 and 1 are solid and child 2 is the dashed
  // one.
  QARRep* solidEdge = bag->GetChildren()[0].get();
  QARRep* dashedEdge = bag->GetChildren()[2].get();
  EXPECT_EQ(solidEdge->GetInheritanceModes(), (std::vector<int>{0x1004, 0x10, 0x40}));
  int red, green, blue, alpha;
  solidEdge->GetColorRGBA(red, green, blue, alpha);
  EXPECT_EQ(green, 255);
  EXPECT_EQ(alpha, 255);
  EXPECT_EQ(solidEdge->GetThickness(), 2);
  EXPECT_EQ(solidEdge->GetLineType(), 0);
  EXPECT_EQ(dashedEdge->GetLineType(), 3);
  EXPECT_EQ(dashedEdge->GetPickMode(), 1);

  const int shown = iso->GetSize();
  QARListPtrQARCell none;
  // Passing the model again replaces what is shown: the ISO keeps its size, and the new bag has 2
  // children, as no dashed edge is given. The caller must therefore use the pointer as it stands
  // after the call.
  command->CreateListEdgeForISO(&model, edges, none, 255, 0, 0, 1, 0);
  EXPECT_EQ(iso->GetSize(), shown);
  EXPECT_TRUE(iso->IsPresent(model));
  EXPECT_EQ(dynamic_cast<QAR3DBagRep*>(model->GetRep())->GetChildren().size(), 2u);

  command->Remove3DRepFromISO(model);
  EXPECT_FALSE(iso->IsPresent(model));
}

// ---------------------------------------------------------------------------------------------
// Faces, features and paths
// ---------------------------------------------------------------------------------------------
TEST_F(DisplayTest, TheFacesOfFeaturizedFacesAreCollectedAndPropagatedOnTheFeaturesInput) {
  QARListValQARISpecObject_var features;
  features.Append(FeaturizedFace("Top"));
  features.Append(FeaturizedFace("Bottom"));
  // Left is a face of the box, but its support is the sketch, so it is passed over and two faces
  // remain.
  features.Append(FeaturizedFace("Left", box.sketch));
  QARListPtrQARFace faces;

  command->GetFacesFromSpec(features, faces);

  ASSERT_EQ(faces.Size(), 2);
  EXPECT_EQ(faces[1]->GetLabel(), "Top");
  EXPECT_EQ(faces[2]->GetLabel(), "Bottom");

  // Propagation works on the object in ResultIN, so the feature needs the pad there first. The
  // sketch gets no such input in this test, and its list stays empty.
  feature->SetAttribute("ResultIN", QARBaseUnknown_var(box.pad));
  QARListPtrQARFace propagated;
  command->GetPropagatedFaces(QARISpecObject_var(feature), faces, propagated);
  EXPECT_EQ(propagated.Size(), 2);  // the box has no smooth edge
  QARListPtrQARFace untouched;
  command->GetPropagatedFaces(QARISpecObject_var(box.sketch), faces, untouched);
  EXPECT_EQ(untouched.Size(), 0);
  command->Reinitialize(faces);
}

// One row of the mode table. The expected names read "producer:cell" and follow the order of the
// faces.
struct RemoveFaceCase {
  const char* name;
  int mode;
  std::vector<std::string> features;
};

TEST_F(DisplayTest, TheFacesOfARemoveFaceFeatureBecomeFeaturesRelativeToWhatItsModeSays) {
  const std::vector<RemoveFaceCase> cases = {
      {"mode 0: relative to its result", 0, {"RemoveFace.1:Top", "RemoveFace.1:Front"}},
      {"mode 1: relative to its reference object", 1, {"Sketch.1:Top", "Sketch.1:Front"}},
      {"mode 4 too", 4, {"Sketch.1:Top", "Sketch.1:Front"}},
      {"another mode gives none", 2, {}},
  };
  for (const RemoveFaceCase& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    {
      QARSpecObject* removeFace = Add(box.body, "RemoveFace", "RemoveFace.1");
      removeFace->SetAttribute("Mode", c.mode);
      // The reference is set in every case, even for modes 0 and 2, so that the mode alone decides
      // whether it is used.
      removeFace->SetAttribute("Reference", QARBaseUnknown_var(box.sketch));
      QARListPtrQARFace faces;
      // FindCell gives a cell and the cast is not checked, so the label must name a face and not
      // an edge such as "Top/Front".
      faces.Append(static_cast<QARFace*>(box.box->FindCell("Top")));
      faces.Append(static_cast<QARFace*>(box.box->FindCell("Front")));
      QARListValQARISpecObject_var found;

      command->GetSpecFromFaces(QARISpecObject_var(removeFace), faces, found);

      std::vector<std::string> names;
      for (int i = 1; i <= found.Size(); ++i) names.push_back(NameOf(found[i].get()));
      EXPECT_EQ(names, c.features);
    }
    TearDown();
  }
}

TEST_F(DisplayTest, AFeatureThatIsNotARemoveFaceGetsTheHostsNullHandleError) {
  QARListPtrQARFace faces;
  QARListValQARISpecObject_var found;
  QARError* raised = nullptr;
  try {
    // The face list is empty, so the error must come from the feature itself and not from handling
    // a face.
    command->GetSpecFromFaces(QARISpecObject_var(feature), faces, found);
  } catch (QARError* error) {
    raised = error;
  }
  // Without an error the pointer is still null, and the assertion stops the test before Flush
  // would use it.
  ASSERT_NE(raised, nullptr);
  raised->Flush();
}

TEST_F(DisplayTest, APickedFaceIsFeaturizedRelativeToTheFeaturesResult) {
  // This path ends in a cell of the pad, the next one in the pad itself. The pick is on Pad.1, yet
  // the featurized face is named after Test.1, the feature passed in; the path without a face and
  // the null path both give a null result.
  auto face = QARHandle<QARPathElement>::Adopt(QARPickPathOfCell(box.pad, "Top"));
  auto notAFace = QARHandle<QARPathElement>::Adopt(QARPickPathOfFeature(box.pad));

  EXPECT_EQ(NameOf(command->GetRsurFeature(QARISpecObject_var(feature), face.get()).get()), "Test.1:Top");
  EXPECT_FALSE(command->GetRsurFeature(QARISpecObject_var(feature), notAFace.get()));
  EXPECT_FALSE(command->GetRsurFeature(QARISpecObject_var(feature), nullptr));
}

TEST_F(DisplayTest, AnObjectIsGivenItsPathInTheWorkingPath) {
  auto picked = QARHandle<QARPathElement>::Adopt(QARPickPathOfFeature(box.pad));
  const ULONG references = picked->GetRefCount();

  // A path element comes back as itself with one more reference, so the caller releases the result
  // here just as it would a newly made path.
  QARPathElement* same = command->GivePathElementFrom(picked.get());
  EXPECT_EQ(same, picked.get());
  EXPECT_EQ(picked->GetRefCount(), references + 1);
  same->Release();

  auto padPath = QARHandle<QARPathElement>::Adopt(command->GivePathElementFrom(box.pad));
  ASSERT_EQ(padPath->GetSize(), 3);
  EXPECT_EQ(NameOf((*padPath)[1]), "PartBody");
  EXPECT_EQ(padPath->GetLeafElement(), box.pad);

  // A feature with no father has no place in the part, so its path has to be built on another one.
  auto outside = QARSpecObject_var::Adopt(QARSpecObject::Create("Pad", "Free.1"));
  auto underFeature = QARHandle<QARPathElement>::Adopt(command->GivePathElementFrom(outside.get()));
  ASSERT_EQ(underFeature->GetSize(), 4);  // the feature's path, then the object
  EXPECT_EQ((*underFeature)[2], feature);
  EXPECT_EQ(underFeature->GetLeafElement(), outside.get());

  // Once the feature can no longer build its path, the object is put directly under the working
  // path, which gives 2 elements instead of 4.
  QARSwitchInterfaceOff(feature, "QARIBuildPath");
  auto inWorkingPath = QARHandle<QARPathElement>::Adopt(command->GivePathElementFrom(outside.get()));
  ASSERT_EQ(inWorkingPath->GetSize(), 2);  // the part, then the object
  EXPECT_EQ(inWorkingPath->GetLeafElement(), outside.get());
}

TEST_F(DisplayTest, APickedElementBecomesTheFeaturesInputOnlyWhenTheFeatureDoesNotBuildThatInputItself) {
  feature->SetAttribute("ResultIN", QARBaseUnknown_var(box.sketch));
  QARISpecObject_var edited(feature);
  // The cell is the same in all the picks; what varies is the producer, on which the decision
  // rests.
  auto pick = [this](QARSpecObject* producer) {
    return QARIBRepAccess_var::Adopt(new QARBRepAccess(box.box->FindCell("Top"), box.box, producer));
  };

  QARIBRepAccess_var onPad = pick(box.pad);
  EXPECT_EQ(NameOf(command->UpdateResultIn(edited, onPad).get()), "Pad.1");
  EXPECT_EQ(NameOf(feature->GetObject("ResultIN")), "Pad.1");

  // Taking this pick would make the feature an input of itself, so it is refused with a null
  // result.
  QARIBRepAccess_var onItself = pick(feature);
  EXPECT_FALSE(command->UpdateResultIn(edited, onItself));

  // Other.1 builds on Sketch.1 and on Between.1, which builds on the edited feature.
  QARSpecObject* between = Add(box.body, "Pad", "Between.1");
  // The dependency is indirect and sits behind the second input of Other.1, so the search must go
  // on past Sketch.1 and down through Between.1 to reach the edited feature.
  between->SetAttribute("Inputs", QARSpecObjectList{QARBaseUnknown_var(feature)});
  QARSpecObject* other = Add(box.body, "Pad", "Other.1");
  other->SetAttribute("Inputs", QARSpecObjectList{QARBaseUnknown_var(box.sketch), QARBaseUnknown_var(between)});
  QARIBRepAccess_var onOther = pick(other);
  EXPECT_FALSE(command->UpdateResultIn(edited, onOther));
  // A refused pick leaves the input of the last accepted one in place.
  EXPECT_EQ(NameOf(feature->GetObject("ResultIN")), "Pad.1");

  QARIBRepAccess_var none;
  EXPECT_FALSE(command->UpdateResultIn(edited, none));
}

// ---------------------------------------------------------------------------------------------
// Without an editor
// ---------------------------------------------------------------------------------------------
TEST(DisplayWithoutEditorTest, NothingIsHighlightedAndNoPathIsMadeWithoutAnEditor) {
  // No fixture is used, so the session is reset by hand. The live count is taken after that, and
  // the inner block releases the handles before the second reset and count.
  QARResetSession();
  const long live = QARLiveObjectCount();
  {
    auto free = QARSpecObject_var::Adopt(QARSpecObject::Create(kTestFeatureType, "Free.1"));
    auto command = QARHandle<TestDefinitionCommand>::Adopt(new TestDefinitionCommand(free.get()));
    QARListValQARISpecObject_var features;
    features.Append(QARISpecObject_var(free.get()));

    // The literal is unsigned and HRESULT is signed, hence the cast. The code differs from the
    // E_FAIL returned for an empty list.
    EXPECT_EQ(command->ColorSelectedObjects(features, 1), static_cast<HRESULT>(0x8000FFFF));
    EXPECT_EQ(command->GivePathElementFrom(free.get()), nullptr);
  }
  QARResetSession();
  EXPECT_EQ(QARLiveObjectCount(), live);
}

}  // namespace
}  // namespace spinetest
