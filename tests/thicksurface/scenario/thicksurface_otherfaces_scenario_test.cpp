// Faces of the object to offset given offsets of their own, with either panel generation (the
// classic sub-element panel opened by "...", the widget's other-thickness table): offered once the
// object has two faces; a face picked is added with the offsets of the panel's editors, coloured
// while the command runs, and picked again is taken back; a face of something else is refused
// with "PrtOffsetInp6"; a listed face is replaced, removed from the list or cleared with all the
// others; a new object to offset drops them all; the propagation option follows their presence.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "ThickSurfaceScenario.h"
#include "qar/editor.h"
#include "qar/path.h"
#include "qar/selection.h"
#include "qar/sketch.h"

namespace {

using ThickSurfaceOtherFacesTest = ThickSurfaceScenarioTest;
using Strings = std::vector<std::string>;
using Colour = std::array<int, 3>;

const Colour kNoColour{-1, -1, -1};
const Colour kOwnOffsetsColour{200, 100, 100};

class OtherFaces : public ThickSurfaceOtherFacesTest {
 protected:
  // The thick surface of "Strip" started, the user working on its faces with other offsets.
  void StartOnStrip() {
    Start();
    user->Pick("Strip");
    WorkOnOtherFaces();
  }
  // The user takes the listed face of row (from 1) out of the list.
  void RemoveListedFace(int row) {
    if (Widget()) {
      auto* table = QARWidgetControl<QARKstVidMultiSelector>(kOtherFaces.widget);
      ASSERT_NE(table, nullptr);
      ASSERT_TRUE(table->RemoveRowByUser(row));
      return;
    }
    SelectListedFace(row);
    user->Click("Remove");
  }
  // The classic list's line of row (from 1) selected by the user.
  void SelectListedFace(int row) {
    auto* field = QARClassicControl<QARZVNUIMultiList>("MultiThickList");
    ASSERT_NE(field, nullptr);
    ASSERT_TRUE(field->GetMultiList()->SelectLine(row - 1));
  }
  // The user asks that the listed face of row (from 1) give way to the next face picked.
  void ReplaceListedFace(int row) {
    if (Widget()) {
      auto* table = QARWidgetControl<QARKstVidMultiSelector>(kOtherFaces.widget);
      ASSERT_NE(table, nullptr);
      ASSERT_TRUE(table->ClickLabelInMultiTable(row, "Other_Face"));
      return;
    }
    SelectListedFace(row);
    user->Click("Replace");
  }
  // The user clears every face with other offsets from the field's contextual menu.
  void ClearAllListedFaces() {
    if (Widget()) {
      auto* table = QARWidgetControl<QARKstVidMultiSelector>(kOtherFaces.widget);
      ASSERT_NE(table, nullptr);
      ASSERT_TRUE(table->ClickEditor());
      ASSERT_TRUE(QARChooseMenuItem(table, "QAREKstVelmorClearAllCtxItem"));
      return;
    }
    auto* selector = QARClassicControl<QARZVNUISelector>("ObjectMultiThickFrame");
    ASSERT_NE(selector, nullptr);
    ASSERT_TRUE(selector->ChooseRemoveItem());
  }
  // The parameters whose dimensions the view highlights, in order.
  static std::vector<QARBaseUnknown*> HighlightedDimensionParameters() {
    std::vector<QARBaseUnknown*> parameters;
    QARHSO* hso = QARFrmEditor::GetCurrentEditor()->GetHSO();
    for (int i = 1; i <= hso->GetSize(); ++i)
      if (auto* path = dynamic_cast<QARPathElement*>(hso->GetElement(i)))
        if (QARSpecObject* dimension = QARSpecObject::From(path->FindElement(QARIDimCst::ClassName())))
          parameters.push_back(QARIQvoParm_var(dimension->GetObject("Parameter")).get());
    return parameters;
  }
};

TEST_P(OtherFaces, TheyAreOfferedOnceTheObjectToOffsetHasTwoFaces) {
  Start();
  EXPECT_FALSE(OtherFacesOffered()) << "nothing to thicken yet";
  user->Pick("Strip");
  EXPECT_TRUE(OtherFacesOffered());
  EXPECT_EQ(SubElements(), 0);
  user->Cancel();
}

// A face picked gets offsets of its own and the face's colour; picked again it is taken back.
// None of this is journaled in the thick surface's vocabulary.
TEST_P(OtherFaces, AFacePickedGetsItsOwnOffsetsAndPickedAgainIsTakenBack) {
  StartOnStrip();
  const int mark = NextItem();
  PickFaceOf("Strip", 2);
  EXPECT_EQ(SubElements(), 1);
  EXPECT_EQ(OtherFacesShown(), 1);
  EXPECT_EQ(ColourOf("Strip", 2), kOwnOffsetsColour);
  EXPECT_EQ(ColourOf("Strip", 1), kNoColour);
  PickFaceOf("Strip", 3);
  EXPECT_EQ(SubElements(), 2);
  EXPECT_EQ(OtherFacesShown(), 2);
  EXPECT_EQ(ColourOf("Strip", 3), kOwnOffsetsColour);
  PickFaceOf("Strip", 2);
  EXPECT_EQ(SubElements(), 1);
  EXPECT_EQ(OtherFacesShown(), 1);
  EXPECT_EQ(ColourOf("Strip", 2), kNoColour);
  EXPECT_EQ(ColourOf("Strip", 3), kOwnOffsetsColour);
  EXPECT_TRUE(ThickMethods(mark).empty());
  EXPECT_TRUE(ShownKeys().empty());
  // OK keeps the face and takes the colours away.
  user->OK();
  EXPECT_FALSE(Running());
  EXPECT_EQ(SubElements(), 1);
  EXPECT_EQ(ColourOf("Strip", 3), kNoColour);
}

// A new face takes the offsets the panel's editors hold for the next face: what the user typed
// there before the pick, else what they start at (the classic panel's 1 and 0, the widget's empty
// row 0.001 and 0).
TEST_P(OtherFaces, ANewFaceTakesTheOffsetsOfItsEditors) {
  struct Case {
    const char* name;
    const char* first;  // typed before the pick; null: nothing typed
    const char* second;
    double classicFirst, widgetFirst, expectedSecond;
  };
  // The widget gives a first face whose first offset reads 0 the offset 1 instead.
  const Case cases[] = {{"nothing typed", nullptr, nullptr, 1.0, 0.001, 0.0},
                        {"typed", "2", "0.5", 2.0, 2.0, 0.5},
                        {"a first offset of 0", "0", "0.5", 0.0, 1.0, 0.5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MakeScene();
    StartOnStrip();
    if (!c.first) {
      EXPECT_DOUBLE_EQ(ValueOf(kRowFirst), Widget() ? c.widgetFirst : c.classicFirst);
      EXPECT_DOUBLE_EQ(ValueOf(kRowSecond), 0.0);
    }
    if (c.second) Type(kRowSecond, c.second);
    if (c.first) Type(kRowFirst, c.first);
    PickFaceOf("Strip", 2);
    ASSERT_EQ(SubElements(), 1);
    EXPECT_EQ(OtherFacesShown(), 1);
    // The editors now edit the face's own offsets.
    EXPECT_DOUBLE_EQ(ValueOf(kRowFirst), Widget() ? c.widgetFirst : c.classicFirst);
    EXPECT_DOUBLE_EQ(ValueOf(kRowSecond), c.expectedSecond);
    user->Cancel();
  }
}

// Only faces of the object to offset can have offsets of their own.
TEST_P(OtherFaces, AFaceOfSomethingElseIsRefused) {
  struct Case {
    const char* face;
    const char* owner;
  };
  for (const Case& c : {Case{"Top", "Pad.1"}, Case{"Face.1", "Strip.2"}}) {
    SCOPED_TRACE(c.owner);
    MakeScene();
    StartOnStrip();
    const std::string before = QARModelFingerprintWithoutDisplay(box.part);
    user->PickCell("face", c.face, c.owner);
    EXPECT_EQ(ShownKeys(), Strings{"PrtOffsetInp6"});
    EXPECT_EQ(SubElements(), 0);
    EXPECT_EQ(OtherFacesShown(), 0);
    EXPECT_TRUE(Thickens("Strip")) << "the object to offset stays";
    EXPECT_EQ(QARModelFingerprintWithoutDisplay(box.part), before);
    // A good face is taken next.
    PickFaceOf("Strip", 1);
    EXPECT_EQ(SubElements(), 1);
    user->Cancel();
  }
}

TEST_P(OtherFaces, AListedFaceGivesWayToTheNextFacePicked) {
  StartOnStrip();
  PickFaceOf("Strip", 2);
  ASSERT_EQ(SubElements(), 1);
  ReplaceListedFace(1);
  PickFaceOf("Strip", 3);
  EXPECT_EQ(SubElements(), 1);
  EXPECT_EQ(OtherFacesShown(), 1);
  EXPECT_EQ(ColourOf("Strip", 2), kNoColour);
  EXPECT_EQ(ColourOf("Strip", 3), kOwnOffsetsColour);
  EXPECT_TRUE(ShownKeys().empty());
  user->OK();
  EXPECT_EQ(SubElements(), 1);
}

// A face marked for replacement cannot be replaced by a face already listed: "PrtInt3", and the
// list stays as it was.
TEST_P(OtherFaces, AListedFacePickedForAReplacementIsRefused) {
  if (Widget()) GTEST_SKIP() << "the widget's table replaces a row in place; it marks no face";
  StartOnStrip();
  PickFaceOf("Strip", 2);
  PickFaceOf("Strip", 3);
  ASSERT_EQ(SubElements(), 2);
  ReplaceListedFace(1);
  PickFaceOf("Strip", 3);
  EXPECT_EQ(ShownKeys(), Strings{"PrtInt3"});
  EXPECT_EQ(SubElements(), 2);
  EXPECT_EQ(OtherFacesShown(), 2);
  EXPECT_EQ(ColourOf("Strip", 2), kOwnOffsetsColour);
  EXPECT_EQ(ColourOf("Strip", 3), kOwnOffsetsColour);
  user->Cancel();
}

TEST_P(OtherFaces, AFaceTakenOutOfTheListLosesItsOwnOffsets) {
  StartOnStrip();
  PickFaceOf("Strip", 2);
  PickFaceOf("Strip", 3);
  ASSERT_EQ(SubElements(), 2);
  RemoveListedFace(2);
  EXPECT_EQ(SubElements(), 1);
  EXPECT_EQ(OtherFacesShown(), 1);
  EXPECT_EQ(ColourOf("Strip", 3), kNoColour);
  EXPECT_EQ(ColourOf("Strip", 2), kOwnOffsetsColour);
  RemoveListedFace(1);
  EXPECT_EQ(SubElements(), 0);
  EXPECT_EQ(OtherFacesShown(), 0);
  EXPECT_EQ(ColourOf("Strip", 2), kNoColour);
  // With no face left the editors are back on the offsets of the next face.
  EXPECT_DOUBLE_EQ(ValueOf(kRowFirst), Widget() ? 0.001 : 1.0);
  EXPECT_DOUBLE_EQ(ValueOf(kRowSecond), 0.0);
  EXPECT_TRUE(ShownKeys().empty());
  user->Cancel();
}

TEST_P(OtherFaces, ClearingTheListTakesEveryFaceBack) {
  StartOnStrip();
  PickFaceOf("Strip", 1);
  PickFaceOf("Strip", 3);
  ASSERT_EQ(SubElements(), 2);
  ClearAllListedFaces();
  EXPECT_EQ(SubElements(), 0);
  EXPECT_EQ(OtherFacesShown(), 0);
  EXPECT_EQ(ColourOf("Strip", 1), kNoColour);
  EXPECT_EQ(ColourOf("Strip", 3), kNoColour);
  // The user goes on picking.
  PickFaceOf("Strip", 2);
  EXPECT_EQ(SubElements(), 1);
  user->Cancel();
}

// A new object to offset has none of the faces of the old one: they all go, from the feature and
// from the panel.
TEST_P(OtherFaces, ANewObjectToOffsetDropsEveryFaceWithOtherOffsets) {
  StartOnStrip();
  PickFaceOf("Strip", 2);
  PickFaceOf("Strip", 3);
  ASSERT_EQ(SubElements(), 2);
  Click(kObjectField);
  user->Pick("Strip.2");
  EXPECT_TRUE(Thickens("Strip.2"));
  EXPECT_EQ(SubElements(), 0);
  EXPECT_EQ(OtherFacesShown(), 0);
  EXPECT_EQ(ColourOf("Strip", 2), kNoColour);
  EXPECT_EQ(ColourOf("Strip", 3), kNoColour);
  // The faces of the new object can be given offsets.
  WorkOnOtherFaces();
  PickFaceOf("Strip.2", 1);
  EXPECT_EQ(SubElements(), 1);
  user->Cancel();
}

// The propagation option is open only while some face has offsets of its own; it is unticked
// when it closes, and ticked it makes the faces propagate.
TEST_P(OtherFaces, ThePropagationOptionFollowsTheFacesWithOtherOffsets) {
  StartOnStrip();
  EXPECT_TRUE(HasControl(kPropagation));
  EXPECT_FALSE(Enabled(kPropagation));
  EXPECT_FALSE(Checked(kPropagation));
  PickFaceOf("Strip", 2);
  EXPECT_TRUE(Enabled(kPropagation));
  EXPECT_FALSE(Checked(kPropagation)) << "opened, not ticked";
  CheckBox(kPropagation, true);
  EXPECT_EQ(Propagation(), 1);
  EXPECT_EQ(ColourOf("Strip", 2), kOwnOffsetsColour);
  PickFaceOf("Strip", 2);
  ASSERT_EQ(SubElements(), 0);
  EXPECT_FALSE(Enabled(kPropagation));
  EXPECT_FALSE(Checked(kPropagation));
  if (!Widget()) {
    EXPECT_EQ(Propagation(), 0) << "the classic option clears the flag as it closes";
  }
  user->Cancel();
}

// An edited thick surface shows its faces with other offsets, coloured, in the panel's list.
TEST_P(OtherFaces, AnEditShowsTheFacesWithOtherOffsets) {
  StartOnStrip();
  Type(kRowFirst, "2");
  PickFaceOf("Strip", 2);
  user->OK();
  ASSERT_EQ(SubElements(), 1);
  ASSERT_NE(Edit(), nullptr);
  EXPECT_EQ(OtherFacesShown(), 1);
  EXPECT_EQ(ColourOf("Strip", 2), kOwnOffsetsColour);
  user->Cancel();
  EXPECT_EQ(ColourOf("Strip", 2), kNoColour);
  EXPECT_EQ(SubElements(), 1);
}

// With propagation ticked, the faces that continue a face with other offsets smoothly follow it
// and show their own lighter colour; unticked, they lose it.
TEST_P(OtherFaces, PropagatedFacesShowTheirColourWhilePropagationIsTicked) {
  QARSpecObject* seamed = AddSurfaceOf("Seamed", QARSceneBuilder::SeamedBoxBody(40, 20, 10));
  MakePadCurrent();
  Start();
  user->Pick("Seamed");
  ASSERT_TRUE(Thickens("Seamed"));
  WorkOnOtherFaces();
  user->PickCell("face", "TopLeft", "Seamed");
  ASSERT_EQ(SubElements(), 1);
  EXPECT_EQ(QARSceneBuilder::TemporaryColourOf(seamed, "TopLeft"), kOwnOffsetsColour);
  EXPECT_EQ(QARSceneBuilder::TemporaryColourOf(seamed, "TopRight"), kNoColour);
  CheckBox(kPropagation, true);
  EXPECT_EQ(Propagation(), 1);
  EXPECT_EQ(QARSceneBuilder::TemporaryColourOf(seamed, "TopRight"), (Colour{200, 140, 140}));
  EXPECT_EQ(QARSceneBuilder::TemporaryColourOf(seamed, "Front"), kNoColour) << "a sharp neighbour does not follow";
  CheckBox(kPropagation, false);
  EXPECT_EQ(Propagation(), 0);
  EXPECT_EQ(QARSceneBuilder::TemporaryColourOf(seamed, "TopRight"), kNoColour);
  EXPECT_EQ(QARSceneBuilder::TemporaryColourOf(seamed, "TopLeft"), kOwnOffsetsColour);
  user->OK();
  EXPECT_EQ(QARSceneBuilder::TemporaryColourOf(seamed, "TopLeft"), kNoColour);
}

// Faces with other offsets that the object no longer has are dropped when the thick surface is
// edited, with one "PrtOffsetInp5" that counts them; the face still there stays, listed and
// coloured.
TEST_P(OtherFaces, FacesTheObjectNoLongerHasAreDroppedAtTheEditWithOneMessage) {
  ChangeResultOf("Strip", StripBody(4));
  StartOnStrip();
  PickFaceOf("Strip", 1);
  PickFaceOf("Strip", 3);
  PickFaceOf("Strip", 4);
  user->OK();
  ASSERT_EQ(SubElements(), 3);
  ChangeResultOf("Strip", StripBody(2));
  ASSERT_NE(Edit(), nullptr);
  const std::vector<QARRecord> shown = QARGetRecords(QARRecordKind::WindowShown);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].key, "PrtOffsetInp5");
  EXPECT_NE(shown[0].text.find('2'), std::string::npos) << "the message counts the two faces: " << shown[0].text;
  EXPECT_EQ(SubElements(), 1);
  EXPECT_EQ(OtherFacesShown(), 1);
  EXPECT_EQ(ColourOf("Strip", 1), kOwnOffsetsColour);
  EXPECT_EQ(ColourOf("Strip", 2), kNoColour);
  EXPECT_TRUE(Thickens("Strip"));
  user->Cancel();
}

// Whatever the user did to the faces with other offsets in an edit, Cancel gives them back.
TEST_P(OtherFaces, CancelOfAnEditGivesTheFacesWithOtherOffsetsBack) {
  StartOnStrip();
  Type(kRowFirst, "2");
  PickFaceOf("Strip", 2);
  PickFaceOf("Strip", 3);
  user->OK();
  ASSERT_EQ(SubElements(), 2);
  const std::string before = QARModelFingerprint(box.part);
  ASSERT_NE(Edit(), nullptr);
  WorkOnOtherFaces();
  RemoveListedFace(2);
  PickFaceOf("Strip", 1);
  Type(kRowFirst, "5");
  PickFaceOf("Strip", 2);
  user->Cancel();
  EXPECT_FALSE(Running());
  EXPECT_EQ(QARModelFingerprint(box.part), before);
  EXPECT_EQ(SubElements(), 2);
  for (const int face : {1, 2, 3}) EXPECT_EQ(ColourOf("Strip", face), kNoColour) << "face " << face;
}

// The offsets of a face must make a thickness too: a pair that cancels out is reported once with
// "PrtShellInp2".
TEST_P(OtherFaces, OffsetsOfTheNextFaceThatCancelOutAreReportedOnce) {
  if (Widget()) GTEST_SKIP() << "the widget's empty row is not checked before a face takes it";
  StartOnStrip();
  Type(kRowFirst, "1");
  Type(kRowSecond, "-1");
  const Strings keys = ShownKeys();
  EXPECT_EQ(std::count(keys.begin(), keys.end(), "PrtShellInp2"), 1);
  user->Cancel();
}

// The classic panel and the widget make the same thick surface of the same gestures: the classic
// sub-element panel's temporary offsets leave nothing behind in the feature.
class OtherFacesGenerationsTest : public ThickSurfaceScene {};

TEST_F(OtherFacesGenerationsTest, BothPanelsMakeTheSameThickSurface) {
  std::array<std::string, 2> made;
  std::array<Strings, 2> journals;
  for (const Generation g : {Generation::Classic, Generation::Widget}) {
    SCOPED_TRACE(g == Generation::Widget ? "widget" : "classic");
    generation = g;
    MakeScene();
    Start();
    user->Pick("Strip");
    WorkOnOtherFaces();
    for (const int face : {1, 2, 3}) {
      if (Widget()) {
        user->Type("Offset_Top" + std::to_string(face), "2");
        user->Type("Offset_Bot" + std::to_string(face), "0.5");
      } else if (face == 1) {
        Type(kRowFirst, "2");
        Type(kRowSecond, "0.5");
      }
      PickFaceOf("Strip", face);
    }
    ASSERT_EQ(SubElements(), 3);
    user->OK();
    ASSERT_FALSE(Running());
    QARSceneBuilder::SetUpToDate(box.part);
    made[g == Generation::Widget ? 1 : 0] = QARModelFingerprintOfWhatWasMade(box.part);
    journals[g == Generation::Widget ? 1 : 0] = Journal();
  }
  EXPECT_EQ(made[0], made[1]);
  EXPECT_EQ(journals[0], journals[1]);
}

// A face leaving the classic list, by a pick on it again or by Remove, while faces stay listed:
// the last line is the one selected, and the view highlights the dimension of its first offset,
// so that the user sees which face the editors now edit.
TEST_P(OtherFaces, AFaceLeavingTheListSelectsTheLastLineAndHighlightsItsOffset) {
  if (Widget()) GTEST_SKIP() << "the widget's table is not the classic sub-element list";
  struct Case {
    const char* how;
    std::function<void()> remove;
  };
  const Case cases[] = {
      {"picked again", [this] { PickFaceOf("Strip", 1); }},
      {"Remove", [this] { RemoveListedFace(1); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    MakeScene();
    StartOnStrip();
    for (const int face : {1, 2, 3}) PickFaceOf("Strip", face);
    ASSERT_EQ(SubElements(), 3);
    c.remove();
    ASSERT_EQ(SubElements(), 2);
    auto* field = QARClassicControl<QARZVNUIMultiList>("MultiThickList");
    ASSERT_NE(field, nullptr);
    int selected[4] = {-1, -1, -1, -1};
    ASSERT_EQ(field->GetMultiList()->GetSelect(selected, 4), 1);
    EXPECT_EQ(selected[0], 1) << "the last line is selected";
    QARISpecObject_var face;
    QARIQvoParm_var first;
    QARIQvoParm_var second;
    ASSERT_EQ(PrtOffset()->GetSubElement(2, face, first, second), S_OK);
    EXPECT_EQ(HighlightedDimensionParameters(), std::vector<QARBaseUnknown*>{first.get()});
    EXPECT_TRUE(ShownKeys().empty());
    user->Cancel();
  }
}

INSTANTIATE_TEST_SUITE_P(Generations, OtherFaces, testing::Values(Generation::Classic, Generation::Widget),
                         GenerationName);

}  // namespace
