// What the tests of the kinds built on a sketch (pads and pockets, shafts and grooves) play alike,
// each on its kind's fixture (KindTest): where a face pick goes while a limit waits for its element,
// a creation cancelled in its definition command, and the geometric elements a user picks for the
// kind's references and what the kind keeps of them, and the creations a run-command extension
// starts from the stacked context's contextual items.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "notifications/QARPrtNotifications.h"
#include "qar/agents.h"
#include "qar/brep.h"
#include "qar/engine.h"
#include "qar/features/prism.h"
#include "qar/records.h"
#include "qar/zvnruncommand.h"
#include "testkit/QARModelFingerprint.h"
#include "testkit/QARScriptedUser.h"

// A face picked while a limit of a kind waits for its element, and what the pick leads to.
struct LimitPickRouting {
  const char* name;
  int kind;
  bool secondBody;    // the face is one of the second body's cylinder, else of the box
  const char* label;  // the face picked
  const char* taker;  // null: no agent takes the pick
  const char* error;  // the error shown, null for none
  const char* stateAfter;
};

// The pick's routing on a kind's definition command fixture: it sends the panel's requests, picks
// cells, and reads the state, the OK button and the messages shown.
template <class KindTest>
class LimitPickRoutingTest : public KindTest {
 protected:
  // The request of the limit's element the panel sends once the kind of limit is chosen.
  void RequestTheLimitsElement(int kind) {
    if (kind == PrtLimitUpToPlane)
      this->template Request<QARPrtEndPlaneNotification>();
    else
      this->template Request<QARPrtEndSurfNotification>();
  }
  // While the limit waits for its element (OK withheld), the case's face picked on owner: the agent
  // that takes it, the error shown (or none), the state after; OK is offered only once the limit is
  // given (the state given).
  void ExpectThePickRouted(const LimitPickRouting& c, QARSpecObject* owner, const std::string& given) {
    ASSERT_EQ(this->State(), "EndState");
    ASSERT_FALSE(this->OKEnabled());
    const size_t shown = this->Messages().size();
    QARDialogAgent* taker = this->PickCell(owner, c.label);
    EXPECT_STREQ(taker ? taker->GetName() : nullptr, c.taker);
    if (c.error) {
      ASSERT_EQ(this->Messages().size(), shown + 1);
      EXPECT_EQ(this->Messages().back(), this->ErrorText(c.error));
    } else {
      EXPECT_EQ(this->Messages().size(), shown);
    }
    EXPECT_EQ(this->State(), c.stateAfter);
    // A refused or ignored pick leaves OK as it was.
    EXPECT_EQ(this->OKEnabled(), c.stateAfter == given);
  }
};

// A creation command of a kind started by its dictionary name (Start), on the sketch preselected
// or on nothing, then cancelled in its definition command: the command ends, the part is as it
// was, the journal is empty again and the host records a cancel. LaunchTest is the kind's launch
// fixture, made again for each case.
template <class LaunchTest>
class CreationCancelTest : public LaunchTest {
 protected:
  void ExpectCancelTakesTheNewFeatureAndItsJournalAway(const char* command, bool preselectSketch) {
    SCOPED_TRACE(std::string(command) + (preselectSketch ? " on a sketch" : " on nothing"));
    this->SetUp();
    const std::string before = QARModelFingerprint(this->box.part);
    if (preselectSketch) this->Preselect(this->sketch);
    auto* creation = this->Start(command);
    ASSERT_NE(this->Created(), nullptr);
    ASSERT_FALSE(this->Journal().empty());

    ASSERT_TRUE(creation->GetDefinitionCommand()->PushCancelButton());

    EXPECT_FALSE(this->IsRunning(creation));
    EXPECT_EQ(QARModelFingerprint(this->box.part), before);
    EXPECT_EQ(this->Journal(), typename LaunchTest::Strings{});
    EXPECT_EQ(QARGetDPXRecords().back().kind, QARDPXRecord::Cancel);
    this->TearDown();
  }
};

// What the user picks as a geometric element: the feature in the tree, or a cell of its result in
// the view (the face "Plane", else an edge of that name).
inline QARDialogAgent* PickGeometricElement(QARScriptedUser& user, const char* feature, const char* cell) {
  return cell ? user.PickCell(cell == std::string("Plane") ? "face" : "edge", cell, feature) : user.Pick(feature);
}
// Whether the element the kind keeps is the feature as it is in the model: the same object, no copy
// made of it.
inline bool IsItself(const QARISpecObject_var& kept, QARSpecObject* feature) {
  return kept && kept->GetImpl() == QARISpecObject_var(feature)->GetImpl();
}
// The feature whose result a featurized cell lies on.
inline QARSpecObject* SupportOf(const QARISpecObject_var& featurized) {
  QARIMfBRep_var brep(featurized);
  return brep ? QARSpecObject::From(brep->GetSupport().get()) : nullptr;
}

// A contextual item given to a kind's run-command extension (null: no command information) and
// what it builds: 0 nothing, 1 the kind's first creation (the pad, the shaft), 2 its second (the
// pocket, the groove).
struct RunCommandItem {
  const char* item;
  int built;
};
// Each item's command information given to the run-command extension: the creation command of the
// item's kind (First, Second, both a Creation), its definition command stacked, or none for an item
// of no kind of the extension.
template <class First, class Second, class Creation, size_t N>
void ExpectTheRunCommandCreatesItsItemsCreations(const QARIZVNRunCommand_var& run, const RunCommandItem (&items)[N]) {
  for (const RunCommandItem& c : items) {
    SCOPED_TRACE(c.item ? c.item : "no information");
    QARZVNUIStateCmdInfo info;
    if (c.item) info.SetSelectorContextualItem(c.item);
    QARCommand* command = run->CreateCommand(c.item ? &info : nullptr, nullptr, nullptr, QARCommandModeShared);
    EXPECT_EQ(command != nullptr, c.built != 0);
    EXPECT_EQ(dynamic_cast<First*>(command) != nullptr, c.built == 1);
    EXPECT_EQ(dynamic_cast<Second*>(command) != nullptr, c.built == 2);
    if (auto* creation = dynamic_cast<Creation*>(command)) {
      EXPECT_EQ(creation->GetDefinitionCommand()->GetStackedStatus(), 1);
    }
    if (command) command->Release();
  }
}
