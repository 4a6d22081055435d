// What the objects field of a pattern's edit takes, the same for the rectangular, circular and user
// patterns and with either panel. In the shape and volume contexts the item is a geometry: a user
// feature is refused with "PrtInt2", a solid with "PrtPattInp16", another surface is taken; the
// refused pick leaves the pattern, its journal and the highlight as they were. In the part context
// a list never takes a user-feature instance ("PrtPattInp25"), and a feature the move check refuses
// joins it only after a Yes to the question, asked until then and never again once answered Yes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/commands/QARPrtModifyCmd.h"
#include "pattern/base/QARPrtModifyPatternCommand.h"
#include "pattern/panels/QARPrtCreatePatternPanel.h"
#include "qar/editor.h"
#include "qar/engine.h"
#include "qar/features/part.h"
#include "qar/features/pattern.h"
#include "qar/features/shape.h"
#include "qar/journal.h"
#include "qar/knowledge.h"
#include "qar/selection.h"
#include "qar/shapedesign.h"
#include "qar/widgets.h"
#include "qar/zvnselector.h"
#include "testkit/QARPanelGeneration.h"
#include "testkit/QARScenarioSession.h"
#include "testkit/QARSceneBuilder.h"
#include "testkit/QARScriptedUser.h"
#include "testkit/QARSessionTest.h"
#include "testkit/QARShownPanels.h"
#include "testkit/QARTestCaseName.h"
#include "testkit/QARTestParts.h"

namespace {

enum class Kind { Rectangular, Circular, User };

const char* FeatureOf(Kind kind) {
  switch (kind) {
    case Kind::Rectangular:
      return "RectPattern.1";
    case Kind::Circular:
      return "CircPattern.1";
    case Kind::User:
      return "UserPattern.1";
  }
  return "";
}
const char* KindName(Kind kind) {
  return kind == Kind::Rectangular ? "Rectangular" : kind == Kind::Circular ? "Circular" : "User";
}

// The box part with, in a geometrical set, two surfaces, a user feature and a solid of the shape
// design, lines and a point; in the body two bosses and a user-feature instance after the pad; and one pattern of the
// kind: of Surface.1 in the shape or volume context, of Pad.1 in the part context. The editor is open and the journal
// records.
class PatternItemsScene : public QARSessionTest {
 protected:
  void MakeScene(Kind kind, int context, bool mainBodyInTool = false) {
    box = QARBuildBoxPart();
    // The main body moved into another body of the part: it now has a tool above it.
    if (mainBodyInTool) QARAddTestFeature(box.part, "Body", "Holder")->InsertChild(box.body);
    QARFrmEditor::OpenEditor(box.part);
    QARSpecObject* set = QARSpecObject::From(QARIMechanicalRootFactory_var(box.part)
                                                 ->CreateGeometricalSet("Shapes", QARISpecObject_var(box.part), -1)
                                                 .get());
    QARSpecObject* surface = QARAddSurface(set, "Surface.1", QARMathPlane({0, 0, 50}, {1, 0, 0}, {0, 1, 0}), 10, 10);
    QARAddSurface(set, "Surface.2", QARMathPlane({40, 0, 50}, {1, 0, 0}, {0, 1, 0}), 10, 10);
    QARAddTestFeature(set, "UdfFeatureInstance", "UserFeature.2");
    QARAddTestFeature(set, "Translate", "Translate.1");
    QARSpecObject* axis = QARSceneBuilder::AddLine("Line.Z", set, QARMathPoint(-20, 0, 0), QARMathPoint(-20, 0, 10));
    QARSpecObject* alongX = QARSceneBuilder::AddLine("Line.X", set, QARMathPoint(0, -10, 0), QARMathPoint(100, -10, 0));
    QARSpecObject* alongY = QARSceneBuilder::AddLine("Line.Y", set, QARMathPoint(-10, 0, 0), QARMathPoint(-10, 50, 0));
    QARSpecObject_var point = QARSpecObject_var::Adopt(QARCreateZeroDimResult("Point.1", 200, 0, 0));
    set->InsertChild(point.get());
    QARSceneBuilder::SetUpToDate(point.get());
    // Shape-design volumes: in an ordered set, in the set above and in the main body.
    QARSpecObject* ordered = QARSpecObject::From(QARIMechanicalRootFactory_var(box.part)
                                                     ->CreateGeometricalSet("Ordered", QARISpecObject_var(box.part), -1)
                                                     .get());
    QARIZVNTool_var(ordered)->SetType(1);
    const auto addVolume = [](QARSpecObject* father, const char* name, double x) {
      QARAddSurface(father, name, QARMathPlane({x, 0, 80}, {1, 0, 0}, {0, 1, 0}), 10, 10)
          ->SetAttribute("Behavior", static_cast<int>(QARMfBehaviorVolume));
    };
    addVolume(ordered, "Volume.1", 0);
    addVolume(set, "Volume.2", 20);
    QARSceneBuilder::AddCylinder("Boss", box.body, QARMathPoint(20, 25, 20), 5, 10);
    QARSceneBuilder::AddCylinder("Boss.2", box.body, QARMathPoint(60, 25, 20), 5, 10);
    QARAddTestFeature(box.body, "UdfFeatureInstance", "UserFeature.1");
    addVolume(box.body, "Volume.3", 40);
    QARIPrtPart_var(box.part)->SetCurrentFeature(QARISpecObject_var(box.part->FindByName("UserFeature.1")));
    const QARISpecObject_var item(context == 0 ? box.pad : surface);
    QARIPrtPatternFactory_var factory(box.part);
    QARISpecObject_var made;
    if (kind == Kind::Rectangular) {
      made = factory->CreateRectPattern(item, QARISpecObject_var(alongX), QARISpecObject_var(alongY), 3, 2, 30.0, 20.0);
    } else if (kind == Kind::Circular) {
      made = factory->CreateCircPattern(item);
      QARICircPatt_var(made)->SetAxialReference(QARISpecObject_var(axis));
    } else {
      made = factory->CreateUserPattern(item);
      QARListValQARISpecObject_var positions;
      positions.Append(QARISpecObject_var(point.get()));
      QARIUserPatt_var(made)->ModifyPositionsList(positions);
      QARIUserPatt_var(made)->GetInstanceCountParameter()->Valuate(2);
    }
    pattern = QARSpecObject::From(made.get());
    ASSERT_NE(pattern, nullptr);
    pattern->SetAttribute("ContextCode", context);
    QARSceneBuilder::SetUpToDate(pattern);
    user = QARStartRecordedUser(box.part);
  }
  void TearDown() override {
    QARSetVidDisplayRequired(false);
    QARPrtMoveValidityServices::SetRefusedForTest(false);
    user.reset();
    QARSessionTest::TearDown();
  }
  void OpenEdit(Kind kind, Generation generation) {
    QARSetVidDisplayRequired(generation == Generation::Widget);
    user->Edit(FeatureOf(kind));
    ASSERT_NE(QARPrtModifyCmd::GetCurrent(), nullptr);
    user->Click(generation == Generation::Widget ? "ObjToPattSelector" : "FraItem");
  }
  std::vector<std::string> Items() const {
    std::vector<std::string> names;
    const QARListValQARISpecObject_var all = QARIPrtPattern_var(pattern)->GetItems();
    for (int k = 1; k <= all.Size(); ++k) names.push_back(QARSpecObject::From(all[k].get())->GetName().str());
    return names;
  }
  static std::vector<std::string> ShownKeys() { return QARShownMessageKeys(); }
  static int ItemLinesSince(size_t mark) {
    const std::vector<std::string> lines = QARMacroJournal::GetLines();
    int count = 0;
    for (size_t i = mark; i < lines.size(); ++i)
      if (lines[i].find("put_ItemToCopy") != std::string::npos) ++count;
    return count;
  }
  static size_t Highlighted() {
    QARFrmEditor* editor = QARFrmEditor::GetCurrentEditor();
    QARHSO* hso = editor ? editor->GetHSO() : nullptr;
    return hso ? static_cast<size_t>(hso->GetSize()) : 0u;
  }

  QARTestBoxPart box{};
  QARSpecObject* pattern = nullptr;
  std::unique_ptr<QARScriptedUser> user;
};

struct ShapePick {
  const char* name;
  int context;                  // 1 shape, 4 volume
  const char* picked;           // in the geometrical set
  const char* refusal;          // the key shown, null when the pick is taken
  bool mainBodyInTool = false;  // the main body stands in another body, not directly in the part
};

const ShapePick kShapePicks[] = {
    {"ShapeUserFeature", 1, "UserFeature.2", "PrtInt2"},
    {"VolumeUserFeature", 4, "UserFeature.2", "PrtInt2"},
    {"ShapeSolid", 1, "Translate.1", "PrtPattInp16"},
    {"VolumeSolid", 4, "Translate.1", "PrtPattInp16"},
    {"ShapeSurface", 1, "Surface.2", nullptr},
    {"VolumeSurface", 4, "Surface.2", nullptr},
    // A volume stands in the main body, or in an ordered set only while the main body has no
    // father: a body standing directly in the part has none, one inside another body has that body.
    {"ShapeVolumeInOrderedSet", 1, "Volume.1", nullptr},
    {"VolumeVolumeInOrderedSet", 4, "Volume.1", nullptr},
    {"ShapeVolumeInOrderedSetBodyInTool", 1, "Volume.1", "PrtInp3", true},
    {"VolumeVolumeInOrderedSetBodyInTool", 4, "Volume.1", "PrtInp3", true},
    {"ShapeVolumeInSet", 1, "Volume.2", "PrtInp3"},
    {"VolumeVolumeInSet", 4, "Volume.2", "PrtInp3"},
    {"ShapeVolumeInMainBody", 1, "Volume.3", nullptr},
    {"VolumeVolumeInMainBody", 4, "Volume.3", nullptr},
};

class PatternShapeItemsScenarioTest : public PatternItemsScene,
                                      public testing::WithParamInterface<std::tuple<Kind, Generation, ShapePick>> {
 protected:
  void SetUp() override {
    QARSessionTest::SetUp();
    MakeScene(std::get<0>(GetParam()), std::get<2>(GetParam()).context, std::get<2>(GetParam()).mainBodyInTool);
  }
};

// A geometry picked in the objects field of the shape or volume context: refused with its key,
// the pattern, the journal and the highlight left as they were; or taken, replacing the item in
// the classic field and in the volume context, joining it in the widget's list of the shape
// context, and journaled.
TEST_P(PatternShapeItemsScenarioTest, TheGeometryPickedIsTakenOrRefusedWithItsKey) {
  const auto& [kind, generation, pick] = GetParam();
  OpenEdit(kind, generation);
  const size_t mark = QARMacroJournal::GetLines().size();
  user->Pick(pick.picked);
  if (pick.refusal) {
    EXPECT_EQ(ShownKeys(), std::vector<std::string>{pick.refusal});
    EXPECT_EQ(Items(), std::vector<std::string>{"Surface.1"});
    EXPECT_EQ(ItemLinesSince(mark), 0);
    EXPECT_EQ(Highlighted(), 0u);
  } else {
    EXPECT_TRUE(ShownKeys().empty());
    // Only the shape context's open selector makes a list of the items.
    const std::vector<std::string> expected = generation == Generation::Widget && pick.context == 1
                                                  ? std::vector<std::string>{"Surface.1", pick.picked}
                                                  : std::vector<std::string>{pick.picked};
    EXPECT_EQ(Items(), expected);
    EXPECT_EQ(ItemLinesSince(mark), 1);
  }
  user->Cancel();
  EXPECT_EQ(Items(), std::vector<std::string>{"Surface.1"});
}

INSTANTIATE_TEST_SUITE_P(KindsAndContexts, PatternShapeItemsScenarioTest,
                         testing::Combine(testing::Values(Kind::Rectangular, Kind::Circular, Kind::User),
                                          testing::Values(Generation::Classic, Generation::Widget),
                                          testing::ValuesIn(kShapePicks)),
                         [](const auto& info) {
                           return QARTestCaseName({KindName(std::get<0>(info.param)),
                                                   std::get<1>(info.param) == Generation::Widget ? "Widget" : "Classic",
                                                   std::get<2>(info.param).name});
                         });

class PatternPartItemsScenarioTest : public PatternItemsScene, public testing::WithParamInterface<Kind> {
 protected:
  void SetUp() override {
    QARSessionTest::SetUp();
    MakeScene(GetParam(), 0);
  }
};

// The widget's list of the part context never takes a user-feature instance: "PrtPattInp25" once,
// the pattern unchanged; the next feature is taken.
TEST_P(PatternPartItemsScenarioTest, AListRefusesAUserFeatureInstanceOnce) {
  OpenEdit(GetParam(), Generation::Widget);
  const size_t mark = QARMacroJournal::GetLines().size();
  user->Pick("UserFeature.1");
  EXPECT_EQ(ShownKeys(), std::vector<std::string>{"PrtPattInp25"});
  EXPECT_EQ(Items(), std::vector<std::string>{"Pad.1"});
  EXPECT_EQ(ItemLinesSince(mark), 0);
  EXPECT_EQ(Highlighted(), 0u);
  user->Pick("Boss");
  EXPECT_EQ(ShownKeys(), std::vector<std::string>{"PrtPattInp25"});
  EXPECT_EQ(Items(), (std::vector<std::string>{"Pad.1", "Boss"}));
  user->Cancel();
}

// The move check refusing every list: No drops the feature and the question comes again; Yes takes
// it, and the question is not asked again in the command.
TEST_P(PatternPartItemsScenarioTest, TheMoveQuestionKeepsTheFeatureOnlyOnYes) {
  OpenEdit(GetParam(), Generation::Widget);
  QARPrtMoveValidityServices::SetRefusedForTest(true);
  QARScriptedUser::Answer(false);
  user->Pick("Boss");
  EXPECT_EQ(ShownKeys(), std::vector<std::string>{"WarningMsg"});
  EXPECT_EQ(Items(), std::vector<std::string>{"Pad.1"});
  QARScriptedUser::Answer(true);
  user->Pick("Boss");
  EXPECT_EQ(ShownKeys(), (std::vector<std::string>{"WarningMsg", "WarningMsg"}));
  EXPECT_EQ(Items(), (std::vector<std::string>{"Pad.1", "Boss"}));
  user->Pick("Boss.2");
  EXPECT_EQ(ShownKeys().size(), 2u);
  EXPECT_EQ(Items(), (std::vector<std::string>{"Pad.1", "Boss", "Boss.2"}));
  user->Cancel();
}

// The classic objects field: its own label shows no text, and a click in its editor list asks for
// the objects as a click in the field does, so that the next pick is taken as an object. Without
// it the edit stays where it started and the pick is no object.
TEST_P(PatternPartItemsScenarioTest, AClickInTheClassicObjectsEditorListAsksForTheObjects) {
  QARSetVidDisplayRequired(false);
  user->Edit(FeatureOf(GetParam()));
  auto* command = dynamic_cast<QARPrtModifyPatternCommand*>(QARPrtModifyCmd::GetCurrent());
  ASSERT_NE(command, nullptr);
  auto* panel = dynamic_cast<QARPrtCreatePatternPanel*>(command->GiveMyPanel());
  ASSERT_NE(panel, nullptr);
  QARZVNUISelectorMulti* field = panel->GetItemMultiSelector();
  ASSERT_NE(field->GetLabel(), nullptr);
  EXPECT_TRUE(field->GetLabel()->GetTitle().IsNull());
  const size_t mark = QARMacroJournal::GetLines().size();
  ASSERT_TRUE(field->GetEditor()->Click());
  user->Pick("Boss");
  EXPECT_EQ(Items(), std::vector<std::string>{"Boss"});
  EXPECT_EQ(ItemLinesSince(mark), 1);
  user->Cancel();
  EXPECT_EQ(Items(), std::vector<std::string>{"Pad.1"});
}

INSTANTIATE_TEST_SUITE_P(Kinds, PatternPartItemsScenarioTest,
                         testing::Values(Kind::Rectangular, Kind::Circular, Kind::User),
                         [](const testing::TestParamInfo<Kind>& info) { return std::string(KindName(info.param)); });

}  // namespace
