// The shape utilities on the test part, reached as other libraries reach them: placement of a new
// shape-design feature after its reference input, the insertion check and its warning, the datum
// conversion, the keep mode, the visibility of inputs and the replacement of one object by another.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "qar/dialog.h"
#include "qar/errors.h"
#include "qar/features/events.h"
#include "qar/features/insertion.h"
#include "qar/features/shape.h"
#include "qar/features/update.h"
#include "qar/graphicproperties.h"
#include "qar/settings.h"
#include "qar/shapedesign.h"
#include "qar/shapeutilities.h"
#include "qar/zvn.h"
#include "testkit/QARModelFingerprint.h"
#include "testkit/QARSceneBuilder.h"
#include "testkit/QARSessionTest.h"
#include "testkit/QARTestParts.h"

namespace {

using Names = std::vector<std::string>;

Names ChildNames(QARSpecObject* father) {
  Names names;
  for (const auto& child : father->GetChildren()) names.push_back(child->GetName().str());
  return names;
}

// A shape-design feature that modifies its inputs (the first is the one it modifies).
QARSpecObject* AddModification(QARSpecObject* father, const char* name, std::vector<QARSpecObject*> inputs,
                               int position = 0) {
  QARSpecObject* feature = QARAddTestFeature(father, "GSMFeature", name, position);
  QARSpecObjectList list;
  for (QARSpecObject* input : inputs) list.emplace_back(input);
  feature->SetAttribute("InputKind", int{QARInputKindModification});
  feature->SetAttribute("Inputs", list);
  return feature;
}

class UIShapeUtilitiesTest : public QARSessionTest {
 protected:
  void SetUp() override {
    QARSessionTest::SetUp();
    QARIPrtUIShapeUtilities* raw = nullptr;
    ASSERT_EQ(QARCreateQARIPrtUIShapeUtilities(&raw), S_OK);
    utilities = QARIPrtUIShapeUtilities_var::Adopt(raw);
    box = QARBuildBoxPart();
    set = QARAddTestFeature(box.part, "GeometricalSet", "Set.1");
    for (const char* name : {"Point.1", "Line.1", "Surface.1", "Extra.1", "Extra.2"})
      QARAddTestFeature(set, "GSMFeature", name);
    other = QARAddTestFeature(box.part, "GeometricalSet", "Set.2");
  }
  void TearDown() override {
    utilities = nullptr;
    QARSessionTest::TearDown();
  }

  QARSpecObject* InSet(const char* name) { return set->FindByName(name); }

  void SetPreferences(int datumCreation, int placement) {
    QARIMmiPartInfrastructurePreferencesAtt* raw = nullptr;
    ASSERT_EQ(
        QARInstantiateComponent("QARMmuPartInfrastructurePreferencesCtrl",
                                QARIMmiPartInfrastructurePreferencesAtt::ClassId(), reinterpret_cast<void**>(&raw)),
        S_OK);
    auto preferences = QARIMmiPartInfrastructurePreferencesAtt_var::Adopt(raw);
    preferences->SetDatumCreation(datumCreation);
    preferences->SetPlacement(placement);
  }

  QARIPrtUIShapeUtilities_var utilities;
  QARTestBoxPart box{};
  QARSpecObject* set = nullptr;    // unordered: Point.1, Line.1, Surface.1, Extra.1, Extra.2
  QARSpecObject* other = nullptr;  // an empty unordered set
};

TEST_F(UIShapeUtilitiesTest, WithoutAFlagOrAFeatureNothingIsTouched) {
  QARSpecObject* split = AddModification(other, "Split.1", {InSet("Surface.1")});
  const std::string before = QARModelFingerprint(box.part);
  EXPECT_EQ(utilities->ManageFeatureInsertion(split, 0, nullptr, 0), E_FAIL);
  EXPECT_EQ(utilities->ManageFeatureInsertion(nullptr, 1, nullptr, 0), E_FAIL);
  EXPECT_EQ(QARModelFingerprint(box.part), before);
  EXPECT_EQ(QARZVNSettings::GetZVNSettings()->GetKeepModeValidationCount(), 0);
  EXPECT_TRUE(QARGuiBasicUtilitiesServices::GetGroupInputRecords().empty());
  EXPECT_TRUE(QARGetShapeBodyInsertionRecords().empty());
}

// With placement on, a new feature goes right after its reference input: the modified input, or
// the input that comes last in the modified input's unordered set.
struct PlacementCase {
  const char* label;
  std::vector<const char*> inputs;  // the first is the modified one
  Names expected;
};

class UIShapeUtilitiesPlacementTest : public UIShapeUtilitiesTest,
                                      public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(UIShapeUtilitiesPlacementTest, TheNewFeatureGoesAfterItsReferenceInput) {
  SetPreferences(0, 2);
  std::vector<QARSpecObject*> inputs;
  for (const char* name : GetParam().inputs) inputs.push_back(InSet(name));
  QARSpecObject* split = AddModification(other, "Split.1", inputs);

  EXPECT_EQ(utilities->ManageFeatureInsertion(split, 1, nullptr, 0), S_OK);

  EXPECT_EQ(ChildNames(set), GetParam().expected);
  EXPECT_TRUE(other->GetChildren().empty());
  // The keep mode of the settings (1 at the start) is validated and given to the feature.
  EXPECT_EQ(QARZVNSettings::GetZVNSettings()->GetKeepModeValidationCount(), 1);
  EXPECT_EQ(split->GetInteger("KeepMode"), 1);
  EXPECT_EQ(QARGuiBasicUtilitiesServices::GetGroupInputRecords(), Names{"Split.1"});
  // The old father and the set are told to follow now, then the insertion is checked.
  Names events;
  for (const auto& entry : QARGetDispatchedModelEvents()) events.push_back(entry.object + ":" + entry.event);
  EXPECT_EQ(events, (Names{"Set.2:QARMuiModifyNow", "Set.2:QARIRedrawEvent", "Set.1:QARMuiModifyNow",
                           "Set.1:QARIRedrawEvent"}));
  ASSERT_EQ(QARGetShapeBodyInsertionRecords().size(), 1u);
  EXPECT_EQ(QARGetShapeBodyInsertionRecords()[0].feature, "Split.1");
  EXPECT_EQ(QARGetShapeBodyInsertionRecords()[0].input, "Surface.1");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UIShapeUtilitiesPlacementTest,
    ::testing::Values(PlacementCase{"TheModifiedInputAlone",
                                    {"Surface.1"},
                                    {"Point.1", "Line.1", "Surface.1", "Split.1", "Extra.1", "Extra.2"}},
                      PlacementCase{"ALaterInputOfTheSameSetWins",
                                    {"Surface.1", "Line.1", "Extra.2"},
                                    {"Point.1", "Line.1", "Surface.1", "Extra.1", "Extra.2", "Split.1"}},
                      PlacementCase{"EarlierInputsDoNot",
                                    {"Surface.1", "Point.1"},
                                    {"Point.1", "Line.1", "Surface.1", "Split.1", "Extra.1", "Extra.2"}}),
    [](const ::testing::TestParamInfo<PlacementCase>& info) { return std::string(info.param.label); });

// A feature in an ordered set is checked where it is; a refused check shows the warning and gives
// its result, and the feature stays where it was put.
TEST_F(UIShapeUtilitiesTest, ARefusedInsertionWarnsAndLeavesTheFeatureWhereItIs) {
  QARSpecObject* ordered = QARAddTestFeature(box.part, "OrderedGeometricalSet", "OrderedSet.1");
  QARSpecObject* split = AddModification(ordered, "Split.1", {InSet("Surface.1")});
  const HRESULT refused = static_cast<HRESULT>(0x80040001);
  QARSetShapeBodyInsertionResult(refused);
  const std::string before = QARModelFingerprint(box.part);

  EXPECT_EQ(utilities->ManageFeatureInsertion(split, 0, nullptr, 1), refused);

  ASSERT_EQ(QARDlgModalRecords().size(), 1u);
  const QARDlgModalRecord& warning = QARDlgModalRecords()[0];
  EXPECT_EQ(warning.name, "Warning");
  EXPECT_EQ(warning.style, 0x8100200u);
  EXPECT_EQ(warning.title.str(), "Warning");
  EXPECT_EQ(warning.message.str(), "Feature insertion in\tlinear structure has failed.");
  EXPECT_EQ(QARModelFingerprint(box.part), before);
}

// The user asks for datums, but the feature lies where no set can take it: the insertion is refused
// before the feature is turned into a datum, so the part loses nothing.
TEST_F(UIShapeUtilitiesTest, AFeatureWithNoSetToGoInIsNotTurnedIntoADatum) {
  SetPreferences(1, 0);
  QARZVNSettings::GetZVNSettings()->SetKeepMode(0);  // the keep mode alone would mark the feature
  QARSpecObject* surface = QARAddTestFeature(box.body, "GSMFeature", "Surface.9");
  surface->SetAttribute("Body", QARBaseUnknown_var(box.box));
  const std::string before = QARModelFingerprint(box.part);

  EXPECT_EQ(utilities->ManageFeatureInsertion(surface, 1, nullptr, 0), E_FAIL);

  EXPECT_EQ(QARModelFingerprint(box.part), before);
  EXPECT_EQ(surface->GetFatherObject(), box.body);
}

// Asked for datums, a new shape feature gives way to one datum of its result: a copy of the result
// held by a datum of its first domain's dimension, appended to the set; the feature leaves the
// tree and its inputs are shown. Without a copy to hold, the feature itself is taken out of the
// procedural view as the datum, where it was; without a result it stays as it was.
struct DatumCase {
  const char* label;
  QARBody* (*result)();   // null: the feature has none
  const char* datumType;  // null: no datum is made of the result
  Names expectedSet;
};

QARBody* PointResult() {
  auto* body = new QARBody;
  body->AddVertex({1, 2, 3}, "P");
  return body;
}
QARBody* CurveResult() {
  auto* body = new QARBody;
  body->AddLine(body->AddVertex({0, 0, 0}, "A"), body->AddVertex({10, 0, 0}, "B"), "AB");
  return body;
}
// A square of four edges: with one face on it, or split along its diagonal into two faces that
// leave its sides free.
QARBody* SquareResult(bool split) {
  auto* body = new QARBody;
  QARVertex* a = body->AddVertex({0, 0, 0}, "A");
  QARVertex* b = body->AddVertex({10, 0, 0}, "B");
  QARVertex* c = body->AddVertex({10, 10, 0}, "C");
  QARVertex* d = body->AddVertex({0, 10, 0}, "D");
  QAREdge* ab = body->AddLine(a, b, "AB");
  QAREdge* bc = body->AddLine(b, c, "BC");
  QAREdge* cd = body->AddLine(c, d, "CD");
  QAREdge* da = body->AddLine(d, a, "DA");
  const QARMathPlane xy({0, 0, 0}, {1, 0, 0}, {0, 1, 0});
  if (!split) {
    body->AddFace(new QARPlane(xy), {ab, bc, cd, da}, "Square");
    return body;
  }
  QAREdge* ac = body->AddLine(a, c, "AC");
  body->AddFace(new QARPlane(xy), {ab, bc, ac}, "Lower");
  body->AddFace(new QARPlane(xy), {cd, da, ac}, "Upper");
  return body;
}
QARBody* SurfaceResult() { return SquareResult(true); }
QARBody* FaceResult() { return SquareResult(false); }
QARBody* VolumeResult() { return QARSceneBuilder::BoxBody(10, 20, 30); }
QARBody* EmptyResult() { return new QARBody; }

const Names kSetBefore{"Point.1", "Line.1", "Surface.1", "Extra.1", "Extra.2"};
Names SetThen(const char* last) {
  Names names = kSetBefore;
  names.push_back(last);
  return names;
}

class UIShapeUtilitiesDatumTest : public UIShapeUtilitiesTest, public ::testing::WithParamInterface<DatumCase> {};

TEST_P(UIShapeUtilitiesDatumTest, ANewShapeFeatureGivesWayToOneDatum) {
  const DatumCase& c = GetParam();
  SetPreferences(1, 0);
  QARSpecObject* surface = AddModification(set, "Offset.1", {InSet("Surface.1")});
  if (c.result) surface->SetAttribute("Body", QARBaseUnknown_var::Adopt(c.result()));
  QARSpecObject_var keep(surface);

  utilities->ManageFeatureInsertion(surface, 1, nullptr, 0);

  EXPECT_EQ(ChildNames(set), c.expectedSet);
  QARSpecObject* last = set->GetChildren().back().get();
  EXPECT_EQ(last->GetInteger("Datum"), 1) << "the set's new element is a datum";
  if (c.datumType) {
    EXPECT_EQ(surface->GetFatherObject(), nullptr);
    EXPECT_TRUE(last->IsSubTypeOf(c.datumType)) << last->GetType().str();
    auto* copy = dynamic_cast<QARBody*>(last->GetObject("Body"));
    auto* result = dynamic_cast<QARBody*>(surface->GetObject("Body"));
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, result);
    EXPECT_EQ(copy->GetFaces().size(), result->GetFaces().size());
    EXPECT_EQ(copy->GetEdges().size(), result->GetEdges().size());
    EXPECT_EQ(copy->GetVertices().size(), result->GetVertices().size());
    EXPECT_TRUE(last->IsUpToDate());
  } else if (c.result) {
    EXPECT_EQ(last, surface) << "the feature itself, taken out of the procedural view";
  }
  ASSERT_EQ(QARGetMMNotifierRecords().size(), 1u);
  EXPECT_EQ(QARGetMMNotifierRecords()[0].object, "Surface.1");
  EXPECT_EQ(QARGetMMNotifierRecords()[0].shown, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UIShapeUtilitiesDatumTest,
    ::testing::Values(DatumCase{"Point", &PointResult, QARPointDatumType, SetThen("PointDatum.1")},
                      DatumCase{"Curve", &CurveResult, QARCurveDatumType, SetThen("CurveDatum.1")},
                      DatumCase{"Surface", &SurfaceResult, QARSurfaceDatumType, SetThen("SurfaceDatum.1")},
                      DatumCase{"SingleFace", &FaceResult, QARFaceDatumType, SetThen("FaceDatum.1")},
                      DatumCase{"Volume", &VolumeResult, QARVolumeDatumType, SetThen("VolumeDatum.1")},
                      DatumCase{"NoDomain", &EmptyResult, nullptr, SetThen("Offset.1")}),
    [](const ::testing::TestParamInfo<DatumCase>& info) { return std::string(info.param.label); });

TEST_F(UIShapeUtilitiesTest, AFeatureWithoutResultStaysAsItWas) {
  SetPreferences(1, 0);
  QARSpecObject* surface = AddModification(set, "Offset.1", {InSet("Surface.1")});

  utilities->ManageFeatureInsertion(surface, 1, nullptr, 0);

  EXPECT_EQ(ChildNames(set), SetThen("Offset.1"));
  EXPECT_EQ(surface->GetInteger("Datum"), 0);
}

// A container without shape-design factory: the feature is taken out of the procedural view and
// stays in its place as the one datum.
TEST_F(UIShapeUtilitiesTest, WithoutFactoryTheFeatureItselfBecomesTheDatum) {
  SetPreferences(1, 0);
  QARSwitchInterfaceOff(box.part, "QARIZVNFactory");
  QARSpecObject* surface = AddModification(set, "Offset.1", {InSet("Surface.1")}, 3);
  surface->SetAttribute("Body", QARBaseUnknown_var::Adopt(SurfaceResult()));

  utilities->ManageFeatureInsertion(surface, 1, nullptr, 0);

  EXPECT_EQ(ChildNames(set), (Names{"Point.1", "Line.1", "Offset.1", "Surface.1", "Extra.1", "Extra.2"}));
  EXPECT_EQ(surface->GetFatherObject(), set);
  EXPECT_EQ(surface->GetInteger("Datum"), 1);
  EXPECT_EQ(box.part->CountDescendantsOfType(QARSurfaceDatumType), 0);
  ASSERT_EQ(QARGetMMNotifierRecords().size(), 1u);
  EXPECT_EQ(QARGetMMNotifierRecords()[0].object, "Surface.1");
}

// A feature whose result is in pieces has the factory make a datum of each; it gives way to them
// when it can be taken out of the procedural view, and stays beside them when it cannot.
TEST_F(UIShapeUtilitiesTest, AFeatureInPiecesGivesADatumForEachPiece) {
  SetPreferences(1, 0);
  for (const bool procedural : {true, false}) {
    SCOPED_TRACE(procedural ? "procedural" : "not procedural");
    QARSpecObject* target = QARAddTestFeature(box.part, "GeometricalSet", procedural ? "Set.3" : "Set.4");
    QARSpecObject* pieces = AddModification(target, "Extract.1", {InSet("Surface.1")});
    QARBody* result = CurveResult();
    result->AddVertex({50, 50, 50}, "Apart");
    pieces->SetAttribute("Body", QARBaseUnknown_var::Adopt(result));
    ASSERT_TRUE(QARIZVNDatum_var(pieces));
    if (!procedural) QARSwitchInterfaceOff(pieces, "QARIPrtProceduralView");
    QARSpecObject_var keep(pieces);

    utilities->ManageFeatureInsertion(pieces, 1, nullptr, 0);

    // The first datum takes the place of the feature, which follows it when it stays.
    const Names expected =
        procedural ? Names{"CurveDatum.1", "PointDatum.1"} : Names{"CurveDatum.2", "Extract.1", "PointDatum.2"};
    EXPECT_EQ(ChildNames(target), expected);
    EXPECT_EQ(pieces->GetFatherObject(), procedural ? nullptr : target);
    auto* curve = dynamic_cast<QARBody*>(target->GetChildren().front()->GetObject("Body"));
    ASSERT_NE(curve, nullptr);
    EXPECT_EQ(curve->GetDomains().size(), 1u);
    EXPECT_EQ(curve->GetEdges().size(), 1u);
    if (!procedural) QARSwitchInterfaceOn(pieces, "QARIPrtProceduralView");
  }
}

// What goes wrong converting the feature keeps it in the tree: a factory that makes no datum with
// no procedural view to fall back on, or a feature whose failed update forbids taking it out (the
// host's error is caught and released; the datum made of its result still goes in the set).
// Its inputs are shown either way; a solid is never converted.
TEST_F(UIShapeUtilitiesTest, AFailedConversionKeepsTheFeature) {
  SetPreferences(1, 0);
  QARSpecObject* refused = AddModification(set, "Offset.1", {InSet("Surface.1")});
  refused->SetAttribute("Body", QARBaseUnknown_var::Adopt(SurfaceResult()));
  QARSwitchInterfaceOff(refused, "QARIPrtProceduralView");
  QARZVNFactoryControl::RefuseNextDatums();
  utilities->ManageFeatureInsertion(refused, 1, nullptr, 0);
  EXPECT_EQ(ChildNames(set), SetThen("Offset.1"));
  EXPECT_EQ(refused->GetInteger("Datum"), 0);
  EXPECT_EQ(QARGetMMNotifierRecords().size(), 1u);

  QARSpecObject* sick = AddModification(other, "Offset.2", {InSet("Line.1")});
  sick->SetAttribute("Body", QARBaseUnknown_var::Adopt(CurveResult()));
  QARMfUpdateControl::FailNextUpdates(sick, "broken");
  try {
    sick->Update();
    ADD_FAILURE() << "the update was to fail";
  } catch (QARError* error) {
    error->Flush();
  }
  QARMfUpdateControl::ClearFailures(sick);
  utilities->ManageFeatureInsertion(sick, 1, nullptr, 0);
  EXPECT_EQ(ChildNames(other), (Names{"CurveDatum.1", "Offset.2"}));
  EXPECT_EQ(sick->GetInteger("Datum"), 0);
  EXPECT_EQ(QARGetMMNotifierRecords().back().object, "Line.1");

  QARSpecObject* solid = QARAddTestFeature(set, "Pad", "Pad.9");
  solid->SetAttribute("Body", QARBaseUnknown_var(box.box));
  const std::string before = QARModelFingerprint(box.part);
  utilities->ManageFeatureInsertion(solid, 1, nullptr, 0);
  EXPECT_EQ(QARModelFingerprint(box.part), before);
  EXPECT_EQ(QARGetMMNotifierRecords().size(), 2u);
}

// Only a creation under a datum-creation preference of 1 or 2 converts.
struct DatumGateCase {
  const char* label;
  int datumCreation;
  int created, modified;
  bool converted;
};

class UIShapeUtilitiesDatumGateTest : public UIShapeUtilitiesTest,
                                      public ::testing::WithParamInterface<DatumGateCase> {};

TEST_P(UIShapeUtilitiesDatumGateTest, OnlyACreationAskedForDatumsConverts) {
  const DatumGateCase& c = GetParam();
  SetPreferences(c.datumCreation, 0);
  QARSpecObject* surface = AddModification(set, "Offset.1", {InSet("Surface.1")});
  surface->SetAttribute("Body", QARBaseUnknown_var::Adopt(CurveResult()));
  QARSpecObject_var keep(surface);

  utilities->ManageFeatureInsertion(surface, c.created, nullptr, c.modified);

  EXPECT_EQ(ChildNames(set), SetThen(c.converted ? "CurveDatum.1" : "Offset.1"));
  EXPECT_EQ(surface->GetFatherObject(), c.converted ? nullptr : set);
  EXPECT_EQ(QARGetMMNotifierRecords().size(), c.converted ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Cases, UIShapeUtilitiesDatumGateTest,
                         ::testing::Values(DatumGateCase{"Off", 0, 1, 0, false}, DatumGateCase{"One", 1, 1, 0, true},
                                           DatumGateCase{"Two", 2, 1, 0, true},
                                           DatumGateCase{"BeyondTwo", 3, 1, 0, false},
                                           DatumGateCase{"AModification", 1, 0, 1, false}),
                         [](const ::testing::TestParamInfo<DatumGateCase>& info) {
                           return std::string(info.param.label);
                         });

// A datum made in keep mode 2 from a datum input takes that input's place: the users of the input
// use the datum, and the input leaves its set.
TEST_F(UIShapeUtilitiesTest, ADatumReplacesTheDatumItWasMadeFromInKeepMode2) {
  QARZVNSettings::GetZVNSettings()->SetKeepMode(2);
  QARSpecObject* input = InSet("Surface.1");
  input->SetAttribute("Datum", 1);
  QARSpecObject* user = AddModification(other, "Trim.1", {input});
  QARSpecObject* datum = AddModification(other, "Surface.3", {input});
  datum->SetAttribute("Datum", 1);

  EXPECT_EQ(utilities->ManageFeatureInsertion(datum, 1, nullptr, 0), S_OK);

  EXPECT_EQ(ChildNames(set), (Names{"Point.1", "Line.1", "Extra.1", "Extra.2"}));
  EXPECT_EQ(ChildNames(other), (Names{"Trim.1", "Surface.3"}));
  EXPECT_EQ(user->GetObjectList("Inputs")[0].get(), datum);
  EXPECT_EQ(datum->GetObjectList("Inputs")[0].get(), input);
  EXPECT_TRUE(QARGetShapeBodyInsertionRecords().empty());
}

TEST_F(UIShapeUtilitiesTest, InputsInUnorderedSetsAreShownOrHidden) {
  QARSpecObject* ordered = QARAddTestFeature(box.part, "OrderedGeometricalSet", "OrderedSet.1");
  QARSpecObject* inOrdered = QARAddTestFeature(ordered, "GSMFeature", "Curve.1");
  QARSpecObject* split = AddModification(other, "Split.1", {InSet("Surface.1"), inOrdered, InSet("Line.1")});

  EXPECT_EQ(utilities->SetShowNoShowForInputs(split, 0, nullptr), S_OK);
  Names told;
  for (const auto& record : QARGetMMNotifierRecords())
    told.push_back(record.object + "=" + std::to_string(record.shown));
  EXPECT_EQ(told, (Names{"Surface.1=0", "Line.1=0"}));
  QARIGraphicProperties_var properties(InSet("Surface.1"));
  QARShowAttr attribute = QARShow;
  properties->GetShowAttr(attribute);
  EXPECT_EQ(attribute, QARNoShow);

  // Only the input given, when one is.
  EXPECT_EQ(utilities->SetShowNoShowForInputs(split, 1, InSet("Line.1")), S_OK);
  EXPECT_EQ(QARGetMMNotifierRecords().back().object, "Line.1");
  EXPECT_EQ(QARGetMMNotifierRecords().back().shown, 1);
  EXPECT_EQ(QARGetMMNotifierRecords().size(), 3u);

  // A solid's inputs, and a null feature, are left alone.
  EXPECT_EQ(utilities->SetShowNoShowForInputs(box.pad, 0, box.sketch), S_OK);
  EXPECT_EQ(utilities->SetShowNoShowForInputs(nullptr, 0, nullptr), E_FAIL);
  EXPECT_EQ(QARGetMMNotifierRecords().size(), 3u);
}

TEST_F(UIShapeUtilitiesTest, ReplacementMakesEveryUserOfTheOldObjectUseTheNewOne) {
  QARSpecObject* oldSurface = InSet("Surface.1");
  QARSpecObject* newSurface = QARAddTestFeature(set, "GSMFeature", "Surface.2");
  QARSpecObject* user = AddModification(other, "Split.1", {oldSurface, InSet("Line.1")});
  user->SetAttribute("Support", QARBaseUnknown_var(oldSurface));
  QARBaseUnknown_var oldObject(oldSurface), newObject(newSurface);

  EXPECT_EQ(utilities->ReplaceObject(oldObject, newObject, 0), 1);

  EXPECT_EQ(user->GetObject("Support"), newSurface);
  EXPECT_EQ(user->GetObjectList("Inputs")[0].get(), newSurface);
  ASSERT_EQ(QARGetReplaceRecords().size(), 1u);
  EXPECT_EQ(QARGetReplaceRecords()[0].how, "DoReplace");
  EXPECT_EQ(QARGetDispatchedModelEvents().back().object, "Surface.1");
  EXPECT_EQ(QARGetDispatchedModelEvents().back().event, "QARIRedrawEvent");

  // Children the new object has no counterpart for need the valuator.
  QARAddTestFeature(newSurface, "GSMFeature", "Edge.1");
  QARBaseUnknown_var back(oldSurface);
  EXPECT_EQ(utilities->ReplaceObject(newObject, back), 1);
  EXPECT_EQ(user->GetObject("Support"), oldSurface);
  EXPECT_EQ(QARGetReplaceRecords().back().how, "Valuator");

  QARBaseUnknown_var empty;
  EXPECT_EQ(utilities->ReplaceObject(oldObject, empty), 0);
  EXPECT_EQ(utilities->ReplaceObject(empty, newObject), 0);
  EXPECT_EQ(QARGetReplaceRecords().size(), 2u);
}

}  // namespace

// A creation that applies the datum-creation or the placement preference tells its controller the
// preference is in use; the preference keeps its value (2 stays 2), and a preference that turns
// nothing on is not marked.
struct PreferenceUseCase {
  const char* label;
  int datumCreation, placement;
  int created;
};

class UIShapeUtilitiesPreferenceUseTest : public UIShapeUtilitiesTest,
                                          public ::testing::WithParamInterface<PreferenceUseCase> {};

TEST_P(UIShapeUtilitiesPreferenceUseTest, AnAppliedPreferenceIsInUseAndKeepsItsValue) {
  const PreferenceUseCase& c = GetParam();
  SetPreferences(c.datumCreation, c.placement);
  QARSpecObject* split = AddModification(other, "Split.1", {InSet("Surface.1")});

  utilities->ManageFeatureInsertion(split, c.created, nullptr, 1);

  QARIMmiPartInfrastructurePreferencesAtt* raw = nullptr;
  ASSERT_EQ(QARInstantiateComponent("QARMmuPartInfrastructurePreferencesCtrl",
                                    QARIMmiPartInfrastructurePreferencesAtt::ClassId(), reinterpret_cast<void**>(&raw)),
            S_OK);
  auto preferences = QARIMmiPartInfrastructurePreferencesAtt_var::Adopt(raw);
  int datumCreation = -1, placement = -1;
  preferences->GetDatumCreation(datumCreation);
  preferences->GetPlacement(placement);
  EXPECT_EQ(datumCreation, c.datumCreation);
  EXPECT_EQ(placement, c.placement);
  const auto applied = [&](int value) { return c.created && (value == 1 || value == 2) ? 1 : 0; };
  EXPECT_EQ(preferences->IsDatumCreationInUse(), applied(c.datumCreation));
  EXPECT_EQ(preferences->IsPlacementInUse(), applied(c.placement));
}

INSTANTIATE_TEST_SUITE_P(Cases, UIShapeUtilitiesPreferenceUseTest,
                         ::testing::Values(PreferenceUseCase{"NeitherOn", 0, 0, 1},
                                           PreferenceUseCase{"PlacementTwo", 0, 2, 1},
                                           PreferenceUseCase{"PlacementOne", 0, 1, 1},
                                           PreferenceUseCase{"DatumsTwoAndPlacementOne", 2, 1, 1},
                                           PreferenceUseCase{"ValuesBeyondTwoTurnNothingOn", 3, 3, 1},
                                           PreferenceUseCase{"AModificationReadsNoPreference", 1, 2, 0}),
                         [](const ::testing::TestParamInfo<PreferenceUseCase>& info) {
                           return std::string(info.param.label);
                         });
