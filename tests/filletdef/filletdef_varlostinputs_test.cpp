// The edit of a variable or constant fillet whose inputs no longer resolve, in either panel
// generation: each kind of lost input (edges, faces, edges to keep, limiting faces, limiting
// points, vertex points, inputs the last update found sick) leaves the fillet with one message
// saying how many; Cancel gives the fillet back as it was, OK keeps the repair. An intersection
// fillet whose edges tangency would take asks about them, and that question is then the one
// message: what else was lost leaves all the same.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "EdgeFilletCommandTest.h"
#include "LostInputScene.h"
#include "fillet/variable/QARPrtModifyVarFilletCommand.h"
#include "qar/brep.h"
#include "qar/catalogs.h"
#include "qar/errors.h"
#include "qar/features/draftfillet.h"
#include "qar/features/fillet.h"
#include "qar/features/update.h"
#include "qar/settings.h"
#include "qar/widgets.h"
#include "testkit/QARModelFingerprint.h"
#include "testkit/QARSceneBuilder.h"
#include "testkit/QARScriptedUser.h"
#include "testkit/QARTestParts.h"
#include "testkit/QARUserGestures.h"

namespace {

using Lines = std::vector<std::string>;

enum class Lost { Nothing, EdgeAndKeepEdge, Face, LimitingFace, LimitingPoint, VertexPoint, SickEdge };

class VarFilletLostInputsTest : public EdgeFilletCommandTest<QARPrtModifyVarFilletCommand> {
 protected:
  void TearDown() override {
    QARSetVidDisplayRequired(false);
    EdgeFilletCommandTest::TearDown();
  }
  static void Start(const char* launcher) {
    auto* made = dynamic_cast<QARCommand*>(QARClassDictionary::Get().CreateByName(launcher, const_cast<char*>("PART")));
    ASSERT_TRUE(made);
    QARCommandSelector::Get().StartCommand(made);
  }
  // A fillet made by launcher on the pad's "Top/Front" and, for the inputs to lose, on the solid
  // "Gone", whose cells are then taken away; what the user picks is picked, what the host alone
  // gives a fillet (sick features, limiting elements, vertex points) is given in the platform.
  QARSpecObject* FilletThatLost(const char* launcher, Lost lost) {
    gone = QARSceneBuilder::AddSeamedBox("Gone", box.body, 40.0, 20.0, 10.0);
    Start(launcher);
    Pick("Top/Front");
    QARScriptedUser user(box.part);
    if (lost == Lost::EdgeAndKeepEdge || lost == Lost::SickEdge) QARPickInView(gone, "Top/Front/Left");
    if (lost == Lost::Face) QARPickInView(gone, "TopLeft");
    if (lost == Lost::EdgeAndKeepEdge) {
      user.Click("RelimitObjectFrameMulti");
      QARPickInView(gone, "Top/Back/Left");
    }
    QARSpecObject* fillet = QARSpecObject::From(Definition()->GiveMyFeature().get());
    user.OK();
    const QARISpecObject_var filletSpec(fillet);
    if (lost == Lost::LimitingFace) QARAddFilletLimitingElement(filletSpec, FeatureOf(gone, "TopLeft"));
    if (lost == Lost::LimitingPoint) {
      QARSpecObject* onEdge = QARAddTestFeature(fillet, "PointOnEdge", "PointOnEdge.1");
      onEdge->SetAttribute("Edge", QARBaseUnknown_var(FeatureOf(gone, "Top/Front/Left").get()));
      onEdge->SetAttribute("Distance", QARBaseUnknown_var::Adopt(QARCreateParameter("Distance", QARParmLength, 3.0)));
      QARAddFilletLimitingElement(filletSpec, QARISpecObject_var(onEdge));
    }
    if (lost == Lost::VertexPoint)
      QARIEdgeFillet_var(fillet)->AddVariationPoint(FeatureOf(gone, "Bottom/Front/Left"), 2.0);
    if (lost == Lost::SickEdge) {
      sick = QARHandle<QARMfErrUpdate>::Adopt(new QARMfErrUpdate(0, "UpdateError", "QARMfErrUpdate"));
      const QARListValQARISpecObject_var objects = QARIEdgeFillet_var(fillet)->GetEdges();
      sick->AddSickFeature(objects[objects.Size()].get());
      fillet->SetUpdateState(false, sick.get());
    }
    // The solid is rebuilt without its cells.
    if (lost != Lost::SickEdge && lost != Lost::Nothing) TakeTheCellsAway(gone);
    return fillet;
  }
  static int KeepEdgeCount(QARSpecObject* fillet) { return QARIPrtEdgeFillet_var(fillet)->GetKeepEdges().Size(); }
  static int LimitingCount(QARSpecObject* fillet) { return QARIFillet_var(fillet)->GetLimitingElements().Size(); }
  static int PointCount(QARSpecObject* fillet) { return QARIEdgeFillet_var(fillet)->GetVariationPoints().Size(); }
  // What the fillet holds, in one line.
  static std::string Holds(QARSpecObject* fillet) {
    std::string held;
    for (const std::string& label : Labels(QARIEdgeFillet_var(fillet)->GetEdges())) held += label + " ";
    return held + "keep " + std::to_string(KeepEdgeCount(fillet)) + " limits " + std::to_string(LimitingCount(fillet)) +
           " points " + std::to_string(PointCount(fillet));
  }

  QARSpecObject* gone = nullptr;
  QARHandle<QARMfErrUpdate> sick;
};

TEST_F(VarFilletLostInputsTest, EachLostInputLeavesTheEditedFilletWithItsMessageCancelGivesItBackOKKeepsTheRepair) {
  struct Case {
    const char* name;
    const char* launcher;
    Lost lost;
    const char* key;  // "" for no message
    const char* says;
    const char* holdsAfter;
  };
  const char* const variable = "QARPrtCreateVarFilletCommand";
  const char* const constant = "QARPrtCreateFilletCommand";
  const Case cases[] = {
      {"nothing lost", variable, Lost::Nothing, "", "", "Top/Front keep 0 limits 0 points 2"},
      {"variable: edge and edge to keep", variable, Lost::EdgeAndKeepEdge, "PrtFilletInp20",
       "1 edge(s), 0 point(s) and 1 edge(s) to keep", "Top/Front keep 0 limits 0 points 2"},
      {"constant: edge and edge to keep", constant, Lost::EdgeAndKeepEdge, "PrtFilletInp19",
       "1 edge(s), 0 face(s) and 1 edge(s) to keep", "Top/Front keep 0 limits 0 points 0"},
      {"constant: face", constant, Lost::Face, "PrtFilletInp8", "0 edge(s) and 1 face(s)",
       "Top/Front keep 0 limits 0 points 0"},
      {"variable: limiting face", variable, Lost::LimitingFace, "PrtFilletInp16", "0 edge(s) and 0 point(s)",
       "Top/Front keep 0 limits 0 points 2"},
      {"variable: limiting point", variable, Lost::LimitingPoint, "PrtFilletInp40", "1 limiting point(s)",
       "Top/Front keep 0 limits 0 points 2"},
      {"variable: vertex point", variable, Lost::VertexPoint, "PrtFilletInp16", "0 edge(s) and 1 point(s)",
       "Top/Front keep 0 limits 0 points 2"},
      {"variable: sick edge", variable, Lost::SickEdge, "PrtFilletInp16", "1 edge(s) and 0 point(s)",
       "Top/Front keep 0 limits 0 points 2"},
  };
  for (const Case& c : cases) {
    for (const bool widget : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (widget ? ", widget" : ", classic"));
      QARSetVidDisplayRequired(false);
      QARSpecObject* fillet = FilletThatLost(c.launcher, c.lost);
      QARSetVidDisplayRequired(widget);
      const std::string before = QARModelFingerprint(box.part);
      const size_t windows = ShownErrorKeys().size();
      const size_t shown = QARShownMessages().size();
      ASSERT_TRUE(Edit(fillet));
      ASSERT_TRUE(Definition());
      EXPECT_EQ(Definition()->GiveMyVidPanel() != nullptr, widget);
      const Lines keys = ShownErrorKeys();
      const std::vector<std::string> messages = QARShownMessages();
      if (*c.key == '\0') {
        EXPECT_EQ(keys.size(), windows);
      } else {
        ASSERT_EQ(keys.size(), windows + 1);
        EXPECT_EQ(keys.back(), c.key);
        ASSERT_EQ(messages.size(), shown + 1);
        EXPECT_NE(messages.back().find(c.says), std::string::npos) << messages.back();
      }
      EXPECT_EQ(Holds(fillet), c.holdsAfter);
      // Nothing is decided until the user ends the edit: Cancel gives every input back.
      QARScriptedUser(box.part).Cancel();
      EXPECT_FALSE(Definition());
      // Cancel leaves the fillet without update error; the update that finds the sick edge again
      // gives the part back as it was, and the next edit finds the same.
      if (sick) {
        EXPECT_FALSE(QARMfUpdateControl::IsInError(fillet));
        EXPECT_EQ(sick->GetSickFeatures().Size(), 1);
        fillet->SetUpdateState(false, sick.get());
      }
      EXPECT_EQ(QARModelFingerprint(box.part), before);
      ASSERT_TRUE(Edit(fillet));
      QARScriptedUser(box.part).OK();
      EXPECT_EQ(Holds(fillet), c.holdsAfter);
      fillet->SetUpdateState(true, nullptr);
      sick = nullptr;
    }
  }
}

TEST_F(VarFilletLostInputsTest, TheIntersectionEdgesQuestionIsTheOnlyMessageAndWhatElseWasLostStillLeaves) {
  const int keptBlendCorner = prt_blend_corner;
  prt_blend_corner = 1;
  struct Case {
    bool yes;
    bool edgeLost;
    int propagation;
    int intersectionsKept;
    Lines windows;
  };
  const Case cases[] = {
      {true, true, 0, 3, {"IntersectionEdgeWarning"}},
      {false, true, 8, 1, {"IntersectionEdgeWarning"}},
      {false, false, 8, 1, {"IntersectionEdgeWarning"}},
  };
  for (const Case& c : cases) {
    for (const bool widget : {false, true}) {
      SCOPED_TRACE(std::to_string(c.yes) + std::to_string(c.edgeLost) + (widget ? " widget" : " classic"));
      QARSetVidDisplayRequired(false);
      QARSpecObject* fillet =
          FilletThatLost("QARPrtCreateVarFilletCommand", c.edgeLost ? Lost::EdgeAndKeepEdge : Lost::Nothing);
      QARIPrtEdgeFillet_var(fillet)->WithdrawKeepEdges(QARIPrtEdgeFillet_var(fillet)->GetKeepEdges());
      QARListValQARISpecObject_var objects = QARIEdgeFillet_var(fillet)->GetEdges();
      // Intersection edges of kinds 1, 2 and 3 along edges of the pad.
      for (int kind : {1, 2, 3}) {
        const std::string name = "Intersection." + std::to_string(kind);
        QARSpecObject* edge = QARAddTestFeature(box.body, "MfIntersectionEdge", name.c_str());
        const char* along = kind == 1 ? "Top/Left" : kind == 2 ? "Top/Back" : "Bottom/Front";
        const QARISpecObject_var feature = FeatureOf(box.pad, along);
        QARSpecObject* on = QARSpecObject::From(feature.get());
        edge->SetAttribute("Cells", on->GetObjectList("Cells"));
        edge->SetAttribute("Support", QARBaseUnknown_var(on->GetObject("Support")));
        QARIMfIntersectionEdge_var(edge)->SetIntersectionKind(kind);
        objects.Append(QARISpecObject_var(edge));
      }
      QARIEdgeFillet_var(fillet)->SetEdges(objects);
      QARIEdgeFillet_var(fillet)->SetPropagation(8);
      QARSetVidDisplayRequired(widget);
      const size_t windowsBefore = ShownErrorKeys().size();
      const size_t journalBefore = Journal().size();
      QARScriptedUser::Answer(c.yes);
      ASSERT_TRUE(Edit(fillet));
      ASSERT_TRUE(Definition());
      const Lines keys = ShownErrorKeys();
      EXPECT_EQ(Lines(keys.begin() + static_cast<std::ptrdiff_t>(windowsBefore), keys.end()), c.windows);
      // The lost edge has left the fillet all the same.
      EXPECT_EQ(Labels(QARIEdgeFillet_var(fillet)->GetEdges())[0], "Top/Front");
      EXPECT_EQ(KeepEdgeCount(fillet), 0);
      EXPECT_EQ(QARIEdgeFillet_var(fillet)->GetPropagation(), c.propagation);
      int intersections = 0;
      const QARListValQARISpecObject_var held = QARIEdgeFillet_var(fillet)->GetEdges();
      for (int i = 1; i <= held.Size(); ++i) intersections += QARIMfIntersectionEdge_var(held[i].get()) ? 1 : 0;
      EXPECT_EQ(intersections, c.intersectionsKept);
      // What the answer changed is journaled, so that a replay ends with the same fillet.
      const Lines journal = Journal();
      const Lines written(journal.begin() + static_cast<std::ptrdiff_t>(journalBefore), journal.end());
      auto count = [&written](const char* method) {
        return std::count_if(written.begin(), written.end(),
                             [method](const std::string& line) { return line.find(method) != std::string::npos; });
      };
      // The lost edge leaves in the journal too, whatever the answer.
      EXPECT_EQ(count(".WithdrawEdgeToFillet ref("), (c.yes ? 0 : 2) + (c.edgeLost ? 1 : 0));
      EXPECT_EQ(count(".put_EdgePropagation 1"), c.yes ? 1 : 0);
      QARScriptedUser(box.part).OK();
      EXPECT_EQ(QARIEdgeFillet_var(fillet)->GetPropagation(), c.propagation);
    }
  }
  prt_blend_corner = keptBlendCorner;
}

}  // namespace
