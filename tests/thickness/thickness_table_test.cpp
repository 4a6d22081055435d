// The classic thickness panel's table of the faces with their own thickness, as the user works it:
// a chosen row rebinding the thickness editor and typing rewriting it, the last row gone bringing
// the default thickness back, two faces showing the same name; the newer thickness's full table
// with a chosen row's dimension shown and several rows removed together; and the older layout
// kept for recorded sessions.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "ThicknessScenario.h"
#include "qar/dlgmultilist.h"
#include "qar/features/algoconfig.h"
#include "qar/features/draft.h"
#include "qar/features/part.h"
#include "qar/features/prism.h"
#include "qar/paramframe.h"
#include "qar/path.h"
#include "qar/selection.h"
#include "qar/sketch.h"
#include "qar/zvnselector.h"
#include "scenario/ThicknessPanelControls.h"
#include "testkit/QARModelFingerprint.h"
#include "testkit/QARSceneBuilder.h"
#include "testkit/QARShownPanels.h"

namespace {

using Strings = std::vector<std::string>;

class ThicknessTableTest : public ThicknessScenarioTest {
 protected:
  void TearDown() override {
    QARPrtRecordServices::SetRecordMode(false);
    ThicknessScenarioTest::TearDown();
  }
  // The list layout without the full table: the host records and grants level 2 only.
  static void ListLayout() {
    QARPrtRecordServices::SetRecordMode(true);
    QARPrtRecordServices::GrantLevel(kRecordName, 2);
  }
  // A thickness of the box made at level 110 of its modification, edited: the full table.
  void EditNewerThickness() {
    QARIPrtPart_var(box.part)->SetCurrentFeature(QARISpecObject_var(box.pad));
    const QARISpecObject_var made = QARIPrtFactory_var(box.part)->CreateThickness(QARListValQARISpecObject_var(), 2.0);
    QARSpecObject* feature = QARSpecObject::From(made.get());
    feature->SetAttribute(QARMfAlgoConfigServices::CreationLevelAttribute(ModifThicknessID), 110);
    feature->Update();
    ASSERT_NE(user->Edit(feature->GetName().str()), nullptr);
  }
  static QARDlgMultiList* Table() {
    auto* field = QARClassicControl<QARZVNUIMultiList>("MultiThickList");
    return field ? field->GetMultiList() : nullptr;
  }
  static Strings Line(int line) {
    Strings cells;
    for (int column = 0; Table() && column < Table()->GetColumnCount(); ++column)
      cells.push_back(Table()->GetColumnItem(column, line).str());
    return cells;
  }
  static QARIQvoParm* EditorParameter(const char* editor) {
    auto* frame = QARClassicControl<QARQvoParamFrame>(editor);
    return frame ? frame->GetParameter().get() : nullptr;
  }
  static double EditorValue(const char* editor) {
    QARIQvoParm* parameter = EditorParameter(editor);
    return parameter ? parameter->GetRealValue() : -1.0;
  }
  static bool Sensitive(const char* control) {
    QARDialog* dialog = QARShownClassicControl(control);
    return dialog && dialog->GetSensitivity() == QARDlgEnable;
  }
  QARIQvoParm* RowParameter(int row) const {
    QARISpecObject_var face;
    QARIQvoParm_var parameter;
    Thick()->GetFaceAndThicknessParameter(row, face, parameter);
    return parameter.get();
  }
  // The user picks a face with its own thickness, then types it (the editor shows the new face).
  void PickOther(const char* label, const char* thickness) {
    user->Click("ObjectMultiThickFrame");
    user->PickCell("face", label);
    user->Type("MultiOffsetFrame", thickness);
  }
  // What the dimensions the view highlights show: the parameters behind them.
  static std::set<QARBaseUnknown*> HighlightedThicknesses() {
    std::set<QARBaseUnknown*> parameters;
    QARHSO* highlight = QARFrmEditor::GetCurrentEditor()->GetHSO();
    for (int i = 1; highlight && i <= highlight->GetSize(); ++i) {
      auto* path = dynamic_cast<QARPathElement*>(highlight->GetElement(i));
      QARSpecObject* dimension = path ? QARSpecObject::From(path->FindElement(QARIDimCst::ClassId())) : nullptr;
      if (dimension) parameters.insert(dimension->GetObject("Parameter"));
    }
    return parameters;
  }
};

TEST_F(ThicknessTableTest, ARowChosenRebindsTheEditorAndTypingRewritesThatRow) {
  ListLayout();
  ASSERT_NE(StartThickness(), nullptr);
  ASSERT_NE(Table(), nullptr);
  ASSERT_EQ(Table()->GetColumnCount(), 3);
  EXPECT_EQ(Table()->GetColumnTitle(1).str(), "Other Thickness Faces");
  EXPECT_EQ(Table()->GetColumnTitle(2).str(), "Other Thickness");
  PickOther("Front", "2");
  PickOther("Back", "3");
  ASSERT_EQ(Table()->GetLineCount(), 2);
  const QARListValQARISpecObject_var faces = Thick()->GetOtherThicknessFaces();
  EXPECT_EQ(Line(1), (Strings{"2", faces[2]->GetDisplayName().str(), RowParameter(2)->Show().str()}));
  ASSERT_TRUE(Table()->SelectLine(0));
  EXPECT_EQ(EditorParameter("MultiOffsetFrame"), RowParameter(1));
  EXPECT_DOUBLE_EQ(EditorValue("MultiOffsetFrame"), 2.0);
  user->Type("MultiOffsetFrame", "4");
  EXPECT_DOUBLE_EQ(RowParameter(1)->GetRealValue(), 4.0);
  EXPECT_DOUBLE_EQ(RowParameter(2)->GetRealValue(), 3.0);
  EXPECT_EQ(Line(0)[2], RowParameter(1)->Show().str());
  EXPECT_EQ(Line(1)[2], RowParameter(2)->Show().str());
}

// The last row gone, the editor offers the default thickness for the next face and the row
// buttons are off.
TEST_F(ThicknessTableTest, TheLastRowRemovedBringsBackTheDefaultThickness) {
  ListLayout();
  ASSERT_NE(StartThickness(), nullptr);
  user->Type("OffsetFrame", "2.5");
  PickOther("Front", "4");
  user->Click("RemoveFaceBtn");
  EXPECT_EQ(Thick()->GetOtherThicknessFacesCount(), 0);
  EXPECT_EQ(Table()->GetLineCount(), 0);
  EXPECT_DOUBLE_EQ(EditorValue("MultiOffsetFrame"), 2.5);
  EXPECT_FALSE(Sensitive("RemoveFaceBtn"));
  EXPECT_FALSE(Sensitive("ReplaceFaceBtn"));
}

// Two faces that show the same name keep their own rows: withdrawing the second leaves the first
// one's row in the table.
TEST_F(ThicknessTableTest, FacesThatShowTheSameNameKeepTheirOwnRows) {
  ListLayout();
  ASSERT_NE(StartThickness(), nullptr);
  PickOther("Front", "2");
  PickOther("Back", "3");
  const QARListValQARISpecObject_var faces = Thick()->GetOtherThicknessFaces();
  for (int i = 1; i <= faces.Size(); ++i)
    QARSceneBuilder::SetDisplayName(QARSpecObject::From(faces[i].get()), "Same face");
  user->Click("ObjectMultiThickFrame");
  user->PickCell("face", "Back");
  EXPECT_EQ(Labels(Thick()->GetOtherThicknessFaces()), Strings{"Front"});
  ASSERT_EQ(Table()->GetLineCount(), 1);
  EXPECT_EQ(Line(0), (Strings{"1", "Same face", RowParameter(1)->Show().str()}));
  EXPECT_DOUBLE_EQ(EditorValue("MultiOffsetFrame"), 2.0);
}

// In the full table a row chosen shows its face's thickness dimension; several rows can be chosen:
// the replace button is off, and the remove button takes their faces out together.
TEST_F(ThicknessTableTest, SeveralRowsChosenInTheFullTableShowTheirDimensionsAndGoTogether) {
  EditNewerThickness();
  ASSERT_NE(Table(), nullptr);
  EXPECT_EQ(Table()->GetStyle(), 0xc0000u) << "the full table's list takes several rows";
  EXPECT_EQ(Table()->GetVisibleLineCount(), 5);
  for (const char* face : {"Front", "Back", "Left"}) user->PickCell("face", face);
  ASSERT_EQ(Table()->GetLineCount(), 3);
  ASSERT_TRUE(Table()->SelectLine(2));
  EXPECT_EQ(HighlightedThicknesses(), std::set<QARBaseUnknown*>{RowParameter(3)->GetImpl()});
  ASSERT_TRUE(Table()->SelectLine(0));
  EXPECT_EQ(HighlightedThicknesses(), std::set<QARBaseUnknown*>{RowParameter(1)->GetImpl()});
  ASSERT_TRUE(Table()->AddLineToSelection(2));
  EXPECT_TRUE(Sensitive("RemoveFaceBtn"));
  EXPECT_FALSE(Sensitive("ReplaceFaceBtn"));
  EXPECT_TRUE(Sensitive("ApplyToSel"));
  EXPECT_EQ(Line(0)[0], "1*") << "the row chosen first is the current one";
  user->Click("RemoveFaceBtn");
  EXPECT_EQ(Labels(Thick()->GetOtherThicknessFaces()), Strings{"Back"});
  ASSERT_EQ(Table()->GetLineCount(), 1);
  EXPECT_EQ(Line(0)[0], "1*");
  user->Cancel();
}

// While the host records without granting level 2 or 3, the faces with their own thickness are
// listed in a field of several faces and the one thickness editor shows the last face picked.
TEST_F(ThicknessTableTest, TheOlderLayoutSharesItsEditorWithTheLastFacePicked) {
  QARPrtRecordServices::SetRecordMode(true);
  QARPrtRecordServices::GrantLevel(kRecordName, 1);
  ASSERT_NE(StartThickness(), nullptr);
  EXPECT_EQ(QARShownClassicControl("MultiThickList"), nullptr);
  EXPECT_EQ(QARShownClassicControl("MultiOffsetFrame"), nullptr);
  auto* others = QARClassicControl<QARZVNUISelectorMulti>("ObjectMultiThickFrame");
  ASSERT_NE(others, nullptr);
  user->Type("OffsetFrame", "3");
  user->Click("ObjectFrame");
  user->PickCell("face", "Top");
  user->Click("ObjectMultiThickFrame");
  user->PickCell("face", "Front");
  EXPECT_EQ(others->GetFeatureCount(), 1);
  EXPECT_EQ(EditorParameter("OffsetFrame"), RowParameter(1));
  EXPECT_DOUBLE_EQ(RowParameter(1)->GetRealValue(), 3.0) << "a new face copies the default thickness";
  EXPECT_EQ(QARClassicControl<QARDlgLabel>("LabOffsetValue")->GetTitle().str(), "Other thickness :");
  EXPECT_NE(QARShownClassicControl("DeviationCombo"), nullptr) << "the smoothing is in the More part";
  user->OK();
  EXPECT_EQ(Labels(Thick()->GetFacesToThicken()), Strings{"Top"});
  EXPECT_EQ(Labels(Thick()->GetOtherThicknessFaces()), Strings{"Front"});
  // Edited in the same layout, the thickness shows its faces; Cancel leaves it as it was.
  const std::string before = QARModelFingerprint(box.part);
  ASSERT_NE(user->Edit(ThicknessFeature()->GetName().str()), nullptr);
  ASSERT_NE(QARClassicControl<QARZVNUISelectorMulti>("ObjectMultiThickFrame"), nullptr);
  EXPECT_EQ(QARClassicControl<QARZVNUISelectorMulti>("ObjectMultiThickFrame")->GetFeatureCount(), 1);
  EXPECT_EQ(QARClassicControl<QARZVNUISelectorMulti>("ObjectFrame")->GetFeatureCount(), 1);
  user->Click("ObjectMultiThickFrame");
  user->PickCell("face", "Back");
  user->Type("OffsetFrame", "5");
  user->Cancel();
  EXPECT_EQ(QARModelFingerprint(box.part), before);
}

}  // namespace
