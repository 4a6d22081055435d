// The object-to-pattern field of the pattern panels, with either generation: the objects the
// pattern copies are listed when the panel opens, a pattern of the current solid says so in its
// empty field, a click in the field asks the command for the objects, and the classic panel's
// list panel hands its closing to the command.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "RectPatternPanelScene.h"
#include "qar/catalogs.h"
#include "qar/records.h"
#include "qar/zvnselector.h"

namespace {

using PatternObjectFieldTest = RectPatternPanelScene;

// Tests take this count as a mark and later look at the records past it. The records may not be
// cleared in between, since SentSince() starts at begin() plus the mark.
size_t Sent() { return QARGetRecords(QARRecordKind::NotificationSent).size(); }

int SentSince(size_t mark, const std::string& name) {
  const std::vector<QARRecord> sent = QARGetRecords(QARRecordKind::NotificationSent);
  return static_cast<int>(std::count_if(sent.begin() + static_cast<long>(mark), sent.end(),
                                        [&](const QARRecord& record) { return record.name == name; }));
}

TEST_P(PatternObjectFieldTest, TheObjectThePatternCopiesIsListedWhenThePanelOpens) {
  Edit();
  if (Widget()) {
    const QARListValQARBaseUnknown_var shown = WidgetPanel()->GetObjectsSelector()->GetObjectList();
    ASSERT_EQ(shown.Size(), 1);
    // Both sides are brought to the base interface first, since two interfaces of one object can
    // have different addresses.
    EXPECT_EQ(shown[1].get(), QARBaseUnknown_var(QARISpecObject_var(sample.pad).get()).get());
  } else {
    QARZVNUISelectorMulti* field = Classic()->GetItemMultiSelector();
    ASSERT_EQ(field->GetFeatureCount(), 1);
    EXPECT_EQ(field->GetFeature(1).get(), QARISpecObject_var(sample.pad).get());
  }
  user->Cancel();
}

TEST_P(PatternObjectFieldTest, APatternOfTheCurrentSolidSaysSoInItsEmptyField) {
  // Without ItemToCopy the pattern copies the current solid. The attribute is removed before
  // Edit(), as the panel fills the field when it opens.
  QARSpecObject::From(pattern.get())->RemoveAttribute("ItemToCopy");
  Edit();
  if (Widget()) {
    EXPECT_EQ(WidgetPanel()->GetObjectsSelector()->GetText(),
              QARMsgCatalog::BuildMessage("QARPrtRectPatternPanelVidWidget", "CurrentSolid", nullptr, 0, ""));
  } else {
    EXPECT_EQ(Classic()->GetItemMultiSelector()->GetFeatureCount(), 0);
    EXPECT_EQ(Classic()->GetItemMultiSelector()->GetNoSelectionText(), QARUnicodeString("Current Solid"));
  }
  user->Cancel();
}

TEST_P(PatternObjectFieldTest, AClickInTheFieldAsksTheCommandForTheObjects) {
  Edit();
  // Marked after the opening, so what the panel sends while it fills itself is left out of the
  // count.
  const size_t mark = Sent();
  user->Click(Widget() ? "ObjToPattSelector" : "FraItem");
  EXPECT_EQ(SentSince(mark, "QARPrtItemNotification"), 1);
  user->Cancel();
}

using ClassicObjectFieldTest = RectPatternPanelScene;

TEST_P(ClassicObjectFieldTest, TheListPanelHandsItsClosingToTheCommandAndForgetsItIsOpen) {
  Edit();
  QARZVNUISelectorMulti* field = Classic()->GetItemMultiSelector();
  ASSERT_TRUE(field->PushBag());
  // The flag is read on both sides of the closing, so a panel that missed the opening fails too.
  EXPECT_EQ(Classic()->IsBagOpened(), 1);
  ASSERT_TRUE(field->PushClose());
  EXPECT_EQ(Classic()->IsBagOpened(), 0);
  user->Cancel();
}

TEST_P(ClassicObjectFieldTest, TheWarningIconShowsForOneOnly) {
  Edit();
  auto* icon = dynamic_cast<QARDialog*>(Classic()->FindDialog("LabWarning"));
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(icon->GetVisibility(), QARDlgHide);
  Classic()->ManageIconForWarning(1);
  EXPECT_EQ(icon->GetVisibility(), QARDlgShow);
  // The icon starts hidden, so it is shown with 1 first; 2 tried alone would prove nothing about
  // hiding.
  Classic()->ManageIconForWarning(2);
  EXPECT_EQ(icon->GetVisibility(), QARDlgHide);
  user->Cancel();
}

TEST_P(ClassicObjectFieldTest, TheResourceChainGoesThroughThePatternPanelToTheToolkit) {
  Edit();
  EXPECT_EQ(Classic()->GetResourceFilename(0), QARString("QARPrtCreateRectangularPatternPanel"));
  EXPECT_EQ(Classic()->GetResourceFilename(1), QARString("QARPrtCreatePatternPanel"));
  // The qualified call skips the panel's overrides and gives the toolkit's own first name. The two
  // panel classes stand before it in the chain, so the toolkit's index 0 is the panel's index 2.
  EXPECT_EQ(Classic()->GetResourceFilename(2), Classic()->QARDialog::GetResourceFilename(0));
  user->Cancel();
}

TEST_P(ClassicObjectFieldTest, HalfOfAStoredValueGoesIntoTheTarget) {
  Edit();
  QARIQvoParm_var source = Rect()->GetSpacingParameter(1);
  QARIQvoParm_var target = Rect()->GetSpacingParameter(2);
  // The target starts at the scene's 70mm, so the 5 shows that half of the source's 10 was written
  // over it.
  source->Valuate(10.0);
  Classic()->SetParmHalf(source, target);
  EXPECT_DOUBLE_EQ(target->GetRealValue(), 5.0);
  user->Cancel();
}

INSTANTIATE_TEST_SUITE_P(Generations, PatternObjectFieldTest, testing::Bool(), GenerationNameOfWidgetFlag);
// The classic tests call Classic() without a branch on Widget(), and it gives null when the widget
// panel is open, so false is the one value they can run with.
INSTANTIATE_TEST_SUITE_P(Classic, ClassicObjectFieldTest, testing::Values(false), GenerationNameOfWidgetFlag);

}  // namespace
