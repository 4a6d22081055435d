// The journal of a solid combine's changes, as the solid combine commands write it through the
// feature's automation interface: the creation on the part with both profiles (a missing one as
// the part's null reference) followed by the directions that are not their profiles' normals, the
// profile and direction entries of each component, and nothing written without a journal.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "interfaces/QARIPrtSolidCombineAuto.h"
#include "qar/features/part.h"
#include "qar/features/solidcombine.h"
#include "qar/journal.h"
#include "testkit/QARModelFingerprint.h"
#include "testkit/QARSceneBuilder.h"
#include "testkit/QARSketchSceneTest.h"
#include "testkit/QARTestParts.h"

namespace {

// Each test makes its solid combines straight through the part's factory and sets them through the
// feature's own interface, which adds nothing to the journal. The lines compared therefore come
// from the Log calls alone. Objects get their journal names, such as sketch1 or line1, when an
// entry first mentions them and keep them afterwards, so the order of the calls decides the
// numbers expected.
class SolidCombineJournalTest : public QARSketchSceneTest {
 protected:
  void SetUp() override {
    QARSketchSceneTest::SetUp();
    // The plane is spanned by X and Z, so this profile's normal lies along Y.
    second =
        QARAddSketch(box.body, "Sketch.3",
                     QARMathPlane(QARMathPoint(0, 0, 0), QARMathVector(1, 0, 0), QARMathVector(0, 0, 1)), 30.0, 20.0);
    Part()->SetCurrentFeature(QARISpecObject_var(box.pad));
  }
  // A null pointer gives an empty reference, which is how a test asks for a combine with that
  // profile missing.
  QARISpecObject_var Create(QARSpecObject* first, QARSpecObject* other) const {
    return QARIPrtSolidCombineFactory_var(box.part)->CreateSolidCombine(QARISpecObject_var(first),
                                                                        QARISpecObject_var(other));
  }
  static QARIPrtSolidCombineAuto_var Auto(const QARISpecObject_var& feature) {
    return QARIPrtSolidCombineAuto_var(feature);
  }

  QARSpecObject* second = nullptr;
};

TEST_F(SolidCombineJournalTest, TheCreationNamesBothProfilesAndThenThePickedDirections) {
  struct Case {
    const char* name;
    bool secondProfile;
    bool pickedDirection;
    // Read only when pickedDirection is set: true puts the line on component 1, false on component
    // 2.
    bool firstDirection;
    // Just the lines this case adds. The combine's number rises from case to case because all four
    // share one part and one recording.
    Strings lines;
  };
  const Case cases[] = {
      {"two profiles along their normals",
       true,
       false,
       true,
       {"solidCombine1 = part1.AddNewSolidCombine(ref(sketch1), ref(sketch2))"}},
      {"no second profile", false, false, true, {"solidCombine2 = part1.AddNewSolidCombine(ref(sketch1), Nothing)"}},
      {"a picked first direction",
       true,
       true,
       true,
       {"solidCombine3 = part1.AddNewSolidCombine(ref(sketch1), ref(sketch2))",
        "solidCombine3.put_FirstComponentDirection ref(line1)"}},
      {"a picked second direction",
       true,
       true,
       false,
       {"solidCombine4 = part1.AddNewSolidCombine(ref(sketch1), ref(sketch2))",
        "solidCombine4.put_SecondComponentDirection ref(line1)"}},
  };
  QARSpecObject* line = QARSceneBuilder::AddLine("Line.z", box.body, QARMathPoint(0, 0, 0), QARMathPoint(0, 0, 5));
  QARMacroJournal::StartRecording();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QARISpecObject_var made = Create(sketch, c.secondProfile ? second : nullptr);
    // The direction must be set before LogCreation, which reads it from the feature and writes it
    // as a second line after the creation.
    if (c.pickedDirection) QARISolidCombine_var(made)->SetDirection(c.firstDirection ? 1 : 2, QARISpecObject_var(line));
    // The journal keeps the lines of earlier cases, so its length is marked here. For the third
    // case two lines precede the mark, and the comparison starts at index 2.
    const Strings before = Journal();
    EXPECT_EQ(Auto(made)->LogCreation(), S_OK);
    const Strings after = Journal();
    EXPECT_EQ(Strings(after.begin() + static_cast<long>(before.size()), after.end()), c.lines);
  }
}

TEST_F(SolidCombineJournalTest, EachComponentEntryNamesItsElementAndAMissingOneWritesNothing) {
  // Made before recording starts, so no creation line exists, yet the entries below still name it
  // solidCombine1.
  QARISpecObject_var made = Create(sketch, nullptr);
  QARIPrtSolidCombineAuto_var journal = Auto(made);
  QARMacroJournal::StartRecording();
  EXPECT_EQ(journal->LogFirstComponentProfileFromFeature(), S_OK);
  EXPECT_EQ(journal->LogSecondComponentProfileFromFeature(), S_OK) << "an empty profile, read well, writes nothing";
  // An empty element passed in by the caller is a failure, unlike the empty profile read from the
  // feature just above. Neither leaves a line.
  EXPECT_EQ(journal->LogSecondComponentProfile(QARISpecObject_var()), E_FAIL);
  // The entry names the element it is given: the feature's own second profile is still empty here.
  EXPECT_EQ(journal->LogSecondComponentProfile(QARISpecObject_var(second)), S_OK);
  // This entry takes no element, so the direction has to be in the feature first. The box's sketch
  // is the third sketch mentioned and becomes sketch3, although it was not created third.
  QARISolidCombine_var(made)->SetDirection(2, QARISpecObject_var(box.sketch));
  EXPECT_EQ(journal->LogSecondComponentDirection(), S_OK);
  EXPECT_EQ(Journal(), (Strings{"solidCombine1.put_FirstComponentProfile ref(sketch1)",
                                "solidCombine1.put_SecondComponentProfile ref(sketch2)",
                                "solidCombine1.put_SecondComponentDirection ref(sketch3)"}));
}

TEST_F(SolidCombineJournalTest, WithoutAJournalNothingIsWrittenAndEveryEntryFails) {
  QARIPrtSolidCombineAuto_var journal = Auto(Create(sketch, second));
  EXPECT_EQ(journal->LogCreation(), E_FAIL);
  EXPECT_EQ(journal->LogFirstComponentProfile(QARISpecObject_var(sketch)), E_FAIL);
  EXPECT_EQ(journal->LogFirstComponentProfileFromFeature(), E_FAIL);
  EXPECT_EQ(journal->LogFirstComponentDirection(), E_FAIL);
  // Recording starts only after the four refused entries, so the empty journal shows that none was
  // held back and written later.
  QARMacroJournal::StartRecording();
  EXPECT_TRUE(Journal().empty());
}

// The journal replayed as a macro onto a fresh copy of the scene makes the same solid combine.
TEST_F(SolidCombineJournalTest, TheJournalReplaysOntoAFreshCopyOfTheScene) {
  // Builds the scene under the same names each time, since the test finds its elements by name,
  // and hands the new part back through the reference.
  const auto scene = [](QARSpecObject*& part) {
    QARTestBoxPart fresh = QARBuildBoxPart();
    QARAddSketch(fresh.body, "Sketch.2", QARMathPlane(), 30.0, 20.0);
    QARAddSketch(fresh.body, "Sketch.3",
                 QARMathPlane(QARMathPoint(0, 0, 0), QARMathVector(1, 0, 0), QARMathVector(0, 0, 1)), 30.0, 20.0);
    QARSceneBuilder::AddLine("Line.z", fresh.body, QARMathPoint(0, 0, 0), QARMathPoint(0, 0, 5));
    QARIPrtPart_var(fresh.part)->SetCurrentFeature(QARISpecObject_var(fresh.pad));
    part = fresh.part;
  };
  // From here on the test works only on the part built by the lambda, not on the fixture's box and
  // sketches.
  QARResetSession();
  QARSpecObject* part = nullptr;
  scene(part);
  QARMacroJournal::StartRecording();
  QARIPrtSolidCombineFactory_var factory(part);
  QARISpecObject_var made =
      factory->CreateSolidCombine(QARISpecObject_var(part->FindByName("Sketch.2")), QARISpecObject_var());
  Auto(made)->LogCreation();
  QARISolidCombine_var(made)->SetProfile(2, QARISpecObject_var(part->FindByName("Sketch.3")));
  // Reads the profile back from the feature, so it has to follow SetProfile. The creation above
  // was logged with Nothing as second profile.
  Auto(made)->LogSecondComponentProfileFromFeature();
  QARISolidCombine_var(made)->SetDirection(1, QARISpecObject_var(part->FindByName("Line.z")));
  Auto(made)->LogFirstComponentDirection();
  QARSceneBuilder::SetUpToDate(part);
  // Kept as a string, so it outlives the session reset and can be compared with the replayed part.
  const std::string fingerprint = QARModelFingerprintWithoutDisplay(part);
  const QARMacroScript script = QARMacroScript::Capture(part, 1);
  // One call for each of the three Log calls: the creation, the second profile and the first
  // direction. A different count stops the test before the replay.
  ASSERT_EQ(script.GetCalls().size(), 3u);
  // Lets go of the combine before the session that holds it is reset.
  made = nullptr;
  QARResetSession();
  // Overwrites part with the fresh copy, which has no solid combine until the script replays.
  scene(part);
  EXPECT_EQ(script.Replay(part), "");
  QARSceneBuilder::SetUpToDate(part);
  EXPECT_EQ(QARModelFingerprintWithoutDisplay(part), fingerprint);
}

}  // namespace
