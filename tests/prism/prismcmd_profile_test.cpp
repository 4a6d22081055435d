// The pad and pocket definition command's profile: a picked sketch is tested and refused with the
// message of its fault (a thin prism takes open and crossing contours), a kept sketch becomes the
// profile without a preview, and a refused surface profile leaves the prism exactly as it was.
#include <gtest/gtest.h>

#include "framework/sketchbased/SelectorField.h"
#include "prism/QARPrtStylePrismManager.h"
#include "qar/features/draftfillet.h"
#include "support/PrismFixture.h"

namespace prismcmdtest {
namespace {

class PrismProfileTest : public PrismCommandTest {
 protected:
  // The command edits a new pad and waits for a profile, the panel's profile field selected.
  QARIPrism_var EditWaitingForProfile(bool thin = false) {
    QARSpecObject* pad = NewPrism();
    if (thin) Prism(pad)->SetThin(1);
    Edit(pad);
    Request<QARPrtProfileNotification>();
    return Prism(pad);
  }
  // A third sketch whose test answers code (0: valid), made inactive when asked.
  QARSpecObject* SketchWithValidity(int code, bool inactive = false) {
    QARSpecObject* candidate = QARAddSketch(box.body, "Sketch.3", QARMathPlane(), 5.0, 5.0);
    if (code != PrtProfileValid) candidate->SetAttribute("ProfileValidity", code);
    if (inactive) QARIMechanicalProperties_var(candidate)->InActivate();
    return candidate;
  }
  static QARSpecObject* ProfileElement(const QARIPrism_var& prism) {
    QARIPrtProfile_var profile(prism->GetProfile());
    return profile->GetElementCount() ? QARSpecObject::From(profile->GetElement(1).get()) : nullptr;
  }
};

TEST_F(PrismProfileTest, EachRefusedSketchShowsTheMessageOfItsFaultUnlessThinTakesIt) {
  struct Case {
    int code;
    bool thin;
    const char* key;  // null: the sketch is taken
    bool inactive = false;
  };
  const Case cases[] = {
      {PrtProfileValid, false, nullptr},
      {PrtProfileOpen, false, "PrtSketchInp10"},
      {PrtProfileOpen, true, nullptr},
      {PrtProfileIntersecting, false, "PrtSketchInp4"},
      {PrtProfileIntersecting, true, nullptr},
      {PrtProfileEmpty, false, "PrtSketchInp6"},
      {PrtProfileEmpty, true, "PrtSketchInp6"},
      {0x20099, false, "PrtSketchInp1"},
      {PrtProfileValid, false, "PrtSketchInp11", true},
      {0x20099, true, "PrtSketchInp11", true},
      {PrtProfileOpen, false, "PrtSketchInp10", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.code) + (c.thin ? " thin" : "") + (c.inactive ? " inactive" : ""));
    QARIPrism_var prism = EditWaitingForProfile(c.thin);
    // Without the keep-sketch option the error is shown as it is.
    command->SetStyle(15 & ~2, 0, 31, 31, 1);
    QARSpecObject* candidate = SketchWithValidity(c.code, c.inactive);
    const size_t shown = Messages().size();
    const std::string before = QARModelFingerprint(box.part);
    EXPECT_NE(Pick(candidate), nullptr);
    if (c.key) {
      EXPECT_EQ(QARModelFingerprint(box.part), before);
      EXPECT_EQ(Messages().size(), shown + 1);
      EXPECT_EQ(Messages().back(), ErrorText(c.key));
      EXPECT_EQ(ProfileElement(prism), sketch);
      EXPECT_EQ(State(), "ProfState");
    } else {
      EXPECT_EQ(Messages().size(), shown);
      EXPECT_EQ(ProfileElement(prism), candidate);
      EXPECT_EQ(State(), "PadNulState");
    }
    ASSERT_TRUE(PushCancel());
  }
}

TEST_F(PrismProfileTest, ARefusedSketchThatTheUserKeepsBecomesTheProfileWithoutAPreview) {
  QARIPrism_var prism = EditWaitingForProfile();
  QARSpecObject* open = SketchWithValidity(PrtProfileOpen);
  QARDlgQueueModalAnswer(QARDlgYesAnswer);
  Pick(open);
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_NE(Messages()[0].find(ErrorText("PrtSketchInp10")), std::string::npos);
  EXPECT_EQ(ProfileElement(prism), open);
  EXPECT_EQ(State(), "PadNulState");
  PushCancel();
}

TEST_F(PrismProfileTest, AnAnsweredNoLeavesTheProfileAndWaitsForAnotherPick) {
  QARIPrism_var prism = EditWaitingForProfile();
  QARDlgQueueModalAnswer(QARDlgNoAnswer);
  Pick(SketchWithValidity(PrtProfileOpen));
  EXPECT_EQ(ProfileElement(prism), sketch);
  EXPECT_EQ(State(), "ProfState");
  QARSpecObject* good = QARAddSketch(box.body, "Sketch.4", QARMathPlane(), 5.0, 5.0);
  Pick(good);
  EXPECT_EQ(ProfileElement(prism), good);
  PushCancel();
}

TEST_F(PrismProfileTest, AFaceOfAFeatureBuiltOnThePrismIsRefusedAndThePrismStaysAsItWas) {
  QARIPrism_var prism = EditWaitingForProfile(/*thin*/ true);
  QARSpecObject* pad = QARSpecObject::From(prism.get());
  QARSpecObject* next = AddFeatureOnPrism(pad);
  const std::string before = QARModelFingerprint(box.part);

  EXPECT_NE(PickCell(next, "Top"), nullptr);
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0], ErrorText("PrtInp7"));
  EXPECT_EQ(prism->IsThin(), 1);
  EXPECT_EQ(ProfileElement(prism), sketch);
  EXPECT_EQ(QARModelFingerprint(box.part), before);
  EXPECT_EQ(State(), "ProfState");
  PushCancel();
}

// A refused pick leaves the user where they were: the profile field still looks selected, so the
// next pick still goes to it; an accepted one takes the look away.
TEST_F(PrismProfileTest, ARefusedProfileLeavesTheProfileFieldSelectedAndAnAcceptedOneDoesNot) {
  enum Picked { OpenSketch, FaceBuiltOnThePad, ValidSketch };
  struct Case {
    const char* name;
    Picked picked;
    bool selectedAfter;
  };
  const Case cases[] = {{"a sketch refused by its test", OpenSketch, true},
                        {"a face of a feature built on the pad", FaceBuiltOnThePad, true},
                        {"a sketch taken", ValidSketch, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QARIPrism_var prism = EditWaitingForProfile();
    command->SetStyle(15 & ~2, 0, 31, 31, 1);
    auto* field = dynamic_cast<SelectorField*>(Panel()->FindDialog("FraProf1"));
    ASSERT_NE(field, nullptr);
    ASSERT_TRUE(field->IsSelected());
    QARDialogAgent* taker = c.picked == FaceBuiltOnThePad
                                ? PickCell(AddFeatureOnPrism(QARSpecObject::From(prism.get())), "Top")
                                : Pick(SketchWithValidity(c.picked == OpenSketch ? PrtProfileOpen : PrtProfileValid));
    EXPECT_NE(taker, nullptr);
    EXPECT_EQ(State(), c.selectedAfter ? "ProfState" : "PadNulState");
    EXPECT_EQ(field->IsSelected(), c.selectedAfter);
    ASSERT_TRUE(PushCancel());
  }
}

// The thin flag switched off is journaled before the face, so that a replay of the macro does not
// keep a thin flag set earlier.
TEST_F(PrismProfileTest, AFaceTakenAsProfileSwitchesThinOffInTheModelAndTheJournal) {
  QARMacroJournal::StartRecording();
  QARIPrism_var prism = EditWaitingForProfile(/*thin*/ true);
  EXPECT_NE(PickCell(box.pad, "Top"), nullptr);
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(prism->IsThin(), 0);
  QARSpecObject* element = ProfileElement(prism);
  ASSERT_NE(element, nullptr);
  EXPECT_TRUE(element->IsSubTypeOf("MfRSur"));
  ASSERT_EQ(Journal().size(), 2u);
  EXPECT_EQ(Journal()[0], "pad1.put_IsThin False");
  EXPECT_EQ(Journal()[1].rfind("pad1.SetProfileElement ref(", 0), 0u);
  EXPECT_TRUE(OKEnabled());
  PushCancel();
}

TEST_F(PrismProfileTest, AProfileIsJournaledOnlyWhenTheAggregationLetsThePrismBeJournaled) {
  struct Case {
    bool refused;
    bool face;  // a face, journaled through the profile's first element; else a sketch
  };
  for (const Case& c : {Case{false, false}, Case{true, false}, Case{false, true}, Case{true, true}}) {
    SCOPED_TRACE(std::string(c.refused ? "refused " : "accepted ") + (c.face ? "face" : "sketch"));
    QARMacroJournal::StartRecording();
    QARIPrism_var prism = EditWaitingForProfile();
    if (c.refused) QARSpecObject::From(prism.get())->SetAttribute("_AggregationRefused", 1);
    QARSpecObject* candidate = c.face ? nullptr : SketchWithValidity(PrtProfileValid);

    EXPECT_NE(c.face ? PickCell(box.pad, "Top") : Pick(candidate), nullptr);

    ASSERT_NE(ProfileElement(prism), nullptr) << "the profile is taken either way";
    if (!c.face) {
      EXPECT_EQ(ProfileElement(prism), candidate);
    }
    const Strings profileLines = c.refused ? Strings{} : Strings{"pad1.SetProfileElement"};
    Strings journaled;
    for (const std::string& line : Journal())
      if (line.rfind("pad1.SetProfileElement", 0) == 0) journaled.push_back("pad1.SetProfileElement");
    EXPECT_EQ(journaled, profileLines);
    ASSERT_TRUE(PushCancel());
    QARMacroJournal::StopRecording();
  }
}

// Picks in turn on a pad of a sketch: a face, journaled through the profile's first element once
// the prism holds it, then a sketch, journaled as it is taken, and no more; the profile field's
// menu offers the profile's definition for the sketch only.
TEST_F(PrismProfileTest, EachProfilePickedInTurnIsJournaledOnceAndGivesTheFieldItsMenu) {
  QARSpecObject* pad = NewPrism();
  Edit(pad);
  auto* field = dynamic_cast<SelectorField*>(Panel()->FindDialog("FraProf1"));
  ASSERT_NE(field, nullptr);
  auto offersProfileDefinition = [field] {
    for (const auto& item : field->GetContextualMenu().GetItems())
      if (item.second == "QARZVNGoToProfileDefMenu") return true;
    return false;
  };
  EXPECT_TRUE(offersProfileDefinition());
  QARMacroJournal::StartRecording();
  auto profileLines = [] {
    int lines = 0;
    for (const std::string& line : Journal()) lines += line.rfind("pad1.SetProfileElement", 0) == 0 ? 1 : 0;
    return lines;
  };
  Request<QARPrtProfileNotification>();
  EXPECT_NE(PickCell(box.pad, "Top"), nullptr);
  EXPECT_TRUE(ProfileElement(Prism(pad))->IsSubTypeOf("MfRSur"));
  EXPECT_EQ(profileLines(), 1);
  EXPECT_FALSE(offersProfileDefinition());
  QARSpecObject* candidate = SketchWithValidity(PrtProfileValid);
  Request<QARPrtProfileNotification>();
  EXPECT_NE(Pick(candidate), nullptr);
  EXPECT_EQ(ProfileElement(Prism(pad)), candidate);
  EXPECT_EQ(profileLines(), 2);
  EXPECT_TRUE(offersProfileDefinition());
  ASSERT_TRUE(PushCancel());
  QARMacroJournal::StopRecording();
}

// A pad without a profile object (as the box part's own pad) takes no profile: nothing may be
// journaled for it, or the macro's replay stops there.
TEST_F(PrismProfileTest, AProfileThePrismCannotTakeIsNotJournaled) {
  ASSERT_EQ(Prism(box.pad)->GetProfile(), nullptr);
  QARMacroJournal::StartRecording();
  Edit(box.pad);
  Request<QARPrtProfileNotification>();
  QARSpecObject* candidate = SketchWithValidity(PrtProfileValid);
  Pick(candidate);
  for (const std::string& line : Journal()) EXPECT_EQ(line.find("SetProfileElement"), std::string::npos) << line;
  PushCancel();
  QARMacroJournal::StopRecording();
}

}  // namespace
}  // namespace prismcmdtest
