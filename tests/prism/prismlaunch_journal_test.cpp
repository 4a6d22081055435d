// The prism's journal extension: one entry per property, read from the prism and named on the pad,
// the pocket or the limit; nothing written when no journal records or when there is nothing to
// write; the recorded "Direction" selection replacing the direction's own reference.
#include <gtest/gtest.h>

#include <functional>

#include "prism/QARIPrtPrismAuto.h"
#include "qar/automation.h"
#include "qar/env.h"
#include "qar/features/prism.h"
#include "support/LaunchFixture.h"

namespace prismlaunch {
namespace {

// The prism under test stands on sketch, which leaves box.sketch and box.pad free to serve as
// direction, limiting element or recorded selection without being its profile.
class LaunchJournalTest : public LaunchTest {
 protected:
  // A new pad (or pocket) on the second sketch, made by the part's factory, and the journal
  // emptied of nothing: the factory itself journals nothing.
  QARISpecObject_var NewPrism(bool pocket) {
    QARIPrtFactory_var factory(box.part);
    return pocket ? factory->CreatePocket(QARISpecObject_var(sketch)) : factory->CreatePad(QARISpecObject_var(sketch));
  }
};

struct EntryCase {
  const char* name;
  // Changes the prism before the entry is written (may be empty).
  std::function<void(QARIPrism*)> change;
  // One pointer type fits the whole table because these entries take no argument and read their
  // value from the prism. JournalProfileElement needs an element, so it cannot be a row here.
  void (QARIPrtPrismAuto::*entry)();
  const char* padLine;  // null: no line
};

TEST_F(LaunchJournalTest, EachOperationWritesTheCallOfThePrismsCurrentValue) {
  // The number in a name counts the objects of that type in the order the journal names them, not
  // their place in the model. The second limit is thus "limit1" when it is the first limit named,
  // and the profile and box.sketch each appear as "sketch1" in their own case. The lambdas capture
  // this, so box.sketch is read when the change runs, after that case's SetUp.
  const EntryCase cases[] = {
      {"symmetric off", {}, &QARIPrtPrismAuto::JournalIsSymmetric, "pad1.put_IsSymmetric False"},
      {"symmetric on", [](QARIPrism* p) { p->SetSymmetric(1); }, &QARIPrtPrismAuto::JournalIsSymmetric,
       "pad1.put_IsSymmetric True"},
      {"inner side", {}, &QARIPrtPrismAuto::JournalReverseInnerSide, "pad1.ReverseInnerSide"},
      {"orientation", {}, &QARIPrtPrismAuto::JournalDirectionOrientation, "pad1.put_DirectionOrientation 0"},
      {"orientation reversed", [](QARIPrism* p) { p->ReverseDirection(); },
       &QARIPrtPrismAuto::JournalDirectionOrientation, "pad1.put_DirectionOrientation 1"},
      {"direction type", [](QARIPrism* p) { p->ReverseDirection(); }, &QARIPrtPrismAuto::JournalDirectionType,
       "pad1.put_DirectionType 0"},
      {"direction without element", {}, &QARIPrtPrismAuto::JournalDirection, "pad1.SetDirection Nothing"},
      {"direction along an element", [this](QARIPrism* p) { p->SetDirectionElement(QARISpecObject_var(box.sketch)); },
       &QARIPrtPrismAuto::JournalDirection, "pad1.SetDirection ref(sketch1)"},
      {"first profile element",
       {},
       &QARIPrtPrismAuto::JournalFirstProfileElement,
       "pad1.SetProfileElement ref(sketch1)"},
      {"first profile element of an empty profile", [](QARIPrism* p) { p->SetProfileElement(nullptr); },
       &QARIPrtPrismAuto::JournalFirstProfileElement, nullptr},
      {"first limit mode", [](QARIPrism* p) { p->SetLimitType(1, PrtLimitUpToLast); },
       &QARIPrtPrismAuto::JournalFirstLimitMode, "limit1.put_LimitMode 2"},
      {"second limit mode", {}, &QARIPrtPrismAuto::JournalSecondLimitMode, "limit1.put_LimitMode 0"},
      {"first length", {}, &QARIPrtPrismAuto::JournalFirstLimitLength, "parameter1.put_Value 20"},
      {"second length", [](QARIPrism* p) { p->SetLength(2, 5.0); }, &QARIPrtPrismAuto::JournalSecondLimitLength,
       "parameter1.put_Value 5"},
      {"first limiting element", [this](QARIPrism* p) { p->SetLimitingElement(1, QARISpecObject_var(box.sketch)); },
       &QARIPrtPrismAuto::JournalFirstLimitingElement, "limit1.put_LimitingElement ref(sketch1)"},
      {"no limiting element", {}, &QARIPrtPrismAuto::JournalSecondLimitingElement, nullptr},
      {"thin", [](QARIPrism* p) { p->SetThin(1); }, &QARIPrtPrismAuto::JournalIsThin, "pad1.put_IsThin True"},
      {"merge ends", {}, &QARIPrtPrismAuto::JournalMergeEnd, "pad1.put_MergeEnd False"},
      {"neutral fiber", [](QARIPrism* p) { p->SetNeutralFiber(1); }, &QARIPrtPrismAuto::JournalNeutralFiber,
       "pad1.put_NeutralFiber True"},
  };
  for (const EntryCase& c : cases) {
    SCOPED_TRACE(c.name);
    // SetUp and TearDown are run by hand for each case, inside the pair the framework runs around
    // the test. Without a fresh start, entries and name numbers would carry over and later cases
    // could not expect "pad1" or a single line.
    SetUp();
    {
      QARISpecObject_var pad = NewPrism(false);
      // An empty std::function tests false and would throw if called, so cases without a change
      // leave the prism as the factory made it.
      if (c.change) c.change(QARIPrism_var(pad));
      QARIPrtPrismAuto_var automation(pad);
      ASSERT_TRUE(automation);

      (automation.get()->*c.entry)();
    }
    // The whole journal is compared, so an extra entry fails just as a missing one does. The
    // handles of the inner block are already gone here and before TearDown.
    EXPECT_EQ(Journal(), c.padLine ? Strings{c.padLine} : Strings{});
    TearDown();
  }
}

TEST_F(LaunchJournalTest, APocketsEntriesNameThePocketAndItsLimitsTheLimit) {
  QARISpecObject_var pocket = NewPrism(true);
  QARIPrtPrismAuto_var automation(pocket);
  automation->JournalIsThin();
  automation->JournalFirstLimitMode();
  EXPECT_EQ(Journal(), (Strings{"pocket1.put_IsThin False", "limit1.put_LimitMode 0"}));
  // Items count from 1, in the order written: item 1 is the pocket's own entry, item 2 the
  // limit's.
  EXPECT_EQ(QARMacroJournal::GetItem(1)->GetReceiverInterface(), "OrvekPocket");
  EXPECT_EQ(QARMacroJournal::GetItem(2)->GetReceiverInterface(), "OrvekLimit");
}

TEST_F(LaunchJournalTest, TheRecordedDirectionSelectionIsJournaledOnlyWhileTheVariableIsSet) {
  QARISpecObject_var pad = NewPrism(false);
  // Gives the pad a direction reference of its own, different from the selection recorded next, so
  // the two sources can be told apart.
  QARIPrism_var(pad)->SetDirectionElement(QARISpecObject_var(box.sketch));
  QARJournalingInputSpecSink::RecordSelectionObject("Direction", GetReferenceFromSpec(box.pad));
  QARIPrtPrismAuto_var automation(pad);

  automation->JournalDirection();
  // The variable is set between two calls on the same automation object, so the second result
  // shows that it is consulted when the entry is written, not when the object is made.
  QARSetSessionEnv("QARTestMlkBoundary", "");
  automation->JournalDirection();

  // box.pad becomes "pad2" because the new pad, receiver of the first entry, has already taken
  // "pad1".
  EXPECT_EQ(Journal(), (Strings{"pad1.SetDirection ref(sketch1)", "pad1.SetDirection ref(pad2)"}));
}

TEST_F(LaunchJournalTest, NothingIsWrittenWhileNoJournalRecords) {
  QARMacroJournal::StopRecording();
  QARIPrtPrismAuto_var automation(NewPrism(false));
  // On an unchanged pad this call and the next each write a line in the table test above, so an
  // empty journal here comes from the stopped recording.
  automation->JournalIsSymmetric();
  automation->JournalFirstLimitLength();
  QARISpecObject_var element(box.sketch);
  automation->JournalProfileElement(element);
  EXPECT_EQ(QARMacroJournal::GetItemCount(), 0);
}

TEST_F(LaunchJournalTest, TheDressUpsOfAGroupHaveTheirAutomationObjects) {
  QARIPrtFactory_var factory(box.part);
  QARISpecObject_var draft = factory->CreateDraft();
  QARISpecObject_var fillet = factory->CreateEdgeFillet(0);
  OrvekDraft_var automation(draft);
  ASSERT_TRUE(automation);
  // The two handles have different interface types, so identity is checked on the implementation
  // behind them.
  EXPECT_EQ(automation->GetDraftDomain(1)->GetImpl(), draft->GetImpl()) << "side 1 is the draft itself";
  OrvekDraftDomain_var second = automation->GetDraftDomain(2);
  ASSERT_TRUE(second);
  EXPECT_EQ(second->GetPosition(), 2);
  EXPECT_EQ(second->GetDraft(), draft->GetImpl());
  // A draft has sides 1 and 2; another number gives a null handle.
  EXPECT_FALSE(automation->GetDraftDomain(3));
  EXPECT_TRUE(OrvekConstRadEdgeFillet_var(fillet));
  // Converting to an interface the object does not offer yields a null handle, which keeps
  // fillets, drafts and limits apart.
  EXPECT_FALSE(OrvekDraft_var(fillet));
  EXPECT_FALSE(OrvekLimit_var(draft));
}

}  // namespace
}  // namespace prismlaunch
