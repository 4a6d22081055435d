// The journal of an OK, replayed as a macro on a fresh copy of the scene, makes the same model:
// a pad made after a feature inside the body lands at the same place, a drafted-filleted group
// replays its draft and its fillets, and a hole keeps no limiting element it was given up.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "ReplayFingerprint.h"
#include "ReplayScenarioTest.h"
#include "qar/editor.h"
#include "qar/engine.h"
#include "qar/features/autofillet.h"
#include "qar/features/multiprism.h"
#include "qar/features/part.h"
#include "qar/features/prism.h"
#include "qar/features/revol.h"
#include "qar/journal.h"
#include "qar/knowledge.h"
#include "qar/updateui.h"
#include "qar/widgets.h"
#include "testkit/QARSamplePart.h"
#include "testkit/QARScriptedUser.h"
#include "testkit/QARSessionTest.h"
#include "testkit/QARUserGestures.h"

namespace {

class JournalReplayScenarioTest : public ReplayScenarioTest {
 protected:
  QARSpecObject* Scene() override {
    QARSamplePart sample = QARBuildSamplePart();
    QARFrmEditor::OpenEditor(sample.part);
    return sample.part;
  }
};

TEST_F(JournalReplayScenarioTest, APadMadeAfterAFeatureInsideTheBodyReplaysToTheSamePlace) {
  const Lines journal = Record([](QARScriptedUser& user, QARSpecObject*) {
    QARPreselect(&user.Feature("Sketch.2"));
    user.Start("QARPrtCreatePrtPadCom");
    user.OK();
  });
  EXPECT_EQ(journal, Lines{"pad1 = part1.AddNewPad(sketch1, 20)"}) << "Pad.1 is current: no in-work object";
  EXPECT_EQ(Replayed(), "");
}

TEST_F(JournalReplayScenarioTest, APadMadeWithTheBodyCurrentMakesTheBodyTheInWorkObject) {
  const Lines journal = Record([](QARScriptedUser& user, QARSpecObject* part) {
    QARIPrtPart_var(part)->SetCurrentFeature(QARIPrtPart_var(part)->GetMainTool());
    QARPreselect(&user.Feature("Sketch.2"));
    user.Start("QARPrtCreatePrtPadCom");
    user.OK();
  });
  EXPECT_EQ(journal, (Lines{"part1.put_InWorkObject body1", "pad1 = part1.AddNewPad(sketch1, 20)"}));
  EXPECT_EQ(Replayed(), "");
}

TEST_F(JournalReplayScenarioTest, ADraftedFilletedGroupReplaysItsDraftAndFillets) {
  for (const char* command : {"QARPrtCreatePrtPadDFCom", "QARPrtCreatePrtPocketDFCom"}) {
    SCOPED_TRACE(command);
    const Lines journal = Record([command](QARScriptedUser& user, QARSpecObject*) {
      QARPreselect(&user.Feature("Sketch.2"));
      user.Start(command);
      user.PickCell("face", "Top", "Pad.1");  // the second limit's surface the group waits for
      user.OK();
    });
    auto written = [&journal](const std::string& method) {
      return std::count_if(journal.begin(), journal.end(),
                           [&](const std::string& line) { return line.find(method) != std::string::npos; });
    };
    EXPECT_EQ(written("AddNewDraft"), 1);
    EXPECT_GT(written("AddFaceToDraft"), 0);
    EXPECT_GT(written("AddNewSolidEdgeFilletWithConstantradius"), 0);
    EXPECT_GT(written("AddObjectToFillet"), 0);
    EXPECT_EQ(Replayed(), "");
  }
}

// A multi-pad changed after its creation, in either panel: the same lines, and its length and
// reversed direction replay with it.
TEST_F(JournalReplayScenarioTest, AMultiPadsLengthAndReversedDirectionReplayWithItFromEitherPanel) {
  struct Case {
    bool widget;
    const char* length;
  };
  for (const Case& c : {Case{false, "FraEnd2"}, Case{true, "Limit_11"}}) {
    SCOPED_TRACE(c.length);
    QARSetVidDisplayRequired(c.widget);
    const Lines journal = Record([&c](QARScriptedUser& user, QARSpecObject* part) {
      // The sample part built first: the multi-pad's OK builds the multi-pad only.
      part->Update();
      QARPreselect(&user.Feature("Sketch.1"));
      user.Start("QARPrtCreateMultiPadCom");
      if (!c.widget) user.Select("DomainsList", "0");
      user.Type(c.length, "30");
      user.Click(c.widget ? "MPrismReverseDirectionBtn" : "PshRev");
      user.OK();
    });
    EXPECT_EQ(journal, (Lines{"multiPad1 = part1.AddNewMultiPad(sketch1)", "parameter1.put_Value 30",
                              "multiPad1.put_DirectionOrientation 1"}));
    EXPECT_EQ(Replayed(), "");
  }
}

// The comparison leaves out exactly what no journal line carries: changed behind the journal's
// back after the OK, those still replay to the same model, anything else does not.
TEST_F(JournalReplayScenarioTest, OnlyWhatNoJournalLineCarriesIsLeftOutOfTheComparison) {
  struct Case {
    const char* change;
    std::function<void(QARSpecObject* part)> unjournaled;
    const char* replayed;
  };
  auto pad = [](QARSpecObject* part) { return part->FindByName("Pad.2"); };
  const Case cases[] = {
      {"the outer side", [&](QARSpecObject* part) { pad(part)->SetAttribute("OuterSide", 1); }, ""},
      {"a parameter's access mode",
       [&](QARSpecObject* part) {
         QARIPrism_var(pad(part))->GetThinThickness(2)->SetUserAccessMode(QARParmAccessReadOnly);
       },
       ""},
      {"the revolution's axis reversed",
       [](QARSpecObject* part) { part->FindByName("Shaft.1")->FindByName("Axis")->SetAttribute("Reversed", 1); }, ""},
      {"a revolution's limit kind, its command following angles only",
       [](QARSpecObject* part) { QARIRevol_var(part->FindByName("Shaft.1"))->SetLimitType(1, PrtLimitUpToNext); }, ""},
      {"a flag set and set back",
       [&](QARSpecObject* part) { pad(part)->FindByName("Direction")->SetAttribute("Reversed", 0); }, ""},
      {"the pad's length", [&](QARSpecObject* part) { QARIPrism_var(pad(part))->SetLength(1, 35.0); }, "another model"},
      {"the pad symmetric", [&](QARSpecObject* part) { QARIPrism_var(pad(part))->SetSymmetric(1); }, "another model"},
      {"the direction reversed",
       [&](QARSpecObject* part) { pad(part)->FindByName("Direction")->SetAttribute("Reversed", 1); }, "another model"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    Record([&c](QARScriptedUser& user, QARSpecObject* part) {
      QARPreselect(&user.Feature("Sketch.2"));
      user.Start("QARPrtCreatePrtPadCom");
      user.OK();
      c.unjournaled(part);
      part->Update();  // built as the command leaves it
    });
    EXPECT_EQ(Replayed(), c.replayed);
    QARResetSession();
  }
}

// A limit kind without element takes the element off the hole's limit: the replay takes it off too.
TEST_F(JournalReplayScenarioTest, AHoleBroughtBackFromUpToPlaneToBlindReplaysWithoutThePlane) {
  const Lines journal = Record([](QARScriptedUser& user, QARSpecObject* part) {
    user.Start("QARPrtCreateHoleCom");
    user.PickCell("face", "Top", "Pad.1");
    user.Select("ComboExt", "Up To Plane");
    user.PickCell("face", "Bottom", "Pad.1");
    user.Select("ComboExt", "Blind");
    user.OK();
    part->Update();  // the positioning sketch too, as the replay leaves it
  });
  ASSERT_GE(journal.size(), 2u);
  EXPECT_EQ(journal[journal.size() - 2], "limit1.put_LimitMode 0");
  EXPECT_EQ(journal.back(), "limit1.put_LimitingElement Nothing");
  EXPECT_EQ(Replayed(), "");
}

// A profile edited by another command's OK on the way is not in the journal replayed: neither its
// elements nor the update it then needs are compared, and everything else still is.
TEST_F(JournalReplayScenarioTest, AProfileEditedOnTheWayIsComparedWithoutItsUpdate) {
  QARSpecObject* part = Scene();
  QARISpecObject_var made =
      QARIPrtMultiPrismFactory_var(part)->CreateMultiPad(QARISpecObject_var(part->FindByName("Sketch.1")));
  ASSERT_TRUE(made);
  made->Update();
  QARSpecObject* profile = QARSpecObject::From(QARIMultiPrism_var(made)->GetProfile().get());
  ASSERT_TRUE(profile);
  const std::string before = robustness::ReplayFingerprint(part, false, {}, true);
  const std::string strict = robustness::ReplayFingerprint(part, false);
  profile->SetUpdateState(false, nullptr);
  EXPECT_EQ(robustness::ReplayFingerprint(part, false, {}, true), before);
  EXPECT_NE(robustness::ReplayFingerprint(part, false), strict);
  QARSpecObject::From(made.get())->SetUpdateState(false, nullptr);
  EXPECT_NE(robustness::ReplayFingerprint(part, false, {}, true), before) << "the multi-pad's own update counts";
}

// An automatic fillet whose last update a host fault stopped holds no slivers of the radius typed;
// the replay builds it at that radius, where every face of the pad is too narrow for it. What the
// build finds is compared no more than whether the fillet is built.
TEST_F(JournalReplayScenarioTest, AnAutomaticFilletLeftUnbuiltByAStoppedUpdateIsComparedWithoutItsSlivers) {
  Record(
      [](QARScriptedUser& user, QARSpecObject*) {
        user.Start("QARPrtModifyAutoFilletCommand");
        user.Type("AutoFilletFilletRadius", "1000000");
        QARUpdateUI::FailNextCreation();
        user.OK();
      },
      true);
  EXPECT_EQ(Replayed([](QARSpecObject* fresh) {
              const QARIPrtAutoFillet_var fillet(fresh->FindByName("AutoFillet.1"));
              ASSERT_TRUE(fillet);
              QARListValQARBaseUnknown_var slivers;
              fillet->GetComputedSlivers(slivers);
              EXPECT_GT(slivers.Size(), 0) << "the replay builds the fillet";
            }),
            "");
}

}  // namespace
