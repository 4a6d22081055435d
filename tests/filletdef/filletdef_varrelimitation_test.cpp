// The ends relimitation and the support trim of a variable fillet in a shape design, as the host
// drives them: the ends combo and the trim check of either panel generation changed in each state
// that offers them, the fillet, the journal and its replay, Cancel of an edit, and the picks that
// write the panel's choices again, a volume fillet taking neither.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "EdgeFilletCommandTest.h"
#include "FilletReplay.h"
#include "FunctionalSupportServices.h"
#include "VarFilletPanelControls.h"
#include "fillet/variable/QARPrtModifyVarFilletCommand.h"
#include "qar/editextensions.h"
#include "qar/editor.h"
#include "qar/engine.h"
#include "qar/features/draftfillet.h"
#include "qar/features/fillet.h"
#include "qar/features/geometricelements.h"
#include "qar/features/shape.h"
#include "qar/journal.h"
#include "qar/selection.h"
#include "qar/settings.h"
#include "qar/statecommand.h"
#include "qar/widgets.h"
#include "testkit/QARModelFingerprint.h"
#include "testkit/QARScriptedUser.h"
#include "testkit/QARTestParts.h"
#include "testkit/QARUserGestures.h"

namespace {

using Lines = std::vector<std::string>;

// The ends combo's lines, the same in both panels, with the fillet's mode and the journal's value.
struct Ends {
  const char* line;
  int mode;
  int journaled;
};
constexpr Ends kMaximum{"2", 3, 4};
constexpr Ends kUV{"1", 1, 1};
constexpr Ends kMinimum{"3", 4, 3};
constexpr Ends kConnect{"0", 2, 2};

class VarFilletRelimitationTest : public EdgeFilletCommandTest<QARPrtModifyVarFilletCommand> {
 protected:
  void TearDown() override {
    SupportScript() = {};
    CancelRunningCommands();
    QARSetVidDisplayRequired(false);
    EdgeFilletCommandTest::TearDown();
  }
  // A line beside the box, for a spine.
  void DressBox(const QARTestBoxPart& part) override {
    auto line = QARSpecObject_var::Adopt(QARCreateGeometricLine("Line.9", {0, 0, 30}, {10, 0, 30}));
    part.part->InsertChild(line.get());
  }
  // The variable fillet launcher started in context (on a functional body in the functional one)
  // with the panel asked for, and the edge Top/Front picked.
  QARScriptedUser Open(bool widget, const char* context = "SHAPE") {
    if (std::string(context) == "Functional") EnterAFunctionalBodyResolvingToASupport(box.part);
    opened = QARModelFingerprintWithoutDisplay(box.part);
    return StartOnTopFront(widget, context);
  }
  static QARBaseUnknown* Fillet() { return Definition() ? Definition()->GiveMyFeature().get() : nullptr; }
  static int Relimitation(QARBaseUnknown* fillet) { return QARIFilletBoundary_var(fillet)->GetBoundaryRelimitation(); }
  static int TrimSupport(QARBaseUnknown* fillet) { return QARIFillet_var(fillet)->GetTrimSupport(); }
  // The ends line chosen: the fillet takes its mode, one journal line, the state stays.
  static void ChooseEnds(QARScriptedUser& user, const Ends& ends, bool widget) {
    const std::string state = State();
    const size_t mark = Journal().size();
    user.Select(widget ? "EndsFilletCombo" : "BoundaryCombo", ends.line);
    EXPECT_EQ(State(), state);
    EXPECT_EQ(Relimitation(Fillet()), ends.mode);
    EXPECT_EQ(JournalSince(mark),
              Lines{"varRadEdgeFillet1.put_FilletBoundaryRelimitation " + std::to_string(ends.journaled)});
  }
  // The trim check set: checked trims the support (mode 0), cleared does not (mode 1).
  static void CheckTrim(QARScriptedUser& user, bool on, bool widget) {
    const std::string state = State();
    const size_t mark = Journal().size();
    user.Check(widget ? "TrimSupportCheck" : "Trim", on);
    EXPECT_EQ(State(), state);
    EXPECT_EQ(TrimSupport(Fillet()), on ? 0 : 1);
    EXPECT_EQ(JournalSince(mark), Lines{std::string("varRadEdgeFillet1.put_FilletTrimSupport ") + (on ? "0" : "1")});
  }

  std::string opened;  // the model before the command started
};

// In every field state of a shape design the ends combo and the trim check of either panel are
// written into the fillet at once and journaled; OK keeps the last choices, both panels leave the
// same journal, and its replay relimits and trims the fillet alike.
TEST_F(VarFilletRelimitationTest, TheEndsAndTheTrimAreTakenInEveryFieldStateOfEitherPanelAndReplayed) {
  struct Turn {
    Field field;
    Ends ends;
    bool trim;
  };
  const std::vector<Turn> turns = {{kEdgesField, kMaximum, false},  {kKeepEdgesField, kUV, true},
                                   {kPointsField, kMinimum, false}, {kLimitingField, kConnect, true},
                                   {kBlendField, kMaximum, false},  {kEdgesField, kUV, true}};
  ExpectTheSameJournalFromBothPanels([&](bool widget) {
    QARScriptedUser user = Open(widget);
    ASSERT_TRUE(Fillet());
    for (const Turn& turn : turns) {
      SCOPED_TRACE(turn.field.state);
      user.Click(turn.field.Named(widget));
      ASSERT_EQ(State(), turn.field.state);
      ChooseEnds(user, turn.ends, widget);
      CheckTrim(user, turn.trim, widget);
    }
    QARSpecObject* fillet = QARSpecObject::From(Fillet());
    user.OK();
    ASSERT_FALSE(Definition());
    EXPECT_EQ(Relimitation(fillet), kUV.mode);
    EXPECT_EQ(TrimSupport(fillet), 0);
    EXPECT_EQ(ShownErrorKeys(), Lines{});
    KeepJournal();

    QARTestBoxPart fresh{};
    QARSpecObject* replayed = ReplayedFeature(box.part, fresh);
    ASSERT_TRUE(replayed);
    EXPECT_EQ(Relimitation(replayed), kUV.mode);
    EXPECT_EQ(TrimSupport(replayed), 0);
  });
}

// A later pick writes the panel's choices into the fillet again: the widget's ends and trim are
// those written, not the classic panel's defaults it does not show.
TEST_F(VarFilletRelimitationTest, AnEdgePickedWritesTheEndsAndTheTrimTheShownPanelHolds) {
  ExpectTheSameJournalFromBothPanels([&](bool widget) {
    QARScriptedUser user = Open(widget);
    ChooseEnds(user, kMinimum, widget);
    CheckTrim(user, false, widget);
    // Someone else's change of the fillet is overwritten by the next pick.
    QARIFilletBoundary_var(Fillet())->SetBoundaryRelimitation(kConnect.mode);
    QARIFillet_var(Fillet())->SetTrimSupport(0);
    const size_t mark = Journal().size();
    QARPickInView(box.pad, "Top/Back");
    EXPECT_EQ(Relimitation(Fillet()), kMinimum.mode);
    EXPECT_EQ(TrimSupport(Fillet()), 1);
    const Lines written = JournalSince(mark);
    EXPECT_NE(std::find(written.begin(), written.end(), "varRadEdgeFillet1.put_FilletBoundaryRelimitation 3"),
              written.end());
    EXPECT_NE(std::find(written.begin(), written.end(), "varRadEdgeFillet1.put_FilletTrimSupport 1"), written.end());
    user.OK();
    KeepJournal();
  });
}

// A volume fillet takes no relimitation and trims its support whatever the panel shows.
TEST_F(VarFilletRelimitationTest, AVolumeFilletWritesNoRelimitationAndTheTrimAtEachPick) {
  for (const bool widget : {false, true}) {
    SCOPED_TRACE(widget ? "widget" : "classic");
    Renew();
    QARScriptedUser user = Open(widget);
    ChooseEnds(user, kMaximum, widget);
    CheckTrim(user, false, widget);
    QARSpecObject::From(Fillet())->SetAttribute("Behavior", static_cast<int>(QARMfBehaviorVolume));
    const size_t mark = Journal().size();
    QARPickInView(box.pad, "Top/Back");
    EXPECT_EQ(Relimitation(Fillet()), QARPrtBoundariesRelimitationNone);
    EXPECT_EQ(TrimSupport(Fillet()), 0);
    const Lines written = JournalSince(mark);
    for (const std::string& line : written)
      EXPECT_EQ(line.find("put_FilletBoundaryRelimitation"), std::string::npos) << line;
    EXPECT_NE(std::find(written.begin(), written.end(), "varRadEdgeFillet1.put_FilletTrimSupport 0"), written.end());
    user.Cancel();
  }
}

// Cancel of an edit gives back the model as it was, whatever ends the user chose; the edited
// fillet of the body offers no trim of its support.
TEST_F(VarFilletRelimitationTest, CancelOfAnEditGivesTheEndsBack) {
  for (const bool widget : {false, true}) {
    SCOPED_TRACE(widget ? "widget" : "classic");
    Renew();
    QARScriptedUser user = Open(widget);
    ChooseEnds(user, kUV, widget);
    CheckTrim(user, false, widget);
    const std::string name = QARSpecObject::From(Fillet())->GetName().str();
    user.OK();
    const std::string before = QARModelFingerprintWithoutDisplay(box.part);
    user.Edit(name);
    ASSERT_TRUE(Definition());
    EXPECT_THROW(user.Check(widget ? "TrimSupportCheck" : "Trim", true), ScriptFailure);
    ChooseEnds(user, kMaximum, widget);
    user.Click(kKeepEdgesField.Named(widget));
    ChooseEnds(user, kMinimum, widget);
    user.Cancel();
    ASSERT_FALSE(Definition());
    EXPECT_EQ(QARModelFingerprintWithoutDisplay(box.part), before);
    EXPECT_EQ(Relimitation(box.part->FindByName(name.c_str())), kUV.mode);
    EXPECT_EQ(TrimSupport(box.part->FindByName(name.c_str())), 1);
  }
}

// In the part context the fillet has no ends to choose: the classic panel shows no ends combo and
// a pick writes no relimitation nor trim.
TEST_F(VarFilletRelimitationTest, InThePartContextNoPickWritesTheEndsNorTheTrim) {
  for (const bool widget : {false, true}) {
    SCOPED_TRACE(widget ? "widget" : "classic");
    Renew();
    QARScriptedUser user = Open(widget, "PART");
    QARPickInView(box.pad, "Top/Back");
    for (const std::string& line : Journal()) {
      EXPECT_EQ(line.find("put_FilletBoundaryRelimitation"), std::string::npos) << line;
      EXPECT_EQ(line.find("put_FilletTrimSupport"), std::string::npos) << line;
    }
    EXPECT_THROW(user.Select(widget ? "EndsFilletCombo" : "BoundaryCombo", kMaximum.line), ScriptFailure);
    user.Cancel();
    EXPECT_EQ(QARModelFingerprintWithoutDisplay(box.part), opened);
  }
}

// In a functional body the fillet's ends are chosen in the classic panel as in a shape design,
// written at once; the support trim is the body's, with no check to offer it.
TEST_F(VarFilletRelimitationTest, InAFunctionalBodyTheEndsAreTakenWithoutATrimCheck) {
  QARScriptedUser user = Open(false, "Functional");
  // The edge fillet the functional fillet holds.
  QARSpecObject* fillet = box.part->FindByName("VarRadEdgeFillet.1");
  ASSERT_TRUE(fillet);
  for (const Field& field : {kEdgesField, kKeepEdgesField, kBlendField}) {
    SCOPED_TRACE(field.state);
    user.Click(field.Named(false));
    ASSERT_EQ(State(), field.state);
    const Ends& ends = Relimitation(fillet) == kMaximum.mode ? kUV : kMaximum;
    user.Select("BoundaryCombo", ends.line);
    EXPECT_EQ(State(), field.state);
    EXPECT_EQ(Relimitation(fillet), ends.mode);
  }
  EXPECT_THROW(user.Check("Trim", true), ScriptFailure);
  EXPECT_EQ(ShownErrorKeys(), Lines{});
}

// The circle check cleared takes the spine away with the circle, in the creation as in an edit
// of a fillet made with a spine: the journal says so, and its replay makes no spine either.
TEST_F(VarFilletRelimitationTest, TheCircleClearedTakesTheSpineAwayJournaledAndReplayed) {
  for (const bool edited : {false, true}) {
    SCOPED_TRACE(edited ? "edit" : "creation");
    ExpectTheSameJournalFromBothPanels([&](bool widget) {
      QARScriptedUser user = Open(widget, "PART");
      const char* const circle = widget ? "SpineCircleCheck" : "CircleFillet";
      user.Check(circle, true);
      ASSERT_EQ(State(), "SpineState");
      user.Pick("Line.9");
      QARSpecObject* fillet = QARSpecObject::From(Fillet());
      ASSERT_TRUE(QARIEdgeFillet_var(fillet)->GetSpine());
      if (edited) {
        user.OK();
        user.Edit(fillet->GetName().str());
        ASSERT_TRUE(Definition());
      }
      user.Check(circle, false);
      EXPECT_FALSE(QARIEdgeFillet_var(fillet)->GetSpine());
      EXPECT_EQ(QARIEdgeFillet_var(fillet)->GetCircle(), 0);
      user.OK();
      ASSERT_FALSE(Definition());
      EXPECT_EQ(ShownErrorKeys(), Lines{});
      KeepJournal();
      EXPECT_EQ(Journal().back(), "varRadEdgeFillet1.put_FilletSpine Nothing");

      const QARMacroScript script = QARMacroScript::Capture(box.part, 1);
      QARTestBoxPart fresh = QARBuildBoxPart();
      auto line = QARSpecObject_var::Adopt(QARCreateGeometricLine("Line.9", {0, 0, 30}, {10, 0, 30}));
      fresh.part->InsertChild(line.get());
      QARMacroScript::Renaming made;
      ASSERT_EQ(script.Replay(fresh.part, &made), "");
      ASSERT_EQ(made.size(), 1u);
      QARIEdgeFillet_var replayed(fresh.part->FindByName(made[0].second.c_str()));
      ASSERT_TRUE(replayed);
      EXPECT_FALSE(replayed->GetSpine());
      EXPECT_EQ(replayed->GetCircle(), 0);
    });
  }
}

}  // namespace
