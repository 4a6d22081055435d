// The propagation of the variable fillet command as the host drives it, in either panel generation:
// the lines its combo offers in a rules-based part after the fillet's kind of radius, a selection
// refused as a whole before any element of it changed the fillet, the intersect panel closed when
// the propagation leaves the features, and the toolbar's intersection edges on a variable radius.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "EdgeFilletCommandTest.h"
#include "FilletReplay.h"
#include "VarFilletPanelControls.h"
#include "fillet/panels/QARPrtIntersectPanel.h"
#include "fillet/variable/QARPrtModifyVarFilletCommand.h"
#include "fillet/vid/QARPrtDressUpIntersectPanelVid.h"
#include "fillet/vid/QARPrtEdgeFilletPanelVidWidget.h"
#include "qar/commandheader.h"
#include "qar/dialog.h"
#include "qar/features/draftfillet.h"
#include "qar/features/fillet.h"
#include "qar/features/hole.h"
#include "qar/selection.h"
#include "qar/settings.h"
#include "qar/vidcontrols.h"
#include "qar/zvnselector.h"
#include "testkit/QARModelFingerprint.h"
#include "testkit/QARSceneBuilder.h"
#include "testkit/QARScriptedUser.h"
#include "testkit/QARTestParts.h"
#include "testkit/QARUserGestures.h"

namespace {

using Lines = std::vector<std::string>;

const Control kPropagation{"PropagationCombo", "PropagModeCombo"};

// The lines of a rules-based part that designate features, with the propagation each gives.
struct FeatureLine {
  const char* line;
  int propagation;
};
const FeatureLine kFeatureLines[] = {{"Intersection", 4}, {"Against selected features", 7}};

class VarFilletPropagationTest : public EdgeFilletCommandTest<QARPrtModifyVarFilletCommand> {
 protected:
  void TearDown() override {
    CancelRunningCommands();
    QARSetVidDisplayRequired(false);
    prt_rules_based = 0;
    prt_Constant_By_Pieces = 0;
    f_against_features = 0;
    EdgeFilletCommandTest::TearDown();
  }
  // The launcher started on the box as the host starts it, with the panel kind asked.
  static void Open(const char* launcher, bool widget) {
    QARSetVidDisplayRequired(widget);
    auto* made = dynamic_cast<QARCommand*>(QARClassDictionary::Get().CreateByName(launcher, const_cast<char*>("PART")));
    ASSERT_TRUE(made && QARCommandSelector::Get().StartCommand(made)) << launcher;
    ASSERT_EQ(Definition() && Definition()->GiveMyVidPanel() != nullptr, widget);
  }
  static QARPrtEdgeFilletPanelVidWidget* Widget() {
    QARVidFraDialog* panel = Definition() ? Definition()->GiveMyVidPanel() : nullptr;
    return panel ? dynamic_cast<QARPrtEdgeFilletPanelVidWidget*>(panel->GetApplicativeWidget()) : nullptr;
  }
  // The lines the propagation combo of the panel shown offers.
  static Lines PropagationLines(bool widget) {
    Lines lines;
    if (widget) {
      auto* combo = dynamic_cast<QARVidCtlSimpleCombo*>(Widget()->RetrieveSypNamedObject(kPropagation.widget));
      for (int i = 0; combo && i < combo->GetLineCount(); ++i) lines.push_back(combo->GetLineText(i).str());
      return lines;
    }
    auto* combo = dynamic_cast<QARDlgCombo*>(Definition()->GiveMyPanel()->FindDialog(kPropagation.classic));
    for (int i = 0; combo && i < combo->GetLineCount(); ++i) {
      QARUnicodeString line;
      combo->GetLine(line, i);
      lines.push_back(line.str());
    }
    return lines;
  }
  // A pick of the vertex of that label (an edge may bear the same label).
  static void PickVertex(QARSpecObject* feature, const char* label) {
    auto* body = dynamic_cast<QARBody*>(feature->GetObject("Body"));
    ASSERT_TRUE(body);
    for (const QARHandle<QARVertex>& vertex : body->GetVertices()) {
      if (vertex->GetLabel() != label) continue;
      auto path = QARHandle<QARPathElement>::Adopt(QARPickPathOfFeature(feature));
      path->AddChildElement(QARBRepDecode(feature, vertex.get(), body).get());
      QARCommandSelector::Get().OfferPick(path.get());
      return;
    }
    FAIL() << "no vertex " << label;
  }
  // A new variable fillet on the box's top front edge, in the panel kind asked.
  void OpenOnTopFront(bool widget) {
    Open("QARPrtCreateVarFilletCommand", widget);
    Pick("Top/Front");
  }
  // A constant-radius fillet of a rules-based part on the box's top front edge, the feature line
  // chosen in the panel kind asked.
  void OpenOnFeatures(const char* line, bool widget) {
    prt_rules_based = f_against_features = 1;
    Open("QARPrtCreateFilletCommand", widget);
    Pick("Top/Front");
    QARScriptedUser(box.part).Select(kPropagation.Named(widget), line);
  }
  // The intersect panel of either generation is shown.
  static bool IntersectPanelShown(bool widget) {
    for (QARCommand* child : Definition()->GetChildren()) {
      if (auto* vid = dynamic_cast<QARPrtDressUpIntersectPanelVid*>(child); vid && widget)
        return vid->GetVisibleFlag() == 1;
      if (auto* classic = dynamic_cast<QARPrtIntersectPanel*>(child); classic && !widget)
        return classic->GetVisibility() == QARDlgShow;
    }
    return false;
  }
};

// In a rules-based part the feature propagations are offered to a constant radius without spine;
// a variable radius, several values or a circle fillet keep to tangency and minimal, and the lines
// come back with the constant radius.
TEST_F(VarFilletPropagationTest, ARulesBasedPartOffersTheFeatureLinesToAConstantRadiusWithoutSpineOnly) {
  struct Turn {
    const char* name;
    Control control;
    Lines lines;
  };
  const Lines featureLines = {"Tangency", "Minimal", "Intersection"};
  const Lines edgeLines = {"Tangency", "Minimal"};
  const std::vector<Turn> turns = {
      {"variable", kVariable, edgeLines},
      {"constant", kConstant, featureLines},
      {"several values", kSeveral, edgeLines},
      {"constant again", kConstant, featureLines},
  };
  for (const bool widget : {false, true}) {
    SCOPED_TRACE(widget ? "widget" : "classic");
    Renew();
    prt_rules_based = 1;
    prt_Constant_By_Pieces = 1;
    Open("QARPrtCreateFilletCommand", widget);
    QARScriptedUser user(box.part);
    Pick("Top/Front");
    EXPECT_EQ(PropagationLines(widget), featureLines);
    for (const Turn& turn : turns) {
      SCOPED_TRACE(turn.name);
      user.Click(turn.control.Named(widget));
      EXPECT_EQ(PropagationLines(widget), turn.lines);
    }
    EXPECT_EQ(ShownErrorKeys(), Lines{});
  }
}

// The intersect panel proposes features while the propagation designates them: another
// propagation closes it, and the features chosen stay on the fillet.
TEST_F(VarFilletPropagationTest, LeavingThePropagationOfFeaturesClosesTheIntersectPanel) {
  for (const FeatureLine& c : kFeatureLines) {
    for (const bool widget : {false, true}) {
      SCOPED_TRACE(std::string(c.line) + (widget ? ", widget" : ", classic"));
      Renew();
      OpenOnFeatures(c.line, widget);
      QARScriptedUser user(box.part);
      ASSERT_EQ(Fillet()->GetPropagation(), c.propagation);
      ASSERT_TRUE(IntersectPanelShown(widget));
      user.Select(kPropagation.Named(widget), "Minimal");
      EXPECT_EQ(Fillet()->GetPropagation(), 1);
      EXPECT_EQ(State(), "VarFillet");
      EXPECT_FALSE(IntersectPanelShown(widget));
      EXPECT_EQ(Journal().back(), "constRadEdgeFillet1.put_EdgePropagation 0");
      EXPECT_EQ(ShownErrorKeys(), Lines{});
    }
  }
}

// The toolbar's intersect-edge setting gives the fillet its propagation: intersection edges make
// a variable radius of a part keep to tangency; C1 intersection
// edges taken one by one in a shape design give the minimal propagation. Either way the edges
// picked before leave with a word to the user, and both panels journal the same.
TEST_F(VarFilletPropagationTest, TheToolbarSettingGivesThePropagationOfTheFilletsRadiusAndContext) {
  struct Case {
    const char* name;
    const char* context;
    bool c1;        // C1 intersection edges, else intersection edges
    bool oneByOne;  // the switch and the selection mode of sub-elements taken one by one
    int propagation;
    Lines journaled;  // after the pick of the edge
  };
  const Case cases[] = {
      // Each withdrawal writes the panel's propagation and law back, journaled, then the toolbar's
      // change journals the propagation once more.
      {"part, variable radius",
       "PART",
       false,
       false,
       0,
       {"varRadEdgeFillet1.WithdrawEdgeToFillet ref(reference1)", "varRadEdgeFillet1.put_EdgePropagation 1",
        "varRadEdgeFillet1.put_FilletVariation 1", "varRadEdgeFillet1.put_EdgePropagation 1"}},
      {"shape design, C1 edges one by one",
       "SHAPE",
       true,
       true,
       1,
       {"varRadEdgeFillet1.put_EdgePropagation 0", "varRadEdgeFillet1.WithdrawEdgeToFillet ref(reference1)",
        "varRadEdgeFillet1.put_EdgePropagation 0", "varRadEdgeFillet1.put_FilletVariation 1",
        "varRadEdgeFillet1.put_EdgePropagation 0", "varRadEdgeFillet1.put_EdgePropagation 0"}},
      {"shape design, C1 edges",
       "SHAPE",
       true,
       false,
       0,
       {"varRadEdgeFillet1.WithdrawEdgeToFillet ref(reference1)", "varRadEdgeFillet1.put_EdgePropagation 1",
        "varRadEdgeFillet1.put_FilletVariation 1", "varRadEdgeFillet1.put_EdgePropagation 1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ExpectTheSameJournalFromBothPanels([&](bool widget) {
      SingleEdgeActivation = c.oneByOne ? 1 : 0;
      QARAfrSelectionModeHeader::Declare("USMHGeometry")->SetChecked(c.oneByOne);
      const QARIMmiPartInfrastructurePreferencesAtt_var filter = QARUserSelectionFilter();
      ASSERT_TRUE(filter);
      QARSetVidDisplayRequired(widget);
      auto* made = dynamic_cast<QARCommand*>(
          QARClassDictionary::Get().CreateByName("QARPrtCreateVarFilletCommand", const_cast<char*>(c.context)));
      ASSERT_TRUE(made && QARCommandSelector::Get().StartCommand(made));
      Pick("Top/Front");
      ASSERT_EQ(Fillet()->GetEdges().Size(), 1);
      c.c1 ? filter->SwitchOnC1IntersectEdgeSelection(2, true) : filter->SwitchOnIntersectEdgeSelection(2, true);
      EXPECT_EQ(Fillet()->GetPropagation(), c.propagation);
      EXPECT_EQ(Fillet()->GetEdges().Size(), 0);
      EXPECT_EQ(ShownErrorKeys(), Lines{"FilletPropagation"});
      const Lines journal = Journal();
      const auto picked = std::find_if(journal.begin(), journal.end(), [](const std::string& line) {
        return line.find(".AddEdgeToFillet ") != std::string::npos;
      });
      // The points the edge brought at its vertices come and go with it.
      Lines after;
      for (auto line = picked + (picked != journal.end() ? 1 : 0); line != journal.end(); ++line)
        if (line->find("ImposedVertex") == std::string::npos) after.push_back(*line);
      EXPECT_EQ(after, c.journaled);
      KeepJournal(journal);
      QARScriptedUser(box.part).Cancel();
      c.c1 ? filter->SwitchOffC1IntersectEdgeSelection(true) : filter->SwitchOffIntersectEdgeSelection(true);
      SingleEdgeActivation = 0;
      QARAfrSelectionModeHeader::Declare("USMHGeometry")->SetChecked(false);
    });
  }
}

// A vertex of no edge the fillet holds takes a point on the edge its propagation reaches there:
// the seamed box's front edges meet smoothly, so tangency carries the fillet of the left one onto
// the right one, which the minimal propagation does not. Both panels journal the same.
TEST_F(VarFilletPropagationTest, AVertexOfAnEdgeThePropagationReachesTakesAPointOnThatEdge) {
  struct Case {
    const char* line;
    int points;
    Lines refusals;
  };
  const Case cases[] = {{"Tangency", 1, {}}, {"Minimal", 0, {"PrtFilletInp3"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    ExpectTheSameJournalFromBothPanels([&](bool widget) {
      QARSpecObject* seamed = QARSceneBuilder::AddSeamedBox("Seamed", box.body, 40.0, 20.0, 10.0);
      Open("QARPrtCreateVarFilletCommand", widget);
      QARScriptedUser user(box.part);
      QARPickInView(seamed, "Top/Front/Left");
      user.Select(kPropagation.Named(widget), c.line);
      user.Click(widget ? "VariablePointSelector" : "PointFrame");
      ASSERT_EQ(State(), "SelVertexPoint");
      TakeAwayTheBroughtPoints();
      PickVertex(seamed, "Top/Front/Right");
      EXPECT_EQ(ShownErrorKeys(), c.refusals);
      const QARListValQARISpecObject_var points = Fillet()->GetVariationPoints();
      ASSERT_EQ(points.Size(), c.points);
      if (c.points > 0) {
        QARMathPoint at;
        ASSERT_TRUE(SUCCEEDED(QARIMfPointOnEdge_var(points[1].get())->Evaluate(at)));
        EXPECT_NEAR(at.DistanceTo({40.0, 0.0, 10.0}), 0.0, 1e-6);
      }
      // The edge that carries the point joins the fillet.
      EXPECT_EQ(FilletEdges(), c.points > 0 ? (Lines{"Top/Front/Left", "Top/Front/Right"}) : Lines{"Top/Front/Left"});
      // The propagation is asked for the question alone: the user's preselection stays empty.
      EXPECT_EQ(QARFrmEditor::GetCurrentEditor()->GetPSO()->GetSize(), 0);
      KeepJournal();
    });
  }
}

// The minimal propagation chosen on a fillet of C1 intersection edges gives the fillet their
// initial edges instead, with a word to the user, the points along them withdrawn; the toolbar's
// C1 intersect-edge selection is turned off without taking the new edges away. Both panels
// journal the same.
TEST_F(VarFilletPropagationTest, TheMinimalPropagationGivesBackTheInitialEdgesOfC1IntersectionEdges) {
  ExpectTheSameJournalFromBothPanels([&](bool widget) {
    ASSERT_NO_FATAL_FAILURE(StartOnC1IntersectionEdge(widget));
    const QARIMmiPartInfrastructurePreferencesAtt_var filter = QARUserSelectionFilter();
    QARScriptedUser user(box.part);
    const size_t before = Journal().size();
    user.Select(kPropagation.Named(widget), "Minimal");
    EXPECT_EQ(Fillet()->GetPropagation(), 1);
    ASSERT_EQ(Fillet()->GetEdges().Size(), 1);
    EXPECT_FALSE(QARIMfIntersectionEdge_var(Fillet()->GetEdges()[1].get()));
    EXPECT_EQ(FilletEdges(), Lines{"Top/Front"});
    EXPECT_EQ(ShownErrorKeys(), Lines{"MinimalPropagation"});
    int c1 = 1;
    filter->GetC1IntersectEdgeSelection(c1);
    EXPECT_EQ(c1, 0);
    const Lines journal = Journal();
    // The points along the intersection edge leave with it; those the initial edge brings at its
    // vertices come with it.
    Lines made;
    int pointsWithdrawn = 0;
    for (size_t i = before; i < journal.size(); ++i) {
      if (journal[i].find("ImposedVertex") == std::string::npos) made.push_back(journal[i]);
      if (journal[i].find(".WithdrawImposedVertex ") != std::string::npos) ++pointsWithdrawn;
    }
    EXPECT_GT(pointsWithdrawn, 0);
    // The withdrawal writes the panel's propagation and law back, journaled, before the edge joins.
    ASSERT_EQ(made.size(), 5u);
    EXPECT_EQ(made[0], "varRadEdgeFillet1.put_EdgePropagation 0");
    EXPECT_EQ(made[1].rfind("varRadEdgeFillet1.WithdrawEdgeToFillet ref(", 0), 0u) << made[1];
    EXPECT_EQ(made[2], "varRadEdgeFillet1.put_EdgePropagation 0");
    EXPECT_EQ(made[3], "varRadEdgeFillet1.put_FilletVariation 1");
    EXPECT_EQ(made[4].rfind("varRadEdgeFillet1.AddEdgeToFillet ref(", 0), 0u) << made[4];
    KeepJournal(journal);
    user.Cancel();
    filter->SwitchOffC1IntersectEdgeSelection(true);
    prt_blend_corner = 0;
  });
}

// The word the minimal propagation gives the user when it takes the initial edges instead is a
// text, not the bare name of a message, in either panel.
TEST_F(VarFilletPropagationTest, TheMinimalPropagationSaysInWordsThatItTookTheInitialEdges) {
  for (const bool widget : {false, true}) {
    SCOPED_TRACE(widget ? "widget" : "classic");
    Renew(widget);
    ASSERT_NO_FATAL_FAILURE(StartOnC1IntersectionEdge(widget));
    QARScriptedUser user(box.part);
    const size_t before = QARGetRecords(QARRecordKind::WindowShown).size();
    user.Select(kPropagation.Named(widget), "Minimal");
    const auto shown = QARGetRecords(QARRecordKind::WindowShown);
    ASSERT_EQ(shown.size(), before + 1);
    EXPECT_EQ(shown.back().key, "MinimalPropagation");
    EXPECT_FALSE(shown.back().text.empty());
    EXPECT_EQ(shown.back().text.find("[QARPrtModifyFilletCommand."), std::string::npos) << shown.back().text;
    user.Cancel();
    QARUserSelectionFilter()->SwitchOffC1IntersectEdgeSelection(true);
    prt_blend_corner = 0;
  }
}

// Sub-element intersection edges belong to the C1 edges taken one by one: once the selection
// mode of sub-elements is off, the next pick takes every object of the fillet away with a word to
// the user, and the edge picked joins as an intersection edge of the mode now on. Both panels
// journal the same.
TEST_F(VarFilletPropagationTest, AnIntersectionEdgeOfAnotherSelectionModeEmptiesTheFilletAtTheNextPick) {
  const auto kinds = [] {
    Lines made;
    const QARListValQARISpecObject_var objects = Fillet()->GetEdges();
    for (int i = 1; i <= objects.Size(); ++i) {
      const QARIMfIntersectionEdge_var intersection(objects[i].get());
      made.push_back(intersection ? std::to_string(intersection->GetIntersectionKind()) : "edge");
    }
    return made;
  };
  ExpectTheSameJournalFromBothPanels([&](bool widget) {
    prt_blend_corner = 1;
    SingleEdgeActivation = 1;
    QARAfrSelectionModeHeader::Declare("USMHGeometry")->SetChecked(true);
    const QARIMmiPartInfrastructurePreferencesAtt_var filter = QARUserSelectionFilter();
    ASSERT_TRUE(filter);
    filter->SwitchOnC1IntersectEdgeSelection(2, true);
    QARSetVidDisplayRequired(widget);
    auto* made = dynamic_cast<QARCommand*>(
        QARClassDictionary::Get().CreateByName("QARPrtCreateVarFilletCommand", const_cast<char*>("SHAPE")));
    ASSERT_TRUE(made && QARCommandSelector::Get().StartCommand(made));
    Pick("Top/Front");
    ASSERT_EQ(kinds(), Lines{"3"});
    QARAfrSelectionModeHeader::Declare("USMHGeometry")->SetChecked(false);
    Pick("Top/Back");
    EXPECT_EQ(ShownErrorKeys(), Lines{"FilletPropagation"});
    EXPECT_EQ(kinds(), Lines{"1"});
    EXPECT_EQ(FilletEdges(), Lines{"Top/Back"});
    EXPECT_EQ(Fillet()->GetPropagation(), 0);
    const Lines journal = Journal();
    EXPECT_NE(
        std::find_if(journal.begin(), journal.end(),
                     [](const std::string& line) { return line.find(".WithdrawEdgeToFillet ") != std::string::npos; }),
        journal.end());
    KeepJournal(journal);
    QARScriptedUser(box.part).Cancel();
    filter->SwitchOffC1IntersectEdgeSelection(true);
    SingleEdgeActivation = 0;
    prt_blend_corner = 0;
  });
}

// With the creation by vertex, the edges a vertex brings are journaled once, when they join; a
// sharp face picked after them journals itself alone, as an object of the constant radius it makes
// of the fillet. Both panels journal the same.
TEST_F(VarFilletPropagationTest, TheEdgesAVertexBroughtAreJournaledOnceWhateverIsPickedAfter) {
  const auto count = [](const Lines& journal, const char* method) {
    return std::count_if(journal.begin(), journal.end(),
                         [method](const std::string& line) { return line.find(method) != std::string::npos; });
  };
  ExpectTheSameJournalFromBothPanels([&](bool widget) {
    prt_create_by_vertex = 1;
    Open("QARPrtCreateVarFilletCommand", widget);
    QARScriptedUser user(box.part);
    Pick("Top/Back");
    user.PickCell("vertex", "Top/Front/Left");
    const int brought = Fillet()->GetEdges().Size();
    ASSERT_GT(brought, 1);
    EXPECT_EQ(count(Journal(), ".AddEdgeToFillet "), brought);
    user.PickCell("face", "Front", "Pad.1");
    EXPECT_EQ(Fillet()->GetEdges().Size(), brought + 1);
    EXPECT_EQ(Fillet()->GetRadiusType(), 0);
    EXPECT_EQ(count(Journal(), ".AddEdgeToFillet "), brought);
    EXPECT_EQ(count(Journal(), ".AddObjectToFillet "), 1);
    EXPECT_EQ(ShownErrorKeys(), Lines{});
    KeepJournal();
    user.Cancel();
    prt_create_by_vertex = 0;
  });
}

// A propagation of features is journaled as one that is not minimal, then as itself, so that the
// replay of the session gives the fillet the same propagation and the same features, in either panel.
TEST_F(VarFilletPropagationTest, APropagationOfFeaturesIsJournaledAsItselfAndReplayed) {
  for (const FeatureLine& c : kFeatureLines) {
    SCOPED_TRACE(c.line);
    ExpectTheSameJournalFromBothPanels([&](bool widget) {
      OpenOnFeatures(c.line, widget);
      QARScriptedUser user(box.part);
      ASSERT_EQ(State(), "SelectedFeaturesState");
      Pick("Top");
      QARSpecObject* fillet = QARSpecObject::From(Definition()->GiveMyFeature().get());
      user.OK();
      ASSERT_EQ(QARIEdgeFillet_var(fillet)->GetPropagation(), c.propagation);
      ASSERT_EQ(QARIPrtEdgeFillet_var(fillet)->GetSelectedFeatures().Size(), 1);
      EXPECT_EQ(ShownErrorKeys(), Lines{});
      const Lines journal = Journal();
      const auto written = std::find(journal.begin(), journal.end(),
                                     "constRadEdgeFillet1.put_Propagation " + std::to_string(c.propagation));
      ASSERT_NE(written, journal.end());
      ASSERT_NE(written, journal.begin());
      EXPECT_EQ(*(written - 1), "constRadEdgeFillet1.put_EdgePropagation 1");
      KeepJournal(journal);
      QARTestBoxPart fresh{};
      QARSpecObject* replayed = ReplayedFeature(box.part, fresh);
      ASSERT_TRUE(replayed);
      EXPECT_EQ(QARIEdgeFillet_var(replayed)->GetPropagation(), c.propagation);
      EXPECT_EQ(QARIPrtEdgeFillet_var(replayed)->GetSelectedFeatures().Size(), 1);
    });
  }
}

// An edge withdrawn takes the points along it with it, journaled, their handles with them, be it
// picked again or cleared with the field; either panel journals the same, and the replay of the
// session keeps the points of the edges left.
TEST_F(VarFilletPropagationTest, AnEdgeWithdrawnTakesThePointsAlongItAndTheirHandles) {
  struct Case {
    const char* name;
    bool clearAll;  // the field's clear-all, else the edge picked again
    Lines edges;
    int points;
  };
  const Case cases[] = {{"picked again", false, {"Top/Back", "Top/Left"}, 1}, {"the field cleared", true, {}, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ExpectTheSameJournalFromBothPanels([&](bool widget) {
      OpenOnTopFront(widget);
      QARScriptedUser user(box.part);
      Pick("Top/Back");
      Pick("Top/Left");
      user.Click(widget ? "VariablePointSelector" : "PointFrame");
      TakeAwayTheBroughtPoints();
      // Two along the front edge, one along the back edge.
      for (const char* vertex : {"Top/Front/Right", "Top/Front/Left", "Top/Back/Right"})
        user.PickCell("vertex", vertex);
      ASSERT_EQ(Fillet()->GetVariationPoints().Size(), 3);
      ASSERT_EQ(Definition()->GetPointHandles().Size(), 3);
      const size_t before = Journal().size();
      user.Click(widget ? "EdgeFilletSelector" : "ObjectFrameMulti");
      if (c.clearAll)
        Definition()->SendNotification(Definition(), new QARZVNUISelectorRemoveNotification());
      else
        Pick("Top/Front");
      EXPECT_EQ(FilletEdges(), c.edges);
      EXPECT_EQ(Fillet()->GetVariationPoints().Size(), c.points);
      EXPECT_EQ(Definition()->GetPointHandles().Size(), c.points);
      const Lines journal = Journal();
      const Lines made(journal.begin() + static_cast<std::ptrdiff_t>(before), journal.end());
      EXPECT_EQ(made.empty() ? "" : made[0].substr(0, made[0].find(' ')), "varRadEdgeFillet1.WithdrawImposedVertex");
      EXPECT_EQ(ShownErrorKeys(), Lines{});
      KeepJournal(journal);
      if (c.clearAll) return;
      QARScriptedUser(box.part).OK();
      QARTestBoxPart fresh{};
      QARSpecObject* replayed = ReplayedFeature(box.part, fresh);
      ASSERT_TRUE(replayed);
      EXPECT_EQ(QARIEdgeFillet_var(replayed)->GetVariationPoints().Size(), c.points);
    });
  }
}

// A point's radius dimension picked in the view stays highlighted when the propagation or an edge
// to keep changes what the fillet shows; either panel alike.
TEST_F(VarFilletPropagationTest, APickedDimensionStaysHighlightedThroughAPropagationOrKeepEdgeChange) {
  struct Case {
    const char* name;
    bool keepEdge;  // an edge to keep picked, else the minimal propagation chosen
  };
  const Case cases[] = {{"propagation", false}, {"edge to keep", true}};
  for (const Case& c : cases) {
    for (const bool widget : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (widget ? ", widget" : ", classic"));
      Renew();
      OpenOnTopFront(widget);
      QARScriptedUser user(box.part);
      user.Click(widget ? "VariablePointSelector" : "PointFrame");
      user.PickCell("vertex", "Top/Front/Left");
      const QARIQvoParm_var value = Fillet()->GetPointValueParameter(1);
      QARSpecObject* dimension = nullptr;
      for (const auto& child : QARSpecObject::From(Definition()->GiveMyFeature().get())->GetChildren())
        if (child->IsSubTypeOf("DimCst") && QARIQvoParm_var(child->GetObject("Parameter")).get() == value.get())
          dimension = child.get();
      ASSERT_TRUE(dimension);
      ASSERT_TRUE(QARPickInTree(dimension));
      QARPathElement* highlighted = Definition()->GetHighlightedDimension();
      ASSERT_TRUE(highlighted);
      if (c.keepEdge) {
        user.Click(widget ? "KeepEdgeSelector" : "RelimitObjectFrameMulti");
        Pick("Front/Left");
        ASSERT_EQ(QARIPrtEdgeFillet_var(Fillet().get())->GetKeepEdges().Size(), 1);
      } else {
        user.Select(kPropagation.Named(widget), "Minimal");
        ASSERT_EQ(Fillet()->GetPropagation(), 1);
      }
      ASSERT_EQ(Definition()->GetHighlightedDimension(), highlighted);
      EXPECT_TRUE(QARFrmEditor::GetCurrentEditor()->GetHSO()->IsPresent(highlighted));
      EXPECT_EQ(ShownErrorKeys(), Lines{});
    }
  }
}

}  // namespace
