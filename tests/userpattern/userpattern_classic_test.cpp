// The classic user pattern panel as its command opens it: the positions field of either kind and
// its menu by context, a pattern of one geometrical set shown as that set, the current solid asked
// for, the focus at each activation, and the helps of the anchor's and the positions' editors.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UserPatternScene.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/dialoghelp.h"
#include "qar/engine.h"
#include "qar/journal.h"
#include "qar/settings.h"
#include "qar/widgets.h"
#include "qar/zvnselector.h"
#include "userpattern/panels/QARPrtCreateUserPatternPanel.h"

namespace {

// Starts the edit command on the fixture's pattern and reads what the classic panel's fields then
// hold, offer or have in focus. Open works in a fixed order: the panel generation is chosen, the
// pattern is given, and only then is the command started. The tests therefore put settings and the
// positions list in place before they call it. A command started by Open is ended through the
// command selector's cancel, while the journal test goes through Edit and the scripted user, whose
// Cancel also has to bring the item back.
class UserPatternClassicTest : public UserPatternTest {
 protected:
  // Returns the running command, which the caller has to cancel before opening another one.
  QARPrtModifyUserPatternCommand* Open(int context, int createFlag) {
    // With the display flag off the command builds the classic panel, so the flag has to be set
    // before the command starts.
    QARSetVidDisplayRequired(false);
    auto* command = new QARPrtModifyUserPatternCommand(createFlag, context);
    command->SetPattern(pattern);
    QARCommandSelector::Get().StartCommand(command);
    return command;
  }
};

TEST_F(UserPatternClassicTest, InASpecialContextThePositionsFieldHasNoMenu) {
  // Context 0 is the ordinary case that shows the menu can be filled: six entries there, none in 3
  // and 5.
  for (int context : {0, 3, 5}) {
    QARPrtModifyUserPatternCommand* command = Open(context, 0);
    ASSERT_TRUE(command);
    QARZVNUISelectorMulti* field = command->GetClassicPanel()->GetPositionsMultiField();
    ASSERT_TRUE(field);
    EXPECT_EQ(field->GetContextualItems().size(), context == 0 ? 6u : 0u) << "context " << context;
    // Ended inside the loop, so that the next context starts from no running command.
    QARCommandSelector::Get().CancelInnermostCommand();
  }
}

// The anchor's editor has the panel's help and long help; the positions' editor, of either kind,
// one line high, its short help, long help and help.
TEST_F(UserPatternClassicTest, TheAnchorAndPositionsEditorsCarryThePanelsHelps) {
  for (int threeD : {1, 0}) {
    // The setting decides which positions field the panel has, multi for 1 and list for 0, so it
    // is set before the panel is opened.
    prt_pattern_3d = threeD;
    QARPrtModifyUserPatternCommand* command = Open(0, 0);
    ASSERT_TRUE(command);
    QARPrtCreateUserPatternPanel* panel = command->GetClassicPanel();
    ASSERT_TRUE(panel && panel->GetAnchorField() && panel->GetAnchorField()->GetEditor());
    QARDialog* anchor = panel->GetAnchorField()->GetEditor();
    EXPECT_EQ(QARDlgGetHelp(anchor).str(), "Anchor point");
    EXPECT_EQ(QARDlgGetLongHelp(anchor).str(), "Select the point from which the positions are measured");
    // The two getters return different selector classes; the casts bring both to the common base,
    // so the checks below serve either kind.
    QARZVNUISelector* positionsField = threeD ? static_cast<QARZVNUISelector*>(panel->GetPositionsMultiField())
                                              : static_cast<QARZVNUISelector*>(panel->GetPositionsListField());
    ASSERT_TRUE(positionsField && positionsField->GetEditor()) << "3D positions " << threeD;
    QARDialog* positions = positionsField->GetEditor();
    EXPECT_EQ(QARDlgGetShortHelp(positions).str(), "Position Elements.");
    EXPECT_EQ(QARDlgGetLongHelp(positions).str(),
              "Specifies the position Elements, which could be a Sketch of points, 3D points or Axis Systems.");
    EXPECT_EQ(QARDlgGetHelp(positions).str(), "Specifies the Elements to define positions.");
    EXPECT_EQ(positionsField->GetEditor()->GetVisibleTextHeight(), 1);
    QARCommandSelector::Get().CancelInnermostCommand();
  }
}

TEST_F(UserPatternClassicTest, APatternOfOneGeometricalSetShowsThatSet) {
  QARListValQARISpecObject_var positions;
  // The list given is merged by toggling: the sketch is already a position, so naming it again
  // takes it out, while the set is new and joins. {Sketch.Corners} thus becomes {Set.1}.
  positions.Append(QARISpecObject_var(corners));
  positions.Append(QARISpecObject_var(set));
  User()->ModifyPositionsList(positions);
  ASSERT_EQ(PositionNames(), std::vector<std::string>{"Set.1"});
  QARPrtModifyUserPatternCommand* command = Open(0, 0);
  ASSERT_TRUE(command);
  QARZVNUISelectorMulti* field = command->GetClassicPanel()->GetPositionsMultiField();
  ASSERT_EQ(field->GetFeatureCount(), 1);
  // Features are numbered from 1, and the pointers are compared, so the field must hold the set
  // itself and not one of its points.
  EXPECT_EQ(field->GetFeature(1).get(), QARISpecObject_var(set).get());
  QARCommandSelector::Get().CancelInnermostCommand();
}

TEST_F(UserPatternClassicTest, WithoutThreeDPositionsTheFieldShowsTheFirstElementOnly) {
  prt_pattern_3d = 0;
  QARListValQARISpecObject_var positions;
  // The point comes after the sketch the pattern starts with, so the sketch stays the first
  // element and is the one the field must show.
  positions.Append(QARISpecObject_var(pointA));
  User()->ModifyPositionsList(positions);
  QARPrtModifyUserPatternCommand* command = Open(0, 0);
  ASSERT_TRUE(command);
  QARZVNUISelectorList* field = command->GetClassicPanel()->GetPositionsListField();
  ASSERT_TRUE(field);
  ASSERT_EQ(field->GetElementCount(), 1);
  EXPECT_EQ(field->GetElement(1), QARSpecObject::From(corners));
  QARCommandSelector::Get().CancelInnermostCommand();
}

TEST_F(UserPatternClassicTest, TheCurrentSolidAskedForIsJournaled) {
  // Recording starts before the edit opens, so the exact comparison below also proves that opening
  // writes no line.
  QARMacroJournal::StartRecording();
  QARPrtModifyUserPatternCommand* command = Edit();
  ASSERT_TRUE(command);
  // The panel's callback is called directly. The current solid is stored as no item at all, hence
  // the empty item and the Nothing in the journal.
  command->GetClassicPanel()->PushItemSolid(nullptr, nullptr, nullptr);
  EXPECT_FALSE(User()->GetItem());
  EXPECT_EQ(QARMacroJournal::GetLines(), std::vector<std::string>{"userPattern1.put_ItemToCopy Nothing"});
  // The item was already cleared in the model during the edit; Cancel has to put the pad back.
  user->Cancel();
  EXPECT_EQ(User()->GetItem().get(), QARISpecObject_var(sample.pad).get());
}

TEST_F(UserPatternClassicTest, AnEditInThePartContextGivesThePositionsTheFocus) {
  // Context 0 with creation flag 0 is the edit of an existing pattern in the part.
  QARPrtModifyUserPatternCommand* command = Open(0, 0);
  ASSERT_TRUE(command);
  EXPECT_TRUE(command->GetClassicPanel()->GetPositionsMultiField()->IsSelected());
  EXPECT_FALSE(command->GetClassicPanel()->GetAnchorField()->IsSelected());
  QARCommandSelector::Get().CancelInnermostCommand();
}

}  // namespace
