// What the hole scenarios share: the sample part open in its editor with the journal recording,
// the scripted user, and the hole the creation command made from a pick of the pad's top face.
#pragma once

#include <string>
#include <vector>

#include "hole/QARPrtCreateHoleCom.h"
#include "hole/QARPrtModifyHoleCom.h"
#include "qar/dialog.h"
#include "qar/editor.h"
#include "qar/features/hole.h"
#include "qar/journal.h"
#include "testkit/QARSamplePart.h"
#include "testkit/QARScriptedUser.h"
#include "testkit/QARSessionTest.h"

class HoleScenarioTest : public QARSessionTest {
 public:
  using Lines = std::vector<std::string>;

 protected:
  void SetUp() override;

  // The creation command started by its dictionary name, with the pad's top face picked (by a pick
  // in the view at point when given).
  QARPrtCreateHoleCom* CreateOnTop();
  QARPrtCreateHoleCom* CreateOnTopAt(const QARMathPoint& point);
  // The hole the running creation command made; null before.
  QARINewHole* Hole() const;
  QARPrtModifyHoleCom* Definition() const;
  QARSpecObject* HoleSpec() const { return QARSpecObject::From(Hole()); }
  double Depth() const;
  // The keys of the error windows shown, in order.
  static Lines ShownKeys();
  static Lines Journal() { return QARMacroJournal::GetLines(); }
  // The journal's lines from position first on; none when it has no more.
  static Lines JournalFrom(size_t first) {
    const Lines lines = Journal();
    return first > lines.size() ? Lines{} : Lines(lines.begin() + static_cast<long>(first), lines.end());
  }
  // The control of the current definition command's classic panel reached by path ("FrmPar/EditKVD": a
  // control named "EditKVD" under one named "FrmPar"), or null.
  QARDialog* PanelControl(const std::string& path) const;

  QARSamplePart sample{};
  QARScriptedUser user{nullptr};
  QARPrtCreateHoleCom* creation = nullptr;

  // The session's macro, replayed on a fresh sample part open in its editor, plays whole and makes
  // the part the user made; the fresh part is the fixture's sample from then on.
  void ExpectJournalReplaysToThePartMade();
};
