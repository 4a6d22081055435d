// The scene of the tests that play one command with either panel generation: the box part with a
// recording journal, the command started by its dictionary name with the classic or the widget
// panel, the widget's named children, whether its help picture can be moved and the journal written
// since a mark, and the command started on a solid whose top is made of two faces that continue
// each other (the seamed solid) with the temporary colours of its faces, and whether its panel is
// shown. Command gives its classic panel (GetPanel) and its widget (GetWidget).
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "qar/dialog.h"
#include "qar/engine.h"
#include "qar/features/part.h"
#include "qar/journal.h"
#include "qar/kstselectors.h"
#include "qar/layout.h"
#include "qar/vidcontrols.h"
#include "qar/widgets.h"
#include "testkit/QARBoxPartUserTest.h"
#include "testkit/QARSceneBuilder.h"
#include "testkit/QARShownPanels.h"
#include "testkit/QARStackedCommand.h"

template <class Command>
class QARPanelGenerationsTest : public QARBoxPartUserTest {
 protected:
  void SetUp() override {
    QARBoxPartUserTest::SetUp();
    QARMacroJournal::StartRecording();
    DressScene();
  }
  // A part in a session of its own, still recorded, dressed as the first.
  void Open() {
    QARBoxPartUserTest::Open();
    QARMacroJournal::StartRecording();
    DressScene();
  }
  // What a test's scene adds to the box once the journal records, in the first session and in
  // every part Open makes.
  virtual void DressScene() {}
  // The command of that name (with its argument when there is one), started with the widget panel
  // when widget, else with the classic one; it must show that panel only.
  void StartWith(const char* dictionaryName, bool widget, const char* argument = nullptr) {
    QARSetVidDisplayRequired(widget);
    command = dynamic_cast<Command*>(argument ? user->Start(dictionaryName, argument) : user->Start(dictionaryName));
    ASSERT_TRUE(command);
    ASSERT_EQ(command->GetWidget() != nullptr, widget);
    ASSERT_EQ(command->GetPanel() != nullptr, !widget);
  }
  // In a part of its own, the seamed solid "Solid" (QARSceneBuilder::AddSeamedBox) at the end of
  // the box's body, current, and the command of that name started on it as StartWith does.
  void StartOnSeamedSolid(const char* dictionaryName, bool widget) {
    Open();
    seamedSolid = QARSceneBuilder::AddSeamedBox("Solid", box.body, 100.0, 50.0, 20.0);
    QARIPrtPart_var(box.part)->SetCurrentFeature(QARISpecObject_var(seamedSolid));
    StartWith(dictionaryName, widget);
  }
  // A pick of the seamed solid's face of that label.
  void PickOnSeamedSolid(const char* label) { user->PickCell("face", label, "Solid"); }
  // The temporary colour the view shows over that face of the seamed solid, {-1, -1, -1} without
  // one.
  std::array<int, 3> SeamedSolidColourOf(const char* label) const {
    return QARSceneBuilder::TemporaryColourOf(seamedSolid, label);
  }
  // Whether the command's panel, of either generation, is shown.
  bool PanelShown() const {
    if (QARVidFraDialog* dialog = command->GiveMyVidPanel()) return dialog->GetVisibleFlag() != 0;
    return command->GetPanel()->GetVisibility() == QARDlgShow;
  }
  // A command the user starts over the running one hides its panel until the user escapes it;
  // the command runs on.
  void ExpectPanelHiddenUnderAStackedCommand() {
    ASSERT_TRUE(PanelShown());
    QARStackedCommand::StartOverRunning();
    EXPECT_FALSE(PanelShown());
    QARCommandSelector::Get().CancelInnermostCommand();
    EXPECT_TRUE(PanelShown());
    EXPECT_TRUE(QARCommandSelector::Get().IsRunning(command));
  }
  // The widget's child of that name, as Control (null when it is not one).
  template <class Control>
  Control* Child(const char* name) const {
    return dynamic_cast<Control*>(command->GetWidget()->RetrieveSypNamedObject(name));
  }
  // The number of entries of a widget selector's contextual menu.
  size_t MenuSize(const char* selector) const {
    return Child<QARKstVidSelectorBase>(selector)->GetContextualMenu().GetItems().size();
  }
  // The widget's help picture does not move: once the host gives its viewer the graphic window,
  // every move of the viewpoint is locked.
  void ExpectTheHelpPictureCannotBeMoved() const {
    auto* viewer = Child<QARVidCtl2DViewer>("HelpingPictureImageViewer");
    ASSERT_TRUE(viewer);
    viewer->SwapGraphicWindow();
    QARVizViewer* hidden = viewer->GetHiddenViewer();
    ASSERT_TRUE(hidden);
    EXPECT_EQ(hidden->GetViewpointEditor(hidden->GetMain3DViewpoint())->GetTransformationsEventsLocks(), 0x1555);
  }
  // The journal since mark, its variables' numbers left out: they count on across the session.
  static std::string JournalSince(size_t mark) { return QARJournalSince(mark); }

  Command* command = nullptr;
  QARSpecObject* seamedSolid = nullptr;
};
