// A chamfer's journal replayed onto a fresh copy of the model: its creation with mode, propagation
// and values, its elements, and the orientation of one ribbon, each as the lines record them.
#include <gtest/gtest.h>

#include <functional>

#include "journal_test_support.h"
#include "qar/automation.h"
#include "qar/brep.h"
#include "qar/features/chamfer.h"
#include "qar/features/prism.h"
#include "qar/journal.h"
#include "testkit/QARModelFingerprint.h"
#include "testkit/QARSessionTest.h"
#include "testkit/QARTestParts.h"

namespace {

using journaltest::Journal;

// Finds a cell of the feature's body by its label and gives the feature object that stands for it.
// The feature must have a body, as that pointer is used unchecked.
QARISpecObject_var Featurized(QARSpecObject* feature, const char* label) {
  QARBody* body = dynamic_cast<QARBody*>(feature->GetObject("Body"));
  return QARIFeaturize_var(QARBRepDecode(feature, body->FindCell(label)).get())->Featurize();
}

class ChamferReplayTest : public QARSessionTest {};

TEST_F(ChamferReplayTest, AChamfersJournalReplaysItsModePropagationAndRibbonOrientations) {
  QARMacroJournal::StartRecording();
  QARSpecObject* part = QARBuildBoxPart().part;
  // Taken after the box is built, so that the capture further down starts at the first line
  // written by this test.
  const int before = QARMacroJournal::GetItemCount();
  {
    // The block ends the life of the handles on this model before the session is reset. Inside it
    // the chamfer is changed directly and the matching journal lines are written by hand, so the
    // replay is compared with a model the lines did not make.
    QARISpecObject_var made = QARIPrtFactory_var(part)->CreateChamfer(0);
    QARIChamfer_var chamfer(made);
    chamfer->SetPropagation(2);
    chamfer->SetMode(3);
    chamfer->SetFirstValue(4.0);
    chamfer->SetSecondValue(30.0);
    OrvekChamfer_var automation(made);
    // The arguments are an empty element, propagation 2, mode 3, a 0 and the two values; argument
    // 7 is the object returned, which later lines use as their receiver.
    Journal(OrvekShapeFactory::ClassName(), OrvekShapeFactory_var(part).get(), "AddNewChamfer", [&](QARICallTrac2* i) {
      i->SetObjectArgument(1, OrvekPart_var(part)->GetNullReference().get(), 1, 1);
      i->SetIntegerArgument(2, 2);
      i->SetIntegerArgument(3, 3);
      i->SetIntegerArgument(4, 0);
      i->SetRealArgument(5, 4.0);
      i->SetRealArgument(6, 30.0);
      i->SetReturnedObject(7, automation.get(), 0);
    });
    QARSpecObject* pad = part->FindByName("Pad.1");
    for (const char* label : {"Top/Front", "Top/Back", "Top/Left"}) {
      const QARISpecObject_var edge = Featurized(pad, label);
      QARListValQARISpecObject_var added;
      added.Append(edge);
      chamfer->AddElementsToChamfer(added);
      // One line per edge, written after the edge was added, so the replay adds the edges in the
      // same order.
      Journal(OrvekChamfer::ClassName(), automation.get(), "AddElementToChamfer",
              [&](QARICallTrac2* i) { i->SetObjectArgument(1, GetReferenceFromSpec(edge.get()).get(), 1, 1); });
    }
    const QARListValQARISpecObject_var elements = chamfer->GetElementsToChamfer();
    QARListValQARISpecObject_var withdrawn;
    // The list counts from 1, so this is the third edge, Top/Left; Top/Front and Top/Back remain.
    withdrawn.Append(elements[3]);
    chamfer->WithdrawElementsToChamfer(withdrawn);
    // The list was taken before the withdrawal, so it still holds the edge whose reference the
    // line needs.
    Journal(OrvekChamfer::ClassName(), automation.get(), "WithdrawElementToChamfer",
            [&](QARICallTrac2* i) { i->SetObjectArgument(1, GetReferenceFromSpec(elements[3].get()).get(), 1, 1); });
    // The second element's ribbon flipped alone: the interface's entry turns every ribbon, the
    // project's own entry turns the first one back.
    const QARListValQARBaseUnknown_var ribbons =
        qar_facade::List::Get(*QARSpecObject::From(made.get()), QARKeySetVelmor::GetKeyChamferRibbonList());
    chamfer->SetRibbonOrientation(1, QARISpecObject_var(ribbons[2]));
    // Setting 1 for all the ribbons and then 0 for the first gives 0 and 1, the state the direct
    // call made by turning the second alone. The order matters: reversed, both would end at 1.
    Journal(OrvekChamfer::ClassName(), automation.get(), "put_Orientation",
            [&](QARICallTrac2* i) { i->SetIntegerArgument(1, 1); });
    Journal(OrvekChamfer::ClassName(), automation.get(), "put_RibbonOrientation", [&](QARICallTrac2* i) {
      i->SetIntegerArgument(1, 0);
      i->SetObjectArgument(2, GetReferenceFromSpec(elements[1].get()).get(), 1, 1);
    });
    // The interface's two-value mode and propagation, then the real ones.
    Journal(OrvekChamfer::ClassName(), automation.get(), "put_Mode",
            [&](QARICallTrac2* i) { i->SetIntegerArgument(1, 1); });
    // The replay must end with the later value: mode 1 gives way to 3 here, and propagation 0 to 2
    // below. The live chamfer has had 3 and 2 since its creation.
    Journal(OrvekChamfer::ClassName(), automation.get(), "put_ChamferMode",
            [&](QARICallTrac2* i) { i->SetIntegerArgument(1, 3); });
    Journal(OrvekChamfer::ClassName(), automation.get(), "put_Propagation",
            [&](QARICallTrac2* i) { i->SetIntegerArgument(1, 0); });
    Journal(OrvekChamfer::ClassName(), automation.get(), "put_ChamferPropagation",
            [&](QARICallTrac2* i) { i->SetIntegerArgument(1, 2); });
  }
  part->Update();
  // Kept as text, so it can be compared after the model it describes is gone.
  const std::string made = QARModelFingerprintWithoutDisplay(part);
  const QARMacroScript script = QARMacroScript::Capture(part, before + 1);
  // One creation, three additions, one withdrawal, two orientations and four lines for mode and
  // propagation make 11. Any other count means a line was lost or an extra one recorded.
  ASSERT_EQ(script.GetCalls().size(), 11u);
  // From here on the first model's pointers must not be used; only the script and the fingerprint
  // carry over.
  QARResetSession();

  QARSpecObject* fresh = QARBuildBoxPart().part;
  EXPECT_EQ(script.Replay(fresh), "");
  EXPECT_EQ(QARModelFingerprintWithoutDisplay(fresh), made);
  QARISpecObject_var replayed(fresh->FindByName("Chamfer.1"));
  const QARIChamfer_var chamfer(replayed);
  ASSERT_TRUE(chamfer);
  EXPECT_EQ(chamfer->GetMode(), 3);
  EXPECT_EQ(chamfer->GetPropagation(), 2);
  QARListValQARISpecObject_var elements;
  std::vector<int> orientations;
  chamfer->GetElementsAndOrientations(elements, orientations);
  // In the order of the elements: the first edge's ribbon was turned back to 0, the second's stays
  // at 1.
  EXPECT_EQ(orientations, std::vector<int>({0, 1}));
}

}  // namespace
