// A thickness made or edited in the widget panel: the generation of widget its level and the
// record level choose, the same journal as the classic panel, the older widget's lists and table,
// the newer widget's table and apply-to-all, the maximum-deviation check, Cancel, the journal off.
#include <gtest/gtest.h>

#include "ThicknessScenario.h"
#include "qar/features/algoconfig.h"
#include "qar/features/draft.h"
#include "qar/features/part.h"
#include "qar/kstselectors.h"
#include "qar/ksttable.h"
#include "qar/vidcontrols.h"
#include "testkit/QARModelFingerprint.h"
#include "thickness/QARPrtThicknessPanelVid.h"
#include "thickness/QARPrtThicknessPanelVidNewWidget.h"
#include "thickness/QARPrtThicknessPanelVidWidget.h"

namespace {

// The helpers switch the widget display on before a thickness is made or edited. Controls are
// reached by name, through the user or through Child, and the results are read from the thickness
// and the journal.
class ThicknessWidgetTest : public ThicknessScenarioTest {
 protected:
  QARPrtModifyThickCom* StartWidgetThickness() {
    // Has to come before the start, because the command chooses between the classic panel and the
    // widget as it opens.
    QARSetVidDisplayRequired(true);
    return StartThickness();
  }
  // A thickness of the box made at that level of its modification, edited in the widget panel.
  QARPrtModifyThickCom* EditWidgetThicknessAt(int level) {
    QARIPrtPart_var(box.part)->SetCurrentFeature(QARISpecObject_var(box.pad));
    const QARISpecObject_var made = QARIPrtFactory_var(box.part)->CreateThickness(QARListValQARISpecObject_var(), 2.0);
    QARSpecObject* feature = QARSpecObject::From(made.get());
    // The level is set on the feature before it is edited, since the edit chooses the widget by
    // it: with no recording, 109 gives the older one and 110 the newer one.
    feature->SetAttribute(QARMfAlgoConfigServices::CreationLevelAttribute(ModifThicknessID), level);
    feature->Update();
    QARSetVidDisplayRequired(true);
    return dynamic_cast<QARPrtModifyThickCom*>(user->Edit(feature->GetName().str()));
  }
  // Gives null for a null command, a command without a widget or a child of another type than
  // Control, so callers assert the result before using it.
  template <class Control>
  static Control* Child(QARPrtModifyThickCom* command, const char* name) {
    QARVidCtl* widget = command ? command->GetWidget() : nullptr;
    return widget ? dynamic_cast<Control*>(widget->RetrieveSypNamedObject(name)) : nullptr;
  }
  // Gives the values in row order, from row 1. A row without a parameter gives 0.0, so the vector
  // keeps one value for each face; a null thickness gives an empty vector.
  static std::vector<double> OwnThicknesses(const QARIThick_var& thick) {
    std::vector<double> values;
    for (int row = 1; thick && row <= thick->GetOtherThicknessFacesCount(); ++row) {
      QARISpecObject_var face;
      QARIQvoParm_var thickness;
      thick->GetFaceAndThicknessParameter(row, face, thickness);
      values.push_back(thickness ? thickness->GetRealValue() : 0.0);
    }
    return values;
  }
};

TEST_F(ThicknessWidgetTest, TheLevelAndTheRecordLevelChooseTheWidget) {
  struct Case {
    const char* name;
    int level;
    bool recordMode;
    int grantedLevel;
    bool newer;
  };
  // Level 110 is where the newer widget starts. While recording, the granted level has to allow it
  // too: 110 with 3 granted gives the newer widget, 110 with 2 granted falls back to the older
  // one. A negative level gives the older widget as well.
  const Case cases[] = {
      {"level109", 109, false, 0, false},
      {"level110", 110, false, 0, true},
      {"level110RecordGranted", 110, true, 3, true},
      {"level110RecordNotGranted", 110, true, 2, false},
      {"negativeLevel", -5, false, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    QARPrtRecordServices::SetRecordMode(c.recordMode);
    if (c.recordMode) QARPrtRecordServices::GrantLevel("PartThickness_TQZVersion", c.grantedLevel);
    QARPrtModifyThickCom* command = EditWidgetThicknessAt(c.level);
    ASSERT_NE(command, nullptr);
    EXPECT_EQ(command->GetPanel(), nullptr);
    EXPECT_EQ(dynamic_cast<QARPrtThicknessPanelVidNewWidget*>(command->GetWidget()) != nullptr, c.newer);
    EXPECT_EQ(dynamic_cast<QARPrtThicknessPanelVidWidget*>(command->GetWidget()) != nullptr, !c.newer);
    ASSERT_TRUE(command->GetVidPanel());
    EXPECT_EQ(command->GetVidPanel()->GiveMyVidPanelWidget(), command->GetWidget()) << "the widget is kept";
    user->Cancel();
    // The record mode is static and this class has no TearDown that resets it, so it is switched
    // off here before the next case or test.
    QARPrtRecordServices::SetRecordMode(false);
  }
}

// The names of the same controls in each panel generation.
struct Generation {
  const char* name;
  bool widget;
  const char* otherFaces;
  // Typed before the face is picked, so it has to be the editor the next face takes its thickness
  // from; in the widget that is row 1, still empty at that point.
  const char* nextThickness;
  const char* defaultThickness;
  const char* smoothing;
};
const Generation kGenerations[] = {
    {"classic", false, "ObjectMultiThickFrame", "MultiOffsetFrame", "OffsetFrame", "DeviationCombo"},
    {"widget", true, "OtherThicknessFacesSelector", "Other_Thickness1", "DefaultThicknessSpinner",
     "SmoothingModeCombo"},
};

TEST_F(ThicknessWidgetTest, BothPanelGenerationsJournalTheSameThickness) {
  std::array<std::vector<std::string>, 2> journals;
  JournalsOfBothGenerations<QARPrtModifyThickCom>(kGenerations, journals, [this](const Generation& g) {
    user->PickCell("face", "Top");
    user->Click(g.otherFaces);
    user->Type(g.nextThickness, "4");
    user->PickCell("face", "Front");
    // Changing the default after the picks leaves Front at its own 4 and is journaled as a value
    // put on parameter1, not as a second SetThicknessOfFace.
    user->Type(g.defaultThickness, "2");
    user->Select(g.smoothing, "1");
    user->OK();
    const QARIThick_var thick = Thick();
    ASSERT_TRUE(thick);
    EXPECT_EQ(Labels(thick->GetFacesToThicken()), std::vector<std::string>{"Top"});
    EXPECT_EQ(Labels(thick->GetOtherThicknessFaces()), std::vector<std::string>{"Front"});
    EXPECT_EQ(OwnThicknesses(thick), std::vector<double>{4.0});
    EXPECT_EQ(thick->GetSmoothingMode(), 1);
  });
  EXPECT_EQ(journals[0], journals[1]);
  // Two journals that are wrong in the same way would still be equal, so one is also compared with
  // the written lines.
  EXPECT_EQ(journals[1], (std::vector<std::string>{
                             "thickness1 = part1.AddNewThickness(Nothing, 1)",
                             "thickness1.AddFaceToThicken ref(reference1)",
                             "thickness1.AddFaceWithDifferentThickness ref(reference2)",
                             "thickness1.SetThicknessOfFace ref(reference2), 4",
                             "parameter1.put_Value 2",
                             "thickness1.put_SmoothingMode 1",
                             "thickness1.put_Regularization 1",
                         }));
}

TEST_F(ThicknessWidgetTest, TheOlderWidgetsListButtonsAndTableRowsWithdrawTheirFaces) {
  QARPrtModifyThickCom* command = StartWidgetThickness();
  ASSERT_NE(command, nullptr);
  user->PickCell("face", "Top");
  user->PickCell("face", "Bottom");
  auto* list = Child<QARKstVidMultiSelector>(command, "DefaultThicknessFacesSelector");
  ASSERT_TRUE(list);
  QARRawCollint first;
  // Rows count from 1 here: row 1 of this list is Top, and row 1 of the table below is Front.
  first.Append(1);
  ASSERT_TRUE(list->ClickRemoveButton(first));
  user->Click("OtherThicknessFacesSelector");
  user->PickCell("face", "Front");
  user->PickCell("face", "Back");
  auto* table = Child<QARKstVidMultiSelector>(command, "OtherThicknessFacesSelector");
  ASSERT_TRUE(table);
  EXPECT_EQ(table->GetNumberOfRowsInMultiTable(), 3) << "two faces and the empty row";
  ASSERT_TRUE(table->RemoveRowByUser(1));
  user->OK();
  const QARIThick_var thick = Thick();
  EXPECT_EQ(Labels(thick->GetFacesToThicken()), std::vector<std::string>{"Bottom"});
  EXPECT_EQ(Labels(thick->GetOtherThicknessFaces()), std::vector<std::string>{"Back"});
  const std::vector<std::string> journal = Journal();
  ASSERT_GE(journal.size(), 4u);
  EXPECT_EQ(journal[3], "thickness1.WithdrawFaceToThicken ref(reference1)");
  EXPECT_EQ(journal.back(), "thickness1.RemoveFaceWithDifferentThickness ref(reference3)");
}

TEST_F(ThicknessWidgetTest, TheNewerWidgetsTableTakesEveryFaceAndAppliesOneThicknessToAll) {
  QARPrtModifyThickCom* command = EditWidgetThicknessAt(110);
  ASSERT_NE(command, nullptr);
  user->PickCell("face", "Top");
  user->PickCell("face", "Front");
  auto* table = Child<QARKstVidGenericTable>(command, "OtherThicknessFacesSelectorNew");
  ASSERT_TRUE(table);
  EXPECT_EQ(table->GetNumberOfRows(), 3) << "two faces and the empty row";
  user->Type("Other_Thickness2", "7");
  // The thickness applied is that of the current row, so row 2, which holds the 7, is clicked
  // before the button.
  ASSERT_TRUE(table->ClickCell(2, "Other_Face"));
  user->Click("ApplyToAllBtn");
  user->OK();
  const QARIThick_var thick = Thick();
  EXPECT_EQ(Labels(thick->GetOtherThicknessFaces()), (std::vector<std::string>{"Top", "Front"}));
  EXPECT_EQ(OwnThicknesses(thick), (std::vector<double>{7.0, 7.0}));
}

// The apply buttons follow the row clicked: off on the empty row, on on a filled one; apply to
// the selected rows gives the first selected row's thickness to those rows only.
TEST_F(ThicknessWidgetTest, TheNewerWidgetAppliesOneThicknessToTheSelectedRowsOnly) {
  QARPrtModifyThickCom* command = EditWidgetThicknessAt(110);
  ASSERT_NE(command, nullptr);
  for (const char* label : {"Top", "Front", "Back"}) user->PickCell("face", label);
  auto* table = Child<QARKstVidGenericTable>(command, "OtherThicknessFacesSelectorNew");
  auto* applyToSelected = Child<QARVidCtlButton>(command, "ApplyToSelectedBtn");
  ASSERT_TRUE(table && applyToSelected);
  ASSERT_TRUE(table->ClickCell(4, "Other_Face"));
  EXPECT_FALSE(applyToSelected->GetEnableFlag()) << "the empty row has no thickness to apply";
  user->Type("Other_Thickness1", "9");
  ASSERT_TRUE(table->ClickCell(1, "Other_Face"));
  EXPECT_TRUE(applyToSelected->GetEnableFlag());
  QARRawCollint rows;
  // Row 3 is appended before row 1, yet the 9 comes from row 1: the first selected row is the
  // topmost one, not the first one added. Row 2 is not selected and keeps 0.001.
  rows.Append(3);
  rows.Append(1);
  ASSERT_TRUE(table->SelectRows(rows));
  user->Click("ApplyToSelectedBtn");
  user->OK();
  EXPECT_EQ(OwnThicknesses(Thick()), (std::vector<double>{9.0, 0.001, 9.0}))
      << "a face picked with no cell chosen takes the empty row's thickness";
}

TEST_F(ThicknessWidgetTest, AManualSmoothingWhoseDeviationReachesTheThicknessIsReported) {
  ASSERT_NE(StartWidgetThickness(), nullptr);
  user->PickCell("face", "Top");
  user->Select("SmoothingModeCombo", "Manual");
  // No thickness is typed, so the default of 1 stands and a deviation of 5 is above it. The whole
  // list is compared, so the message has to come exactly once.
  user->Type("MaxDeviationSpinner", "5");
  EXPECT_EQ(ShownKeys(), std::vector<std::string>{"PrtThicknessInp4"});
  user->Cancel();
}

TEST_F(ThicknessWidgetTest, AnEditCancelledInTheWidgetGivesTheThicknessBack) {
  ASSERT_NE(StartThickness(), nullptr);
  user->PickCell("face", "Top");
  user->OK();
  const std::string made = QARModelFingerprint(box.part);
  // The thickness is made in the classic panel and the widget is required just before the edit, so
  // the widget has to take up, and on Cancel give back, a thickness it did not create.
  QARSetVidDisplayRequired(true);
  user->Edit(QARISpecObject_var(ThicknessFeature())->GetName().str());
  user->PickCell("face", "Bottom");
  user->Click("OtherThicknessFacesSelector");
  user->PickCell("face", "Front");
  user->Type("DefaultThicknessSpinner", "4");
  user->Select("SmoothingModeCombo", "Automatic");
  user->Cancel();
  EXPECT_EQ(QARModelFingerprint(box.part), made);
}

TEST_F(ThicknessWidgetTest, WithTheJournalOffTheWidgetMakesTheSameThickness) {
  // Stopped before the start, or the line that creates the thickness would be in the journal and
  // the last check would fail.
  QARMacroJournal::StopRecording();
  ASSERT_NE(StartWidgetThickness(), nullptr);
  user->PickCell("face", "Top");
  user->Click("OtherThicknessFacesSelector");
  user->PickCell("face", "Front");
  user->OK();
  ASSERT_TRUE(Thick());
  EXPECT_EQ(Labels(Thick()->GetFacesToThicken()), std::vector<std::string>{"Top"});
  EXPECT_EQ(Labels(Thick()->GetOtherThicknessFaces()), std::vector<std::string>{"Front"});
  EXPECT_TRUE(Journal().empty());
}

}  // namespace
