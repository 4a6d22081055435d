// The scene of the tests that play one command with either panel generation: the box part with a
// recording journal, the command started by its dictionary name with the classic or the widget
// panel, the widget's named children and the journal written since a mark. Command gives its
// classic panel (GetPanel) and its widget (GetWidget).
#pragma once

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "qar/journal.h"
#include "qar/kstselectors.h"
#include "qar/widgets.h"
#include "testkit/QARBoxPartUserTest.h"

template <class Command>
class QARPanelGenerationsTest : public QARBoxPartUserTest {
 protected:
  void SetUp() override {
    QARBoxPartUserTest::SetUp();
    QARMacroJournal::StartRecording();
  }
  // A part in a session of its own, still recorded.
  void Open() {
    QARBoxPartUserTest::Open();
    QARMacroJournal::StartRecording();
  }
  // The command of that name, started with the widget panel when widget, else with the classic
  // one; it must show that panel only.
  void StartWith(const char* dictionaryName, bool widget) {
    QARSetVidDisplayRequired(widget);
    command = dynamic_cast<Command*>(user->Start(dictionaryName));
    ASSERT_TRUE(command);
    ASSERT_EQ(command->GetWidget() != nullptr, widget);
    ASSERT_EQ(command->GetPanel() != nullptr, !widget);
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
  // The journal since mark, its variables' numbers left out: they count on across the session.
  static std::string JournalSince(size_t mark) {
    const std::vector<std::string> lines = QARMacroJournal::GetLines();
    std::string journal;
    for (size_t i = mark; i < lines.size(); ++i) journal += lines[i] + "\n";
    return std::regex_replace(journal, std::regex("([A-Za-z])[0-9]+"), "$1#");
  }

  Command* command = nullptr;
};
