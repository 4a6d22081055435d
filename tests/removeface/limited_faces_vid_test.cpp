// Limited faces in the remove-face widget: a click in the table brings the limited-face command,
// a limiting element and a face to limit complete the row and write the limited face,
// a click in a face field ends the command, a removed row takes its limited face out, and the
// table's size and columns follow the layout.
#include <gtest/gtest.h>

#include "RemoveFaceTest.h"
#include "qar/features/geometricelements.h"
#include "qar/kstselectors.h"
#include "qar/ksttable.h"
#include "qar/settings.h"
#include "removeface/limited/QARPrtModifyLimitedFaceCom.h"
#include "removeface/vid/QARPrtCreateRemoveFacePanelVidWidget.h"
#include "testkit/QARSceneBuilder.h"
#include "testkit/QARTestParts.h"

namespace {

using Strings = std::vector<std::string>;

// The fixture runs the remove-face command with its widget panel and works the limited-face table
// as a user would. A test starts the command, finds the table with Table, clicks cells, picks
// Surface.1 and faces of the box, then reads the result back from the feature through Limited
// rather than from the widget. Two of the tests call TearDown and SetUp themselves to get a new
// part for each case, so all per-case state has to be set again after SetUp.
class LimitedFacesVidTest : public RemoveFaceTest {
 protected:
  void SetUp() override {
    RemoveFaceTest::SetUp();
    // Comes before any Start, since the command is expected to have its widget from the beginning.
    QARSetVidDisplayRequired(true);
    QARSpecObject_var made = QARSpecObject_var::Adopt(
        QARCreateGeometricSurface("Surface.1", QARMathPlane({30, 0, 0}, {0, 1, 0}, {0, 0, 1})));
    box.part->InsertChild(made.get());
    QARSceneBuilder::SetUpToDate(made.get());
    // The raw pointer is used after the local handle is gone, so it relies on the part keeping the
    // child inserted above.
    plane = made.get();
  }
  void TearDown() override {
    // The switch is global: without this reset, a value set by one test or case would reach the
    // next, even when an ASSERT ended the test early.
    prt_removeface_new_ui = 0;
    RemoveFaceTest::TearDown();
  }
  QARListValQARIPrtLimitedFace_var Limited() const {
    QARListValQARIPrtLimitedFace_var limited;
    // Read afresh on each call; before the feature exists the list is simply empty.
    if (const QARIRemoveFace_var feature = RemoveFace()) feature->GetLimitedFaces(limited);
    return limited;
  }
  // Rows count from 1, and the row must exist: check the size of Limited before calling.
  std::string LimitedFaceLabel(int row) const {
    QARISpecObject_var face;
    Limited()[row]->GetFace(face);
    QARListValQARISpecObject_var faces;
    faces.Append(face);
    const Strings labels = Labels(faces);
    return labels.empty() ? "" : labels[0];
  }
  // In the table layout the table is a named object of the widget; in the other layout it sits
  // inside the FaceToLimit field. The command must already have its widget.
  QARKstVidGenericTable* Table(QARPrtModifyRemoveFaceCom* command) const {
    auto* widget = command->GetWidget();
    auto* table = dynamic_cast<QARKstVidGenericTable*>(widget->RetrieveSypNamedObject("LimitFaceMSTable"));
    if (widget->IsTableLayout()) return table;
    auto* field = dynamic_cast<QARKstVidMultiSelector*>(widget->RetrieveSypNamedObject("FaceToLimit"));
    return field ? field->GetMultiTable() : nullptr;
  }
  QARSpecObject* plane = nullptr;
};

TEST_F(LimitedFacesVidTest, ARowFilledInTheTableWritesItsLimitedFaceAndAFaceFieldEndsTheCommand) {
  prt_removeface_new_ui = 1;
  QARPrtModifyRemoveFaceCom* command = Start();
  ASSERT_NE(command, nullptr);
  ASSERT_NE(command->GetWidget(), nullptr);
  ASSERT_TRUE(command->GetWidget()->IsTableLayout());
  user->PickCell("face", "Top");
  user->PickCell("face", "Left");
  QARKstVidGenericTable* table = Table(command);
  ASSERT_NE(table, nullptr);
  ASSERT_EQ(table->GetNumberOfRows(), 1) << "an empty row waits for the first limited face";
  ASSERT_TRUE(table->ClickCell(1, "Limiting_Element"));
  ASSERT_NE(command->GetLimitedFaceCommand(), nullptr) << "a click in the table brings the limited-face command";
  user->Pick("Surface.1");
  // Unlike the classic table, which writes the first half of a row at once, the widget holds the
  // element back until the face is picked.
  EXPECT_EQ(Limited().Size(), 0) << "the widget writes a row once it is complete";
  user->PickCell("face", "Front");
  ASSERT_EQ(Limited().Size(), 1);
  EXPECT_EQ(LimitedFaceLabel(1), "Front");
  EXPECT_EQ(table->GetNumberOfRows(), 2) << "a new empty row follows the complete one";
  user->Click("RemoveFaceSelector");
  EXPECT_EQ(command->GetLimitedFaceCommand(), nullptr) << "the faces field ends the limited-face command";
  user->PickCell("face", "Back");
  // Front is absent because it was picked while the limited-face command ran; Back, picked after
  // the click in the faces field, is a face to remove again.
  EXPECT_EQ(ToRemove(), (Strings{"Top", "Left", "Back"}));
  user->OK();
  EXPECT_EQ(Limited().Size(), 1);
}

TEST_F(LimitedFacesVidTest, ARowRemovedInTheTableTakesItsLimitedFaceOutOfTheFeature) {
  prt_removeface_new_ui = 1;
  QARPrtModifyRemoveFaceCom* command = Start();
  ASSERT_NE(command, nullptr);
  user->PickCell("face", "Top");
  QARKstVidGenericTable* table = Table(command);
  ASSERT_NE(table, nullptr);
  ASSERT_TRUE(table->ClickCell(1, "Limiting_Element"));
  user->Pick("Surface.1");
  user->PickCell("face", "Front");
  ASSERT_EQ(Limited().Size(), 1);
  // Before this call the table has two rows, the complete one and the empty one after it.
  ASSERT_TRUE(table->RemoveRowByUser(1));
  EXPECT_EQ(Limited().Size(), 0);
  EXPECT_EQ(table->GetNumberOfRows(), 1) << "the empty row stays";
  EXPECT_EQ(command->GetWidget()->GetRemoveRowFlag(), false)
      << "the removal is done: the remove-face command must not remove a limited face again";
}

TEST_F(LimitedFacesVidTest, TheTableLayoutOrdersItsColumnsAsTheVariantAndSwitchSay) {
  struct Case {
    int newUI;
    Strings columns;
  };
  // The switch swaps only the two middle columns.
  const Case cases[] = {
      {1, {"Auto_Index", "Limiting_Element", "Face_To_Limit", "Invert_Direction"}},
      {0, {"Auto_Index", "Face_To_Limit", "Limiting_Element", "Invert_Direction"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.newUI);
    // The framework has already run SetUp once, so each pass first undoes that. The switch is set
    // after both calls because TearDown puts it back to 0.
    TearDown();
    SetUp();
    prt_removeface_new_ui = c.newUI;
    QARPrtModifyRemoveFaceCom* command = Start();
    ASSERT_NE(command, nullptr);
    QARKstVidGenericTable* table = Table(command);
    ASSERT_NE(table, nullptr);
    Strings columns;
    for (int i = 1; i <= table->GetNumberOfColumns(); ++i)
      columns.push_back(table->GetColumnProperty(i).CastToCharPtr());
    EXPECT_EQ(columns, c.columns);
    EXPECT_EQ(table->GetColumnWidth("Face_To_Limit"), 90);
    user->Cancel();
  }
}

// Past ten limited faces the table keeps five visible rows and scrolls, as it does below six.
TEST_F(LimitedFacesVidTest, TheTableShowsAsManyRowsAsLimitedFacesFromSixToTenAndFiveOtherwise) {
  struct Case {
    int limitedFaces;
    int height;  // (visible rows + 2) x 23
  };
  // Worked out: 3 gives (5 + 2) x 23 = 161, 8 gives (8 + 2) x 23 = 230, 10 gives (10 + 2) x 23 =
  // 276, and 12 falls back to 161. The trailing empty row is not counted, so 8 limited faces make
  // 9 rows with 8 visible.
  const Case cases[] = {{3, 161}, {8, 230}, {10, 276}, {12, 161}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.limitedFaces);
    TearDown();
    SetUp();
    // The feature is created without the widget and filled directly below; the widget is turned on
    // again only for the edit, which has to size its table from limited faces that already exist.
    QARSetVidDisplayRequired(false);
    ASSERT_NE(Start(), nullptr);
    user->PickCell("face", "Left");
    user->OK();
    QARPathElement* top = QARPickPathOfCell(box.pad, "Top");
    const QARISpecObject_var face = QARIFeaturize_var(top->GetLeafElement())->Featurize();
    // Released only once Featurize has used the leaf of the path.
    top->Release();
    // The same face and plane serve every time: only the number of limited faces matters here.
    for (int i = 0; i < c.limitedFaces; ++i) {
      int index = 0, orientation = 1;
      RemoveFace()->AddLimitedFace(index, face, QARISpecObject_var(plane), orientation);
    }
    prt_removeface_new_ui = 1;
    QARSetVidDisplayRequired(true);
    auto* edit = user->Edit(Feature()->GetName().str());
    ASSERT_NE(edit, nullptr);
    auto* command = dynamic_cast<QARPrtModifyRemoveFaceCom*>(QARPrtModifyCmd::GetCurrent());
    ASSERT_NE(command, nullptr);
    QARKstVidGenericTable* table = Table(command);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->GetNumberOfRows(), c.limitedFaces + 1) << "one row each, then the empty row";
    EXPECT_FLOAT_EQ(table->GetWidgetListSize().y, static_cast<float>(c.height));
    user->Cancel();
  }
}

}  // namespace
