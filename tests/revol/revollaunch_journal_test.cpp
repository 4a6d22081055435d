// The revolution's journal extension: one entry per property, read from the shaft or groove and
// named on it or on its limit; an item handed back unfilled when there is nothing to write; the
// limits' parameters recorded through the parameter journal, with or without a recording journal.
#include <gtest/gtest.h>

#include <functional>

#include "qar/automation.h"
#include "revol/QARIPrtRevolAuto.h"
#include "revollaunch_fixture.h"

namespace revollaunch {
namespace {

// Adds to the launcher scene a revolution made without any command, so whatever the journal holds
// afterwards comes from the entry method under test.
class RevolJournalTest : public RevolLaunchTest {
 protected:
  // A new shaft (or groove) on the second sketch, made by the part's factory, which journals nothing.
  QARISpecObject_var NewRevol(bool groove) {
    QARIPrtFactory_var factory(box.part);
    return groove ? factory->CreateGroove(QARISpecObject_var(sketch))
                  : factory->CreateShaft(QARISpecObject_var(sketch));
  }
};

// One row of the entry table: what to change on a new shaft, which method of the journal extension
// to call, and the single line it should write.
struct EntryCase {
  const char* name;
  // Changes the revolution before the entry is written (may be empty).
  std::function<void(QARIRevol*)> change;
  // A pointer to member function, so a row can name a method before any revolution exists; the
  // loop binds it to that row's own shaft.
  void (QARIPrtRevolAuto::*entry)();
  const char* shaftLine;  // null: no line
};

// Every expected name ends in 1 because the journal numbers objects as it names them. The second
// limit is therefore limit1 when it is named alone, and sketch1 is the profile sketch in one row
// and the box's sketch in another. Values are written as the macro call takes them: thin flag 2
// becomes True, and an untouched second limit gives mode 0.
TEST_F(RevolJournalTest, EachOperationWritesTheCallOfTheRevolutionsCurrentValue) {
  const EntryCase cases[] = {
      {"first profile element",
       {},
       &QARIPrtRevolAuto::JournalFirstProfileElement,
       "shaft1.SetProfileElement ref(sketch1)"},
      {"first profile element of an empty profile", [](QARIRevol* r) { r->SetProfileElement(nullptr); },
       &QARIPrtRevolAuto::JournalFirstProfileElement, nullptr},
      {"the sketch's axis is no axis element", {}, &QARIPrtRevolAuto::JournalRevoluteAxis, nullptr},
      {"axis element", [this](QARIRevol* r) { r->SetAxis(Featurized(box.pad, "Top/Front")); },
       &QARIPrtRevolAuto::JournalRevoluteAxis, "shaft1.put_RevoluteAxis ref(reference1)"},
      {"thin flag 2", [](QARIRevol* r) { r->SetThin(2); }, &QARIPrtRevolAuto::JournalIsThin, "shaft1.put_IsThin True"},
      {"merge ends", {}, &QARIPrtRevolAuto::JournalMergeEnd, "shaft1.put_MergeEnd False"},
      {"neutral fiber", [](QARIRevol* r) { r->SetNeutralFiber(1); }, &QARIPrtRevolAuto::JournalNeutralFiber,
       "shaft1.put_NeutralFiber True"},
      {"first limit mode", [](QARIRevol* r) { r->SetLimitType(1, PrtLimitUpToLast); },
       &QARIPrtRevolAuto::JournalFirstLimitMode, "limit1.put_LimitMode 2"},
      {"second limit mode", {}, &QARIPrtRevolAuto::JournalSecondLimitMode, "limit1.put_LimitMode 0"},
      {"first limiting element",
       [this](QARIRevol* r) {
         r->SetLimitType(1, PrtLimitUpToPlane);
         r->SetLimitingElement(1, QARISpecObject_var(box.sketch));
       },
       &QARIPrtRevolAuto::JournalFirstLimitingElement, "limit1.put_LimitingElement ref(sketch1)"},
      {"no limiting element", {}, &QARIPrtRevolAuto::JournalSecondLimitingElement, nullptr},
      {"first angle", {}, &QARIPrtRevolAuto::SaveFirstAngleInMacro, "parameter1.put_Value 360"},
      {"second angle", [](QARIRevol* r) { r->SetAngle(2, 15.0); }, &QARIPrtRevolAuto::SaveSecondAngleInMacro,
       "parameter1.put_Value 15"},
      {"first offset", {}, &QARIPrtRevolAuto::SaveFirstOffsetInMacro, "parameter1.put_Value 0"},
  };
  for (const EntryCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Each row gets a new scene and a new recording, otherwise the names would go on counting from
    // the previous row.
    SetUp();
    {
      // The inner block releases the shaft and its journal extension before TearDown takes down
      // the scene they belong to.
      QARISpecObject_var shaft = NewRevol(false);
      // Calling an empty std::function throws, so rows that change nothing skip this step.
      if (c.change) c.change(QARIRevol_var(shaft));
      QARIPrtRevolAuto_var automation(shaft);
      ASSERT_TRUE(automation);

      (automation.get()->*c.entry)();
    }
    // The whole journal is compared, so a stray second line fails as much as a wrong one; a null
    // line expects an empty journal.
    EXPECT_EQ(Journal(), c.shaftLine ? Strings{c.shaftLine} : Strings{});
    TearDown();
  }
}

TEST_F(RevolJournalTest, AGroovesEntriesNameTheGrooveAndItsLimitsTheLimit) {
  QARISpecObject_var groove = NewRevol(true);
  QARIPrtRevolAuto_var automation(groove);
  automation->JournalIsThin();
  // The element is passed in here, so the line names the box's sketch although the groove was
  // built on the second one.
  automation->JournalProfileElement(QARISpecObject_var(box.sketch));
  automation->JournalFirstLimitMode();
  EXPECT_EQ(Journal(),
            (Strings{"groove1.put_IsThin False", "groove1.SetProfileElement ref(sketch1)", "limit1.put_LimitMode 0"}));
  // Items count from 1, in the order of the three calls above.
  EXPECT_EQ(QARMacroJournal::GetItem(1)->GetReceiverInterface(), "OrvekGroove");
  EXPECT_EQ(QARMacroJournal::GetItem(2)->GetReceiverInterface(), "OrvekGroove");
  EXPECT_EQ(QARMacroJournal::GetItem(3)->GetReceiverInterface(), "OrvekLimit");
}

TEST_F(RevolJournalTest, WithoutARecordingJournalNothingIsWrittenAndCreationProceedsTheSame) {
  QARMacroJournal::StopRecording();
  QARIPrtRevolAuto_var automation(NewRevol(false));
  automation->JournalIsThin();
  automation->JournalFirstLimitMode();
  automation->JournalProfileElement(QARISpecObject_var(box.sketch));
  automation->SaveFirstAngleInMacro();
  EXPECT_EQ(QARMacroJournal::GetItemCount(), 0);

  // The second half runs a whole creation with recording still off: the groove stands after the
  // pad once the command starts, and is still there after OK.
  Preselect(sketch);
  QARPrtCreateRevolCom* creation = Start("QARPrtCreatePrtGrooveCom");
  ASSERT_NE(Created(), nullptr);
  EXPECT_TRUE(creation->GetDefinitionCommand()->PushOKButton());
  EXPECT_EQ(QARMacroJournal::GetItemCount(), 0);
  EXPECT_NE(Created(), nullptr);
}

}  // namespace
}  // namespace revollaunch
