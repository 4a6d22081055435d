// Defining an automatic fillet in a part: the automatic fillet made as the command starts (or
// not, when the part's factory refuses) with its starting radii, the fields and their states, the
// faces picked into each list, taken back, refused when another list holds them, replaced and
// cleared, and the end of the command.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "autofillet/QARPrtModifyAutoFilletCommand.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/brep.h"
#include "qar/editor.h"
#include "qar/engine.h"
#include "qar/features/autofillet.h"
#include "qar/features/prism.h"
#include "qar/guimenus.h"
#include "qar/records.h"
#include "testkit/QARBoxPartUserTest.h"
#include "testkit/QARModelFingerprint.h"
#include "testkit/QARScriptedUser.h"
#include "testkit/QARTestParts.h"
#include "testkit/QARUserGestures.h"

namespace {

// Drives the definition command without going through its panel: Start runs it, GoTo and Field
// send it the notifications of the panel's fields, and the scripted user picks faces. What came of
// it is read from the model, as AutoFillet finds the feature in the body and List and Labels read
// its lists. Tests call Start first, since Field and State go through the shared command pointer,
// and each Start sets that pointer anew.
class AutoFilletDefineTest : public QARBoxPartUserTest {
 protected:
  // The cast yields null when the started command is of another type or none came back, so tests
  // wrap the call in ASSERT_TRUE to stop before the null pointer is used.
  QARPrtModifyAutoFilletCommand* Start() {
    command = dynamic_cast<QARPrtModifyAutoFilletCommand*>(
        QARCommandSelector::Get().StartCommand("QARPrtModifyAutoFilletCommand"));
    return command;
  }
  // Looked up again at each call and not kept, so after a cancel it comes back empty and after a
  // new start it gives the new feature. Tests use it as the check for existence too.
  QARIPrtAutoFillet_var AutoFillet() const { return FindInBody<QARIPrtAutoFillet>("AutoFillet"); }
  // What a field of the panel sends.
  void Field(QARNotification* notification) { command->SendNotification(command, notification); }
  std::string State() const { return command->GetCurrentStateName(); }
  // Reads the list straight from the feature, so a fillet must exist in the body. A state other
  // than the four leaves the result empty. The list counts from 1, which is why callers take its
  // first element with [1].
  QARListValQARISpecObject_var List(int state) const {
    QARListValQARISpecObject_var elements;
    const QARIPrtAutoFillet_var autoFillet = AutoFillet();
    if (state == AutoFilletFunctionalFaces) autoFillet->GetFunctionalFaces(elements);
    if (state == AutoFilletSlivers) autoFillet->GetSliversAndCracks(elements);
    if (state == AutoFilletPartingElement) autoFillet->GetPartingElements(elements);
    if (state == AutoFilletFacesToFillet) autoFillet->GetFacesToFillet(elements);
    return elements;
  }
  // The labels of the cells of a list's faces.
  std::vector<std::string> Labels(int state) const {
    std::vector<std::string> labels;
    const QARListValQARISpecObject_var elements = List(state);
    for (int i = 1; i <= elements.Size(); ++i) {
      QARListValQARBaseUnknown_var accesses;
      // An element without this interface leaves accesses empty and adds no label, and an access
      // without a cell is passed over. The result can therefore be shorter than the list; labels
      // come in list order.
      if (QARIMfBRep_var brep{elements[i].get()}) brep->GetBRepElements(accesses);
      for (int j = 1; j <= accesses.Size(); ++j)
        if (QARIBRepAccess_var access{accesses[j].get()}; access && access->GetCell())
          labels.push_back(access->GetCell()->GetLabel());
    }
    return labels;
  }
  // Takes the same state constants as List, so one value both selects a field and reads its list.
  // Any other value sends nothing and the command stays in its state.
  void GoTo(int state) {
    if (state == AutoFilletFunctionalFaces) Field(new QARPrtFuncSurfNotification());
    if (state == AutoFilletSlivers) Field(new QARPrtSliversNotification());
    if (state == AutoFilletPartingElement) Field(new QARPrtPartElemNotification());
    if (state == AutoFilletFacesToFillet) Field(new QARPrtFacesToFilletNotification());
  }

  QARPrtModifyAutoFilletCommand* command = nullptr;
};

TEST_F(AutoFilletDefineTest, TheCommandMakesTheAutoFilletAtOnceWithItsStartingRadii) {
  ASSERT_TRUE(Start());
  const QARIPrtAutoFillet_var autoFillet = AutoFillet();
  ASSERT_TRUE(autoFillet);
  EXPECT_DOUBLE_EQ(autoFillet->GetFilletRadius(), 3.0);
  EXPECT_DOUBLE_EQ(autoFillet->GetRoundRadius(), 3.0);
  EXPECT_DOUBLE_EQ(autoFillet->GetThreshold(), 1.5) << "half the smaller radius";
  EXPECT_EQ(autoFillet->GetContextType(), 0);
  EXPECT_EQ(State(), "FuncSurfState");
  // Up to here the feature is already in the body although nothing was confirmed; the cancel has
  // to take it out again.
  QARCommandSelector::Get().CancelInnermostCommand();
  EXPECT_FALSE(AutoFillet()) << "a cancelled creation leaves no automatic fillet";
}

// The defaults are set through a fillet whose creation is then cancelled, so they have to outlive
// the feature they were set on to reach the next start.
TEST_F(AutoFilletDefineTest, StoredDefaultsGiveTheRadiiAndTheThreshold) {
  ASSERT_TRUE(Start());
  AutoFillet()->SetDefaultFilletRadius(4.0);
  AutoFillet()->SetDefaultRoundRadius(2.0);
  AutoFillet()->SetDefaultSameRadius(0);
  AutoFillet()->SetDefaultThresholdActivation(0);
  QARCommandSelector::Get().CancelInnermostCommand();
  ASSERT_TRUE(Start());
  EXPECT_DOUBLE_EQ(AutoFillet()->GetFilletRadius(), 4.0);
  EXPECT_DOUBLE_EQ(AutoFillet()->GetRoundRadius(), 2.0);
  // Half the smaller radius: min(4, 2) / 2 = 1.0. Unequal radii show which one counts, as half the
  // fillet radius would give 2.0; the equal radii of the test before cannot tell.
  EXPECT_DOUBLE_EQ(AutoFillet()->GetThreshold(), 1.0) << "no stored threshold is used while it is off";
  AutoFillet()->SetDefaultThresholdActivation(1);
  // The stored radii are still 4 and 2, which would give 1.0, so 0.25 can come only from the
  // stored threshold.
  AutoFillet()->SetDefaultThreshold(0.25);
  QARCommandSelector::Get().CancelInnermostCommand();
  ASSERT_TRUE(Start());
  EXPECT_DOUBLE_EQ(AutoFillet()->GetThreshold(), 0.25);
}

TEST_F(AutoFilletDefineTest, ARefusingFactoryLeavesNoAutoFilletAndTheCommandEnds) {
  const std::string before = QARModelFingerprint(box.part);
  QARPrtFactoryControl::RefuseNextCreations();
  // Started directly and not through Start, because no running command is expected to be left. The
  // refusal must be armed before this call, since the fillet is made while the command starts.
  QARCommandSelector::Get().StartCommand("QARPrtModifyAutoFilletCommand");
  EXPECT_FALSE(AutoFillet());
  EXPECT_FALSE(dynamic_cast<QARPrtModifyAutoFilletCommand*>(QARCommandSelector::Get().GetInnermostCommand()));
  EXPECT_EQ(QARModelFingerprint(box.part), before);
  EXPECT_TRUE(QARShownMessages().empty()) << "a factory that makes nothing raises no error to show";
  EXPECT_TRUE(QARGetRecords(QARRecordKind::DialogShown).empty()) << "no panel opens";
}

// Each field is reached from every other, and its own field click moves nothing.
TEST_F(AutoFilletDefineTest, TheFieldsLeadToTheirStates) {
  ASSERT_TRUE(Start());
  struct Case {
    int field;
    const char* state;
  };
  // All rows run in one command, so each starts from the state the row before it left and their
  // order matters. The first leaves FuncSurfState, the state after the start; the second repeats
  // Slivers to click the field that is already current.
  for (const Case& c :
       {Case{AutoFilletSlivers, "SliversState"}, Case{AutoFilletSlivers, "SliversState"},
        Case{AutoFilletPartingElement, "PartElemState"}, Case{AutoFilletFacesToFillet, "FacesToFilletState"},
        Case{AutoFilletFunctionalFaces, "FuncSurfState"}, Case{AutoFilletPartingElement, "PartElemState"},
        Case{AutoFilletSlivers, "SliversState"}, Case{AutoFilletFacesToFillet, "FacesToFilletState"},
        Case{AutoFilletPartingElement, "PartElemState"}, Case{AutoFilletFunctionalFaces, "FuncSurfState"}}) {
    GoTo(c.field);
    EXPECT_EQ(State(), c.state) << "field " << c.field;
  }
}

// A face goes into the list of the current field; picked again it is taken back.
TEST_F(AutoFilletDefineTest, AFacePickedGoesIntoTheCurrentListAndPickedAgainLeavesIt) {
  ASSERT_TRUE(Start());
  // Each round ends with its list empty, which the next one needs: Top still held as a functional
  // face would be refused among the slivers. The parting element is left out because its field
  // holds a single face.
  for (int state : {AutoFilletFunctionalFaces, AutoFilletSlivers, AutoFilletFacesToFillet}) {
    GoTo(state);
    user->PickCell("face", "Top", "Pad.1");
    user->PickCell("face", "Front", "Pad.1");
    EXPECT_EQ(Labels(state), (std::vector<std::string>{"Top", "Front"})) << "state " << state;
    user->PickCell("face", "Top", "Pad.1");
    EXPECT_EQ(Labels(state), std::vector<std::string>{"Front"}) << "state " << state;
    user->PickCell("face", "Front", "Pad.1");
    EXPECT_TRUE(Labels(state).empty()) << "state " << state;
  }
  EXPECT_TRUE(QARShownMessages().empty());
}

TEST_F(AutoFilletDefineTest, TheOnePartingElementIsReplacedByTheNextPick) {
  ASSERT_TRUE(Start());
  GoTo(AutoFilletPartingElement);
  user->PickCell("face", "Top", "Pad.1");
  user->PickCell("face", "Left", "Pad.1");
  EXPECT_EQ(Labels(AutoFilletPartingElement), std::vector<std::string>{"Left"});
  EXPECT_EQ(AutoFillet()->IsPartingElementFeaturized(), 1);
  // Picking the held face again takes it back, as in the other lists; it does not count as a
  // replacement by itself.
  user->PickCell("face", "Left", "Pad.1");
  EXPECT_TRUE(Labels(AutoFilletPartingElement).empty());
}

// A face that another list holds is refused with that list's message, and nothing changes.
TEST_F(AutoFilletDefineTest, AFaceHeldByAnExcludingListIsRefusedWithItsKey) {
  struct Case {
    int holder;
    int target;
    const char* key;
  };
  // The key follows the target, not the holder: Inp1 for the functional faces and the faces to
  // fillet, Inp2 for the slivers, Inp3 for the parting element. Functional faces and faces to
  // fillet are not paired with each other in the table.
  for (const Case& c : {Case{AutoFilletSlivers, AutoFilletFunctionalFaces, "PrtAutoFilletInp1"},
                        Case{AutoFilletPartingElement, AutoFilletFunctionalFaces, "PrtAutoFilletInp1"},
                        Case{AutoFilletSlivers, AutoFilletFacesToFillet, "PrtAutoFilletInp1"},
                        Case{AutoFilletPartingElement, AutoFilletFacesToFillet, "PrtAutoFilletInp1"},
                        Case{AutoFilletFunctionalFaces, AutoFilletSlivers, "PrtAutoFilletInp2"},
                        Case{AutoFilletFacesToFillet, AutoFilletSlivers, "PrtAutoFilletInp2"},
                        Case{AutoFilletPartingElement, AutoFilletSlivers, "PrtAutoFilletInp2"},
                        Case{AutoFilletSlivers, AutoFilletPartingElement, "PrtAutoFilletInp3"},
                        Case{AutoFilletFunctionalFaces, AutoFilletPartingElement, "PrtAutoFilletInp3"},
                        Case{AutoFilletFacesToFillet, AutoFilletPartingElement, "PrtAutoFilletInp3"}}) {
    ASSERT_TRUE(Start());
    GoTo(c.holder);
    user->PickCell("face", "Top", "Pad.1");
    GoTo(c.target);
    // Messages pile up over the rows, so the count is taken just before the refused pick and
    // exactly one more is expected after it.
    const size_t shown = QARShownMessages().size();
    user->PickCell("face", "Top", "Pad.1");
    EXPECT_TRUE(Labels(c.target).empty()) << c.holder << " -> " << c.target;
    EXPECT_EQ(Labels(c.holder), std::vector<std::string>{"Top"});
    ASSERT_EQ(QARShownMessages().size(), shown + 1);
    EXPECT_EQ(QARShownMessages().back(), QARErrorText(c.key));
    QARCommandSelector::Get().CancelInnermostCommand();
  }
}

// The element marked for replacement leaves only when its successor was taken in its own field:
// a refused pick, or a pick in another field, keeps it.
TEST_F(AutoFilletDefineTest, AMarkedFaceLeavesOnlyForAFaceTakenInItsField) {
  ASSERT_TRUE(Start());
  GoTo(AutoFilletSlivers);
  // Bottom is put among the slivers only so that the later pick of it for the faces to fillet is
  // refused.
  user->PickCell("face", "Bottom", "Pad.1");
  GoTo(AutoFilletFacesToFillet);
  user->PickCell("face", "Top", "Pad.1");
  command->SetElementToReplace(List(AutoFilletFacesToFillet)[1], AutoFilletFacesToFillet);
  user->PickCell("face", "Bottom", "Pad.1");
  EXPECT_EQ(Labels(AutoFilletFacesToFillet), std::vector<std::string>{"Top"}) << "refused pick";

  // Marked afresh, so this step does not depend on what the refused pick did to the earlier mark.
  command->SetElementToReplace(List(AutoFilletFacesToFillet)[1], AutoFilletFacesToFillet);
  GoTo(AutoFilletFunctionalFaces);
  user->PickCell("face", "Left", "Pad.1");
  EXPECT_EQ(Labels(AutoFilletFacesToFillet), std::vector<std::string>{"Top"}) << "pick in another field";
  EXPECT_EQ(Labels(AutoFilletFunctionalFaces), std::vector<std::string>{"Left"});

  GoTo(AutoFilletFacesToFillet);
  command->SetElementToReplace(List(AutoFilletFacesToFillet)[1], AutoFilletFacesToFillet);
  // Front is free, so it is taken and the marked Top goes. Without the mark the list would hold
  // both, Top and Front.
  user->PickCell("face", "Front", "Pad.1");
  EXPECT_EQ(Labels(AutoFilletFacesToFillet), std::vector<std::string>{"Front"});
}

TEST_F(AutoFilletDefineTest, RemovingAnswersWhetherTheListHeldTheElement) {
  ASSERT_TRUE(Start());
  user->PickCell("face", "Top", "Pad.1");
  // Taken from the list itself, so the same element is tried against the wrong list and the right
  // one. The pick needed no GoTo, as the command starts in the functional faces' state.
  const QARISpecObject_var face = List(AutoFilletFunctionalFaces)[1];
  EXPECT_EQ(command->RemoveElement(face, AutoFilletSlivers), E_FAIL);
  EXPECT_EQ(command->RemoveElement(QARISpecObject_var(), AutoFilletFunctionalFaces), E_FAIL);
  EXPECT_EQ(Labels(AutoFilletFunctionalFaces), std::vector<std::string>{"Top"});
  EXPECT_EQ(command->RemoveElement(face, AutoFilletFunctionalFaces), S_OK);
  EXPECT_TRUE(Labels(AutoFilletFunctionalFaces).empty());
}

// Each field's clear empties its list only; clearing the faces to fillet through the selection
// type's notification also goes back to the functional faces.
TEST_F(AutoFilletDefineTest, ClearingEmptiesTheCurrentListOnly) {
  ASSERT_TRUE(Start());
  const int states[] = {AutoFilletFunctionalFaces, AutoFilletSlivers, AutoFilletPartingElement,
                        AutoFilletFacesToFillet};
  // Four different faces, because one face used for all four lists would be refused by those that
  // exclude each other.
  const char* faces[] = {"Top", "Bottom", "Left", "Front"};
  for (int i = 0; i < 4; ++i) {
    GoTo(states[i]);
    user->PickCell("face", faces[i], "Pad.1");
  }
  // Stops before the fourth list, whose Front serves as the control: it must survive each of the
  // three clears.
  for (int i = 0; i < 3; ++i) {
    GoTo(states[i]);
    // The notification names no list; the command's current state decides which one is emptied,
    // hence the GoTo before it.
    Field(new QARZVNUISelectorRemoveNotification());
    EXPECT_TRUE(Labels(states[i]).empty()) << states[i];
    EXPECT_EQ(Labels(AutoFilletFacesToFillet), std::vector<std::string>{"Front"});
  }
  GoTo(AutoFilletFacesToFillet);
  Field(new QARPrtRemoveFacesToFilletNotification());
  EXPECT_TRUE(Labels(AutoFilletFacesToFillet).empty());
  EXPECT_EQ(State(), "FuncSurfState");
}

TEST_F(AutoFilletDefineTest, OkStoresTheRadiiAsTheNextDefaults) {
  ASSERT_TRUE(Start());
  user->PickCell("face", "Top", "Pad.1");
  // The values are set on the feature directly, past the panel. Each differs from what could be
  // derived: the round radius 6 from the fillet radius 5, and the threshold 0.5 from half the
  // smaller radius, 2.5.
  AutoFillet()->SetFilletRadius(5.0);
  AutoFillet()->SetSameRadius(0);
  AutoFillet()->SetRoundRadius(6.0);
  AutoFillet()->SetThresholdActivation(1);
  AutoFillet()->SetThreshold(0.5);
  command->OkAction(nullptr);
  double radius = 0.0, threshold = 0.0;
  AutoFillet()->GetDefaultFilletRadius(radius);
  EXPECT_DOUBLE_EQ(radius, 5.0);
  // The variable still holds 5.0 from the call before, so a getter that left it untouched would
  // fail the check for 6.0.
  AutoFillet()->GetDefaultRoundRadius(radius);
  EXPECT_DOUBLE_EQ(radius, 6.0);
  AutoFillet()->GetDefaultThreshold(threshold);
  EXPECT_DOUBLE_EQ(threshold, 0.5);
}

}  // namespace
