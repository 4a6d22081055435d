// The fillet scenarios' part and starts.
#include "FilletScenarioFixture.h"

#include <algorithm>

#include "fillet/base/QARPrtModifyBaseFilletCommand.h"
#include "fillet/launchers/FilletCreationLauncher.h"
#include "qar/agents.h"
#include "qar/brep.h"
#include "qar/dialog.h"
#include "qar/editor.h"
#include "qar/engine.h"
#include "qar/features/fillet.h"
#include "qar/journal.h"
#include "qar/selection.h"
#include "qar/zvnselector.h"
#include "testkit/QARSceneBuilder.h"
#include "testkit/QARScriptedUser.h"
#include "testkit/QARShownPanels.h"

// Starts fillet commands by name on a box part with two extra surface bodies, and reads back what
// they did. Start remembers its command, and Launcher, Definition, HandedFillet and PanelList each
// go one step further from it, giving null once a link is missing. Results are read from the
// part's tree, the journal, the shown messages and the editor's selection sets. SetUp starts
// recording last, after the part is built and opened. JournalSince and ErrorsSince take a count
// read before the action under test.
void FilletScenarioTest::SetUp() {
  QARSessionTest::SetUp();
  box = QARBuildBoxPart();
  surfaces = QARAddTestFeature(box.part, "GeometricalSet", "Geometrical Set.1");
  seamed = QARSceneBuilder::AddSeamedBox("Surface.1", surfaces, 40.0, 20.0, 10.0);
  other = QARSceneBuilder::AddBox("Surface.2", surfaces, 10.0, 10.0, 10.0);
  QARFrmEditor::OpenEditor(box.part);
  QARMacroJournal::StartRecording();
}

// Cancelling from the innermost command outwards ends nested commands before those that started
// them, and none is left running when the session goes.
void FilletScenarioTest::TearDown() {
  while (!QARCommandSelector::Get().GetRunningCommands().empty()) QARCommandSelector::Get().CancelInnermostCommand();
  QARSessionTest::TearDown();
}

QARCommand* FilletScenarioTest::Start(const char* name, const char* context) {
  // The dictionary takes a non-const argument, hence the cast. A name that creates nothing, or
  // something that is no command, gives null, and started_ is then cleared too.
  auto* made = dynamic_cast<QARCommand*>(QARClassDictionary::Get().CreateByName(name, const_cast<char*>(context)));
  started_ = made ? QARCommandSelector::Get().StartCommand(made) : nullptr;
  return started_;
}

bool FilletScenarioTest::IsRunning(QARCommand* command) const { return QARCommandSelector::Get().IsRunning(command); }

std::vector<std::string> FilletScenarioTest::Fillets() const {
  std::vector<std::string> names;
  // The tree is walked with a stack, so later children come first: Fillets F1 and F2 added in that
  // order under one parent are listed as F2, F1. Compare with that order in mind.
  std::vector<QARSpecObject*> pending = {box.part};
  while (!pending.empty()) {
    QARSpecObject* object = pending.back();
    pending.pop_back();
    if (object->IsSubTypeOf("Fillet")) names.push_back(object->GetName().str());
    for (const auto& child : object->GetChildren()) pending.push_back(child.get());
  }
  return names;
}

QARSpecObject* FilletScenarioTest::Fillet(const char* name) const { return box.part->FindByName(name); }

std::vector<std::string> FilletScenarioTest::Journal() const { return QARMacroJournal::GetLines(); }

std::vector<std::string> FilletScenarioTest::ShownErrorKeys() const { return QARShownMessageKeys(); }

int FilletScenarioTest::HighlightedCount() const { return QARFrmEditor::GetCurrentEditor()->GetHSO()->GetSize(); }
int FilletScenarioTest::SelectedCount() const { return QARFrmEditor::GetCurrentEditor()->GetCSO()->GetSize(); }

FilletCreationLauncher* FilletScenarioTest::Launcher() const {
  // IsRunning comes before the cast because a command that has ended may be destroyed, and
  // dynamic_cast would read the object.
  return started_ && IsRunning(started_) ? dynamic_cast<FilletCreationLauncher*>(started_) : nullptr;
}

QARPrtModifyBaseFilletCommand* FilletScenarioTest::Definition() const {
  return Launcher() ? Launcher()->GetDefinition() : nullptr;
}

QARISpecObject_var FilletScenarioTest::HandedFillet() const {
  // The definition must already hold a feature, but the fillet returned is the launcher's, so a
  // test sees what was handed over.
  return Definition() && Definition()->GiveMyFeature() ? Launcher()->GetFillet() : QARISpecObject_var();
}

void FilletScenarioTest::PressOK() { QARScriptedUser(box.part).OK(); }
void FilletScenarioTest::PressCancel() { QARScriptedUser(box.part).Cancel(); }

std::vector<std::string> FilletScenarioTest::ResourceChain(QARCommand* command) {
  std::vector<std::string> chain;
  auto* agent = dynamic_cast<QARDialogAgent*>(command);
  // The chain ends at the first null or empty name; the limit of 10 stops an agent that answers
  // every index.
  for (int index = 0; agent && index < 10; ++index) {
    const char* file = agent->GetResourceFilename(index);
    if (!file || !*file) break;
    chain.emplace_back(file);
  }
  return chain;
}

QARZVNUISelectorMulti* FilletScenarioTest::PanelList(const char* name) const {
  QARDlgDialog* panel = Definition() ? Definition()->GiveMyPanel() : nullptr;
  // Null also stands for a control that is missing or is no multi-selection list.
  return panel ? dynamic_cast<QARZVNUISelectorMulti*>(panel->FindDialog(name)) : nullptr;
}

std::vector<std::string> FilletScenarioTest::Labels(const QARListValQARISpecObject_var& objects) {
  std::vector<std::string> labels;
  for (int i = 1; i <= objects.Size(); ++i) {
    QARListValQARBaseUnknown_var accesses;
    // An object without this interface leaves the list empty and is labelled "?", so labels and
    // objects stay in step. Of several cells only the first is named.
    if (QARIMfBRep_var brep{objects[i].get()}) brep->GetBRepElements(accesses);
    labels.push_back(accesses.Size() ? QARIBRepAccess_var(accesses[1].get())->GetCell()->GetLabel() : "?");
  }
  return labels;
}

std::vector<std::string> FilletScenarioTest::Names(const QARListValQARISpecObject_var& objects) {
  std::vector<std::string> names;
  for (int i = 1; i <= objects.Size(); ++i) names.push_back(QARSpecObject::From(objects[i].get())->GetName().str());
  return names;
}

std::vector<std::string> FilletScenarioTest::JournalSince(size_t lines) const {
  const std::vector<std::string> all = Journal();
  // With 5 lines in the journal, a count of 3 gives the last two; a count of 8 is cut to 5 and
  // gives none, not a range past the end.
  return {all.begin() + static_cast<long>(std::min(lines, all.size())), all.end()};
}

std::vector<std::string> FilletScenarioTest::ErrorsSince(size_t shown) const {
  const std::vector<std::string> all = ShownErrorKeys();
  return {all.begin() + static_cast<long>(std::min(shown, all.size())), all.end()};
}

std::vector<std::string> FilletScenarioTest::FaceLabels(std::initializer_list<QARISpecObject_var> faces) {
  std::vector<std::string> labels;
  for (const QARISpecObject_var& face : faces) {
    QARListValQARISpecObject_var one;
    one.Append(face);
    // A null face gives an empty text, while a face without a cell gives "?" from Labels. The list
    // holds one face, so front() has an entry to read.
    labels.push_back(face ? Labels(one).front() : "");
  }
  return labels;
}

std::vector<std::string> FilletScenarioTest::LimitingNames(const QARISpecObject_var& fillet) {
  QARListValQARISpecObject_var limits;
  const QARListValQARBaseUnknown_var held = QARIFillet_var(fillet.get())->GetLimitingElements();
  // The fillet hands out plain objects; each is turned into a spec object, in the same order,
  // because Names takes that kind of list.
  for (int i = 1; i <= held.Size(); ++i) limits.Append(QARISpecObject_var(held[i].get()));
  return Names(limits);
}
