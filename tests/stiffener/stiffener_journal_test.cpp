// The stiffener's journal extension on its own: each entry written from the stiffener's current
// value, nothing for a null element or a profile without element, and nothing while no journal
// records.
#include <gtest/gtest.h>

#include <algorithm>

#include "qar/brep.h"
#include "qar/editextensions.h"
#include "qar/features/sweep.h"
#include "stiffener/QARIPrtStiffenerAuto.h"
#include "stiffener_fixture.h"

namespace stiffenertest {
namespace {

class StiffenerJournalTest : public StiffenerTest {
 protected:
  // A stiffener of profile made by the factory, which journals nothing.
  QARIStiffener_var NewStiffener(QARSpecObject* profile) {
    return QARIStiffener_var(QARIPrtSweepFactory_var(box.part)->CreateStiffener(QARISpecObject_var(profile)));
  }
  Strings JournalSince(size_t mark) const {
    const Strings lines = Journal();
    return Strings(lines.begin() + static_cast<long>(std::min(mark, lines.size())), lines.end());
  }
};

TEST_F(StiffenerJournalTest, EachOperationWritesTheCallOfTheStiffenersCurrentValue) {
  struct Case {
    const char* name;
    bool withProfile;
    void (*change)(QARIStiffener*);
    void (*entry)(QARIPrtStiffenerAuto*);
    const char* line;  // null: no line
  };
  const Case cases[] = {
      {"profile from the stiffener", true, nullptr, [](QARIPrtStiffenerAuto* a) { a->LogProfileElementFromFeature(); },
       "stiffener1.SetProfileElement ref(sketch1)"},
      {"profile without element", false, nullptr, [](QARIPrtStiffenerAuto* a) { a->LogProfileElementFromFeature(); },
       nullptr},
      {"null profile element", true, nullptr,
       [](QARIPrtStiffenerAuto* a) { a->LogProfileElement(QARISpecObject_var()); }, nullptr},
      {"neutral fibre", true, [](QARIStiffener* s) { s->SetNeutralFiber(1); },
       [](QARIPrtStiffenerAuto* a) { a->LogIsSymmetric(); }, "stiffener1.put_IsSymmetric True"},
      {"reversed depth", true, nullptr, [](QARIPrtStiffenerAuto* a) { a->LogReverseDepth(); },
       "stiffener1.ReverseDepth"},
      {"reversed thickness", true, nullptr, [](QARIPrtStiffenerAuto* a) { a->LogReverseThickness(); },
       "stiffener1.ReverseThickness"},
      {"from top", true, [](QARIStiffener* s) { s->SetFromTop(1); }, [](QARIPrtStiffenerAuto* a) { a->LogIsFromTop(); },
       "stiffener1.put_IsFromTop True"},
  };
  // One stiffener of each kind for all: each case changes what it writes, in this order.
  QARIStiffener_var profiled = NewStiffener(open);
  QARIStiffener_var bare = NewStiffener(nullptr);
  ASSERT_TRUE(profiled && bare);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QARIStiffener_var stiffener = c.withProfile ? profiled : bare;
    if (c.change) c.change(stiffener);
    QARIPrtStiffenerAuto_var journal(stiffener);
    ASSERT_TRUE(journal);
    const size_t mark = Journal().size();
    c.entry(journal);
    EXPECT_EQ(JournalSince(mark), c.line ? Strings{c.line} : Strings{});

    QARMacroJournal::StopRecording();
    c.entry(journal);
    QARMacroJournal::StartRecording();
    EXPECT_EQ(JournalSince(mark), c.line ? Strings{c.line} : Strings{}) << "nothing while no journal records";
  }
}

// The host edits in place the sketches of a stiffener's profile: a sketch profile gives that
// sketch, a planar face profile gives none.
TEST_F(StiffenerJournalTest, TheEditComponentsAreTheSketchesOfTheProfile) {
  QARISpecObject_var face = QARIFeaturize_var(QARBRepDecode(box.part, box.box->FindCell("Top")))->Featurize();
  ASSERT_TRUE(QARIPrtMonoDimPlanarResult_var(face));
  struct Case {
    const char* name;
    QARSpecObject* profile;
    Strings components;
  };
  const Case cases[] = {{"a sketch", open, {"Sketch.3"}},
                        {"a planar face", QARSpecObject::From(face.get()), {}},
                        {"no profile", nullptr, {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QARIEditComponent_var edited(NewStiffener(c.profile));
    ASSERT_TRUE(edited);
    QARListValQARBaseUnknown_var* list = edited->GetComponents();
    ASSERT_TRUE(list);
    Strings names;
    for (int i = 1; i <= list->Size(); ++i) names.push_back(QARSpecObject::From((*list)[i].get())->GetName().str());
    delete list;
    EXPECT_EQ(names, c.components);
  }
}

}  // namespace
}  // namespace stiffenertest
