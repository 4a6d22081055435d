// The sweep's journal extension on its own: each entry written from the sweep's current value,
// nothing while no journal records, the creation once, the merge mode of the second end.
#include <gtest/gtest.h>

#include "sweep/QARIPrtSweepAuto.h"
#include "sweep_fixture.h"

namespace sweeptest {
namespace {

// Checks the text each journal entry method writes, without running any command or panel. NewSweep
// builds a sweep straight from the factory, with its profile and centre curve already set. The
// tests then reach the journal interface through a handle made from that sweep, call its entry
// methods and compare the lines added since a mark with the exact lines expected.
class SweepJournalTest : public SweepTest {
 protected:
  // A rib (or slot) of Sketch.2 along Sketch.3 made by the factory, which journals nothing.
  QARISweep_var NewSweep(bool slot) {
    QARIPrtSweepFactory_var factory(box.part);
    QARISweep_var sweep(slot ? factory->CreateSlot() : factory->CreateRib());
    // Both inputs are set before any entry is written, so a creation logged later names them, as
    // in AddNewRibFromRef(ref(sketch1), ref(sketch2)), and the entries that read the sweep find an
    // element.
    sweep->SetProfileElement(QARISpecObject_var(sketch));
    sweep->SetCenterCurveElement(QARISpecObject_var(path));
    return sweep;
  }
};

TEST_F(SweepJournalTest, EachOperationWritesTheCallOfTheSweepsCurrentValue) {
  struct Case {
    const char* name;
    // Null leaves the rib as the earlier cases left it; otherwise it runs just before the entry.
    void (*change)(QARISweep*);
    void (*entry)(QARIPrtSweepAuto*);
    const char* line;  // null: no line
  };
  // The order matters for the merge mode, which goes 0, 1, 0: up to next on the second end gives
  // 1, and the up-to-last case starts from that state, so its 0 shows the value is read afresh. No
  // case logs the creation, yet the entries name rib1 and bring no creation line with them.
  const Case cases[] = {
      {"profile from the sweep", nullptr, [](QARIPrtSweepAuto* a) { a->LogProfileElementFromFeature(); },
       "rib1.SetProfileElement ref(sketch1)"},
      {"null profile element", nullptr, [](QARIPrtSweepAuto* a) { a->LogProfileElement(QARISpecObject_var()); },
       nullptr},
      {"null centre curve element", nullptr,
       [](QARIPrtSweepAuto* a) { a->LogCenterCurveElement(QARISpecObject_var()); }, nullptr},
      {"keep angle", nullptr, [](QARIPrtSweepAuto* a) { a->LogKeepAngleOption(); }, "rib1.SetKeepAngleOption"},
      {"merge mode of none", nullptr, [](QARIPrtSweepAuto* a) { a->LogMergeMode(); }, "rib1.put_MergeMode 0"},
      {"merge mode of up to next", [](QARISweep* s) { s->SetEndType(2, strUpToNext); },
       [](QARIPrtSweepAuto* a) { a->LogMergeMode(); }, "rib1.put_MergeMode 1"},
      {"merge mode of another kind", [](QARISweep* s) { s->SetLimitType(2, PrtLimitUpToLast); },
       [](QARIPrtSweepAuto* a) { a->LogMergeMode(); }, "rib1.put_MergeMode 0"},
      {"thin", [](QARISweep* s) { s->SetThin(1); }, [](QARIPrtSweepAuto* a) { a->LogIsThin(); },
       "rib1.put_IsThin True"},
      {"move profile to path", nullptr, [](QARIPrtSweepAuto* a) { a->LogMoveProfileToPath(); },
       "rib1.put_MoveProfileToPath False"},
      {"normal axis reversed", [](QARISweep* s) { QARIPrtSweep_var(s)->ReverseNormalAxis(); },
       [](QARIPrtSweepAuto* a) { a->LogNormalAxisDirReverse(); }, "rib1.put_NormalAxisDirReverse True"},
      {"no pulling direction", nullptr, [](QARIPrtSweepAuto* a) { a->LogPullingDirElement(); }, nullptr},
      {"no reference surface", nullptr, [](QARIPrtSweepAuto* a) { a->LogReferenceSurfaceElement(); }, nullptr},
      {"centre curve from the sweep", nullptr, [](QARIPrtSweepAuto* a) { a->LogCenterCurveElementFromFeature(); },
       "rib1.put_CenterCurveElement ref(sketch2)"},
      {"merge end", [](QARISweep* s) { s->SetMergeEnd(1); }, [](QARIPrtSweepAuto* a) { a->LogMergeEnd(); },
       "rib1.put_MergeEnd True"},
      {"neutral fibre", nullptr, [](QARIPrtSweepAuto* a) { a->LogNeutralFiber(); }, "rib1.put_NeutralFiber False"},
      {"anchor direction reversed", [](QARISweep* s) { QARIPrtSweep_var(s)->ReverseAnchorDir(); },
       [](QARIPrtSweepAuto* a) { a->LogAnchorDirReverse(); }, "rib1.put_AnchorDirReverse True"},
  };
  // One rib for all: each case changes what it writes, in this order.
  QARISweep_var rib = NewSweep(false);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Taken before the change, so a line written by the setter itself would fail the case too.
    const size_t mark = Journal().size();
    if (c.change) c.change(rib);
    QARIPrtSweepAuto_var journal(rib);
    ASSERT_TRUE(journal);
    c.entry(journal);
    // The whole list is compared: an extra line fails as much as a missing one, and a null line
    // demands that nothing was added.
    EXPECT_EQ(JournalSince(mark), c.line ? Strings{c.line} : Strings{});
  }
}

TEST_F(SweepJournalTest, TheCreationIsWrittenOnceAndOnlyWhileAJournalRecords) {
  QARISweep_var slot = NewSweep(true);
  QARIPrtSweepAuto_var journal(slot);
  QARMacroJournal::StopRecording();
  // This call must not use up the single creation line: once recording starts again, the first of
  // the two calls below still has to write it and the second adds nothing.
  journal->LogCreation();
  journal->LogIsThin();
  QARMacroJournal::StartRecording();
  const size_t mark = Journal().size();
  journal->LogCreation();
  journal->LogCreation();
  EXPECT_EQ(JournalSince(mark), Strings{"slot1 = part1.AddNewSlotFromRef(ref(sketch1), ref(sketch2))"});
}

TEST_F(SweepJournalTest, ARibIsCreatedOnTheShapeFactoryAndASlotsEntriesNameTheSlot) {
  QARISweep_var rib = NewSweep(false);
  size_t mark = Journal().size();
  QARIPrtSweepAuto_var(rib)->LogCreation();
  EXPECT_EQ(JournalSince(mark), Strings{"rib1 = part1.AddNewRibFromRef(ref(sketch1), ref(sketch2))"});
  QARISweep_var slot = NewSweep(true);
  // The mark moves past the rib's line, so only the slot's two entries are compared. The slot is
  // slot1 although a rib1 exists, and both entries give that name though each goes through its own
  // temporary handle.
  mark = Journal().size();
  QARIPrtSweepAuto_var(slot)->LogCreation();
  QARIPrtSweepAuto_var(slot)->LogKeepAngleOption();
  EXPECT_EQ(JournalSince(mark),
            (Strings{"slot1 = part1.AddNewSlotFromRef(ref(sketch1), ref(sketch2))", "slot1.SetKeepAngleOption"}));
}

}  // namespace
}  // namespace sweeptest
