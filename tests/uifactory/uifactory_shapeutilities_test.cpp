// The shape utilities on the test part, reached as other libraries reach them: placement of a new
// shape-design feature after its reference input, the insertion check and its warning, the datum
// conversion, the keep mode, the visibility of inputs and the replacement of one object by another.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "qar/dialog.h"
#include "qar/features/events.h"
#include "qar/features/insertion.h"
#include "qar/features/shape.h"
#include "qar/graphicproperties.h"
#include "qar/settings.h"
#include "qar/shapedesign.h"
#include "qar/shapeutilities.h"
#include "qar/zvn.h"
#include "testkit/QARModelFingerprint.h"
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
QARSpecObject* AddModification(QARSpecObject* father, const char* name, std::vector<QARSpecObject*> inputs) {
  QARSpecObject* feature = QARAddTestFeature(father, "GSMFeature", name);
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

// Asked for datums, a new surface gives way to a datum of its result in its place, and its inputs
// are shown; a solid is never converted.
TEST_F(UIShapeUtilitiesTest, ANewSurfaceGivesWayToItsDatumWhenTheUserAsksForDatums) {
  SetPreferences(1, 0);
  QARSpecObject* surface = AddModification(set, "Offset.1", {InSet("Surface.1")});
  surface->SetAttribute("Body", QARBaseUnknown_var(box.box));
  QARSpecObject_var keep(surface);

  utilities->ManageFeatureInsertion(surface, 1, nullptr, 0);

  EXPECT_EQ(surface->GetFatherObject(), nullptr);
  QARSpecObject* datum = InSet("Offset.1");
  ASSERT_NE(datum, nullptr);
  EXPECT_EQ(set->GetChildPosition(datum), 6);
  EXPECT_EQ(datum->GetInteger("Datum"), 1);
  EXPECT_EQ(datum->GetObject("Body"), box.box);
  ASSERT_EQ(QARGetMMNotifierRecords().size(), 1u);
  EXPECT_EQ(QARGetMMNotifierRecords()[0].object, "Surface.1");
  EXPECT_EQ(QARGetMMNotifierRecords()[0].shown, 1);

  QARSpecObject* solid = QARAddTestFeature(set, "Pad", "Pad.9");
  solid->SetAttribute("Body", QARBaseUnknown_var(box.box));
  const std::string before = QARModelFingerprint(box.part);
  utilities->ManageFeatureInsertion(solid, 1, nullptr, 0);
  EXPECT_EQ(QARModelFingerprint(box.part), before);
}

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
