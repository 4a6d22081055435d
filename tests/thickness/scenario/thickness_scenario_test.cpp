// The thickness as the user makes it: started by its dictionary name on the box, faces thickened
// by the default thickness and faces with their own thickness, taken back and refused, the choice
// between the older and the newer panels by the feature's level and the record level, one
// thickness applied to all or to the selected faces, the maximum-deviation check, the modelling
// standards, OK, Cancel and edit, with the journal on and off.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "../../thickening/ThickeningScenario.h"
#include "ThicknessPanelControls.h"
#include "qar/dialog.h"
#include "qar/dlgmultilist.h"
#include "qar/editor.h"
#include "qar/features/algoconfig.h"
#include "qar/features/draft.h"
#include "qar/features/shell.h"
#include "qar/journal.h"
#include "qar/kst.h"
#include "qar/kstselectors.h"
#include "qar/ksttable.h"
#include "qar/paramframe.h"
#include "qar/records.h"
#include "qar/vidcontrols.h"
#include "qar/widgets.h"
#include "qar/zvnselector.h"
#include "testkit/QARBoxPartUserTest.h"
#include "testkit/QARModelFingerprint.h"
#include "testkit/QARPanelGeneration.h"
#include "testkit/QARSceneBuilder.h"
#include "testkit/QARShownPanels.h"
#include "testkit/QARTestCaseName.h"
#include "testkit/QARTestParts.h"
#include "testkit/QARUserGestures.h"

namespace {

// These scenarios' fixture bears the name of the area's shared fixture (its tests are known by
// it), so their names are kept in a namespace of their own.
namespace thickness_scenarios {

using Strings = std::vector<std::string>;

using Control = QARPanelControl;
// The newer panels: the table of faces and its apply buttons.
const Control kNewerTable{"MultiThickList", "OtherThicknessFacesSelectorNew"};
const Control kApplyToAll{"ApplyToAll", "ApplyToAllBtn"};
const Control kApplyToSelected{"ApplyToSel", "ApplyToSelectedBtn"};

// The macro of the session replayed on the fresh box that open makes: it plays whole and makes the
// part the user made, once the fresh part is given what the test gave the first one outside the
// journal (givenOutside, when there was such a thing).
void ExpectTheMacroReplaysToThePartMade(const QARTestBoxPart& box, const std::function<void()>& open,
                                        const std::function<void()>& givenOutside = {}) {
  QARSceneBuilder::SetUpToDate(box.part);
  const std::string made = QARModelFingerprintOfWhatWasMade(box.part);
  const QARMacroScript script = QARMacroScript::Capture(box.part, 1);
  open();
  EXPECT_EQ(script.Replay(box.part), "");
  if (givenOutside) givenOutside();
  QARSceneBuilder::SetUpToDate(box.part);
  EXPECT_EQ(QARModelFingerprintOfWhatWasMade(box.part), made);
}

const ThickeningKind kThickness{"QARPrtModifyThickCom", "Thickness"};

class ThicknessScenarioTest : public ThickeningGenerationTest {
 protected:
  ThicknessScenarioTest() : ThickeningGenerationTest(kThickness) {}

  // The older panels whatever the new feature's level: the host records and grants only level 2.
  static void OlderPanels() {
    QARPrtRecordServices::SetRecordMode(true);
    QARPrtRecordServices::GrantLevel(kRecordName, 2);
  }
  QARCommand* Edit(QARSpecObject* thickness) {
    QARSetVidDisplayRequired(Widget());
    QARCommand* command = user->Edit(thickness->GetName().str());
    EXPECT_NE(command, nullptr);
    return command;
  }
  // With the older panels a pick leaves its field; the user clicks the field again before the next.
  void PickDefault(const char* label) {
    ClickField(kDefaultFaces);
    PickFace(label);
  }
  void PickOther(const char* label) {
    ClickField(kOtherFaces);
    PickFace(label);
  }

  std::vector<QARSpecObject*> Thicknesses() const {
    std::vector<QARSpecObject*> found;
    for (const auto& child : box.body->GetChildren())
      if (child->IsSubTypeOf("Thickness")) found.push_back(child.get());
    return found;
  }
  // A thickness made by the command with the older panels, its faces to thicken those labels,
  // then given the level of ModifThicknessID (0: no level of its own).
  QARSpecObject* MadeThickness(const Strings& faces, int level) {
    OlderPanels();
    Start();
    for (const std::string& face : faces) PickDefault(face.c_str());
    user->OK();
    QARPrtRecordServices::SetRecordMode(false);
    EXPECT_EQ(Thicknesses().size(), 1u);
    QARSpecObject* thickness = Thicknesses().empty() ? nullptr : Thicknesses().back();
    if (thickness && level) thickness->SetAttribute(kLevelKey, level);
    return thickness;
  }

  static Strings Calls(int first = 1) { return QARJournalCalls(kThicknessMethods, first); }

  static bool OKEnabled() { return QARShownOKOffered(); }

  // The faces the older panels list as faces to thicken.
  int DefaultFacesShown() const { return QARShownListedCount(kDefaultFaces, Widget()); }
  // The rows of faces with their own thickness (the widget's empty last row aside).
  int OtherRowsShown() const {
    if (Widget()) {
      if (auto* table = QARWidgetControl<QARKstVidGenericTable>(kNewerTable.widget))
        return table->GetNumberOfRows() - 1;
      auto* list = QARWidgetControl<QARKstVidMultiSelector>(kOtherFaces.widget);
      return list ? list->GetNumberOfRowsInMultiTable() - 1 : -1;
    }
    QARDialog* control = QARShownClassicControl(kNewerTable.classic);
    if (auto* field = dynamic_cast<QARZVNUIMultiList*>(control)) return field->GetMultiList()->GetLineCount();
    if (auto* list = dynamic_cast<QARDlgMultiList*>(control)) return list->GetLineCount();
    return -1;
  }
  QARIQvoParm* ParameterOf(const char* editor) const {
    if (Widget()) {
      auto* frame = QARWidgetControl<QARKstVidParameterFrame>(editor);
      return frame ? frame->GetParameter() : nullptr;
    }
    auto* frame = QARClassicControl<QARQvoParamFrame>(editor);
    return frame ? frame->GetParameter().get() : nullptr;
  }
  // The classic table of faces with their own thickness.
  static QARDlgMultiList* ClassicTable() {
    QARDialog* control = QARShownClassicControl(kNewerTable.classic);
    if (auto* field = dynamic_cast<QARZVNUIMultiList*>(control)) return field->GetMultiList();
    return dynamic_cast<QARDlgMultiList*>(control);
  }
  // The editor of the thickness of a row of the newer panels: the widget's cell of the row, the
  // classic editor of the row last added or chosen.
  // A widget row's editor is found by its cell, named after its column and its row.
  std::string RowEditor(int row) const {
    return Widget() ? "Other_Thickness" + std::to_string(row) : "MultiOffsetFrame";
  }
  // The user selects rows (from 1) of the newer table, the first one first.
  void SelectRows(const std::vector<int>& rows) {
    if (Widget()) {
      auto* table = QARWidgetControl<QARKstVidGenericTable>(kNewerTable.widget);
      ASSERT_NE(table, nullptr);
      ASSERT_TRUE(table->ClickCell(rows.front(), "Other_Face"));
      QARRawCollint selected;
      for (int row : rows) selected.Append(row);
      ASSERT_TRUE(table->SelectRows(selected));
      return;
    }
    QARDlgMultiList* list = ClassicTable();
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(list->SelectLine(rows.front() - 1));
    for (size_t i = 1; i < rows.size(); ++i) ASSERT_TRUE(list->AddLineToSelection(rows[i] - 1));
  }
  // The thickness of a row (from 1) of the newer table, as its editor shows it once chosen.
  double RowThickness(int row) {
    if (!Widget()) {
      QARDlgMultiList* list = ClassicTable();
      if (!list || !list->SelectLine(row - 1)) return -1.0;
    }
    QARIQvoParm* own = ParameterOf(RowEditor(row).c_str());
    return own ? own->GetRealValue() : -1.0;
  }

  // Whether the shown panel is the newer one: the table of faces with its apply buttons and no
  // field of faces thickened by the default thickness.
  bool NewerPanelShown() const {
    if (Widget())
      return QARWidgetControl<QARKstVidGenericTable>(kNewerTable.widget) != nullptr &&
             QARShownWidget(kDefaultFaces.widget) == nullptr;
    return QARShownClassicControl(kApplyToAll.classic) != nullptr &&
           QARShownClassicControl(kDefaultFaces.classic) == nullptr;
  }
};

// ---------------------------------------------------------------------------------------------
// Creation, faces to thicken and faces with their own thickness (older panels)
// ---------------------------------------------------------------------------------------------

TEST_P(ThicknessScenarioTest, StartingTheCommandMakesTheThicknessAfterTheCurrentFeatureAndJournalsIt) {
  OlderPanels();
  Start();
  const auto made = Thicknesses();
  ASSERT_EQ(made.size(), 1u);
  const Strings children = QARChildNames(box.body);
  const auto pad = std::find(children.begin(), children.end(), "Pad.1");
  ASSERT_NE(pad, children.end());
  ASSERT_NE(pad + 1, children.end());
  EXPECT_EQ(*(pad + 1), made[0]->GetName().str());
  EXPECT_EQ(Calls(), Strings{"AddNewThickness"});
  EXPECT_NE(QARJournalLineOf("AddNewThickness").find("AddNewThickness(Nothing"), std::string::npos)
      << QARJournalLineOf("AddNewThickness");
  EXPECT_FALSE(NewerPanelShown());
  EXPECT_TRUE(QARShownMessageKeys().empty());
}

// A picked face is thickened by the default thickness, picked again it is withdrawn; OK is offered
// only while there is a face to thicken.
TEST_P(ThicknessScenarioTest, AFacePickedIsThickenedAndPickedAgainIsWithdrawnAndOKFollows) {
  OlderPanels();
  Start();
  EXPECT_FALSE(OKEnabled());
  PickDefault("Top");
  EXPECT_EQ(Calls(), (Strings{"AddNewThickness", "AddFaceToThicken"}));
  EXPECT_EQ(DefaultFacesShown(), 1);
  EXPECT_TRUE(OKEnabled());
  PickDefault("Top");
  EXPECT_EQ(Calls(), (Strings{"AddNewThickness", "AddFaceToThicken", "WithdrawFaceToThicken"}));
  EXPECT_EQ(QARJournalFirstArgument(QARJournalLineOf("WithdrawFaceToThicken")),
            QARJournalFirstArgument(QARJournalLineOf("AddFaceToThicken")));
  EXPECT_EQ(DefaultFacesShown(), 0);
  EXPECT_FALSE(OKEnabled());
  EXPECT_TRUE(QARShownMessageKeys().empty());
}

// A face of one list picked in the other list's field is refused with "PrtFilletInp12": neither
// list changes and nothing is journaled.
TEST_P(ThicknessScenarioTest, AFaceOfOneListPickedForTheOtherIsRefused) {
  OlderPanels();
  Start();
  PickDefault("Top");
  PickOther("Front");
  ASSERT_EQ(Calls(), (Strings{"AddNewThickness", "AddFaceToThicken", "AddFaceWithDifferentThickness"}));
  EXPECT_EQ(OtherRowsShown(), 1);
  PickOther("Top");
  PickDefault("Front");
  EXPECT_EQ(QARShownMessageKeys(), (Strings{"PrtFilletInp12", "PrtFilletInp12"}));
  EXPECT_EQ(Calls(), (Strings{"AddNewThickness", "AddFaceToThicken", "AddFaceWithDifferentThickness"}));
  EXPECT_EQ(DefaultFacesShown(), 1);
  EXPECT_EQ(OtherRowsShown(), 1);
  // Picked again in its own field, the other face goes.
  PickOther("Front");
  EXPECT_EQ(Calls().back(), "RemoveFaceWithDifferentThickness");
  EXPECT_EQ(OtherRowsShown(), 0);
}

// The user takes a face with its own thickness out of the table (the classic remove button on the
// row chosen, the widget's row deleted): it is removed, and the journal says so.
TEST_P(ThicknessScenarioTest, AFaceTakenOutOfTheOtherThicknessTableIsRemoved) {
  OlderPanels();
  Start();
  PickDefault("Top");
  PickOther("Front");
  EXPECT_EQ(OtherRowsShown(), 1);
  if (Widget()) {
    auto* table = QARWidgetControl<QARKstVidMultiSelector>(kOtherFaces.widget);
    ASSERT_NE(table, nullptr);
    ASSERT_TRUE(table->RemoveRowByUser(1));
  } else {
    user->Click("RemoveFaceBtn");
  }
  EXPECT_EQ(Calls(), (Strings{"AddNewThickness", "AddFaceToThicken", "AddFaceWithDifferentThickness",
                              "RemoveFaceWithDifferentThickness"}));
  EXPECT_EQ(OtherRowsShown(), 0);
  EXPECT_EQ(DefaultFacesShown(), 1);
}

// The user marks a listed face for replacement, then takes it out of its list before picking the
// face that was to replace it: the picked face joins the list, the marked face is removed once, and
// the macro of the OK replays to the same thickness.
TEST_P(ThicknessScenarioTest, AFaceMarkedForReplacementThenRemovedIsRemovedOnceAndTheMacroReplays) {
  struct Case {
    const char* name;
    bool other;  // the faces with their own thickness; else the faces to thicken
    const char* removed;
    const char* added;
  };
  const Case cases[] = {
      {"faces to thicken", false, "WithdrawFaceToThicken", "AddFaceToThicken"},
      {"faces with their own thickness", true, "RemoveFaceWithDifferentThickness", "AddFaceWithDifferentThickness"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The widget's faces with their own thickness are replaced by their row, not by a button.
    if (c.other && Widget()) continue;
    Open();
    OlderPanels();
    Start();
    PickDefault("Top");
    if (c.other) PickOther("Front");
    if (c.other) {
      user->Click("ReplaceFaceBtn");
      user->Click("RemoveFaceBtn");
    } else if (Widget()) {
      auto* list = QARWidgetControl<QARKstVidMultiSelector>(kDefaultFaces.widget);
      ASSERT_NE(list, nullptr);
      ASSERT_TRUE(list->ClickReplaceButton(1));
      QARRawCollint first;
      first.Append(1);
      ASSERT_TRUE(list->ClickRemoveButton(first));
    } else {
      auto* list = QARClassicControl<QARZVNUISelectorMulti>(kDefaultFaces.classic);
      ASSERT_TRUE(list && list->PushBag());
      const int line = 0;
      list->GetZVNSelectorList()->SetSelect(&line, 1);
      ASSERT_TRUE(list->ReplaceSelected());
      ASSERT_TRUE(list->RemoveSelected());
    }
    PickFace("Back");
    Strings expected{"AddNewThickness", "AddFaceToThicken"};
    if (c.other) expected.emplace_back("AddFaceWithDifferentThickness");
    expected.insert(expected.end(), {c.removed, c.added});
    EXPECT_EQ(Calls(), expected);
    user->OK();
    QARPrtRecordServices::SetRecordMode(false);
    ASSERT_EQ(Thicknesses().size(), 1u);
    const QARIThick_var thick(Thicknesses().front());
    EXPECT_EQ(thick->GetFacesToThickenCount(), 1);
    EXPECT_EQ(thick->GetOtherThicknessFacesCount(), c.other ? 1 : 0);
    ExpectTheMacroReplaysToThePartMade(box, [this] { Open(); });
  }
}

// A face made by a thickness cannot be thickened again: "PrtThicknessInp3" is shown and the face
// is not added (a thickness of a thickness's own face would be built on itself).
TEST_P(ThicknessScenarioTest, AFaceMadeByAThicknessIsRefusedWithItsMessage) {
  QARSpecObject* first = MadeThickness({"Top"}, 0);
  ASSERT_NE(first, nullptr);
  // The first thickness's result: the box one thicker.
  first->SetAttribute("Body", QARBaseUnknown_var::Adopt(QARSceneBuilder::BoxBody(100.0, 50.0, 21.0)));
  first->Update();
  OlderPanels();
  Start();
  const int mark = QARMacroJournal::GetItemCount() + 1;
  ClickField(kDefaultFaces);
  user->PickCell("face", "Top", first->GetName().str());
  EXPECT_EQ(QARShownMessageKeys(), Strings{"PrtThicknessInp3"});
  EXPECT_EQ(Calls(mark), Strings{});
  EXPECT_EQ(DefaultFacesShown(), 0);
}

// Faces selected before the command are thickened; the selection is emptied.
TEST_P(ThicknessScenarioTest, FacesSelectedBeforeTheCommandAreThickened) {
  OlderPanels();
  QARPreselectInView(box.pad, "Top");
  QARPreselectInView(box.pad, "Front");
  Start();
  EXPECT_EQ(Calls(), (Strings{"AddNewThickness", "AddFaceToThicken", "AddFaceToThicken"}));
  EXPECT_EQ(DefaultFacesShown(), 2);
}

// A face selected twice before the command is one face: a face to thicken for a new thickness
// with the older panels, a face with its own thickness for a thickness of the newer panels being
// edited. The thickness holds it once, the panel shows it once, the journal adds it once, and the
// macro of the OK replays to the same thickness.
TEST_P(ThicknessScenarioTest, AFaceSelectedTwiceBeforeTheCommandIsAddedOnceAndTheMacroReplays) {
  struct Case {
    const char* name;
    bool newer;
    const char* added;
  };
  const Case cases[] = {
      {"new thickness, older panels", false, "AddFaceToThicken"},
      {"thickness edited, newer panels", true, "AddFaceWithDifferentThickness"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Open();
    QARSpecObject* edited = c.newer ? MadeThickness({"Back"}, 110) : nullptr;
    if (!c.newer) OlderPanels();
    const int mark = QARMacroJournal::GetItemCount() + 1;
    QARPreselectInView(box.pad, "Top");
    QARPreselectInView(box.pad, "Top");
    QARPreselectInView(box.pad, "Front");
    if (edited)
      Edit(edited);
    else
      Start();
    Strings expected = c.newer ? Strings{} : Strings{"AddNewThickness"};
    expected.insert(expected.end(), 2, c.added);
    EXPECT_EQ(Calls(mark), expected);
    EXPECT_EQ(c.newer ? OtherRowsShown() : DefaultFacesShown(), 2);
    EXPECT_TRUE(QARShownMessageKeys().empty());
    user->OK();
    QARPrtRecordServices::SetRecordMode(false);
    ASSERT_EQ(Thicknesses().size(), 1u);
    const QARIThick_var thick(Thicknesses().front());
    EXPECT_EQ(c.newer ? thick->GetOtherThicknessFacesCount() : thick->GetFacesToThickenCount(), 2);
    // The level of the edited thickness was given to it here, not by a journaled gesture.
    ExpectTheMacroReplaysToThePartMade(
        box, [this] { Open(); },
        [this, &c] {
          if (c.newer && !Thicknesses().empty()) Thicknesses().front()->SetAttribute(kLevelKey, 110);
        });
  }
}

// A new face with its own thickness takes the thickness of the panel's editor of the next face.
TEST_P(ThicknessScenarioTest, AFaceWithItsOwnThicknessTakesTheThicknessTypedForIt) {
  OlderPanels();
  Start();
  ClickField(kOtherFaces);
  const char* rowEditor = Widget() ? "Other_Thickness1" : "MultiOffsetFrame";
  user->Type(rowEditor, "4");
  PickFace("Front");
  EXPECT_EQ(OtherRowsShown(), 1);
  QARIQvoParm* own = ParameterOf(rowEditor);
  ASSERT_NE(own, nullptr);
  EXPECT_DOUBLE_EQ(own->GetRealValue(), 4.0);
}

// ---------------------------------------------------------------------------------------------
// The older and the newer panels
// ---------------------------------------------------------------------------------------------

// The newer panels need the feature at level 110 of its thickness algorithm and, while the host
// records, level 3 of the record; anything else gives the older panels.
TEST_P(ThicknessScenarioTest, TheLevelOfTheFeatureAndOfTheRecordChooseThePanel) {
  struct Case {
    const char* name;
    int level;
    int recordLevel;  // 0: not recording
    bool newer;
  };
  const Case cases[] = {
      {"level 109", 109, 0, false},
      {"level 110", 110, 0, true},
      {"level 110 recorded with level 2", 110, 2, false},
      {"level 110 recorded with level 3", 110, 3, true},
      {"negative level", -20, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Open();
    QARSpecObject* thickness = MadeThickness({"Top"}, c.level);
    ASSERT_NE(thickness, nullptr);
    if (c.recordLevel) {
      QARPrtRecordServices::SetRecordMode(true);
      QARPrtRecordServices::GrantLevel(kRecordName, c.recordLevel);
    }
    Edit(thickness);
    EXPECT_EQ(NewerPanelShown(), c.newer);
    user->Cancel();
    QARPrtRecordServices::SetRecordMode(false);
  }
}

// A thickness made now is built at the level the modeler has reached for its algorithm: the
// panel of its creation follows it, and the thickness keeps it.
TEST_P(ThicknessScenarioTest, ANewThicknessStandsAtTheLevelTheModelerReachedAndItsPanelFollows) {
  for (const int level : {109, 110}) {
    SCOPED_TRACE("level " + std::to_string(level));
    Open();
    QARMfAlgoConfigServices::SetCurrentLevel(ModifThicknessID, level);
    Start();
    EXPECT_EQ(NewerPanelShown(), level >= 110);
    ASSERT_EQ(Thicknesses().size(), 1u);
    const auto configuration = QARHandle<QARMfAlgoConfig>::Adopt(
        QARMfAlgoConfigServices::GetConfiguration(QARISpecObject_var(Thicknesses().back()).get()));
    ASSERT_TRUE(configuration);
    EXPECT_EQ(configuration->GetModificationLevel(ModifThicknessID), level);
    user->Cancel();
  }
}

// With the newer panels every picked face gets a thickness of its own and the command stays in
// the table: the next pick is one more face. The widget offers OK once there is such a face, the
// classic panel while there is any face.
TEST_P(ThicknessScenarioTest, WithTheNewerPanelsEveryPickGetsItsOwnThickness) {
  QARSpecObject* thickness = MadeThickness({"Top"}, 110);
  ASSERT_NE(thickness, nullptr);
  const int mark = QARMacroJournal::GetItemCount() + 1;
  Edit(thickness);
  ASSERT_TRUE(NewerPanelShown());
  EXPECT_EQ(OKEnabled(), !Widget());
  PickFace("Front");
  PickFace("Back");
  EXPECT_EQ(Calls(mark), (Strings{"AddFaceWithDifferentThickness", "AddFaceWithDifferentThickness"}));
  EXPECT_EQ(OtherRowsShown(), 2);
  EXPECT_TRUE(OKEnabled());
  // The classic table marks the row the user works on, the last one added.
  if (!Widget()) {
    QARDlgMultiList* list = ClassicTable();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->GetColumnItem(0, 0).str(), "1");
    EXPECT_EQ(list->GetColumnItem(0, 1).str(), "2*");
  }
  PickFace("Front");
  EXPECT_EQ(Calls(mark).back(), "RemoveFaceWithDifferentThickness");
  EXPECT_EQ(OtherRowsShown(), 1);
  user->OK();
}

// The thickness of one row goes to every face, or to the selected rows only.
TEST_P(ThicknessScenarioTest, TheThicknessOfARowIsAppliedToAllOrToTheSelectedRows) {
  struct Case {
    const char* name;
    const Control* button;
    std::array<double, 3> expected;  // the thickness of each row after the click
  };
  const Case cases[] = {{"all", &kApplyToAll, {2.0, 2.0, 2.0}}, {"selected", &kApplyToSelected, {2.0, 3.0, 2.0}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Open();
    QARSpecObject* thickness = MadeThickness({"Top"}, 110);
    ASSERT_NE(thickness, nullptr);
    Edit(thickness);
    ASSERT_TRUE(NewerPanelShown());
    const char* labels[] = {"Front", "Back", "Left"};
    const char* values[] = {"2", "3", "5"};
    for (int row = 1; row <= 3; ++row) {
      PickFace(labels[row - 1]);
      user->Type(RowEditor(row), values[row - 1]);
    }
    // Row 1 chosen first, then row 3 added to the selection: row 1 is the source.
    SelectRows({1, 3});
    user->Click(Name(*c.button));
    for (int row = 1; row <= 3; ++row)
      EXPECT_DOUBLE_EQ(RowThickness(row), c.expected[static_cast<size_t>(row - 1)]) << "row " << row;
    user->Cancel();
  }
}

// ---------------------------------------------------------------------------------------------
// Smoothing, standards
// ---------------------------------------------------------------------------------------------

// A manual smoothing whose maximum deviation reaches the thickness is reported with
// "PrtThicknessInp4"; the values stay as typed.
TEST_P(ThicknessScenarioTest, AMaximumDeviationThatReachesTheThicknessIsReported) {
  struct Case {
    const char* name;
    const char* thickness;
    bool reported;
  };
  for (const Case c : {Case{"below", "1.5", true}, Case{"above", "3", false}}) {
    SCOPED_TRACE(c.name);
    Open();
    OlderPanels();
    Start();
    PickDefault("Top");
    user->Select(Name(kSmoothing), "1");
    user->Type(Name(kDefaultThickness), c.thickness);
    user->Type(Name(kMaxDeviation), "2");
    const Strings keys = QARShownMessageKeys();
    EXPECT_EQ(std::count(keys.begin(), keys.end(), "PrtThicknessInp4") > 0, c.reported);
    user->Cancel();
    QARPrtRecordServices::SetRecordMode(false);
  }
}

// OK does not write the modelling standards: the next thickness starts from the same default.
TEST_P(ThicknessScenarioTest, OKLeavesTheModellingStandardsAsTheyWere) {
  OlderPanels();
  Start();
  QARIQvoParm* start = ParameterOf(Name(kDefaultThickness));
  ASSERT_NE(start, nullptr);
  const double startThickness = start->GetRealValue();
  PickDefault("Top");
  user->Type(Name(kDefaultThickness), "6");
  user->OK();
  Start();
  QARIQvoParm* next = ParameterOf(Name(kDefaultThickness));
  ASSERT_NE(next, nullptr);
  EXPECT_DOUBLE_EQ(next->GetRealValue(), startThickness);
  user->Cancel();
}

// ---------------------------------------------------------------------------------------------
// OK, Cancel, edit, journal
// ---------------------------------------------------------------------------------------------

TEST_P(ThicknessScenarioTest, CancelTakesTheNewThicknessAwayAndLeavesTheModelAsItWas) {
  OlderPanels();
  const std::string before = QARModelFingerprint(box.part);
  Start();
  PickDefault("Top");
  PickOther("Front");
  user->Cancel();
  EXPECT_TRUE(Thicknesses().empty());
  EXPECT_EQ(QARModelFingerprint(box.part), before);
}

TEST_P(ThicknessScenarioTest, AnEditedThicknessCancelledIsAsItWas) {
  QARSpecObject* thickness = MadeThickness({"Top"}, 109);
  ASSERT_NE(thickness, nullptr);
  const std::string before = QARModelFingerprint(box.part);
  Edit(thickness);
  EXPECT_EQ(DefaultFacesShown(), 1);
  PickDefault("Bottom");
  PickOther("Front");
  user->Type(Name(kDefaultThickness), "7");
  user->Cancel();
  EXPECT_EQ(QARModelFingerprint(box.part), before);
}

TEST_P(ThicknessScenarioTest, WithTheJournalOffTheThicknessIsTheSameAndNothingIsWritten) {
  QARMacroJournal::StopRecording();
  OlderPanels();
  Start();
  PickDefault("Top");
  PickDefault("Bottom");
  PickOther("Front");
  user->OK();
  EXPECT_EQ(QARMacroJournal::GetItemCount(), 0);
  ASSERT_EQ(Thicknesses().size(), 1u);
  Edit(Thicknesses()[0]);
  EXPECT_EQ(DefaultFacesShown(), 2);
  EXPECT_EQ(OtherRowsShown(), 1);
  user->Cancel();
}

class ThicknessGenerationsTest : public ThickeningGenerationsTest {};

// The same gestures give the same journal with either panel, and the macro replays to the same
// model.
TEST_F(ThicknessGenerationsTest, BothPanelsGiveTheSameJournalAndItReplays) {
  const std::array<Strings, 2> journals = JournalsOfBothPanelsReplayed([this](bool widget) {
    QARPrtRecordServices::SetRecordMode(true);
    QARPrtRecordServices::GrantLevel(kRecordName, 2);
    ASSERT_NE(user->Start("QARPrtModifyThickCom"), nullptr);
    user->Click(widget ? kDefaultFaces.widget : kDefaultFaces.classic);
    user->PickCell("face", "Top", "Pad.1");
    user->Click(widget ? kOtherFaces.widget : kOtherFaces.classic);
    user->Type(widget ? "Other_Thickness1" : "MultiOffsetFrame", "3");
    user->PickCell("face", "Front", "Pad.1");
    user->Type(widget ? kDefaultThickness.widget : kDefaultThickness.classic, "2");
    user->OK();
  });
  EXPECT_EQ(journals[0], journals[1]);
}

INSTANTIATE_TEST_SUITE_P(Generations, ThicknessScenarioTest, ::testing::Bool(), GenerationNameOfWidgetFlag);

}  // namespace thickness_scenarios
}  // namespace
