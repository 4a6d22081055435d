// The semantic attribute painter as the user runs it: a source feature selected before the start,
// the features that can take its attributes shown opaque and the others dimmed, one paste per
// accepted pick for as long as the user picks; a double click keeps every paste, Escape undoes
// them all. A source that cannot give its attributes ends the command at once with a message.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SmallCommandsHostServices.h"
#include "qar/features/draftfillet.h"
#include "testkit/QARModelFingerprint.h"
#include "testkit/QARTestCaseName.h"

namespace {

// Names the command to start and also the catalog of its source error. The title of the paste
// error is looked up under another name, SemanticPainter.
constexpr const char* kPainter = "QARKSTUESCCPCmd";
// The kind given to the painter of each box. The pocket and the surface of the refusal cases get
// the same one, so that a differing kind cannot be the reason they are refused.
constexpr const char* kKind = "QARIPrism";
const std::vector<std::string> kAttributes{"Tolerance", "Finish"};

// Boxes of one type in the main body: Box.1 the source, Box.2 and Box.4 targets that can take its
// attributes, Box.3 one the source refuses; the box's own pad has no painter.
class PainterTest : public SmallCommandsHostTest {
 public:
  // What the cases below arrange their scene with.
  using SmallCommandsHostTest::GivePainter;
  using SmallCommandsHostTest::RefuseCopyFrom;
  using SmallCommandsScenarioTest::Preselect;
  // Public like Part, because the lambdas in the tables of refused targets and sources are not
  // members of the fixture and reach the scene through these two.
  QARSpecObject* Feature(const char* name) const { return &user->Feature(name); }
  QARSpecObject* Part() const { return box.part; }

 protected:
  void SetUp() override {
    SmallCommandsHostTest::SetUp();
    // Runs after the base set-up, which provides the main body the boxes are added to.
    MakePainters();
  }
  void MakePainters() {
    for (const char* name : {"Box.1", "Box.2", "Box.3", "Box.4"}) {
      QARSpecObject* made = QARSceneBuilder::AddBox(name, box.body, 10, 10, 10);
      GivePainter(made, kKind, kAttributes);
      // Every box starts with free and raw, the source included; its own values are written after
      // the loop. A paste therefore shows as free turning into H7 and raw into polished.
      made->SetAttribute("Tolerance", QARUnicodeString("free"));
      made->SetAttribute("Finish", QARUnicodeString("raw"));
    }
    Source()->SetAttribute("Tolerance", QARUnicodeString("H7"));
    Source()->SetAttribute("Finish", QARUnicodeString("polished"));
    // The refusal is set between this source and this target. Box.3 has the same type, painter
    // kind and attributes as Box.2, so nothing else sets it apart.
    RefuseAsTarget(Source(), Box(3));
  }
  QARSpecObject* Source() const { return &user->Feature("Box.1"); }
  QARSpecObject* Box(int n) const { return &user->Feature("Box." + std::to_string(n)); }
  static std::string Tolerance(QARSpecObject* feature) { return feature->GetString("Tolerance").str(); }
  static std::string Finish(QARSpecObject* feature) { return feature->GetString("Finish").str(); }
  // Needs both attributes. A box with H7 but still raw is neither Painted nor Untouched, so a
  // paste that stops half way fails either check.
  static bool Painted(QARSpecObject* feature) { return Tolerance(feature) == "H7" && Finish(feature) == "polished"; }
  static bool Untouched(QARSpecObject* feature) { return Tolerance(feature) == "free" && Finish(feature) == "raw"; }
  // Starts the painter on the source selected in the tree.
  QARCommand* StartOnSource() {
    Preselect({"Box.1"});
    return user->Start(kPainter);
  }
  // Looks for the feature among the elements of the highlighted set of the current editor, so it
  // holds whatever else is highlighted.
  static bool Highlighted(QARSpecObject* feature) {
    return !QARFrmEditor::GetCurrentEditor()->GetHSO()->GetElementsDesignating(feature).empty();
  }
  // Counts the elements of the whole set, so 0 means that nothing is highlighted any more, the
  // source included.
  static int HighlightedCount() { return QARFrmEditor::GetCurrentEditor()->GetHSO()->GetSize(); }
};

TEST_F(PainterTest, TheSourceIsTakenFromTheSelectionWhichIsEmptiedAndTheSourceHighlighted) {
  QARCommand* command = StartOnSource();
  ASSERT_NE(command, nullptr);
  EXPECT_TRUE(IsRunning(command));
  // The command takes the source out of the selection and keeps it as a highlight instead, which
  // the next check shows.
  EXPECT_EQ(SelectionSize(), 0);
  EXPECT_TRUE(Highlighted(Source()));
  EXPECT_TRUE(ShownKeys().empty());
}

TEST_F(PainterTest, WhatCanTakeTheAttributesIsShownOpaqueAndTheRestDimmedUntilTheCommandEnds) {
  QARCommand* command = StartOnSource();
  ASSERT_TRUE(IsRunning(command));
  // Several faces are read because the opacity is set face by face; a single one would not show
  // that the whole feature is marked.
  for (const char* face : {"Top", "Front", "Left"}) {
    EXPECT_EQ(TemporaryOpacityOf(Box(2), face), 255) << face;
    EXPECT_EQ(TemporaryOpacityOf(Box(4), face), 255) << face;
    EXPECT_EQ(TemporaryOpacityOf(Box(3), face), 30) << "refused by the source, " << face;
    EXPECT_EQ(TemporaryOpacityOf(box.pad, face), 30) << "no painter, " << face;
    // A value of -1 means that the face has no temporary opacity, as opposed to one that was set
    // to opaque.
    EXPECT_EQ(TemporaryOpacityOf(Source(), face), -1) << "the source is left as it is, " << face;
  }
  DoubleClickInView();
  EXPECT_FALSE(IsRunning(command));
  // Takes one feature that was shown opaque and two that were dimmed, as both marks have to be
  // gone after the end.
  for (QARSpecObject* feature : {Box(2), Box(3), box.pad}) EXPECT_EQ(TemporaryOpacityOf(feature, "Top"), -1);
}

TEST_F(PainterTest, EachAcceptedPickPastesEveryAttributeTheSourceOffers) {
  QARCommand* command = StartOnSource();
  // Pick returns something other than null when the painter accepts the feature, and null when it
  // refuses it.
  EXPECT_NE(user->Pick("Box.2"), nullptr);
  EXPECT_TRUE(Painted(Box(2)));
  // Box.4 could take the attributes too, but a paste reaches only the feature that was picked.
  EXPECT_TRUE(Untouched(Box(4)));
  EXPECT_TRUE(IsRunning(command));
  // The source and the target of the last paste are highlighted.
  EXPECT_TRUE(Highlighted(Source()));
  EXPECT_TRUE(Highlighted(Box(2)));
  EXPECT_NE(user->Pick("Box.4"), nullptr);
  EXPECT_TRUE(Painted(Box(4)));
  EXPECT_TRUE(IsRunning(command));
  // The source keeps its own.
  EXPECT_TRUE(Painted(Source()));
}

TEST_F(PainterTest, ADoubleClickEndsThePainterAndKeepsEveryPaste) {
  QARCommand* command = StartOnSource();
  user->Pick("Box.2");
  user->Pick("Box.4");
  DoubleClickInView();
  EXPECT_FALSE(IsRunning(command));
  EXPECT_TRUE(Painted(Box(2)));
  EXPECT_TRUE(Painted(Box(4)));
  // The end of the command clears the highlight of the source and of the last target, while the
  // pasted values stay.
  EXPECT_EQ(HighlightedCount(), 0);
}

TEST_F(PainterTest, EscapeUndoesEveryPasteOfTheCommand) {
  // Taken before the start, so that it covers whatever the command does to the part and not only
  // the two boxes picked.
  const std::string before = QARModelFingerprint(box.part);
  QARCommand* command = StartOnSource();
  user->Pick("Box.2");
  user->Pick("Box.4");
  Escape();
  EXPECT_FALSE(IsRunning(command));
  EXPECT_TRUE(Untouched(Box(2)));
  EXPECT_TRUE(Untouched(Box(4)));
  EXPECT_EQ(QARModelFingerprint(box.part), before);
}

// A pick the painter refuses: nothing is pasted and nothing is highlighted anew.
struct RefusedTarget {
  // Serves both as the name of the generated test case and as the text shown when a check fails,
  // so it must differ from row to row.
  const char* what;
  // A plain function pointer, so the lambdas in the table cannot capture anything and get the
  // fixture as their argument.
  void (*arrange)(PainterTest&);
  // Looked up after arrange has run, so a row may name a feature that its own arrange creates, as
  // the one with Pocket.1 does.
  const char* picked;
};

class PainterRefusedTargetTest : public PainterTest, public ::testing::WithParamInterface<RefusedTarget> {};

TEST_P(PainterRefusedTargetTest, TheRefusedPickPastesNothing) {
  // Comes before the start, so that the command finds the scene as the row wants it when it marks
  // the targets.
  GetParam().arrange(*this);
  QARCommand* command = StartOnSource();
  ASSERT_TRUE(IsRunning(command));
  QARSpecObject* target = &user->Feature(GetParam().picked);
  // Compared with its own earlier value because that differs between rows: H7 for the source
  // itself, free for Box.3.
  const std::string tolerance = Tolerance(target);
  // After the start the source is already highlighted, so the count is compared with this number
  // and not with 0.
  const int highlighted = HighlightedCount();
  EXPECT_EQ(user->Pick(GetParam().picked), nullptr) << GetParam().what;
  EXPECT_EQ(Tolerance(target), tolerance) << GetParam().what;
  EXPECT_EQ(HighlightedCount(), highlighted) << GetParam().what;
  EXPECT_TRUE(IsRunning(command));
  // The painter still takes a good pick afterwards.
  EXPECT_NE(user->Pick("Box.2"), nullptr);
  EXPECT_TRUE(Painted(Box(2)));
}

INSTANTIATE_TEST_SUITE_P(
    EveryRefusal, PainterRefusedTargetTest,
    ::testing::Values(RefusedTarget{"the source itself", [](PainterTest&) {}, "Box.1"},
                      RefusedTarget{"a feature the source refuses", [](PainterTest&) {}, "Box.3"},
                      RefusedTarget{
                          "a deactivated feature",
                          [](PainterTest& test) { QARIMechanicalProperties_var(test.Feature("Box.4"))->InActivate(); },
                          "Box.4"},
                      RefusedTarget{"a feature of another type",
                                    [](PainterTest& test) {
                                      // The pocket gets the same painter kind and attributes as
                                      // the boxes, which leaves its feature type as the difference
                                      // that has it refused.
                                      QARSpecObject* pocket =
                                          QARAddTestFeature(test.Feature("PartBody"), "Pocket", "Pocket.1");
                                      PainterTest::GivePainter(pocket, kKind, kAttributes);
                                      pocket->SetAttribute("Tolerance", QARUnicodeString("free"));
                                    },
                                    "Pocket.1"},
                      RefusedTarget{"a feature without a painter", [](PainterTest&) {}, "Pad.1"}),
    [](const ::testing::TestParamInfo<RefusedTarget>& info) { return QARTestCaseName({info.param.what}); });

TEST_F(PainterTest, AFeatureOfAnotherPartIsRefused) {
  const QARTestBoxPart other = QARBuildBoxPart("Part2");
  // Built like the boxes of the main part, with the same kind of painter, so that lying in another
  // part is the only reason left to refuse it.
  QARSpecObject* stranger = QARSceneBuilder::AddBox("Box.9", other.body, 10, 10, 10);
  GivePainter(stranger, kKind, kAttributes);
  stranger->SetAttribute("Tolerance", QARUnicodeString("free"));
  QARCommand* command = StartOnSource();
  ASSERT_TRUE(IsRunning(command));
  // The path is made from the feature itself and offered straight to the selector, as the box
  // belongs to the second part. The case releases the path once the offer is over.
  QARPathElement* path = QARPickPathOfFeature(stranger);
  EXPECT_EQ(QARCommandSelector::Get().OfferPick(path), nullptr);
  path->Release();
  EXPECT_EQ(Tolerance(stranger), "free");
  EXPECT_TRUE(IsRunning(command));
}

TEST_F(PainterTest, OfSeveralSelectedElementsTheFirstWithAPainterIsTheSource) {
  // Pad.1 has no painter and is passed over. Box.4 is the first that has one, and Box.2 after it
  // is not used as a source.
  Preselect({"Pad.1", "Box.4", "Box.2"});
  // H9 is found on no other box, so finding it on Box.2 proves that the paste came from Box.4 and
  // not from Box.1, which holds H7.
  Box(4)->SetAttribute("Tolerance", QARUnicodeString("H9"));
  QARCommand* command = user->Start(kPainter);
  ASSERT_TRUE(IsRunning(command));
  EXPECT_EQ(SelectionSize(), 0);
  // Box.2 was part of the selection, but as it did not become the source it can still be picked as
  // a target.
  EXPECT_NE(user->Pick("Box.2"), nullptr);
  EXPECT_EQ(Tolerance(Box(2)), "H9");
}

TEST_F(PainterTest, AFailedPasteIsToldAndTheEarlierPastesStay) {
  // The painter's error window is titled from its catalog when the command is made.
  QARSetSessionMessage("SemanticPainter", "SPCommand.ErrorTitle", "Painting failed");
  QARCommand* command = StartOnSource();
  user->Pick("Box.2");
  ASSERT_TRUE(Painted(Box(2)));
  // Set after the paste onto Box.2 and for Box.4 only, so the first paste succeeds and the second
  // fails in its update.
  QARMfUpdateControl::FailNextUpdates(Box(4), "the finish cannot be built", -1);
  EXPECT_NO_THROW(user->Pick("Box.4"));
  std::vector<QARRecord> told;
  // The window is found by the text of the failure, since the reason given by the update has to
  // reach the user.
  for (const QARRecord& window : QARGetRecords(QARRecordKind::WindowShown))
    if (window.text.find("the finish cannot be built") != std::string::npos) told.push_back(window);
  // Guards the index used below, which needs at least one window.
  ASSERT_FALSE(told.empty());
  // The window is named after that title, which it shows.
  EXPECT_TRUE(told[0].subject == "Painting failed" || told[0].name == "Painting failed")
      << told[0].subject << " / " << told[0].name;
  EXPECT_TRUE(IsRunning(command));
  EXPECT_TRUE(Painted(Box(2)));
  // Cleared before the double click, so that the end of the command is not tried with a failure
  // still set on Box.4.
  QARMfUpdateControl::ClearFailures(Box(4));
  DoubleClickInView();
  EXPECT_TRUE(Painted(Box(2)));
}

// A pattern of the main body whose instances lie in a body of its own, with a box of the source's
// kind among them.
class PainterPatternTest : public PainterTest {
 protected:
  // The pattern is added after the boxes of the base fixture. Cases of this class thus have both
  // ordinary targets and a pattern in one scene.
  void SetUp() override {
    PainterTest::SetUp();
    pattern = AddFeature("RectPattern", "RectPattern.1");
    // Gives the pattern a result with faces of its own, so that the opacity of its Top face can be
    // read and reset.
    pattern->SetAttribute("Body", QARBaseUnknown_var::Adopt(QARSceneBuilder::BoxBody(30, 30, 5)));
    // The body of the instances is a child of the pattern and not of the part, which is what
    // places Box.5 inside the pattern.
    QARSpecObject* instances = QARAddTestFeature(pattern, "Body", "Instances");
    QARSpecObject* instance = QARSceneBuilder::AddBox("Box.5", instances, 10, 10, 10);
    // Box.5 gets the same painter kind and attributes as Box.2, so its dimming can come only from
    // where it lies.
    GivePainter(instance, kKind, kAttributes);
    instance->SetAttribute("Tolerance", QARUnicodeString("free"));
  }
  QARSpecObject* pattern = nullptr;
};

TEST_F(PainterPatternTest, PatternsAndWhatLiesInThemAreDimmedWhateverTheirKind) {
  QARCommand* command = StartOnSource();
  ASSERT_TRUE(IsRunning(command));
  EXPECT_EQ(TemporaryOpacityOf(pattern, "Top"), 30);
  EXPECT_EQ(TemporaryOpacityOf(Feature("Box.5"), "Top"), 30);
  // The counterpart: a box of the same kind outside the pattern is shown opaque.
  EXPECT_EQ(TemporaryOpacityOf(Box(2), "Top"), 255);
}

TEST_F(PainterPatternTest, APasteOntoAHoleDimsThePatternsAgain) {
  // Two holes whose painters are of the hole kind: after a paste from one onto the other, the
  // patterns show dimmed again even where the view had lost it.
  for (const char* name : {"Hole.1", "Hole.2"}) {
    QARSpecObject* hole = AddFeature("Hole", name);
    // Both holes share a kind that differs from that of the boxes, so one can be pasted onto the
    // other.
    GivePainter(hole, "QARIPrtHole", kAttributes);
  }
  // Only Hole.1 gets a value, so H7 on Hole.2 after the pick can have come only from the paste.
  Feature("Hole.1")->SetAttribute("Tolerance", QARUnicodeString("H7"));
  Preselect({"Hole.1"});
  QARCommand* command = user->Start(kPainter);
  ASSERT_TRUE(IsRunning(command));
  // Goes from the pattern to its result body, from there to the Top face, and resets the temporary
  // display of that face directly, behind the back of the running command.
  auto* result = dynamic_cast<QARBody*>(pattern->GetObject("Body"));
  ASSERT_NE(result, nullptr);
  QARIMmiTemporaryVisProperties_var top(QARBRepDecode(nullptr, result->FindCell("Top"), result));
  ASSERT_TRUE(top);
  top->ResetTemporaryVisProperties();
  // Makes sure the dimming is really gone. Without this, the last check would pass even if the
  // paste did nothing to the patterns.
  ASSERT_EQ(TemporaryOpacityOf(pattern, "Top"), -1);
  EXPECT_NE(user->Pick("Hole.2"), nullptr);
  EXPECT_EQ(Tolerance(Feature("Hole.2")), "H7");
  EXPECT_EQ(TemporaryOpacityOf(pattern, "Top"), 30);
}

// A source the painter cannot copy from: the source error, the command ends at once, nothing
// changes.
struct RefusedSource {
  const char* what;
  // Also makes the selection, unlike the arrange of a refused target, because what is selected is
  // the very thing that differs here; the first row selects nothing at all.
  void (*arrange)(PainterTest&);
};

class PainterRefusedSourceTest : public PainterTest, public ::testing::WithParamInterface<RefusedSource> {};

TEST_P(PainterRefusedSourceTest, TheSourceErrorIsShownAndTheCommandEndsWithoutChange) {
  // The title is set before the start, since the error window appears while the command is
  // starting.
  QARSetSessionMessage(kPainter, "SourceFeatureSelectionErrorTitle", "No source");
  GetParam().arrange(*this);
  // Taken after arrange, which may itself change the part by deactivating a box or adding a
  // dimension or a surface.
  const std::string before = QARModelFingerprint(box.part);
  QARCommand* command = nullptr;
  EXPECT_NO_THROW(command = user->Start(kPainter));
  const std::vector<QARRecord> errors = WindowsWithKey("SourceFeatureSelectionError");
  // Exactly one error is expected, and the checks on errors[0] depend on it being there.
  ASSERT_EQ(errors.size(), 1U) << GetParam().what;
  EXPECT_EQ(errors[0].catalog, kPainter);
  EXPECT_EQ(errors[0].name, "No source");
  EXPECT_EQ(errors[0].subject, kPainter);
  EXPECT_FALSE(IsRunning(command)) << GetParam().what;
  EXPECT_EQ(SelectionSize(), 0);
  EXPECT_EQ(QARModelFingerprint(box.part), before) << GetParam().what;
  // Box.2 could take attributes from a good source, so no mark on it shows that the command ended
  // without marking targets.
  EXPECT_EQ(TemporaryOpacityOf(Box(2), "Top"), -1) << "nothing marked";
}

INSTANTIATE_TEST_SUITE_P(
    EveryRefusal, PainterRefusedSourceTest,
    ::testing::Values(RefusedSource{"nothing selected", [](PainterTest&) {}},
                      RefusedSource{"a feature without a painter",
                                    [](PainterTest& test) { test.Preselect({"Pad.1"}); }},
                      RefusedSource{"a deactivated feature",
                                    [](PainterTest& test) {
                                      // Box.1 is the source that works in the other cases; being
                                      // deactivated is all that changes.
                                      QARIMechanicalProperties_var(test.Feature("Box.1"))->InActivate();
                                      test.Preselect({"Box.1"});
                                    }},
                      RefusedSource{"a painter that refuses copying",
                                    [](PainterTest& test) {
                                      PainterTest::RefuseCopyFrom(test.Feature("Box.1"));
                                      test.Preselect({"Box.1"});
                                    }},
                      RefusedSource{"a dimension shown on the source",
                                    [](PainterTest& test) {
                                      // The dimension is a child of Box.1, which could give its
                                      // attributes. Selecting the dimension must not be taken as
                                      // selecting the box.
                                      QARAddTestFeature(test.Feature("Box.1"), "DimCst", "Length.1");
                                      test.Preselect({"Length.1"});
                                    }},
                      RefusedSource{"a surface, which is no solid",
                                    [](PainterTest& test) {
                                      // The surface is given a painter with the usual kind and
                                      // attributes, so it is not refused for lacking one, as Pad.1
                                      // is.
                                      QARSpecObject* surface =
                                          QARAddSurface(test.Part(), "Surface.1",
                                                        QARMathPlane({0, 0, 50}, {1, 0, 0}, {0, 1, 0}), 10, 10);
                                      PainterTest::GivePainter(surface, kKind, kAttributes);
                                      test.Preselect({"Surface.1"});
                                    }}),
    [](const ::testing::TestParamInfo<RefusedSource>& info) { return QARTestCaseName({info.param.what}); });

}  // namespace
