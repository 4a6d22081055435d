/*
 * Keeps the state the hole tests share and drives the creation command through the scripted user.
 * Either creation helper stores the started command in creation, and Definition, Hole and Depth
 * read through it, giving null or 0 while there is nothing to read. Panel controls are found
 * separately, from whichever definition command is current.
 */
#include "HoleScenario.h"

#include <algorithm>

#include "framework/commands/QARPrtModifyCmd.h"
#include "qar/engine.h"
#include "qar/features/part.h"
#include "qar/records.h"
#include "testkit/QARJournalReplay.h"
#include "testkit/QARModelFingerprint.h"
#include "testkit/QARSceneBuilder.h"
#include "testkit/QARShownPanels.h"
#include "testkit/QARTestParts.h"

void HoleScenarioTest::SetUp() {
  QARSessionTest::SetUp();
  sample = QARBuildSamplePart();
  QARFrmEditor::OpenEditor(sample.part);
  // Recording starts once the part is built and open, so the first journal line belongs to the
  // test's own first action.
  QARMacroJournal::StartRecording();
  user = QARScriptedUser(sample.part);
}

QARPrtCreateHoleCom* HoleScenarioTest::CreateOnTop() {
  creation = dynamic_cast<QARPrtCreateHoleCom*>(user.Start("QARPrtCreateHoleCom"));
  if (creation) user.PickCell("face", "Top", "Pad.1");
  return creation;
}

QARPrtCreateHoleCom* HoleScenarioTest::CreateOnTopAt(const QARMathPoint& point) {
  creation = dynamic_cast<QARPrtCreateHoleCom*>(user.Start("QARPrtCreateHoleCom"));
  if (!creation) return nullptr;
  auto path = QARHandle<QARPathElement>::Adopt(QARPickPathOfCell(sample.pad, "Top"));
  auto picked = QARHandle<QARGraphicElementIntersection>::Adopt(new QARGraphicElementIntersection(point));
  // The point travels as the last element of the pick path, below the face.
  path->AddChildElement(picked.get());
  QARCommandSelector::Get().OfferPick(path.get());
  return creation;
}

QARPrtModifyHoleCom* HoleScenarioTest::Definition() const {
  return creation ? creation->GetDefinitionCommand() : nullptr;
}

QARINewHole* HoleScenarioTest::Hole() const { return Definition() ? Definition()->GetHole() : nullptr; }

double HoleScenarioTest::Depth() const {
  QARIHoleLimit_var limit(Hole() ? Hole()->GetLimit() : QARISpecObject_var());
  return limit ? limit->GetLengthValue() : 0.0;
}

HoleScenarioTest::Lines HoleScenarioTest::ShownKeys() { return QARShownCatalogKeys(); }

namespace {

// Depth first: a child's whole subtree is searched before its next sibling, so a deeper namesake
// under an earlier child wins. The starting dialog itself is not matched.
QARDialog* FindBelow(QARDialog* within, const std::string& name) {
  if (!within) return nullptr;
  for (QARDialog* child : within->GetDialogChildren()) {
    if (name == child->GetName()) return child;
    if (QARDialog* found = FindBelow(child, name)) return found;
  }
  return nullptr;
}

}  // namespace

QARDialog* HoleScenarioTest::PanelControl(const std::string& path) const {
  QARPrtModifyCmd* current = QARPrtModifyCmd::GetCurrent();
  QARDialog* found = current ? current->GiveMyPanel() : nullptr;
  // For "FrmPar/EditKVD" the pieces are 0 to 6 and 7 to 14; min turns a missing slash into the
  // path's end, and start 15 then stops the loop.
  for (size_t start = 0; found && start <= path.size();) {
    const size_t end = std::min(path.find('/', start), path.size());
    found = FindBelow(found, path.substr(start, end - start));
    start = end + 1;
  }
  return found;
}

void HoleScenarioTest::ExpectJournalReplaysToThePartMade() {
  QARReplayJournalOnAFreshScene(sample.part,
                                [this] {
                                  // Same build and open steps as SetUp, after a reset, so the
                                  // replayed lines meet the state they were recorded from.
                                  QARResetSession();
                                  sample = QARBuildSamplePart();
                                  QARFrmEditor::OpenEditor(sample.part);
                                  return sample.part;
                                },
                                {.fingerprint = QARModelFingerprintWithoutDisplay});
}
