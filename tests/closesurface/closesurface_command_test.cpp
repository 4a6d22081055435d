// A close surface made by its dictionary name: its creation journaled in each context, the object
// to close picked (a single plane face refused), OK waiting for it, the widget's menu, the edit
// extension, edit and Cancel, and the recorded macro replayed on another part.
#include <gtest/gtest.h>

#include <map>
#include <utility>

#include "CloseSurfaceTestScene.h"
#include "closesurface/QARPrtCloseEdit.h"
#include "qar/editextensions.h"
#include "qar/features/shape.h"
#include "qar/features/update.h"
#include "qar/updateui.h"
#include "qar/zvnselector.h"
#include "testkit/QARModelFingerprint.h"

namespace {

class CloseSurfaceCommandTest : public CloseSurfaceTestScene, public ::testing::WithParamInterface<bool> {};

TEST_P(CloseSurfaceCommandTest, EachContextCreatesAndJournalsItsCloseSurface) {
  struct Case {
    const char* argument;
    int context;
    const char* creation;
  };
  const Case cases[] = {{nullptr, 0, "closeSurface1 = part1.AddNewCloseSurface(Nothing)"},
                        {"PART", 0, "closeSurface1 = part1.AddNewCloseSurface(Nothing)"},
                        {"Volume", 4, "closeSurface1 = part1.AddNewVolumeCloseSurface(Nothing)"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.argument ? c.argument : "no argument");
    Open();
    StartClose(c.argument, GetParam());
    EXPECT_EQ(command->GetContext(), c.context);
    EXPECT_EQ(command->GetCreatedByName(), 1);
    EXPECT_EQ(Journal(), std::vector<std::string>{c.creation});
    const QARIMf3DBehavior2_var volume(Closing());
    EXPECT_EQ(volume && SUCCEEDED(volume->IsAVolume()), c.context == 4);
    user->Cancel();
    EXPECT_FALSE(Closing());
  }
}

TEST_P(CloseSurfaceCommandTest, TheObjectPickedIsClosedAndJournaled) {
  StartClose(nullptr, GetParam());
  EXPECT_ANY_THROW(user->OK()) << "OK waits for the object to close";
  user->Pick("Surface.Fold");
  EXPECT_EQ(Closing()->GetSurface().get(), QARISpecObject_var(fold).get());
  user->OK();
  EXPECT_EQ(Journal(), (std::vector<std::string>{
                           "closeSurface1 = part1.AddNewCloseSurface(Nothing)",
                           "closeSurface1.put_Surface ref(hybridShape1)",
                       }));
  EXPECT_TRUE(ShownKeys().empty());
}

TEST_P(CloseSurfaceCommandTest, ASinglePlaneFaceIsNotTaken) {
  StartClose(nullptr, GetParam());
  user->Pick("Surface.Flat");
  EXPECT_FALSE(Closing()->GetSurface());
  EXPECT_EQ(Journal().size(), 1u);
  EXPECT_TRUE(ShownKeys().empty()) << "a refused element says nothing";
  user->Pick("Surface.Pieces");
  EXPECT_EQ(Closing()->GetSurface().get(), QARISpecObject_var(pieces).get()) << "two faces may be closed";
  user->Cancel();
}

TEST_P(CloseSurfaceCommandTest, EditAndCancelGiveThePartBack) {
  StartClose(nullptr, GetParam());
  user->Pick("Surface.Fold");
  user->OK();
  const std::string before = QARModelFingerprint(box.part);
  const std::string name = QARSpecObject::From(QARISpecObject_var(Closing().get()).get())->GetName().str();
  QARSetVidDisplayRequired(GetParam());
  command = dynamic_cast<QARPrtModifyCloseCom*>(user->Edit(name));
  ASSERT_TRUE(command);
  EXPECT_EQ(command->GetCreatedByName(), 0);
  user->Pick("Surface.Pieces");
  EXPECT_EQ(Closing()->GetSurface().get(), QARISpecObject_var(pieces).get());
  user->Cancel();
  EXPECT_EQ(QARModelFingerprint(box.part), before);
}

TEST_P(CloseSurfaceCommandTest, TheRecordedMacroMakesTheSameCloseSurfaceOnAnotherPart) {
  StartClose(nullptr, GetParam());
  user->Pick("Surface.Fold");
  user->OK();
  const QARMacroScript script = QARMacroScript::Capture(box.part, 1);
  Open();
  QARMacroScript::Renaming renamed;
  ASSERT_EQ(script.Replay(box.part, &renamed), "");
  ASSERT_FALSE(renamed.empty());
  const QARIClose_var replayed(box.part->FindByName(renamed.back().second.c_str()));
  ASSERT_TRUE(replayed);
  EXPECT_EQ(replayed->GetSurface().get(), QARISpecObject_var(fold).get());
}

// An OK that reaches the command without an object to close is refused with its reason and the
// command stays open.
TEST_P(CloseSurfaceCommandTest, AnOKWithNothingToCloseIsRefusedWithItsReason) {
  StartClose(nullptr, GetParam());
  command->SendNotification(command, new QARDlgDiaOKNotification);
  EXPECT_TRUE(QARCommandSelector::Get().IsRunning(command));
  ASSERT_FALSE(ShownKeys().empty());
  EXPECT_EQ(ShownKeys().back(), "PrtCloseNoObject");
  user->Pick("Surface.Fold");
  user->OK();
  EXPECT_EQ(Closing()->GetSurface().get(), QARISpecObject_var(fold).get());
}

// An OK whose update the host cannot run (its update command cannot be made) ends as one whose
// update ran: an object to close without a face is refused by the update as it would be then (the
// extraction it offers refused, so that the feature stays as its update left it).
TEST_P(CloseSurfaceCommandTest, AnOKWhoseUpdateCannotRunEndsAsOneWhoseUpdateRan) {
  std::map<bool, std::pair<bool, bool>> outcomes;
  for (const bool updateUI : {true, false}) {
    SCOPED_TRACE(updateUI ? "the update runs" : "the update command cannot be made");
    Open();
    StartClose(nullptr, GetParam());
    user->Pick("Surface.Wire");
    if (!updateUI) QARUpdateUI::FailNextCreation();
    QARScriptedUser::Answer(false);
    user->OK();
    const QARIClose_var closing = Closing();
    ASSERT_TRUE(closing);
    const bool running = QARCommandSelector::Get().IsRunning(command);
    outcomes[updateUI] = {running, QARMfUpdateControl::IsInError(QARISpecObject_var(closing.get()).get())};
    if (running) user->Cancel();
  }
  EXPECT_EQ(outcomes[false], outcomes[true]);
  EXPECT_TRUE(outcomes[true].second) << "a wire closes nothing";
}

INSTANTIATE_TEST_SUITE_P(BothPanels, CloseSurfaceCommandTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Widget" : "Classic"; });

class CloseSurfaceWidgetTest : public CloseSurfaceTestScene {};

// The selector's menu offers the three operation items, and the five view items before them once
// there is an object to close.
TEST_F(CloseSurfaceWidgetTest, TheMenuGainsTheViewItemsOnceThereIsAnObject) {
  StartClose(nullptr, true);
  QARKstVidSelector* selector = command->GetWidget()->GetSelector();
  ASSERT_TRUE(selector);
  EXPECT_EQ(selector->GetContextualMenu().GetItems().size(), 3u);
  EXPECT_EQ(selector->GetContextualMenu().GetItems().front().second, "QARZVNExtractMenu");
  user->Pick("Surface.Fold");
  EXPECT_EQ(selector->GetContextualMenu().GetItems().size(), 8u);
  EXPECT_EQ(selector->GetContextualMenu().GetItems().front().second, "QARZVNCenterGraphMenu");
  command->GetWidget()->SetObjectToCloseSelector(QARISpecObject_var());
  EXPECT_EQ(selector->GetContextualMenu().GetItems().size(), 8u) << "an empty handle changes nothing";
  user->Cancel();
}

TEST_F(CloseSurfaceWidgetTest, TheClassicPanelBuildsItsFieldOnce) {
  StartClose(nullptr, false);
  QARZVNUISelector* field = command->GetPanel()->GetField();
  ASSERT_TRUE(field);
  command->GetPanel()->Build();
  EXPECT_EQ(command->GetPanel()->GetField(), field);
  user->Pick("Surface.Fold");
  EXPECT_EQ(field->GetShownElement(), fold);
  user->Cancel();
}

}  // namespace
