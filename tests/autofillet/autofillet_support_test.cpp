// The support surface of an automatic fillet made in the shape context, through the host with
// either panel: the command starts in the support field, a surface picked there (or the surface
// of the first face picked) becomes the support and is journaled, the faces of the lists must lie
// on it, a face of a solid is refused with its key, and the journal replays the same fillet.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "autofillet/QARPrtAutoFilletInvertor.h"
#include "autofillet/QARPrtAutoFilletPanel.h"
#include "autofillet/QARPrtAutoFilletPanelVidWidget.h"
#include "autofillet/QARPrtModifyAutoFilletCommand.h"
#include "qar/brep.h"
#include "qar/dialog.h"
#include "qar/editor.h"
#include "qar/engine.h"
#include "qar/features/autofillet.h"
#include "qar/features/featbuild.h"
#include "qar/features/update.h"
#include "qar/graphicproperties.h"
#include "qar/journal.h"
#include "qar/kstselectors.h"
#include "qar/zvnselector.h"
#include "testkit/QARBoxPartUserTest.h"
#include "testkit/QARModelFingerprint.h"
#include "testkit/QARPanelGeneration.h"
#include "testkit/QARReplayOverAnUndo.h"
#include "testkit/QARSceneBuilder.h"
#include "testkit/QARScriptedUser.h"
#include "testkit/QARTestParts.h"
#include "testkit/QARUserGestures.h"

namespace {

class AutoFilletSupportTest : public QARBoxPartUserTest, public testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    QARBoxPartUserTest::SetUp();
    MakeSurfaces();
  }
  void MakeSurfaces() {
    QARAddSurface(box.part, "Surface.1", QARMathPlane({0, 0, 10}, {1, 0, 0}, {0, 1, 0}), 40, 20);
    QARAddSurface(box.part, "Surface.2", QARMathPlane({0, 0, 30}, {1, 0, 0}, {0, 1, 0}), 10, 10);
    QARAddTestFeature(box.part, "GSMFeature", "Bodiless.1");
  }
  // The automatic fillet command of the shape context, started by its dictionary name.
  void Start() {
    QARSetVidDisplayRequired(GetParam());
    auto* made = dynamic_cast<QARPrtModifyAutoFilletCommand*>(
        QARClassDictionary::Get().CreateByName("QARPrtModifyAutoFilletCommand", const_cast<char*>("SHAPE")));
    ASSERT_TRUE(made);
    command = dynamic_cast<QARPrtModifyAutoFilletCommand*>(QARCommandSelector::Get().StartCommand(made));
    ASSERT_TRUE(command);
    ASSERT_EQ(command->GetWidget() != nullptr, GetParam());
  }
  QARIPrtAutoFillet_var AutoFillet() const {
    for (const auto& child : box.part->GetChildren())
      if (child->IsSubTypeOf("AutoFillet")) return QARIPrtAutoFillet_var(child.get());
    return FindInBody<QARIPrtAutoFillet>("AutoFillet");
  }
  std::string Support() const {
    const QARISpecObject_var support = AutoFillet() ? AutoFillet()->GetSupportSurface() : QARISpecObject_var();
    return support ? support->GetName().str() : "";
  }
  // What the support field of the panel shown names.
  std::string SupportField() const {
    QARBaseUnknown* shown = nullptr;
    if (QARPrtAutoFilletPanelVidWidget* widget = command->GetWidget()) {
      auto* field = dynamic_cast<QARKstVidSelector*>(widget->RetrieveSypNamedObject("SupportSelector"));
      shown = field ? field->GetFeatureInSelector() : nullptr;
    } else {
      shown = command->GetPanel()->GetSuppSurfSelector()->GetShownElement();
    }
    const QARISpecObject_var spec(shown);
    return spec ? spec->GetName().str() : "";
  }
  bool SupportFieldSensitive() const {
    if (QARPrtAutoFilletPanelVidWidget* widget = command->GetWidget()) {
      auto* field = dynamic_cast<QARKstVidSelector*>(widget->RetrieveSypNamedObject("SupportSelector"));
      EXPECT_TRUE(field);
      return field && field->GetEnableFlag() != 0;
    }
    return command->GetPanel()->GetSuppSurfSelector()->GetSensitivity() == QARDlgEnable;
  }
  int Count(int state) const {
    QARListValQARISpecObject_var elements;
    if (state == AutoFilletFunctionalFaces) AutoFillet()->GetFunctionalFaces(elements);
    if (state == AutoFilletFacesToFillet) AutoFillet()->GetFacesToFillet(elements);
    if (state == AutoFilletSlivers) AutoFillet()->GetSliversAndCracks(elements);
    return elements.Size();
  }
  std::string State() const { return command->GetCurrentStateName(); }
  void ChooseFacesToFillet() { user->Select(GetParam() ? "ComboSelectionType" : "_CmbSelectionType", "1"); }
  void ClickSupportField() {
    if (QARPrtAutoFilletPanelVidWidget* widget = command->GetWidget())
      EXPECT_TRUE(dynamic_cast<QARKstVidSelector*>(widget->RetrieveSypNamedObject("SupportSelector"))->ClickEditor());
    else
      command->GetPanel()->GetSuppSurfSelector()->Click();
  }
  void ClickFunctionalFacesField() {
    if (QARPrtAutoFilletPanelVidWidget* widget = command->GetWidget())
      EXPECT_TRUE(dynamic_cast<QARKstVidMultiSelector*>(widget->RetrieveSypNamedObject("SelectorFunctionalFaces"))
                      ->ClickEditor());
    else
      command->GetPanel()->GetFuncSurfSelector()->Click();
  }
  void ClickSliversField() {
    if (QARPrtAutoFilletPanelVidWidget* widget = command->GetWidget())
      EXPECT_TRUE(dynamic_cast<QARKstVidMultiSelector*>(widget->RetrieveSypNamedObject("SelectorSliversCracks"))
                      ->ClickEditor());
    else
      command->GetPanel()->GetSliversSelector()->Click();
  }
  // Each automatic fillet of the part by name, with its same-radius flag and material side.
  std::string RadiusOptionsAndSides() const {
    std::string shown;
    for (const auto& child : box.body->GetChildren())
      if (const QARIPrtAutoFillet_var autoFillet{child->IsSubTypeOf("AutoFillet") ? child.get() : nullptr})
        shown += QARISpecObject_var(child.get())->GetName().str() + " same radius " +
                 std::to_string(autoFillet->GetSameRadius()) + ", material side " +
                 std::to_string(autoFillet->GetMaterialSide()) + "\n";
    return shown;
  }
  static std::vector<std::string> SupportEntries() {
    std::vector<std::string> entries;
    for (const std::string& line : QARMacroJournal::GetLines())
      if (line.find("put_SupportSurface") != std::string::npos) entries.push_back(line);
    return entries;
  }

  QARPrtModifyAutoFilletCommand* command = nullptr;
};

// The support field leads to the list of the selection type; a pick the support test refuses
// (a solid, a surface without a body) leaves the command where it was.
TEST_P(AutoFilletSupportTest, TheSurfacePickedInTheSupportFieldBecomesTheSupport) {
  struct Case {
    const char* picked;
    bool facesToFillet;
    const char* support;
    const char* state;
  };
  for (const Case& c : {Case{"Surface.1", false, "Surface.1", "FuncSurfState"},
                        Case{"Surface.2", true, "Surface.2", "FacesToFilletState"},
                        Case{"Bodiless.1", false, "", "SuppSurfState"}, Case{"Pad.1", false, "", "SuppSurfState"}}) {
    SCOPED_TRACE(c.picked);
    Open();
    MakeSurfaces();
    QARMacroJournal::StartRecording();
    ASSERT_NO_FATAL_FAILURE(Start());
    EXPECT_EQ(State(), "SuppSurfState");
    if (c.facesToFillet) ChooseFacesToFillet();
    ClickSupportField();
    user->Pick(c.picked);
    EXPECT_EQ(Support(), c.support);
    EXPECT_EQ(SupportField(), c.support);
    EXPECT_EQ(State(), c.state);
    EXPECT_EQ(SupportEntries().size(), *c.support ? 1u : 0u) << "only a support set is journaled";
    user->Cancel();
  }
}

// Before there is a support, the first face picked gives it when it lies on a surface; a face of
// the solid is refused with its key and nothing is kept.
TEST_P(AutoFilletSupportTest, TheFirstFacePickedGivesTheSupportOrIsRefused) {
  ASSERT_NO_FATAL_FAILURE(Start());
  ClickFunctionalFacesField();
  ASSERT_EQ(State(), "FuncSurfState");
  const size_t shown = QARShownMessages().size();
  user->PickCell("face", "Top", "Pad.1");
  ASSERT_EQ(QARShownMessages().size(), shown + 1);
  EXPECT_EQ(QARShownMessages().back(), QARErrorText("PrtAutoFilletInp4"));
  EXPECT_EQ(Support(), "");
  EXPECT_EQ(Count(AutoFilletFunctionalFaces), 0);

  user->PickCell("face", "Face", "Surface.1");
  EXPECT_EQ(Support(), "Surface.1");
  EXPECT_EQ(SupportField(), "Surface.1");
  EXPECT_EQ(Count(AutoFilletFunctionalFaces), 1);
  // The arrow stands on the support the pick gave, once the rounds have their own radius.
  user->Check(GetParam() ? "RoundRadiusChkBx" : "_pSameRadius", true);
  ASSERT_TRUE(command->GetArrow());
  EXPECT_NEAR(command->GetArrow()->GetPosition().DistanceTo({20, 10, 10}), 0.0, 1e-9);
  // Once there is a support, faces elsewhere are not taken.
  user->PickCell("face", "Face", "Surface.2");
  user->PickCell("face", "Front", "Pad.1");
  EXPECT_EQ(Count(AutoFilletFunctionalFaces), 1);
  EXPECT_EQ(QARShownMessages().size(), shown + 1) << "the filter, not an error, keeps them out";
  EXPECT_EQ(Support(), "Surface.1");
  user->OK();
  EXPECT_FALSE(QARCommandSelector::Get().IsRunning(command));
}

// The support can be changed only while no list holds a face: the first face taken, functional
// face or sliver, locks its field, and the field opens again once that face has left.
TEST_P(AutoFilletSupportTest, TheSupportFieldIsLockedWhileAListHoldsAFace) {
  for (const bool sliver : {false, true}) {
    SCOPED_TRACE(sliver ? "a sliver" : "a functional face");
    Open();
    MakeSurfaces();
    ASSERT_NO_FATAL_FAILURE(Start());
    EXPECT_TRUE(SupportFieldSensitive());
    ClickSupportField();
    user->Pick("Surface.1");
    if (sliver) ClickSliversField();
    user->PickCell("face", "Face", "Surface.1");
    ASSERT_EQ(Count(sliver ? AutoFilletSlivers : AutoFilletFunctionalFaces), 1);
    EXPECT_FALSE(SupportFieldSensitive());
    user->PickCell("face", "Face", "Surface.1");
    ASSERT_EQ(Count(sliver ? AutoFilletSlivers : AutoFilletFunctionalFaces), 0);
    EXPECT_TRUE(SupportFieldSensitive());
    user->Cancel();
  }
}

// A surfacic automatic fillet is journaled as made by the part's factory with its fillet radius
// alone: the round radius is not written.
TEST_P(AutoFilletSupportTest, ASurfacicAutoFilletIsJournaledWithItsFilletRadiusOnly) {
  QARMacroJournal::StartRecording();
  ASSERT_NO_FATAL_FAILURE(Start());
  ClickFunctionalFacesField();
  user->PickCell("face", "Face", "Surface.1");
  user->OK();
  ASSERT_TRUE(AutoFillet());
  const std::vector<std::string> lines = QARMacroJournal::GetLines();
  EXPECT_NE(std::find(lines.begin(), lines.end(), "autoFillet1 = part1.AddNewSurfacicAutoFillet(3)"), lines.end());
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                          [](const std::string& line) { return line.find("AddNew") != std::string::npos; }),
            1);
  QARMacroJournal::StopRecording();
}

// The support is journaled once, whether it was picked in its field or given by the first face.
TEST_P(AutoFilletSupportTest, TheJournalOfASurfacicAutoFilletReplaysIt) {
  for (bool inField : {true, false}) {
    SCOPED_TRACE(inField ? "support picked in its field" : "support given by the first face");
    Open();
    MakeSurfaces();
    QARMacroJournal::StartRecording();
    ASSERT_NO_FATAL_FAILURE(Start());
    if (inField) {
      ClickSupportField();
      user->Pick("Surface.1");
    } else {
      ClickFunctionalFacesField();
    }
    user->PickCell("face", "Face", "Surface.1");
    user->OK();
    ASSERT_TRUE(AutoFillet());
    EXPECT_EQ(SupportEntries().size(), 1u);
    for (const std::string& line : QARMacroJournal::GetLines())
      EXPECT_EQ(line.find("put_RoundRadiusActivation"), std::string::npos) << "the shape context journals no " << line;
    const QARMacroScript script = QARMacroScript::Capture(box.part, 1);
    QARMacroJournal::StopRecording();
    QARResetSession();
    Open();
    MakeSurfaces();
    EXPECT_EQ(script.Replay(box.part), "");
    ASSERT_TRUE(AutoFillet());
    EXPECT_EQ(AutoFillet()->GetContextType(), 1);
    EXPECT_EQ(Support(), "Surface.1");
    EXPECT_EQ(Count(AutoFilletFunctionalFaces), 1);
  }
}

// Edited, the automatic fillet shows its support, which its faces keep from being changed; Cancel
// gives the faces taken out back.
TEST_P(AutoFilletSupportTest, AnEditCancelledRestoresTheSurfacicAutoFillet) {
  ASSERT_NO_FATAL_FAILURE(Start());
  ClickSupportField();
  user->Pick("Surface.1");
  user->PickCell("face", "Face", "Surface.1");
  user->OK();
  const std::string fingerprint = QARModelFingerprint(box.part);
  const std::string name = QARISpecObject_var(AutoFillet())->GetName().str();
  command = dynamic_cast<QARPrtModifyAutoFilletCommand*>(user->Edit(name));
  ASSERT_TRUE(command);
  EXPECT_EQ(SupportField(), "Surface.1");
  ClickFunctionalFacesField();
  user->PickCell("face", "Face", "Surface.1");
  EXPECT_EQ(Count(AutoFilletFunctionalFaces), 0);
  user->Cancel();
  EXPECT_EQ(QARModelFingerprint(box.part), fingerprint);
}

// An edit whose OK update fails stays open and says why, so that a command interrupting it
// afterwards does not leave the automatic fillet in error unseen.
TEST_P(AutoFilletSupportTest, AnEditWhoseOKUpdateFailsStaysOpenAndTellsWhy) {
  ASSERT_NO_FATAL_FAILURE(Start());
  ClickSupportField();
  user->Pick("Surface.1");
  user->PickCell("face", "Face", "Surface.1");
  user->OK();
  QARSpecObject* autoFillet = QARSpecObject::From(AutoFillet().get());
  command = dynamic_cast<QARPrtModifyAutoFilletCommand*>(user->Edit(autoFillet->GetName().str()));
  ASSERT_TRUE(command);
  QARMfUpdateControl::FailNextUpdates(autoFillet, "The fillet cannot be built.");
  const size_t shown = QARShownMessages().size();
  command->SendNotification(command, new QARDlgDiaOKNotification);
  EXPECT_TRUE(QARCommandSelector::Get().IsRunning(command)) << "a failed update keeps the edit open";
  const std::vector<std::string> messages = QARShownMessages();
  ASSERT_EQ(messages.size(), shown + 1);
  EXPECT_EQ(messages.back(), "The fillet cannot be built.");
  user->Cancel();
}

// On a support made of two faces that continue each other, the face the listed face reaches shows
// the functional faces' colour.
TEST_P(AutoFilletSupportTest, TheFaceAListedFaceReachesOnTheSupportShowsTheListsColour) {
  QARSpecObject* sheet = QARAddTestFeature(box.part, "GSMFeature", "Seamed.1");
  ASSERT_TRUE(sheet);
  QARBody* body = QARSceneBuilder::SeamedBoxBody(100.0, 50.0, 20.0);
  sheet->SetAttribute("Body", QARBaseUnknown_var::Adopt(body));
  ASSERT_NO_FATAL_FAILURE(Start());
  ClickFunctionalFacesField();
  user->PickCell("face", "TopLeft", "Seamed.1");
  ASSERT_EQ(Support(), "Seamed.1");
  ASSERT_EQ(Count(AutoFilletFunctionalFaces), 1);
  auto colourOf = [body](const char* label) {
    QARIMmiTemporaryVisProperties_var properties(QARBRepDecode(nullptr, body->FindCell(label), body));
    QARVisPropertiesValues values;
    std::vector<int> colour{-1, -1, -1};
    if (properties && properties->GetTemporaryVisProperties(values) == S_OK && values.HasColor())
      values.GetColor(colour[0], colour[1], colour[2]);
    return colour;
  };
  EXPECT_EQ(colourOf("TopRight"), (std::vector<int>{200, 0, 120}));
  EXPECT_EQ(colourOf("TopLeft"), (std::vector<int>{-1, -1, -1}));
  user->PickCell("face", "TopLeft", "Seamed.1");
  EXPECT_EQ(colourOf("TopRight"), (std::vector<int>{-1, -1, -1}));
  user->Cancel();
}

// The colour of the faces the lists reach is the command's: OK and Cancel take it away, and an
// edition shows it again from its start.
TEST_P(AutoFilletSupportTest, TheListsColourLastsAsLongAsTheCommand) {
  QARSpecObject* sheet = QARAddTestFeature(box.part, "GSMFeature", "Seamed.1");
  ASSERT_TRUE(sheet);
  QARBody* body = QARSceneBuilder::SeamedBoxBody(100.0, 50.0, 20.0);
  sheet->SetAttribute("Body", QARBaseUnknown_var::Adopt(body));
  auto coloured = [body] {
    QARIMmiTemporaryVisProperties_var properties(QARBRepDecode(nullptr, body->FindCell("TopRight"), body));
    QARVisPropertiesValues values;
    return properties && properties->GetTemporaryVisProperties(values) == S_OK && values.HasColor();
  };
  ASSERT_NO_FATAL_FAILURE(Start());
  ClickFunctionalFacesField();
  user->PickCell("face", "TopLeft", "Seamed.1");
  ASSERT_TRUE(coloured());
  user->OK();
  EXPECT_FALSE(coloured()) << "OK";
  const std::string name = QARISpecObject_var(AutoFillet())->GetName().str();
  for (const bool ok : {false, true}) {
    ASSERT_TRUE(user->Edit(name));
    EXPECT_TRUE(coloured()) << "the edition opens with the colour";
    ok ? user->OK() : user->Cancel();
    EXPECT_FALSE(coloured()) << (ok ? "OK" : "Cancel");
  }
}

// What a failed update of the edited automatic fillet left built is thrown away by Cancel.
TEST_P(AutoFilletSupportTest, CancelThrowsAwayWhatAFailedPreviewLeftBuilt) {
  ASSERT_NO_FATAL_FAILURE(Start());
  user->Pick("Surface.1");
  user->OK();
  const QARISpecObject_var fillet(AutoFillet());
  ASSERT_TRUE(user->Edit(fillet->GetName().str()));
  // Both panels offer Preview and OK at once on an edited surfacic fillet.
  QARMfUpdateControl::FailNextUpdateWith(fillet.get(), new QARMfErrUpdate(0, "UpdateError", "QARMfErrUpdate"),
                                         box.part->FindByName("Surface.1"));
  user->Apply();
  const QARIPrtManageFeatBuild_var build(fillet);
  ASSERT_TRUE(build);
  ASSERT_TRUE(build->GetBuildObject(1)) << "the failed preview left its build";
  user->Cancel();
  EXPECT_FALSE(build->GetBuildObject(1));
}

// In the shape context the journal carries what a replay needs of the rounds' own radius and of
// the material side: the user's check and inversion, or the choice stored by an earlier OK, come
// back when the journal is replayed over an undo, and no line of the part context's OK is written.
TEST_P(AutoFilletSupportTest, TheJournalReplaysTheRoundRadiusOptionAndTheMaterialSide) {
  struct Case {
    const char* flow;
    bool ownRadiusStored;
    bool inverted;
  };
  for (const Case& c : {Case{"own radius checked, material side inverted", false, true},
                        Case{"own radius stored by an earlier OK", true, false}}) {
    SCOPED_TRACE(c.flow);
    Open();
    MakeSurfaces();
    if (c.ownRadiusStored) {
      ASSERT_NO_FATAL_FAILURE(Start());
      ClickSupportField();
      user->Pick("Surface.1");
      user->PickCell("face", "Face", "Surface.1");
      user->Check(GetParam() ? "RoundRadiusChkBx" : "_pSameRadius", true);
      user->OK();
    }
    QARReplayOverAnUndo replay;
    ASSERT_NO_FATAL_FAILURE(Start());
    ClickSupportField();
    user->Pick("Surface.2");
    user->PickCell("face", "Face", "Surface.2");
    if (!c.ownRadiusStored) user->Check(GetParam() ? "RoundRadiusChkBx" : "_pSameRadius", true);
    if (c.inverted) user->Click(GetParam() ? "InvertMaterialBtn" : "_pMaterialSideButton");
    const QARIPrtAutoFillet_var shown(command->GiveMyFeature());
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->GetSameRadius(), 0);
    EXPECT_EQ(shown->GetMaterialSide(), c.inverted ? 1 : 0);
    user->OK();
    for (const std::string& line : QARMacroJournal::GetLines())
      EXPECT_EQ(line.find("put_RoundRadiusActivation"), std::string::npos) << "the shape context journals no " << line;
    const std::string made = RadiusOptionsAndSides();
    replay.Undo(box.part);
    EXPECT_EQ(replay.Replay(box.part), "");
    EXPECT_EQ(RadiusOptionsAndSides(), made);
  }
}

INSTANTIATE_TEST_SUITE_P(Panels, AutoFilletSupportTest, testing::Bool(), GenerationNameOfWidgetFlag);

}  // namespace
