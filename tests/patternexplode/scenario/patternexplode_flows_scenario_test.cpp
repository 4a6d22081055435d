// The user's paths through the explode: a pattern or a mirror selected, the command started by its
// name, and what the part holds afterwards: the copies in their places, switched on or off, the
// results a pattern of a list held handed out to the body, the feature exploded gone; or, when the
// host refuses the copies, the question of the pattern's or the mirror's own and, on No, the part
// as it was.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../patterncreation/scenario/PatternExplodeScenario.h"
#include "qar/errors.h"
#include "qar/features/mirror.h"
#include "qar/features/prism.h"
#include "qar/features/shape.h"
#include "qar/features/update.h"
#include "qar/profileservices.h"
#include "qar/updateui.h"
#include "testkit/QARJournalReplay.h"
#include "testkit/QARModelFingerprint.h"
#include "testkit/QARTestParts.h"

namespace {

class PatternExplodeFlowsScenarioTest : public PatternExplodeScene {
 protected:
  // A mirror of the objects about element, made by the part's factory, up to date.
  QARSpecObject* AddMirror(QARSpecObject* element, std::initializer_list<QARSpecObject*> objects) const {
    QARListValQARISpecObject_var list;
    for (QARSpecObject* object : objects) list.Append(QARISpecObject_var(object));
    QARSpecObject* mirror =
        QARSpecObject::From(QARIPrtMirrorFactory_var(box.part)->CreateMirror(QARISpecObject_var(element), list).get());
    QARSceneBuilder::SetUpToDate(mirror);
    return mirror;
  }
  // The pattern made a pattern of a list that keeps its specifications and holds its results
  // under a generation tool of its own; the tool, null when the pattern refused it.
  QARSpecObject* GiveGenerationTool(QARSpecObject* pattern) const {
    QARPrtPatternServices::SetOrUnSetGenerToolOnTheFly(QARISpecObject_var(pattern), 1);
    QARIPrtPattern_var(pattern)->SetKeepSpecMode(1);
    const QARISpecObject_var made = QARIPrtFactory_var(box.part)->CreatePatternGenerTool();
    return QARIPrtPatternObj_var(pattern)->SetGenerTool(made) == S_OK ? QARSpecObject::From(made.get()) : nullptr;
  }
  std::vector<std::string> BodyChildren() const { return QARChildNames(box.body); }
  long Mirrors() const { return box.part->CountDescendantsOfType("Mirror"); }
  static bool Inactive(QARSpecObject* feature) { return QARIMechanicalProperties_var(feature)->IsInactive() != 0; }
  // The pad's direction made explicit, up from its sketch, as the pad command makes it.
  static void GiveDirection(QARSpecObject* pad) {
    QARSpecObject_var direction = QARSpecObject_var::Adopt(QARSpecObject::Create("PrismDirection", "Direction"));
    pad->InsertChild(direction.get());
    pad->SetAttribute("Direction", QARBaseUnknown_var(direction.get()));
    QARIPrism_var(pad)->SetDirectionVector(QARMathVector(0, 0, 1));
  }
};

// A mirror of the pad about the XY plane: one copy of the pad and its sketch, standing where the
// mirror put the pad's image, switched on, its direction turned back towards the image; the mirror
// goes, the part is updated, nothing is asked.
TEST_F(PatternExplodeFlowsScenarioTest, AMirrorGivesOneReflectedCopyOfThePadAndItsSketchAndGoes) {
  GiveDirection(box.pad);
  QARSpecObject* mirror = AddMirror(Named("Plane.XY"), {box.pad});
  const std::string name = mirror->GetName().str();
  const long sketches = Sketches();
  const QARMathVector direction = QARIPrism_var(box.pad)->GetDirectionVector();
  QARPreselect(mirror);
  Explode();
  EXPECT_TRUE(ShownKeys().empty());
  EXPECT_EQ(Named(name), nullptr);
  EXPECT_EQ(Mirrors(), 0);
  const std::vector<QARSpecObject*> copies = Copies();
  ASSERT_EQ(copies.size(), 1u);
  EXPECT_EQ(Sketches(), sketches + 1);
  EXPECT_EQ(OffsetOf(copies[0]), (Offset{0, 0, -20}));
  EXPECT_FALSE(Inactive(copies[0]));
  const QARMathVector turned = QARIPrism_var(copies[0])->GetDirectionVector();
  EXPECT_NEAR(turned.GetZ(), -direction.GetZ(), 1e-9);
  // The pad and its sketch are left as they were.
  EXPECT_EQ(OffsetOf(box.pad), (Offset{0, 0, 0}));
  EXPECT_FALSE(Inactive(box.pad));
  EXPECT_EQ(box.part->IsUpToDate(), 1);
}

// The host refuses the copies: the explode asks, with the question of what is exploded; No leaves
// the part as it was, Yes explodes.
TEST_F(PatternExplodeFlowsScenarioTest, RefusedCopiesAreAskedAboutWithTheQuestionOfThePatternOrTheMirror) {
  struct Case {
    const char* name;
    bool mirror;
    bool yes;
    const char* key;
    size_t copies;
  };
  for (const Case& c :
       {Case{"pattern, No", false, false, "WarningMsg", 0}, Case{"pattern, Yes", false, true, "WarningMsg", 5},
        Case{"mirror, No", true, false, "WarningMsgMirror", 0},
        Case{"mirror, Yes", true, true, "WarningMsgMirror", 1}}) {
    SCOPED_TRACE(c.name);
    MakeScene();
    QARSpecObject* exploded = c.mirror ? AddMirror(Named("Plane.XY"), {box.pad}) : AddRect(3, 2);
    const std::string before = QARModelFingerprint(box.part);
    QARPrtMoveValidityServices::SetRefusedForTest(true);
    QARScriptedUser::Answer(c.yes);
    QARPreselect(exploded);
    Explode();
    QARPrtMoveValidityServices::SetRefusedForTest(false);
    EXPECT_EQ(ShownKeys(), std::vector<std::string>{c.key});
    EXPECT_EQ(Copies().size(), c.copies);
    if (!c.yes) {
      EXPECT_EQ(QARModelFingerprint(box.part), before);
    }
  }
}

// A pattern of a list that holds its results under its generation tool: the results are handed
// out to the body one after the other where the pattern stood, nothing is cloned, and the
// pattern goes with its tool.
TEST_F(PatternExplodeFlowsScenarioTest, APatternHoldingItsResultsHandsThemOutInOrderWhereItStood) {
  QARSpecObject* pattern = AddRect(3, 2);
  QARSpecObject* tool = GiveGenerationTool(pattern);
  ASSERT_NE(tool, nullptr);
  QARSceneBuilder::AddCylinder("Result.1", tool, QARMathPoint(50, 25, 20), 5, 10);
  QARSceneBuilder::AddCylinder("Result.2", tool, QARMathPoint(60, 25, 20), 5, 10);
  QARSceneBuilder::SetUpToDate(pattern);
  const std::string name = pattern->GetName().str();
  const long sketches = Sketches();
  std::vector<std::string> expected = BodyChildren();
  const auto at = std::find(expected.begin(), expected.end(), name);
  ASSERT_NE(at, expected.end());
  *at = "Result.1";
  expected.insert(at + 1, "Result.2");
  QARPreselect(pattern);
  Explode();
  EXPECT_TRUE(ShownKeys().empty());
  EXPECT_EQ(Named(name), nullptr);
  EXPECT_EQ(BodyChildren(), expected);
  EXPECT_EQ(Sketches(), sketches);
  EXPECT_EQ(Named("Result.1")->GetFatherObject(), box.body);
}

// The results of a pattern of a list built on sketches of their own, under the generation tool:
// each result's sketch goes to the body where the pattern stood, the result right after it, in
// the results' order; the sketches now belong to the body, none is copied.
TEST_F(PatternExplodeFlowsScenarioTest, EachResultsSketchGoesToThePatternsFatherBeforeItsResult) {
  QARSpecObject* pattern = AddRect(3, 2);
  QARSpecObject* tool = GiveGenerationTool(pattern);
  ASSERT_NE(tool, nullptr);
  // The tool holds the results first, then their sketches.
  QARSpecObject* results[2] = {QARSceneBuilder::AddCylinder("Result.1", tool, QARMathPoint(50, 25, 20), 5, 10),
                               QARSceneBuilder::AddCylinder("Result.2", tool, QARMathPoint(60, 25, 20), 5, 10)};
  for (int k = 0; k < 2; ++k) {
    QARSpecObject* sketch =
        QARAddSketch(tool, k == 0 ? "Sketch.R1" : "Sketch.R2", QARMathPlane({0, 0, 20}, {1, 0, 0}, {0, 1, 0}), 5, 5);
    results[k]->SetAttribute("Inputs", QARSpecObjectList{QARBaseUnknown_var(sketch)});
  }
  QARSceneBuilder::SetUpToDate(pattern);
  const std::string name = pattern->GetName().str();
  const long sketches = Sketches();
  std::vector<std::string> expected = BodyChildren();
  const auto at = std::find(expected.begin(), expected.end(), name);
  ASSERT_NE(at, expected.end());
  *at = "Result.2";
  expected.insert(at, {"Sketch.R1", "Result.1", "Sketch.R2"});
  QARPreselect(pattern);
  Explode();
  EXPECT_TRUE(ShownKeys().empty());
  EXPECT_EQ(Named(name), nullptr);
  EXPECT_EQ(BodyChildren(), expected);
  EXPECT_EQ(Sketches(), sketches);
  for (const char* sketch : {"Sketch.R1", "Sketch.R2"}) {
    EXPECT_EQ(Named(sketch)->GetFatherObject(), box.body) << sketch;
    EXPECT_EQ(QARIMechanicalFeature_var(Named(sketch))->GetOwningTool().get(), QARISpecObject_var(box.body).get());
  }
}

// A pattern of a list whose tool holds a solid result, a shape-design result and, between them, a
// child of no procedural view: the two results leave the tool for the body, in order where the
// pattern stood, the shape-design one a feature of the body's order again rather than a datum, both
// built by the closing update; the other child stays in the tool, so goes with the pattern.
TEST_F(PatternExplodeFlowsScenarioTest, OnlyWhatStandsInTheProceduralViewLeavesTheGenerationTool) {
  QARSpecObject* tool = nullptr;
  QARSpecObject_var apart;
  QARSpecObject* surface = nullptr;
  const auto scene = [&] {
    QARSpecObject* pattern = AddRect(3, 2);
    tool = GiveGenerationTool(pattern);
    if (!tool) return pattern;
    QARSceneBuilder::AddCylinder("Result.1", tool, QARMathPoint(50, 25, 20), 5, 10);
    apart = QARSceneBuilder::AddCylinder("Apart.1", tool, QARMathPoint(60, 25, 20), 5, 10);
    QARSwitchInterfaceOff(apart.get(), "QARIPrtProceduralView");
    surface = QARAddTestFeature(tool, "GSMFeature", "Surface.R");
    surface->SetAttribute("Body", QARBaseUnknown_var(Named("Result.1")->GetObject("Body")));
    QARSceneBuilder::SetUpToDate(pattern);
    return pattern;
  };
  QARSpecObject* pattern = scene();
  ASSERT_NE(tool, nullptr);
  const std::string name = pattern->GetName().str();
  std::vector<std::string> expected = BodyChildren();
  const auto at = std::find(expected.begin(), expected.end(), name);
  ASSERT_NE(at, expected.end());
  *at = "Surface.R";
  expected.insert(at, "Result.1");
  QARPreselect(pattern);
  Explode();
  EXPECT_TRUE(ShownKeys().empty());
  EXPECT_EQ(Named(name), nullptr);
  EXPECT_EQ(BodyChildren(), expected);
  EXPECT_EQ(apart->GetFatherObject(), tool);
  EXPECT_NE(QARIMf3DBehavior_var(surface)->IsADatum(), S_OK);
  EXPECT_TRUE(surface->IsUpToDate());
  EXPECT_TRUE(Named("Result.1")->IsUpToDate());
  QARReplayJournalOnAFreshScene(box.part,
                                [&] {
                                  MakeScene();
                                  scene();
                                  return box.part;
                                },
                                {.fingerprint = QARModelFingerprint});
}

// A shape-design result, first in the tool, whose last update failed has no result to take out of
// the view: the explode stops on that update error, shown in the update report, before anything
// is changed.
TEST_F(PatternExplodeFlowsScenarioTest, AResultThatFailedItsUpdateStopsTheExplodeInTheUpdateReport) {
  QARSpecObject* pattern = AddRect(3, 2);
  QARSpecObject* tool = GiveGenerationTool(pattern);
  ASSERT_NE(tool, nullptr);
  QARSceneBuilder::AddCylinder("Result.1", tool, QARMathPoint(50, 25, 20), 5, 10);
  QARSpecObject* surface = QARAddTestFeature(tool, "GSMFeature", "Surface.R", 1);
  surface->SetAttribute("Body", QARBaseUnknown_var(Named("Result.1")->GetObject("Body")));
  QARSceneBuilder::SetUpToDate(pattern);
  // Failing again when the update report runs it.
  QARMfUpdateControl::FailNextUpdates(surface, "broken", 2);
  if (QARError* error = QARXHContext::Catch([&] { surface->Update(); })) error->Flush();
  ASSERT_TRUE(surface->GetUpdateError());
  const std::string before = QARModelFingerprint(box.part);
  const size_t reports = QARGetUpdateReports().size();
  QARPreselect(pattern);
  Explode();
  EXPECT_TRUE(ShownKeys().empty());
  EXPECT_EQ(QARModelFingerprint(box.part), before);
  ASSERT_EQ(QARGetUpdateReports().size(), reports + 1);
  EXPECT_EQ(QARGetUpdateReports().back().element, "Surface.R");
}

}  // namespace

namespace {

// A pattern made with its command, then exploded: the pattern of the pad, two positions along
// Line.X, leaves one copy 20 along X, in work in the pattern's place; the pattern is gone and the
// pad left as it was.
TEST_F(PatternExplodeFlowsScenarioTest, APatternTheCommandMadeIsExplodedIntoTheCopyItShowed) {
  Preselect({"Pad.1"});
  user->Start("QARPrtCreateRectangularPatternCommand");
  for (const char* direction : {"1", "2"}) {
    user->Select("CartesianPattern", std::string("Direction") + direction);
    user->Click(std::string("FraRefDir") + direction);
    user->Pick(*direction == '1' ? "Line.X" : "Line.Y");
  }
  user->OK();
  ASSERT_EQ(Patterns(), 1);
  QARSpecObject* pattern = box.body->GetChildren().back().get();
  ASSERT_TRUE(pattern->IsSubTypeOf("RectPattern"));
  QARPreselect(pattern);
  Explode();
  EXPECT_TRUE(ShownKeys().empty());
  EXPECT_EQ(Patterns(), 0);
  ASSERT_EQ(Copies().size(), 1u);
  EXPECT_EQ(OffsetOf(Copies()[0]), (Offset{20, 0, 0}));

  // The last copy takes the place of the pattern, which was the in-work object.
  EXPECT_EQ(InWork(), Copies()[0]);
  EXPECT_EQ(OffsetOf(box.pad), (Offset{0, 0, 0}));
  EXPECT_TRUE(ShownKeys().empty());
}

}  // namespace
