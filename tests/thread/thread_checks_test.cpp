// What the thread command refuses and what its handles and panels do, through the host: a face of
// the wrong kind as support or limit, a reversal the thread refuses, a reversal from a mid plane,
// the tap chosen in either panel, the no-standard line of the widget, the preview body at OK, the
// side direction of the symbol for an axis with three equal components and the tooltip items.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "qar/brep.h"
#include "qar/editor.h"
#include "qar/features/thread.h"
#include "qar/journal.h"
#include "qar/records.h"
#include "qar/settings.h"
#include "qar/tooltips.h"
#include "qar/visualization.h"
#include "qar/widgets.h"
#include "testkit/QARSceneBuilder.h"
#include "testkit/QARScriptedUser.h"
#include "testkit/QARSessionTest.h"
#include "testkit/QARShownPanels.h"
#include "thread/QARPrtCreateThreadCom.h"
#include "thread/QARPrtModifyThreadCom.h"
#include "thread/QARPrtThreadAxisAgent.h"
#include "thread/QARPrtThreadDebugAgent.h"
#include "thread/QARPrtThreadRepAgent.h"
#include "threading/SquareDirection.h"

namespace {

// Shared fixture: a part with a cylinder of radius 10 from z = 0 to z = 30 and a plane across it
// at half height. The numbers the tests expect follow from these sizes, such as a support diameter
// of 20 and a depth of 15 from the top to the plane.
class ThreadChecksTest : public QARSessionTest {
 protected:
  // The order matters: the base class prepares the session, the scene then builds the part, and
  // the editor is opened on that part before the scripted user starts to work in it.
  void SetUp() override {
    QARSessionTest::SetUp();
    scene_ = std::make_unique<QARSceneBuilder>();
    QARSceneBuilder::AddCylinder("Cylinder.1", scene_->MainBody(), {0, 0, 0}, 10, 30);
    QARSceneBuilder::AddPlane("Plane.1", scene_->Part(), QARMathPlane({0, 0, 15}, {1, 0, 0}, {0, 1, 0}));
    QARFrmEditor::OpenEditor(scene_->Part());
    user_ = std::make_unique<QARScriptedUser>(scene_->Part());
  }
  // Recording and the choice of panel are session-wide settings, so they are put back here, which
  // happens even when an ASSERT ends a test early. The user goes before the scene that owns the
  // part it works on, and the base class comes last.
  void TearDown() override {
    QARMacroJournal::StopRecording();
    QARSetVidDisplayRequired(false);
    user_.reset();
    scene_.reset();
    QARSessionTest::TearDown();
  }
  std::vector<std::string> ErrorKeys() const { return QARShownCatalogKeys(); }
  // Looks the thread up by name at each call, so it reflects the part at that moment. The tests
  // create one thread each and rely on it being named "Thread.1".
  QARIThread_var Thread() const { return QARIThread_var(scene_->Find("Thread.1")); }
  std::unique_ptr<QARSceneBuilder> scene_;
  std::unique_ptr<QARScriptedUser> user_;
};

struct RefusedPick {
  const char* name;
  const char* support;  // the face picked as support
  const char* limit;    // then as limit, none when null
  const char* key;
};

class ThreadRefusedPickTest : public ThreadChecksTest, public testing::WithParamInterface<RefusedPick> {};

// A case without a limit stops after the first pick, so the support itself is the refused face.
// With a limit, the support has to be accepted first, because comparing the whole list of keys
// allows no second message.
TEST_P(ThreadRefusedPickTest, AFaceOfTheWrongKindIsRefusedWithItsMessageAndNotWritten) {
  const RefusedPick& pick = GetParam();
  user_->Start("QARPrtCreateThreadCom");
  user_->PickCell("face", pick.support, "Cylinder.1");
  if (pick.limit) user_->PickCell("face", pick.limit, "Cylinder.1");
  EXPECT_EQ(ErrorKeys(), std::vector<std::string>{pick.key});
  // Checks the face that was refused: the limit when the case picks one, otherwise the lateral
  // face.
  if (pick.limit)
    EXPECT_FALSE(Thread()->GetLimitFace());
  else
    EXPECT_FALSE(Thread()->GetLateralFace());
  user_->Cancel();
  EXPECT_EQ(scene_->Find("Thread.1"), nullptr);
}

// The curved limit picks the same lateral face twice: it is good as a support, then refused as a
// limit because it is not a plane.
const RefusedPick kRefusedPicks[] = {{"PlanarSupport", "Top", nullptr, "PrtThreadInp1"},
                                     {"CurvedLimit", "Lateral", "Lateral", "PrtThreadInp10"}};
// The case names become part of the test names, where GoogleTest accepts no spaces and needs each
// one to be unique.
INSTANTIATE_TEST_SUITE_P(Picks, ThreadRefusedPickTest, testing::ValuesIn(kRefusedPicks),
                         [](const testing::TestParamInfo<RefusedPick>& info) { return std::string(info.param.name); });

TEST_F(ThreadChecksTest, AReversalOutOfTheSupportIsRefusedAndTheDirectionKeptWithoutAJournalLine) {
  user_->Start("QARPrtCreateThreadCom");
  user_->PickCell("face", "Lateral", "Cylinder.1");
  user_->PickCell("face", "Top", "Cylinder.1");
  // Recording starts after the two picks, so the count of zero below speaks of the reversal alone.
  QARMacroJournal::StartRecording();
  // The thread starts at the top face and runs down into the cylinder. Reversed, it would point up
  // from z = 30, where there is no support left.
  user_->Click("ReverseDir");
  EXPECT_EQ(ErrorKeys(), std::vector<std::string>{"PrtThreadInp12"});
  EXPECT_EQ(Thread()->GetDirection(), 0);
  EXPECT_EQ(QARMacroJournal::GetItemCount(), 0);
  user_->OK();
}

TEST_F(ThreadChecksTest, FromAMidPlaneTheAxisArrowReversesTheThreadAndJournalsIt) {
  auto* creation = dynamic_cast<QARPrtCreateThreadCom*>(user_->Start("QARPrtCreateThreadCom"));
  ASSERT_NE(creation, nullptr);
  user_->PickCell("face", "Lateral", "Cylinder.1");
  // At z = 15 the plane has 15 of cylinder above and below it, so the thread finds support in
  // either direction, unlike from the top face.
  user_->Pick("Plane.1");
  QARMacroJournal::StartRecording();
  QARPrtThreadAxisAgent* arrow = creation->GetDefinitionCommand()->GetAxisAgent();
  ASSERT_TRUE(arrow->GetVisibility());
  // The arrow's direction is kept before the click, so that the test shows the handle turning
  // round with the thread and not just the stored flag changing.
  const double before = arrow->GetDirection().GetZ();
  EXPECT_TRUE(arrow->Click());
  EXPECT_EQ(Thread()->GetDirection(), 1);
  EXPECT_NEAR(arrow->GetDirection().GetZ(), -before, 1e-9);
  EXPECT_EQ(QARMacroJournal::GetLines(), std::vector<std::string>{"thread1.ReverseDirection"});
  EXPECT_TRUE(ErrorKeys().empty());
  user_->OK();
}

// One panel generation, chosen by the widget flag, with the name its tap control has there.
struct TapChoice {
  const char* name;
  bool widget;
  const char* control;
};

class ThreadTapTest : public ThreadChecksTest, public testing::WithParamInterface<TapChoice> {};

TEST_P(ThreadTapTest, ChoosingTapMakesTheThreadATapAndJournalsItsPolarity) {
  // Set before the command starts, since the control clicked below exists under that name in one
  // of the two panels. TearDown sets the flag back.
  QARSetVidDisplayRequired(GetParam().widget);
  user_->Start("QARPrtCreateThreadCom");
  user_->PickCell("face", "Lateral", "Cylinder.1");
  user_->PickCell("face", "Top", "Cylinder.1");
  QARMacroJournal::StartRecording();
  user_->Click(GetParam().control);
  EXPECT_EQ(QARIPrtThread_var(scene_->Find("Thread.1"))->GetPolarity(), 1);
  EXPECT_EQ(QARMacroJournal::GetLines(), std::vector<std::string>{"thread1.SetExplicitPolarity 1"});
  user_->OK();
}

const TapChoice kTapChoices[] = {{"Classic", false, "TapPolarity"}, {"Widget", true, "TapBtn"}};
INSTANTIATE_TEST_SUITE_P(BothGenerations, ThreadTapTest, testing::ValuesIn(kTapChoices),
                         [](const testing::TestParamInfo<TapChoice>& info) { return std::string(info.param.name); });

TEST_F(ThreadChecksTest, TheWidgetsNoStandardLineRemovesAStandardAndOnAThreadWithoutOneChangesNothing) {
  QARSetVidDisplayRequired(true);
  user_->Start("QARPrtCreateThreadCom");
  user_->PickCell("face", "Lateral", "Cylinder.1");
  user_->PickCell("face", "Top", "Cylinder.1");
  QARMacroJournal::StartRecording();
  // The thread has no standard yet, so this choice must leave the journal empty.
  user_->Select("ComboThreadStd", "No Standard");
  EXPECT_EQ(QARMacroJournal::GetItemCount(), 0);
  user_->Select("ComboThreadStd", "Metric Thick Pitch");
  QARIPrtThread_var prt(scene_->Find("Thread.1"));
  ASSERT_TRUE(prt->GetStandardTable());
  EXPECT_DOUBLE_EQ(Thread()->GetPitch(), 2.5);
  // The thread's own standard again: the part and the journal stay as they are.
  const int items = QARMacroJournal::GetItemCount();
  // The children are counted as well as the journal lines, because a second standard table added
  // to the part could otherwise go unnoticed.
  const size_t children = scene_->Part()->GetChildren().size();
  user_->Select("ComboThreadStd", "Metric Thick Pitch");
  EXPECT_EQ(QARMacroJournal::GetItemCount(), items);
  EXPECT_EQ(scene_->Part()->GetChildren().size(), children);
  user_->Select("ComboThreadStd", "No Standard");
  EXPECT_FALSE(QARIDesignTable_var(prt->GetStandardTable()));
  EXPECT_TRUE(ErrorKeys().empty());
  user_->OK();
}

TEST_F(ThreadChecksTest, ThePreviewBodyLeavesThePartWhenTheCommandEndsWithOK) {
  // Taken before the command starts, as the baseline for both counts: one more while the preview
  // stands, and the same again after OK, so the finished thread leaves no body of its own.
  const int bodies = QARBodyModel::GetBodyCount();
  user_->Start("QARPrtCreateThreadCom");
  user_->PickCell("face", "Lateral", "Cylinder.1");
  user_->PickCell("face", "Top", "Cylinder.1");
  user_->Apply();
  EXPECT_EQ(QARBodyModel::GetBodyCount(), bodies + 1);
  // A reference into the thread's own record and not a copy, so it is read while the command is
  // still running.
  const std::vector<std::string>& events = scene_->Find("Thread.1")->Host().editionEvents;
  EXPECT_NE(std::find(events.begin(), events.end(), "ComputeThreadPreview"), events.end());
  user_->OK();
  EXPECT_EQ(QARBodyModel::GetBodyCount(), bodies);
  EXPECT_TRUE(Thread());
}

// The parameter is the value given to the global debug switch: 0 for off, 1 for on.
class ThreadDebugTest : public ThreadChecksTest, public testing::WithParamInterface<int> {};

TEST_P(ThreadDebugTest, TheDebugAgentDrawsTheDebugEdgesOnlyUnderTheSwitch) {
  thread_debug = GetParam();
  user_->Start("QARPrtCreateThreadCom");
  user_->PickCell("face", "Lateral", "Cylinder.1");
  user_->PickCell("face", "Top", "Cylinder.1");
  user_->OK();
  // Counted after OK, when the preview body is gone, so the later comparison shows that building
  // the debug representation leaves no body behind.
  const int bodies = QARBodyModel::GetBodyCount();
  auto* agent = new QARPrtThreadDebugAgent;
  agent->SetFeature(QARISpecObject_var(scene_->Find("Thread.1")));
  // BuildSpec3DRep hands its reference to the caller; Adopt takes it over, so the representation
  // is released with the handle.
  auto bag = QARHandle<QAR3DRep>::Adopt(agent->BuildSpec3DRep());
  auto* drawn = dynamic_cast<QAR3DBagRep*>(bag.get());
  ASSERT_NE(drawn, nullptr);
  // Compares two truth values, which covers both cases in one line: with the switch at 0 the bag
  // must be empty, with 1 it must hold something.
  EXPECT_EQ(drawn->GetChildren().empty(), GetParam() == 0);
  EXPECT_EQ(QARBodyModel::GetBodyCount(), bodies);
  agent->RequestDelayedDestruction();
  thread_debug = 0;
}

INSTANTIATE_TEST_SUITE_P(Switch, ThreadDebugTest, testing::Values(0, 1));

TEST(ThreadSymbolTest, TheSideDirectionIsSquareToEveryAxisThoseWithThreeEqualComponentsIncluded) {
  const double third = 1.0 / std::sqrt(3.0);
  // Each axis has unit length: three times the square of 1/sqrt(3) is 1. With equal components no
  // coordinate axis is closer or farther than the others, which makes these the delicate inputs
  // for finding a perpendicular.
  for (const QARMathVector& axis : {QARMathVector(third, third, third), QARMathVector(-third, -third, -third),
                                    QARMathVector(0, 0, 1), QARMathVector(1, 0, 0)}) {
    const QARMathVector side = SquareDirection(axis);
    EXPECT_NEAR(side.Norm(), 1.0, 1e-12);
    // The product of two vectors is their scalar product, which is zero when they are square to
    // each other.
    EXPECT_NEAR(side * axis, 0.0, 1e-12);
  }
}

TEST_F(ThreadChecksTest, AThreadsTooltipProviderOffersItselfOnceAndItsItemAsksTheThreadsDisplay) {
  user_->Start("QARPrtCreateThreadCom");
  user_->PickCell("face", "Lateral", "Cylinder.1");
  user_->PickCell("face", "Top", "Cylinder.1");
  user_->OK();
  QARSpecObject* thread = scene_->Find("Thread.1");
  QARI3DMTooltipItemProvider_var provider(thread);
  ASSERT_TRUE(provider);
  QARListValQARBaseUnknown_var items;
  EXPECT_EQ(provider->GetItems(items), 0);
  EXPECT_EQ(items.Size(), 1);
  // The same thread object answers both as the provider and as the item it offers.
  QARI3DMTooltipItem_var item(thread);
  ASSERT_TRUE(item);
  EXPECT_EQ(item->Prepare(), 0);
  EXPECT_TRUE(FAILED(item->Display(nullptr)));
}

}  // namespace

namespace {

struct UpToPlaneChoice {
  const char* name;
  bool widget;
  const char* combo;
};

class ThreadUpToPlaneTest : public ThreadChecksTest, public testing::WithParamInterface<UpToPlaneChoice> {};

TEST_P(ThreadUpToPlaneTest, UpToAPlaneTheBottomLimitPickedGivesTheDepthAndIsJournaled) {
  QARSetVidDisplayRequired(GetParam().widget);
  user_->Start("QARPrtCreateThreadCom");
  user_->PickCell("face", "Lateral", "Cylinder.1");
  user_->PickCell("face", "Top", "Cylinder.1");
  QARMacroJournal::StartRecording();
  user_->Select(GetParam().combo, "Up-To-Plane");
  user_->Pick("Plane.1");
  EXPECT_EQ(Thread()->GetLimitMode(), 2);
  EXPECT_EQ(QARSpecObject::From(Thread()->GetBottomLimit().get()), scene_->Find("Plane.1"));
  // From the top face at z = 30 down to the plane at z = 15.
  EXPECT_NEAR(Thread()->GetDepth(), 15.0, 1e-9);
  // The order counts in this comparison: the mode, then the plane, and last the depth that results
  // from it, although the user never typed a depth.
  const std::vector<std::string> expected = {"thread1.put_BottomType 2", "thread1.put_BottomLimit ref(plane1)",
                                             "thread1.put_Depth 15"};
  EXPECT_EQ(QARMacroJournal::GetLines(), expected);
  EXPECT_TRUE(ErrorKeys().empty());
  user_->OK();
}

const UpToPlaneChoice kUpToPlaneChoices[] = {{"Classic", false, "ComboBottomType"},
                                             {"Widget", true, "ComboThreadDepth"}};
INSTANTIATE_TEST_SUITE_P(BothGenerations, ThreadUpToPlaneTest, testing::ValuesIn(kUpToPlaneChoices),
                         [](const testing::TestParamInfo<UpToPlaneChoice>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace

namespace {

class ThreadStandardsTest : public ThreadChecksTest {};

TEST_F(ThreadStandardsTest, AStandardWithoutARowForTheSupportIsGivenUpWithItsMessage) {
  // Radius 10.5 gives a diameter of 21, for which the metric table has no row, while the fixture's
  // own cylinder of 20 does have one.
  QARSceneBuilder::AddCylinder("Cylinder.2", scene_->MainBody(), {50, 0, 0}, 10.5, 30);
  user_->Start("QARPrtCreateThreadCom");
  user_->PickCell("face", "Lateral", "Cylinder.2");
  user_->PickCell("face", "Top", "Cylinder.2");
  user_->Select("ComboTypeTh", "Metric Thick Pitch");
  EXPECT_EQ(ErrorKeys(), std::vector<std::string>{"PrtThreadInp14"});
  EXPECT_FALSE(QARIDesignTable_var(QARIPrtThread_var(scene_->Find("Thread.1"))->GetStandardTable()));
  // Giving up the standard leaves the thread at the diameter of its support.
  EXPECT_DOUBLE_EQ(Thread()->GetDiameter(), 21.0);
  user_->OK();
}

TEST_F(ThreadStandardsTest, AtRecordLevelTenAnEditedThreadWhoseStandardIsNoLongerOfferedWarnsOfIt) {
  user_->Start("QARPrtCreateThreadCom");
  user_->PickCell("face", "Lateral", "Cylinder.1");
  user_->PickCell("face", "Top", "Cylinder.1");
  user_->Select("ComboTypeTh", "Metric Thick Pitch");
  user_->OK();
  // The standard's table stays in the part under a name no standard of the session has any more.
  QARSpecObject* table = QARSpecObject::From(QARIPrtThread_var(scene_->Find("Thread.1"))->GetStandardTable().get());
  ASSERT_NE(table, nullptr);
  // The table is renamed between the creation and the edit, so the edit meets a standard the
  // session does not know.
  table->SetAttribute("TableName", QARUnicodeString("Retired_Standard"));
  QARSetTqzLevelForThread(10);
  user_->Edit("Thread.1");
  const std::vector<QARRecord> shown = QARGetRecords(QARRecordKind::WindowShown);
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown.back().subject, "QARPrtWarningPanel");
  // The retired name can still be chosen in the list, because the edited thread uses it.
  user_->Select("ComboTypeTh", "Retired_Standard");
  user_->Cancel();
}

}  // namespace

namespace {

// A cone standing on the XY plane at x = 100: radius 10 at its bottom, 8 at its top 30 above.
QARSpecObject* AddCone(QARSceneBuilder& scene) {
  auto* cone = new QARBody;
  const QARMathDirection z(0, 0, 1);
  const QARMathPoint base(100, 0, 0);
  const QARMathPoint top = base + 30.0 * z;
  QAREdge* bottomCircle = cone->AddCircle(base, z, 10, "BottomCircle");
  QAREdge* topCircle = cone->AddCircle(top, z, 8, "TopCircle");
  // The radius falls by 2 over a height of 30, so the half angle is atan(-2/30), about -3.8
  // degrees; the negative sign means narrowing along +z. Both circles are shared with the planar
  // faces, which joins the faces into one body.
  cone->AddFace(new QARCone(QARMathLine(base, z), 10, std::atan(-2.0 / 30.0)), {bottomCircle, topCircle}, "Lateral");
  cone->AddFace(new QARPlane(QARMathPlane(top, {1, 0, 0}, {0, 1, 0})), {topCircle}, "Top");
  // The two directions are swapped compared with the top, so the plane's normal points down, out
  // of the cone.
  cone->AddFace(new QARPlane(QARMathPlane(base, {0, 1, 0}, {1, 0, 0})), {bottomCircle}, "Bottom");
  QARSpecObject* profile =
      QARSceneBuilder::AddSketch("Sketch.Cone", scene.MainBody(), QARMathPlane(base, {1, 0, 0}, {0, 1, 0}), 5, 5);
  // The pad is given the cone as its body; the small sketch just serves as the profile a pad
  // needs.
  QARSpecObject* pad = scene.AddPad(profile, 30, cone);
  QARSceneBuilder::SetDisplayName(pad, "Cone.1");
  return pad;
}

TEST_F(ThreadChecksTest, AConicalSupportIsTakenAsATaperedThreadWhoseSymbolNarrowsWithTheCone) {
  QARSpecObject* cone = AddCone(*scene_);
  ASSERT_NE(cone, nullptr);
  auto* creation = dynamic_cast<QARPrtCreateThreadCom*>(user_->Start("QARPrtCreateThreadCom"));
  ASSERT_NE(creation, nullptr);
  user_->PickCell("face", "Lateral", cone->GetName().str());
  user_->PickCell("face", "Top", cone->GetName().str());
  EXPECT_TRUE(ErrorKeys().empty());
  // The support's diameter is measured at the limit face: twice the top radius of 8.
  EXPECT_DOUBLE_EQ(QARIPrtThread_var(scene_->Find("Thread.1"))->GetSupportDiameter(), 16.0);
  QARPrtModifyThreadCom* definition = creation->GetDefinitionCommand();
  auto bag = QARHandle<QAR3DRep>::Adopt(definition->GetRepAgent()->BuildSpec3DRep());
  auto* drawn = dynamic_cast<QAR3DBagRep*>(bag.get());
  ASSERT_NE(drawn, nullptr);
  ASSERT_EQ(drawn->GetChildren().size(), 1u);
  auto* symbol = dynamic_cast<QAR3DCustomRep*>(drawn->GetChildren()[0].get());
  ASSERT_NE(symbol, nullptr);
  auto* far = dynamic_cast<QAR3DArcCircleGP*>(symbol->GetPrimitives()[0].primitive.get());
  ASSERT_NE(far, nullptr);
  // Down 10 from the top the cone is wider: the far circle of a thread of diameter 16 grows.
  const double depth = QARIThread_var(scene_->Find("Thread.1"))->GetDepth();
  // The slope is negated because the thread runs down, against the cone's axis. A depth of 10
  // gives 8 + 10 * 2/30, about 8.667.
  EXPECT_NEAR(far->GetRadius(), 8.0 + depth * std::tan(std::atan(-2.0 / 30.0)) * -1.0, 1e-4);
  user_->OK();
}

}  // namespace

namespace {

TEST_F(ThreadChecksTest, EditingAThreadWhoseSupportIsGoneSaysSoAndAsksForANewSupport) {
  user_->Start("QARPrtCreateThreadCom");
  user_->PickCell("face", "Lateral", "Cylinder.1");
  user_->PickCell("face", "Top", "Cylinder.1");
  user_->OK();
  // The cylinder now gives a box: its lateral face and its top are no longer there.
  scene_->Find("Cylinder.1")->SetAttribute("Body", QARBaseUnknown_var::Adopt(QARSceneBuilder::BoxBody(10, 10, 10)));
  // The edit finds neither face in the new body, reports each loss with its own message in this
  // order, and clears both references.
  user_->Edit("Thread.1");
  const std::vector<std::string> expected = {"PrtThreadInp6", "PrtThreadInp7"};
  EXPECT_EQ(ErrorKeys(), expected);
  EXPECT_FALSE(Thread()->GetLateralFace());
  EXPECT_FALSE(Thread()->GetLimitFace());
  user_->Cancel();
}

}  // namespace
