// A shell, a thickness, a thick surface or a close surface whose update fails at OK, the user
// accepting the extraction of its geometry, in either panel generation: the feature is kept
// deactivated and a set right after it holds what was extracted; the journal of that OK, replayed
// as a macro on a fresh copy of the part, makes the same set and leaves the feature deactivated
// too. With the journal off the extraction is the same and writes nothing.
#include <gtest/gtest.h>

#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "ReplayScenarioTest.h"
#include "framework/commands/QARPrtModifyCmd.h"
#include "qar/brep.h"
#include "qar/editor.h"
#include "qar/engine.h"
#include "qar/features/draftfillet.h"
#include "qar/features/shape.h"
#include "qar/features/spec.h"
#include "qar/features/update.h"
#include "qar/journal.h"
#include "qar/widgets.h"
#include "testkit/QARExtractedGeometry.h"
#include "testkit/QARSceneBuilder.h"
#include "testkit/QARScriptedUser.h"
#include "testkit/QARTestParts.h"

namespace {

using Strings = std::vector<std::string>;

// One feature family: its command, its late type, what the user does before OK (the update made
// to fail on the way where the geometry alone does not), and the journal methods its extraction
// writes, in order.
struct Family {
  const char* name;
  const char* command;
  const char* lateType;
  std::function<void(QARScriptedUser&, bool widget)> steps;
  Strings extraction;
};

// The feature of the command that runs, whose every update fails from now on.
void UpdatesOfTheFeatureFail() {
  QARPrtModifyCmd* command = QARPrtModifyCmd::GetCurrent();
  ASSERT_NE(command, nullptr);
  QARMfUpdateControl::FailNextUpdates(command->GiveMyFeature().get(), QARUnicodeString("cannot be built"), -1);
}

const Family kFamilies[] = {
    {"thick surface of two offsets",
     "QARPrtModifyOffsetCom",
     "ThickSurface",
     [](QARScriptedUser& user, bool widget) {
       user.Pick("Skin");
       user.Type(widget ? "SecondOffsetCtrlSyp" : "OffsetSecondOffset", "2");
       UpdatesOfTheFeatureFail();
     },
     {"Deactivate", "AddNewGeometricalSetAfter", "AddNewOffset", "AddNewOffset"}},
    {"shell of one face",
     "QARPrtModifyShellCom",
     "Shell",
     [](QARScriptedUser& user, bool widget) {
       user.PickCell("face", "Top", "Pad.1");
       user.Type(widget ? "OutsideThicknessCtrlSyp" : "ShellExtOffset", "3");
       UpdatesOfTheFeatureFail();
     },
     {"Deactivate", "AddNewGeometricalSetAfter", "AddNewSolidExtract", "AddNewOffset", "AddNewOffset"}},
    {"thickness of one face",
     "QARPrtModifyThickCom",
     "Thickness",
     [](QARScriptedUser& user, bool) {
       user.PickCell("face", "Top", "Pad.1");
       UpdatesOfTheFeatureFail();
     },
     {"Deactivate", "AddNewGeometricalSetAfter", "AddNewSurfaceOfFace", "AddNewOffset"}},
    // A wire closes nothing: its edges are the error geometry, on the replay too.
    {"close surface of a wire",
     "QARPrtModifyCloseCom",
     "CloseSurface",
     [](QARScriptedUser& user, bool) { user.Pick("Wire"); },
     {"AddNewGeometricalSetAfter", "AddNewErrorGeometryDatum", "Deactivate"}},
};

class ExtractionReplayScenarioTest : public ReplayScenarioTest {
 protected:
  void TearDown() override {
    QARSetVidDisplayRequired(false);
    ReplayScenarioTest::TearDown();
  }

  // The box part with a surface of several faces ("Skin") and a wire of two edges ("Wire") beside
  // the box.
  QARSpecObject* Scene() override {
    QARTestBoxPart box = QARBuildBoxPart();
    QARSpecObject* skin = QARAddTestFeature(box.part, "GSMFeature", "Skin");
    skin->SetAttribute("Behavior", static_cast<int>(QARMfBehaviorSurface));
    skin->SetAttribute("Body", QARBaseUnknown_var::Adopt(QARSceneBuilder::BoxBody(40, 20, 10)));
    QARSceneBuilder::SetUpToDate(skin);
    auto* edges = new QARBody;
    QARVertex* start = edges->AddVertex({0, 0, 150}, "");
    QARVertex* middle = edges->AddVertex({10, 0, 150}, "");
    edges->AddLine(start, middle, "First");
    edges->AddLine(middle, edges->AddVertex({10, 10, 150}, ""), "Second");
    QARSpecObject* wire = QARAddTestFeature(box.part, "GSMFeature", "Wire");
    wire->SetAttribute("Body", QARBaseUnknown_var::Adopt(edges));
    QARSceneBuilder::SetUpToDate(wire);
    QARFrmEditor::OpenEditor(box.part);
    return box.part;
  }

  // The family's feature in part, and the set right after it when there is one.
  static QARSpecObject* FeatureOf(QARSpecObject* under, const char* lateType) {
    for (const auto& child : under->GetChildren()) {
      if (child->IsSubTypeOf(lateType)) return child.get();
      if (QARSpecObject* found = FeatureOf(child.get(), lateType)) return found;
    }
    return nullptr;
  }
  // What the OK of the family left: its feature deactivated, and a set right after it holding
  // count elements.
  static void ExpectExtracted(QARSpecObject* part, const Family& family, size_t count) {
    QARSpecObject* feature = FeatureOf(part, family.lateType);
    ASSERT_NE(feature, nullptr);
    EXPECT_EQ(QARIMechanicalProperties_var(feature)->IsInactive(), 1) << "the feature is kept deactivated";
    QARSpecObject* set = QARSetRightAfter(feature);
    ASSERT_NE(set, nullptr) << "a set right after the feature";
    EXPECT_EQ(set->GetChildren().size(), count);
  }
  // The methods of the journal lines that name no method of the features' own lines.
  static Strings ExtractionMethods(const Lines& journal, const Strings& known) {
    static const std::regex method(R"(\.([A-Za-z_]+)( |\(|$))");
    Strings methods;
    for (const std::string& line : journal) {
      std::smatch match;
      if (!std::regex_search(line, match, method)) continue;
      for (const std::string& name : known)
        if (match[1] == name) methods.push_back(name);
    }
    return methods;
  }
  static void Play(QARScriptedUser& user, const Family& family, bool widget) {
    QARSetVidDisplayRequired(widget);
    ASSERT_NE(user.Start(family.command), nullptr);
    family.steps(user, widget);
    QARScriptedUser::Answer(true);
    user.OK();
  }
};

const Strings kExtractionMethods{
    "Deactivate",         "AddNewGeometricalSetAfter", "AddNewOrderedGeometricalSetAfter", "AddNewOffset",
    "AddNewSolidExtract", "AddNewSurfaceOfFace",       "AddNewErrorGeometryDatum"};

TEST_F(ExtractionReplayScenarioTest, TheJournalOfAnExtractionReplaysToTheSameModel) {
  for (const Family& family : kFamilies) {
    for (const bool widget : {false, true}) {
      SCOPED_TRACE(std::string(family.name) + (widget ? ", widget panel" : ", classic panel"));
      const Lines journal = Record([&](QARScriptedUser& user, QARSpecObject* part) {
        Play(user, family, widget);
        ExpectExtracted(part, family, family.extraction.size() - 2);
      });
      EXPECT_EQ(ExtractionMethods(journal, kExtractionMethods), family.extraction);
      EXPECT_EQ(Replayed([&](QARSpecObject* part) { ExpectExtracted(part, family, family.extraction.size() - 2); }),
                "");
    }
  }
}

TEST_F(ExtractionReplayScenarioTest, WithTheJournalOffTheExtractionIsTheSameAndWritesNothing) {
  for (const Family& family : kFamilies) {
    SCOPED_TRACE(family.name);
    QARMacroJournal::StopRecording();
    QARSpecObject* part = Scene();
    QARScriptedUser user(part);
    Play(user, family, false);
    ExpectExtracted(part, family, family.extraction.size() - 2);
    EXPECT_EQ(QARMacroJournal::GetItemCount(), 0);
    QARResetSession();
  }
}

}  // namespace
