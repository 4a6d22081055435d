// The editor and its selection sets: the paths it keeps, the sets' order, uniqueness and
// references, the valuing of the current selection's clients when their state is entered, the
// paths of model objects, and the coloured paths of the highlighted set.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "mmui_test_support.h"
#include "qar/agents.h"
#include "qar/selection.h"
#include "qar/statecommand.h"

namespace mmuitest {
namespace {

using Names = std::vector<std::string>;

// Lists the names from the root to the leaf, so a test can compare a whole path with a short list.
// It suits paths whose elements are all spec objects, since each one is turned into one to ask for
// its name.
Names NamesOf(const QARPathElement& path) {
  Names names;
  for (int i = 0; i < path.GetSize(); ++i) names.push_back(QARSpecObject::From(path[i])->GetName().str());
  return names;
}

// Hands the path over in a handle, so the tests need not release it. Two calls for the same object
// give two different path elements with the same leaf, and the sets below treat these as different
// elements.
QARHandle<QARPathElement> PathOf(QARSpecObject* object) {
  QARPathElement* path = nullptr;
  QARIPathAccess_var(object)->GetPathElement(&path);
  return QARHandle<QARPathElement>::Adopt(path);
}

TEST_F(EditorTest, AnOpenedEditorIsCurrentWithItsPathsOnTheRoot) {
  EXPECT_EQ(QARFrmEditor::GetCurrentEditor(), editor);
  EXPECT_EQ(NamesOf(editor->GetRootPath()), (Names{"Part1"}));
  EXPECT_EQ(NamesOf(editor->GetActiveObjectPath()), (Names{"Part1"}));
  EXPECT_EQ(NamesOf(editor->GetUIActiveObject()), (Names{"Part1"}));

  editor->SetUIActiveObject(*PathOf(box.body));
  EXPECT_EQ(NamesOf(editor->GetUIActiveObject()), (Names{"Part1", "PartBody"}));
  // Setting a new active object moves the old one into the previous path, so the earlier {"Part1"}
  // is found there.
  EXPECT_EQ(NamesOf(editor->GetPreviousUIActiveObject()), (Names{"Part1"}));

  // Ending the session ends its editor too, and the current editor becomes null and does not point
  // to one that is gone.
  QARResetSession();
  EXPECT_EQ(QARFrmEditor::GetCurrentEditor(), nullptr);
}

TEST_F(EditorTest, ASetKeepsEachElementOnceInOrderWithAReference) {
  QARCSO* cso = editor->GetCSO();
  QARHandle<QARPathElement> pad = PathOf(box.pad), sketch = PathOf(box.sketch);
  // Taken after both handles exist, so any difference later comes from the set.
  const ULONG refsBefore = pad->GetRefCount();

  cso->AddElement(pad.get(), 0);
  cso->AddElement(sketch.get(), 0);
  // The pad is already in the set, so nothing is added. The call leaves out the 0 that kept the
  // group open in the two calls above, and so it still ends the group, which makes the count 1.
  cso->AddElement(pad.get());

  EXPECT_EQ(cso->GetSize(), 2);
  // Positions start at 1, and a position past the end gives null.
  EXPECT_EQ(cso->GetElement(1), pad.get());
  EXPECT_EQ(cso->GetElement(2), sketch.get());
  EXPECT_EQ(cso->GetElement(3), nullptr);
  // The pad was added twice but is kept once, so the set holds one more reference and not two.
  // RemoveElement gives that one back.
  EXPECT_EQ(pad->GetRefCount(), refsBefore + 1);
  EXPECT_EQ(cso->GetEndOfAdditionsCount(), 1);  // the last addition ended the group
  // Sets the walk back to the start. Each NextElement then moves on by one, and null marks the
  // end.
  cso->InitElementList();
  EXPECT_EQ(cso->NextElement(), pad.get());
  EXPECT_EQ(cso->NextElement(), sketch.get());
  EXPECT_EQ(cso->NextElement(), nullptr);

  cso->RemoveElement(pad.get());
  EXPECT_FALSE(cso->IsPresent(pad.get()));
  EXPECT_EQ(pad->GetRefCount(), refsBefore);
  cso->Empty();
  EXPECT_EQ(cso->GetSize(), 0);
}

// A set answers the elements designating an object, by a path's leaf or by the element itself,
// and keeps the order of those left when one in the middle goes.
TEST_F(EditorTest, ASetAnswersTheElementsDesignatingAnObjectAndKeepsItsOrderAfterARemoval) {
  QARHSO* hso = editor->GetHSO();
  QARHandle<QARPathElement> pad = PathOf(box.pad), sketch = PathOf(box.sketch), padAgain = PathOf(box.pad);
  hso->AddElement(pad.get());
  hso->AddElement(sketch.get());
  // This adds the object itself, not a path to it. The set now holds the pad in three forms: two
  // separate paths and the bare object.
  hso->AddElement(box.pad);
  hso->AddElement(padAgain.get());

  std::vector<QARBaseUnknown*> designating = hso->GetElementsDesignating(box.pad);
  // Both lists are sorted by address, because the test leaves open the order in which the elements
  // are answered.
  std::sort(designating.begin(), designating.end());
  std::vector<QARBaseUnknown*> expected{pad.get(), box.pad, padAgain.get()};
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(designating, expected);
  EXPECT_EQ(hso->GetElementsDesignating(sketch.get()), std::vector<QARBaseUnknown*>{sketch.get()});

  // The middle element goes first and then the leading one, so the remaining two move up to
  // positions 1 and 2 in their old order.
  hso->RemoveElement(sketch.get());
  hso->RemoveElement(pad.get());
  EXPECT_TRUE(hso->GetElementsDesignating(box.sketch).empty());
  ASSERT_EQ(hso->GetSize(), 2);
  EXPECT_EQ(hso->GetElement(1), box.pad);
  EXPECT_EQ(hso->GetElement(2), padAgain.get());
  // padAgain has the same leaf and is still in the set, so presence goes by the element itself and
  // not by the object it designates.
  EXPECT_FALSE(hso->IsPresent(pad.get()));

  hso->Empty();
  EXPECT_TRUE(hso->GetElementsDesignating(box.pad).empty());
  EXPECT_FALSE(hso->IsPresent(box.pad));
}

// A command whose initial state holds one path element agent on features; the agent's value ends
// the command, so a command still running after its start was not valued.
class SelectingCommand : public QARStateCommand {
 public:
  // The agent is made here because BuildGraph needs it; the destructor releases it.
  SelectingCommand(bool client, QARAgentBehavior behavior) : QARStateCommand("Selecting"), client_(client) {
    agent_ = new QARPathElementAgent("Feature", behavior);
    agent_->SetElementType("MechanicalFeature");
  }
  ~SelectingCommand() override { agent_->Release(); }
  void BuildGraph() override {
    QARDialogState* state = GetInitialState("Select");
    state->AddDialogAgent(agent_);
    if (client_) AddCSOClient(agent_);
    // A transition to a null state ends the command, so it finishes as soon as the agent has a
    // value.
    AddTransition(state, nullptr, IsOutputSetCondition(agent_));
  }

 private:
  bool client_;
  QARPathElementAgent* agent_;
};

// client tells whether the agent is registered as a client of the current selection, behavior is
// what the agent is made with, and valued is the outcome expected.
struct ClientCase {
  const char* name;
  bool client;
  QARAgentBehavior behavior;
  bool valued;
};

TEST_F(EditorTest, ClientsOfTheCurrentSelectionAreValuedFromItWhenTheirStateIsEntered) {
  const std::vector<ClientCase> cases = {
      {"registered client", true, QARAgentBhvNone, true},
      {"behaviour valued from the selection", false, QARAgentBhvTakesPicks, true},
      {"client that refuses the selection", true, QARAgentBhvTakesNoPick, false},
      {"plain agent", false, QARAgentBhvNone, false},
  };
  for (const ClientCase& c : cases) {
    SCOPED_TRACE(c.name);
    QARHandle<QARPathElement> body = PathOf(box.body), pad = PathOf(box.pad);
    // The body goes in first, so in the valued cases the agent has to pass over an element of the
    // wrong type to reach the pad.
    editor->GetCSO()->AddElement(body.get());  // not a feature: skipped
    editor->GetCSO()->AddElement(pad.get());

    QARCommand* command = QARCommandSelector::Get().StartCommand(new SelectingCommand(c.client, c.behavior));

    // A valued agent has already ended the command when StartCommand returns, so the pointer is
    // only compared and never followed.
    EXPECT_EQ(QARCommandSelector::Get().GetActiveCommand() == command, !c.valued);
    // Ends the command in the cases that left it waiting, so that the next case starts without it.
    QARCommandSelector::Get().CancelInnermostCommand();
    editor->GetCSO()->Empty();
  }
}

TEST_F(EditorTest, ModelObjectsGiveTheirPathFromTheRootAndWithinAContext) {
  EXPECT_EQ(NamesOf(*PathOf(box.pad)), (Names{"Part1", "PartBody", "Pad.1"}));

  QARTestSecondBody second = QARAddSecondBody(box.part);
  // A context that runs from the part to the second body, built by hand as a root and one child.
  QARPathElement inSecondBody(box.part);
  inSecondBody.AddChildElement(second.body);
  QARPathElement* path = nullptr;
  ASSERT_EQ(QARIBuildPath_var(second.pad)->ExtractPathElement(&inSecondBody, &path), S_OK);
  EXPECT_EQ(NamesOf(*path), (Names{"Part1", "Body.2", "Pad.2"}));
  // Released before the next call, which writes its own path into the same variable.
  path->Release();
  ASSERT_EQ(QARIBuildPath_var(box.pad)->ExtractPathElement(&inSecondBody, &path), S_OK);
  EXPECT_EQ(NamesOf(*path), (Names{"Part1", "PartBody", "Pad.1"}));  // held by the part only
  path->Release();

  // This context starts at the second body and never passes through the part, so there is no place
  // in it from which the first pad can be reached.
  QARPathElement onlySecondBody(second.body);
  EXPECT_EQ(QARIBuildPath_var(box.pad)->ExtractPathElement(&onlySecondBody, &path), E_FAIL);
  // A failed call also sets the output to null. Before it the variable still held the address of a
  // path already released.
  EXPECT_EQ(path, nullptr);
}

TEST_F(EditorTest, AColouredPathHoldsThePathsObjectsAndItsCreationCanBeMadeToFail) {
  QARHandle<QARPathElement> pad = PathOf(box.pad);
  auto* coloured = new QARColorPathElement(*pad, 3);
  EXPECT_EQ(NamesOf(*coloured), (Names{"Part1", "PartBody", "Pad.1"}));
  EXPECT_EQ(coloured->GetColorSlot(), 3);
  coloured->Release();

  QARColorPathElement::FailNextCreation();
  // A new expression can give null only when the class's allocation function is declared
  // non-throwing, and then the constructor is not run. The pointer has to be tested before use.
  EXPECT_EQ(new QARColorPathElement(*pad, 3), nullptr);
  // The failure was asked for one creation, so this one succeeds again.
  coloured = new QARColorPathElement(*pad, 1);
  EXPECT_NE(coloured, nullptr);
  coloured->Release();
}

}  // namespace
}  // namespace mmuitest
