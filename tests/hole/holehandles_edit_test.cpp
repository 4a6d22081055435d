// The bottom handle's drag, the journal of a hole's changes, and the edition of an existing hole.
#include <gtest/gtest.h>

#include <cmath>

#include "HoleScenario.h"
#include "framework/commands/QARPrtModifyCmd.h"
#include "hole/HolePositionPoint.h"
#include "hole/QARPrtEditHoleCom.h"
#include "hole/QARPrtHoleBottomAgent.h"
#include "hole/QARPrtHoleOriginAgent.h"
#include "hole/QARPrtHoleThreadDebugAgent.h"
#include "qar/dlgmenus.h"
#include "qar/features/update.h"
#include "qar/knowledge.h"
#include "qar/settings.h"
#include "qar/visualization.h"
#include "qar/widgets.h"
#include "testkit/QARModelFingerprint.h"
#include "testkit/QARTestParts.h"

namespace {

using HoleHandleTest = HoleScenarioTest;
using HoleEditTest = HoleScenarioTest;

// With the classic panel the depth a step writes is one the thread's depth can be bound to: the
// step previews nothing.
TEST_F(HoleHandleTest, ADragOfTheBottomHandleWritesEachStepAndJournalsTheDepthOnceAtItsEnd) {
  ASSERT_NE(CreateOnTop(), nullptr);
  QARPrtHoleBottomAgent* handle = Definition()->GetBottomHandle();
  const size_t created = Journal().size();
  const int updates = QARMfUpdateControl::GetUpdateCount(HoleSpec());
  {
    QARScriptedUser::Drag<QARPrtHoleBottomAgent> drag(*handle);
    drag.By(5.0);
    EXPECT_DOUBLE_EQ(Depth(), 15.0);
    EXPECT_EQ(QARMfUpdateControl::GetUpdateCount(HoleSpec()), updates) << "no preview of a step";
    drag.By(3.0);
  }
  EXPECT_DOUBLE_EQ(Depth(), 18.0);
  EXPECT_EQ(QARMfUpdateControl::GetUpdateCount(HoleSpec()), updates);
  const Lines journal = Journal();
  EXPECT_EQ(Lines(journal.begin() + static_cast<long>(created), journal.end()), Lines{"parameter2.put_Value 18"});
}

// The handle of a hole anchored at its counterbore's bottom stands at the depth less the
// counterbore's: a drag goes on from the hole's depth instead of jumping by the counterbore's.
TEST_F(HoleHandleTest, ACounterboredHoleAnchoredAtTheCounterboreKeepsItsDepthUnderTheFirstStep) {
  ASSERT_NE(CreateOnTop(), nullptr);
  user.Select("ComboTyp", "Counterbored");
  user.Click("RadMid");
  QARPrtHoleBottomAgent* handle = Definition()->GetBottomHandle();
  EXPECT_DOUBLE_EQ(handle->GetDistance(), 7.0);
  {
    QARScriptedUser::Drag<QARPrtHoleBottomAgent> drag(*handle);
    drag.By(2.0);
  }
  EXPECT_DOUBLE_EQ(Depth(), 12.0);
}

TEST_F(HoleHandleTest, AHoleWhoseLimitIsNoDimensionCannotBeDraggedAtItsBottom) {
  ASSERT_NE(CreateOnTop(), nullptr);
  user.Select("ComboExt", "Up To Last");
  EXPECT_FALSE(Definition()->GetBottomHandle()->BeginDrag());
}

// A thread down to the support's depth follows the typed depth, journaled with it; without the
// support's depth the thread keeps its own.
TEST_F(HoleHandleTest, AThreadDownToTheSupportsDepthFollowsTheDepth) {
  ASSERT_NE(CreateOnTop(), nullptr);
  user.Check("ChkTh", true);
  user.Select("ComboBottomType", "SupportDepth");
  ASSERT_EQ(Hole()->GetThreadBottomType(), 1);
  EXPECT_FALSE(Definition()->GetBottomHandle()->GetVisibility()) << "the depth is the panel's then";
  const size_t before = Journal().size();
  user.Type("FrmExtItems/Depth", "16");
  EXPECT_DOUBLE_EQ(Hole()->GetThreadDepth(), 16.0);
  const Lines journal = Journal();
  // The thread's depth, then the depth typed.
  EXPECT_EQ(Lines(journal.begin() + static_cast<long>(before), journal.end()),
            (Lines{"parameter3.put_Value 16", "parameter4.put_Value 16"}));
  user.Select("ComboBottomType", "Dimension");
  user.Type("FrmExtItems/Depth", "25");
  EXPECT_DOUBLE_EQ(Hole()->GetThreadDepth(), 16.0);
}

// A formula that drives the depth from the thread's depth, while the thread follows the depth, is
// turned off at its first change, either panel saying why; a formula of another value stays
// and the thread follows the depth it gives.
TEST_F(HoleHandleTest, AFormulaMakingTheDepthFollowTheThreadIsTurnedOff) {
  struct Case {
    const char* name;
    bool widget;
    bool fromThread;
  };
  const Case cases[] = {{"classic panel", false, true},
                        {"widget panel", true, true},
                        {"other value", false, false},
                        {"other value, widget panel", true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    QARSetVidDisplayRequired(c.widget);
    ASSERT_NE(CreateOnTop(), nullptr);
    Hole()->SetThreaded(1);
    Hole()->SetThreadBottomType(1);
    const QARIQvoParm_var length = QARIHoleLimit_var(Hole()->GetLimit())->GetLength();
    QARListValQARIQvoParm_var inputs;
    inputs.Append(c.fromThread ? Hole()->GetThreadDepthParm() : Hole()->GetDiameterParm());
    const QARIQvoRelation_var relation =
        QARCreateRelation(length.get(), inputs, [](const std::vector<double>& v) { return v[0] + 7.5; });
    ASSERT_TRUE(relation);
    EXPECT_EQ(ShownKeys(), c.fromThread ? Lines{"QARPrtModifyHolePanel.Warningsd1.Message"} : Lines{});
    EXPECT_EQ(relation->IsActivated(), !c.fromThread);
    EXPECT_EQ(length->IsReadOnly() == QARQvo::True, !c.fromThread) << "the depth is the user's again";
    if (!c.fromThread) {
      EXPECT_DOUBLE_EQ(Hole()->GetThreadDepth(), Depth());
    }
    user.Cancel();
  }
}

// The position handle moves the hole's position point in its sketch at each step, along the
// support only, and its release asks the command for one preview.
TEST_F(HoleHandleTest, ADragOfThePositionHandleMovesTheHoleInItsSketchAndPreviewsOnceAtItsEnd) {
  ASSERT_NE(CreateOnTopAt(QARMathPoint(30, 20, 20)), nullptr);
  QARPrtHoleOriginAgent* handle = Definition()->GetOriginHandle();
  const int updates = QARMfUpdateControl::GetUpdateCount(HoleSpec());
  {
    QARScriptedUser::Drag<QARPrtHoleOriginAgent> drag(*handle);
    drag.By(QARMathVector(5, 0, 3));
    drag.By(QARMathVector(0, -4, 0));
    EXPECT_EQ(QARMfUpdateControl::GetUpdateCount(HoleSpec()), updates) << "no update before the release";
  }
  QARMathPoint origin;
  QARMathVector direction;
  Hole()->GetOrigin(origin, direction);
  EXPECT_NEAR(origin.GetX(), 35.0, 1e-9);
  EXPECT_NEAR(origin.GetY(), 16.0, 1e-9);
  EXPECT_NEAR(origin.GetZ(), 20.0, 1e-9);
  EXPECT_EQ(QARMfUpdateControl::GetUpdateCount(HoleSpec()) - updates, 1);
  EXPECT_NEAR(handle->GetPosition().GetX(), 35.0, 1e-9);
}

TEST_F(HoleHandleTest, APositionDraggedToNoNumberLeavesTheHoleWhereItWas) {
  ASSERT_NE(CreateOnTopAt(QARMathPoint(30, 20, 20)), nullptr);
  {
    QARScriptedUser::Drag<QARPrtHoleOriginAgent> drag(*Definition()->GetOriginHandle());
    drag.By(QARMathVector(std::nan(""), 0, 0));
  }
  QARMathPoint origin;
  QARMathVector direction;
  Hole()->GetOrigin(origin, direction);
  EXPECT_EQ(origin, QARMathPoint(30, 20, 20));
  double u = 1.0, v = 1.0;
  ASSERT_TRUE(HolePositionPoint(Hole()));
  HolePositionPoint(Hole())->GetCoordinates(u, v);
  EXPECT_EQ(u, 0.0);
  EXPECT_EQ(v, 0.0);
}

// Each item of the handle's last menu: its name, then "*" when checked and "-" when it cannot be
// chosen.
std::vector<std::string> MenuOf(const QARAuiBasicHandle* handle) {
  std::vector<std::string> items;
  if (const QARDlgContextualMenu* menu = handle->GetLastContextualMenu())
    for (const QARDialog* item : menu->GetDialogChildren()) {
      std::string text = item->GetName();
      if (auto* radio = dynamic_cast<const QARDlgRadioItem*>(item); radio && radio->GetState() == QARDlgCheck)
        text += "*";
      if (item->GetSensitivity() == QARDlgDisable) text += "-";
      items.push_back(text);
    }
  return items;
}

// The bottom handle's menu shows the limit kinds and, as the limit allows, the bottom types; a
// kind chosen goes to the command as the panel's choice would, a bottom type to the hole.
TEST_F(HoleHandleTest, TheBottomHandlesMenuChangesTheLimitKindAndTheBottomType) {
  ASSERT_NE(CreateOnTop(), nullptr);
  QARPrtHoleBottomAgent* handle = Definition()->GetBottomHandle();
  EXPECT_EQ(handle->GetLabel(), QARUnicodeString("Depth"));
  ASSERT_TRUE(handle->RightClick());
  EXPECT_EQ(MenuOf(handle),
            (Lines{"CtxDim*", "CtxNext", "CtxLast", "CtxPlane", "CtxSurf", "CtxSptr2", "CtxFlatBtm*", "CtxVBottom"}));
  ASSERT_TRUE(handle->RightClick("CtxVBottom"));
  EXPECT_EQ(Hole()->GetBottomType(), PrtHoleVBottom);

  ASSERT_TRUE(handle->RightClick("CtxPlane"));
  EXPECT_EQ(Definition()->GetCurrentState()->GetName(), std::string("PlaneState"));
  user.Select("ComboExt", "Blind");
  ASSERT_TRUE(handle->RightClick("CtxLast"));
  EXPECT_EQ(QARIHoleLimit_var(Hole()->GetLimit())->GetLimitType(), 2);
  EXPECT_EQ(Definition()->GetCurrentState()->GetName(), std::string("ModifState"));
  // Any other limit freezes the handle against drags, not against its menu.
  EXPECT_FALSE(handle->BeginDrag());
  ASSERT_TRUE(handle->RightClick("CtxDim"));
  EXPECT_EQ(QARIHoleLimit_var(Hole()->GetLimit())->GetLimitType(), 0);
  EXPECT_TRUE(handle->BeginDrag());
  handle->EndDrag();
}

// The menu by limit kind and by the hole's limit list: the bottom types go with a dimension, a
// plane or a surface, the trimmed bottom with a plane or a surface only, and the limit list 5
// offers neither up to next nor up to last.
struct BottomMenuCase {
  const char* name;
  int kind;
  int listMode;
  std::vector<std::string> items;
};

const BottomMenuCase kBottomMenus[] = {
    {"UpToNext",
     5,
     0,
     {"CtxDim", "CtxNext*", "CtxLast", "CtxPlane", "CtxSurf", "CtxSptr2", "CtxFlatBtm*-", "CtxVBottom-",
      "CtxTrimmed-"}},
    {"UpToLast",
     2,
     0,
     {"CtxDim", "CtxNext", "CtxLast*", "CtxPlane", "CtxSurf", "CtxSptr2", "CtxFlatBtm*-", "CtxVBottom-",
      "CtxTrimmed-"}},
    {"UpToNextInItsOtherCode",
     1,
     0,
     {"CtxDim", "CtxNext", "CtxLast", "CtxPlane", "CtxSurf", "CtxSptr2", "CtxFlatBtm*-", "CtxVBottom-", "CtxTrimmed-"}},
    {"UpToPlane",
     3,
     0,
     {"CtxDim", "CtxNext", "CtxLast", "CtxPlane*", "CtxSurf", "CtxSptr2", "CtxFlatBtm*", "CtxVBottom", "CtxTrimmed"}},
    {"UpToSurface",
     4,
     0,
     {"CtxDim", "CtxNext", "CtxLast", "CtxPlane", "CtxSurf*", "CtxSptr2", "CtxFlatBtm*", "CtxVBottom", "CtxTrimmed"}},
    {"DimensionInTheShortList", 0, 5, {"CtxDim*", "CtxPlane", "CtxSurf", "CtxSptr2", "CtxFlatBtm*", "CtxVBottom"}},
    {"SurfaceInTheShortList",
     4,
     5,
     {"CtxDim", "CtxPlane", "CtxSurf*", "CtxSptr2", "CtxFlatBtm*", "CtxVBottom", "CtxTrimmed"}},
};

class BottomMenuTest : public HoleScenarioTest, public testing::WithParamInterface<BottomMenuCase> {};

TEST_P(BottomMenuTest, TheMenuOffersWhatTheLimitAllows) {
  ASSERT_NE(CreateOnTop(), nullptr);
  HoleSpec()->SetAttribute("LimitListMode", GetParam().listMode);
  Hole()->SetLimit(GetParam().kind, QARISpecObject_var());
  QARPrtHoleBottomAgent* handle = Definition()->GetBottomHandle();
  EXPECT_EQ(handle->BeginDrag(), GetParam().kind == 0) << "only a dimension is dragged";
  handle->EndDrag();
  ASSERT_TRUE(handle->RightClick());
  EXPECT_EQ(MenuOf(handle), GetParam().items);
  // An item that cannot be chosen has no callback.
  const bool bottomChoice = GetParam().kind == 0 || GetParam().kind == 3 || GetParam().kind == 4;
  handle->RightClick("CtxVBottom");
  EXPECT_EQ(Hole()->GetBottomType(), bottomChoice ? PrtHoleVBottom : PrtHoleFlat);
}

INSTANTIATE_TEST_SUITE_P(Limits, BottomMenuTest, testing::ValuesIn(kBottomMenus),
                         [](const testing::TestParamInfo<BottomMenuCase>& info) {
                           return std::string(info.param.name);
                         });

TEST_F(HoleHandleTest, ATrimmedBottomIsChosenOnAPlaneLimitAndPreviewed) {
  ASSERT_NE(CreateOnTop(), nullptr);
  Hole()->SetLimit(3, QARISpecObject_var());
  ASSERT_TRUE(Definition()->GetBottomHandle()->RightClick("CtxTrimmed"));
  EXPECT_EQ(Hole()->GetBottomType(), PrtHoleTrimmed);
}

// The depth's own step sets the handle's: a drag then moves by whole steps.
TEST_F(HoleHandleTest, TheDepthsStepGraduatesTheDrag) {
  ASSERT_NE(CreateOnTop(), nullptr);
  QARIHoleLimit_var limit(Hole()->GetLimit());
  auto range = QARHandle<QARParmManipulator>::Adopt(new QARParmManipulator);
  range->SetStep(2.5);
  limit->GetLength()->SetManipulator(range.get());
  QARPrtHoleBottomAgent* handle = Definition()->GetBottomHandle();
  {
    QARScriptedUser::Drag<QARPrtHoleBottomAgent> drag(*handle);
    drag.By(3.0);
  }
  EXPECT_DOUBLE_EQ(Depth(), 12.5);
}

TEST_F(HoleEditTest, AnEditedHolesValuesAreKeptByOKAndGivenBackByCancel) {
  ASSERT_NE(CreateOnTop(), nullptr);
  user.OK();
  const std::string created = QARModelFingerprint(sample.part);
  ASSERT_NE(user.Edit("Hole.1"), nullptr);
  user.Select("ComboTyp", "Counterbored");
  user.Type("FrmExtItems/Diameter", "8");
  user.Type("FrmExtItems/Depth", "15");
  user.Cancel();
  EXPECT_EQ(QARModelFingerprint(sample.part), created);
  ASSERT_NE(user.Edit("Hole.1"), nullptr);
  user.Type("FrmExtItems/Depth", "15");
  user.OK();
  EXPECT_DOUBLE_EQ(QARIHoleLimit_var(QARINewHole_var(sample.part->FindByName("Hole.1"))->GetLimit())->GetLengthValue(),
                   15.0);
}

// The edit command of a functional hole hands its definition command the hole the functional hole
// gives, in the functional context; an edit command given no definition command styles nothing.
TEST_F(HoleEditTest, AFunctionalHoleIsEditedThroughItsHoleAndAnEditWithoutDefinitionStylesNothing) {
  ASSERT_NE(CreateOnTop(), nullptr);
  user.OK();
  QARSpecObject* functional = QARAddTestFeature(sample.body, "FunctionalHole", "FunctionalHole.1");
  QARIPrtFunctionalHole_var(functional)->SetHole(QARISpecObject_var(sample.part->FindByName("Hole.1")));
  auto* definition = new QARPrtModifyHoleCom(0, QARCommandModeUndefined, nullptr, nullptr, QARString(""), 0);
  auto* edit = new QARPrtEditHoleCom(QARISpecObject_var(functional), definition);
  EXPECT_EQ(definition->GetHole(), QARINewHole_var(sample.part->FindByName("Hole.1")).get());
  EXPECT_EQ(definition->GetContextType(), 5);
  edit->Release();
  auto* bare = new QARPrtEditHoleCom(QARISpecObject_var(functional), nullptr);
  bare->SetStyle(1, 2, 3, 4, 5);
  bare->Release();
}

}  // namespace

namespace {

// The representations a bag holds, all the way down.
void CollectReps(QARRep* rep, std::vector<QARRep*>& reps) {
  reps.push_back(rep);
  if (auto* bag = dynamic_cast<QAR3DBagRep*>(rep))
    for (const auto& child : bag->GetChildren()) CollectReps(child.get(), reps);
}

// Under the thread_debug switch an edited threaded hole shows its thread's edges, thick, coloured
// and dashed; without the switch there is no such agent.
TEST_F(HoleEditTest, UnderTheThreadDebugSwitchAnEditedThreadShowsItsEdges) {
  ASSERT_NE(CreateOnTop(), nullptr);
  user.Check("ChkTh", true);
  user.OK();
  for (const int debug : {0, 1}) {
    SCOPED_TRACE(debug);
    thread_debug = debug;
    ASSERT_NE(user.Edit("Hole.1"), nullptr);
    auto* definition = dynamic_cast<QARPrtModifyHoleCom*>(QARPrtModifyCmd::GetCurrent());
    ASSERT_NE(definition, nullptr);
    QARPrtHoleThreadDebugAgent* agent = definition->GetThreadDebugAgent();
    ASSERT_EQ(agent != nullptr, debug != 0);
    if (agent) {
      EXPECT_EQ(agent->GetVisibility(), 1);
      ASSERT_NE(agent->GetShownRep(), nullptr);
      std::vector<QARRep*> reps;
      CollectReps(agent->GetShownRep(), reps);
      int edges = 0;
      for (QARRep* rep : reps)
        if (rep->GetThickness() == 4 && rep->GetColor() == 244 && rep->GetLineType() == 4 &&
            rep->GetInheritanceModes() == std::vector<int>{0x1004, 0x10})
          ++edges;
      EXPECT_EQ(edges, 2) << "the thread's start and end";
    }
    user.Cancel();
  }
  thread_debug = 0;
}

}  // namespace
