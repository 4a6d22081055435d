// What the tests of the definition commands started through their launchers share: the box part
// opened in an editor with the macro journal recording, the start of a launcher by its name with
// the host's context string, the definition command running, a new session in the panel
// generation asked, the same gestures played in both panel generations with their journals
// compared, the panel's fields clicked and the error panels shown.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "PanelJournals.h"
#include "framework/commands/QARPrtModifyCmd.h"
#include "testkit/QARSessionTest.h"
#include "testkit/QARTestParts.h"

class QARCommand;
class QARScriptedUser;

class FilletLauncherTest : public QARSessionTest {
 protected:
  using Lines = std::vector<std::string>;

  void SetUp() override;
  // Cancels what still runs, lets the delayed destructions happen before the session's check and
  // gives the classic panel back.
  void TearDown() override;
  // A new session with the panel generation asked, so that each run names its objects as the
  // first one does.
  void Renew(bool widget);
  // The gestures of play run in a new session of each panel generation (Renew), the classic panel
  // first: each run keeps the journal it left (KeepJournal), and both must be the same.
  template <class Play>
  void ExpectTheSameJournalFromBothPanels(Play play) {
    journals_.ExpectAlike([this](bool widget) { Renew(widget); }, play);
  }
  // The journal given (by default as it stands), kept as the one this panel's run left.
  void KeepJournal(Lines journal = Journal()) { journals_.Keep(std::move(journal)); }
  static Lines Journal();
  // The launcher registered under name, made with context and started; null when none is made.
  static QARCommand* StartLauncher(const char* name, const char* context = "PART");
  // The definition command running, as the class given; null for another.
  template <class Command>
  static Command* Running() {
    return dynamic_cast<Command*>(QARPrtModifyCmd::GetCurrent());
  }
  // A field of the panel clicked: the classic control, or the widget's selector of that name.
  static void ClickField(QARScriptedUser& user, bool widget, const char* classic, const char* selector);
  // The variation points field clicked in the panel shown.
  static void ClickPointsField(QARScriptedUser& user, bool widget);
  // The keys of the error panels shown, in order, and their texts.
  static Lines ShownErrorKeys();
  static Lines ShownTexts();

  QARTestBoxPart box{};

 private:
  PanelJournals journals_;
};
