// The classic shell panel's table of the faces with other thicknesses, as the user works it: the
// rows the picks make, a row chosen in the table rebinding the face field and the two editors,
// typing rewriting the row, the remove button, the last row gone bringing the starting thicknesses
// back, two faces showing the same name; and the older layout kept for recorded sessions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ShellScenario.h"
#include "qar/dlgmultilist.h"
#include "qar/features/draft.h"
#include "qar/paramframe.h"
#include "qar/zvnselector.h"
#include "shell/QARPrtCreateShellPanel.h"
#include "testkit/QARModelFingerprint.h"
#include "testkit/QARSceneBuilder.h"
#include "testkit/QARShownPanels.h"

namespace {

using Strings = std::vector<std::string>;

class ShellTableTest : public ShellScenarioTest {
 protected:
  void TearDown() override {
    QARPrtRecordServices::SetRecordMode(false);
    ShellScenarioTest::TearDown();
  }
  static QARDlgMultiList* Table() {
    auto* field = QARClassicControl<QARZVNUIMultiList>("MultiThickList");
    return field ? field->GetMultiList() : nullptr;
  }
  // Every cell of a line, column by column.
  static Strings Line(int line) {
    QARDlgMultiList* table = Table();
    Strings cells;
    for (int column = 0; table && column < table->GetColumnCount(); ++column)
      cells.push_back(table->GetColumnItem(column, line).str());
    return cells;
  }
  static double EditorValue(const char* editor) {
    auto* frame = QARClassicControl<QARQvoParamFrame>(editor);
    return frame && frame->GetParameter() ? frame->GetParameter()->GetRealValue() : -1.0;
  }
  static QARIQvoParm* EditorParameter(const char* editor) {
    auto* frame = QARClassicControl<QARQvoParamFrame>(editor);
    return frame ? frame->GetParameter().get() : nullptr;
  }
  static std::string ShownFace() {
    auto* field = QARClassicControl<QARZVNUISelector>("ObjectMultiThickFrame");
    auto* face = field ? dynamic_cast<QARISpecObject*>(field->GetShownElement()) : nullptr;
    QARListValQARISpecObject_var faces;
    if (face) faces.Append(QARISpecObject_var(face));
    const Strings labels = Labels(faces);
    return labels.empty() ? "" : labels.front();
  }
  static bool Sensitive(const char* control) {
    QARDialog* dialog = QARShownClassicControl(control);
    return dialog && dialog->GetSensitivity() == QARDlgEnable;
  }
  // The user picks a face in the other-thickness field, then types its thicknesses (the editors
  // show the face just added).
  void PickOther(const char* label, const char* inside, const char* outside) {
    user->Click("ObjectMultiThickFrame");
    user->PickCell("face", label);
    user->Type("ShellIntMultiOffset", inside);
    user->Type("ShellExtMultiOffset", outside);
  }
  // The pair of the shell's other-thickness face at row (from 1).
  std::pair<QARIQvoParm*, QARIQvoParm*> RowParameters(int row) const {
    QARISpecObject_var face;
    QARIQvoParm_var inside;
    QARIQvoParm_var outside;
    Shell()->GetFaceAndThicknessParameters(row, face, inside, outside);
    return {inside.get(), outside.get()};
  }
};

TEST_F(ShellTableTest, EachFaceWithOtherThicknessesHasItsRowUnderTheCatalogColumns) {
  ASSERT_NE(StartShell(), nullptr);
  QARDlgMultiList* table = Table();
  ASSERT_NE(table, nullptr);
  ASSERT_EQ(table->GetColumnCount(), 4);
  EXPECT_EQ(table->GetColumnTitle(0).str(), "No.");
  EXPECT_EQ(table->GetColumnTitle(1).str(), "Faces");
  EXPECT_EQ(table->GetColumnTitle(2).str(), "Inside Thickness");
  EXPECT_EQ(table->GetColumnTitle(3).str(), "Ouside Thickness");
  EXPECT_EQ(table->GetLineCount(), 0);
  PickOther("Front", "2", "0.5");
  PickOther("Back", "3", "1");
  ASSERT_EQ(table->GetLineCount(), 2);
  const QARIShell_var shell = Shell();
  const QARListValQARISpecObject_var faces = shell->GetOtherThicknessFaces();
  const auto [inside2, outside2] = RowParameters(2);
  EXPECT_EQ(Line(1), (Strings{"2", faces[2]->GetDisplayName().str(), inside2->Show().str(), outside2->Show().str()}));
  // The last face added is the current row: the field and the editors show it.
  EXPECT_EQ(ShownFace(), "Back");
  EXPECT_EQ(EditorParameter("ShellIntMultiOffset"), inside2);
  EXPECT_EQ(EditorParameter("ShellExtMultiOffset"), outside2);
}

// A row chosen in the table becomes the current one; what the user types then goes to that face
// and its row shows the new value.
TEST_F(ShellTableTest, ARowChosenRebindsTheEditorsAndTypingRewritesThatRow) {
  ASSERT_NE(StartShell(), nullptr);
  PickOther("Front", "2", "0.5");
  PickOther("Back", "3", "1");
  ASSERT_TRUE(Table()->SelectLine(0));
  EXPECT_EQ(ShownFace(), "Front");
  EXPECT_DOUBLE_EQ(EditorValue("ShellIntMultiOffset"), 2.0);
  EXPECT_DOUBLE_EQ(EditorValue("ShellExtMultiOffset"), 0.5);
  user->Type("ShellIntMultiOffset", "4");
  const auto [inside1, outside1] = RowParameters(1);
  const auto [inside2, outside2] = RowParameters(2);
  EXPECT_DOUBLE_EQ(inside1->GetRealValue(), 4.0);
  EXPECT_DOUBLE_EQ(inside2->GetRealValue(), 3.0) << "the other face keeps its thickness";
  EXPECT_EQ(Line(0)[2], inside1->Show().str());
  EXPECT_EQ(Line(1)[2], inside2->Show().str());
  // The chosen row stays chosen after the typing.
  int selected = -1;
  ASSERT_EQ(Table()->GetSelect(&selected, 1), 1);
  EXPECT_EQ(selected, 0);
}

// The remove button takes out the face of the chosen row; the last row gone, the editors offer the
// starting thicknesses again, the face field is empty and the row buttons are off.
TEST_F(ShellTableTest, RemovingTheRowsGivesBackTheStartingThicknesses) {
  ASSERT_NE(StartShell(), nullptr);
  PickOther("Front", "2", "0.5");
  PickOther("Back", "3", "1");
  ASSERT_TRUE(Table()->SelectLine(0));
  user->Click("RemoveFaceBtn");
  EXPECT_EQ(Labels(Shell()->GetOtherThicknessFaces()), Strings{"Back"});
  ASSERT_EQ(Table()->GetLineCount(), 1);
  EXPECT_EQ(Line(0)[0], "1");
  EXPECT_EQ(ShownFace(), "Back");
  user->Click("RemoveFaceBtn");
  EXPECT_EQ(Shell()->GetOtherThicknessFacesCount(), 0);
  EXPECT_EQ(Table()->GetLineCount(), 0);
  EXPECT_EQ(ShownFace(), "");
  EXPECT_DOUBLE_EQ(EditorValue("ShellIntMultiOffset"), 1.0);
  EXPECT_DOUBLE_EQ(EditorValue("ShellExtMultiOffset"), 0.0);
  EXPECT_FALSE(Sensitive("RemoveFaceBtn"));
  EXPECT_FALSE(Sensitive("ReplaceFaceBtn"));
  EXPECT_EQ(Journal().back().rfind("shell1.RemoveFaceWithDifferentThickness ", 0), 0u) << Journal().back();
}

// Two faces that show the same name keep their own rows: withdrawing the second leaves the first
// one's row, with its thicknesses, in the table.
TEST_F(ShellTableTest, FacesThatShowTheSameNameKeepTheirOwnRows) {
  ASSERT_NE(StartShell(), nullptr);
  PickOther("Front", "2", "0.5");
  PickOther("Back", "3", "1");
  const QARListValQARISpecObject_var faces = Shell()->GetOtherThicknessFaces();
  for (int i = 1; i <= faces.Size(); ++i)
    QARSceneBuilder::SetDisplayName(QARSpecObject::From(faces[i].get()), "Same face");
  user->Click("ObjectMultiThickFrame");
  user->PickCell("face", "Back");
  EXPECT_EQ(Labels(Shell()->GetOtherThicknessFaces()), Strings{"Front"});
  ASSERT_EQ(Table()->GetLineCount(), 1);
  const auto [inside1, outside1] = RowParameters(1);
  EXPECT_EQ(Line(0), (Strings{"1", "Same face", inside1->Show().str(), outside1->Show().str()}));
  EXPECT_EQ(ShownFace(), "Front");
  EXPECT_DOUBLE_EQ(EditorValue("ShellIntMultiOffset"), 2.0);
}

// While the host records without granting the list layout, the other faces are listed in a field
// of several faces and the one pair of thickness editors shows the last face picked, retitled.
TEST_F(ShellTableTest, TheOlderLayoutSharesItsEditorsWithTheLastFacePicked) {
  QARPrtRecordServices::SetRecordMode(true);
  QARPrtRecordServices::GrantLevel("PartShell_TQZVersion", 1);
  ASSERT_NE(StartShell(), nullptr);
  EXPECT_EQ(QARShownClassicControl("MultiThickList"), nullptr);
  EXPECT_EQ(QARShownClassicControl("ShellIntMultiOffset"), nullptr);
  auto* others = QARClassicControl<QARZVNUISelectorMulti>("ObjectMultiThickFrame");
  ASSERT_NE(others, nullptr);
  user->Type("ShellIntOffset", "3");
  user->Click("ObjectMultiThickFrame");
  user->PickCell("face", "Front");
  EXPECT_EQ(others->GetFeatureCount(), 1);
  EXPECT_EQ(EditorParameter("ShellIntOffset"), RowParameters(1).first);
  EXPECT_EQ(QARClassicControl<QARDlgLabel>("_LabIntOffsetValue")->GetTitle().str(), "Other Internal Thickness :");
  // The smoothing controls are in the More part.
  EXPECT_NE(QARShownClassicControl("DeviationCombo"), nullptr);
  user->Click("ObjectFrame");
  user->PickCell("face", "Top");
  EXPECT_EQ(EditorParameter("ShellIntOffset"), RowParameters(0).first) << "a face to remove shows the defaults again";
  EXPECT_EQ(QARClassicControl<QARDlgLabel>("_LabIntOffsetValue")->GetTitle().str(), "Default Internal Thickness :");
  user->OK();
  EXPECT_EQ(Labels(Shell()->GetOtherThicknessFaces()), Strings{"Front"});
  EXPECT_EQ(Labels(Shell()->GetFacesToRemove()), Strings{"Top"});
  // Edited in the same layout, the shell shows its faces; Cancel leaves it as it was.
  const std::string before = QARModelFingerprint(box.part);
  ASSERT_NE(user->Edit(QARSpecObject::From(Shell().get())->GetName().str()), nullptr);
  ASSERT_NE(QARClassicControl<QARZVNUISelectorMulti>("ObjectMultiThickFrame"), nullptr);
  EXPECT_EQ(QARClassicControl<QARZVNUISelectorMulti>("ObjectMultiThickFrame")->GetFeatureCount(), 1);
  EXPECT_EQ(QARClassicControl<QARZVNUISelectorMulti>("ObjectFrame")->GetFeatureCount(), 1);
  user->Click("ObjectMultiThickFrame");
  user->PickCell("face", "Back");
  user->Type("ShellIntOffset", "5");
  user->Cancel();
  EXPECT_EQ(QARModelFingerprint(box.part), before);
}

}  // namespace
