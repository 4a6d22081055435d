// The pad and pocket definition command as it opens and ends: the state its initial-state rule
// chooses, OK and Apply following what the prism lacks, the update counter, the reversal parities,
// OK updating the prism once and Cancel putting every value back.
#include <gtest/gtest.h>

#include "prism/QARPrtStylePrismManager.h"
#include "qar/features/update.h"
#include "qar/graphicproperties.h"
#include "support/PrismFixture.h"

namespace prismcmdtest {
namespace {

TEST_F(PrismCommandTest, TheInitialStateFollowsWhatThePrismLacks) {
  struct Case {
    const char* name;
    bool noProfile;
    int firstKind;
    const char* state;
    bool okEnabled;
  };
  const Case cases[] = {
      {"complete pad", false, PrtLimitDimension, "PadNulState", true},
      {"pad without profile", true, PrtLimitDimension, "ProfState", false},
      // Editing (panel mode 0) an up-to-surface limit that has its element waits in the nul state.
      {"up to surface, edited", false, PrtLimitUpToSurface, "PadNulState", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QARSpecObject* pad = NewPrism(0, nullptr, c.noProfile);
    if (c.firstKind != PrtLimitDimension) {
      Prism(pad)->SetLimitType(1, c.firstKind);
      QARIFeaturize_var face(QARBRepDecode(box.part, box.box->FindCell("Top")));
      Prism(pad)->SetLimitingElement(1, face->Featurize());
    }
    Edit(pad);
    EXPECT_EQ(State(), c.state);
    EXPECT_EQ(OKEnabled(), c.okEnabled);
    ASSERT_TRUE(PushCancel());
    EXPECT_FALSE(IsRunning());
  }
}

TEST_F(PrismCommandTest, ASurfaceProfileWithoutLineOrPlaneDirectionOpensOnTheDirection) {
  QARTestSecondBody second = QARAddSecondBody(box.part);
  QARIFeaturize_var lateral(QARBRepDecode(box.part, second.cylinder->FindCell("Lateral")));
  QARISpecObject_var surface = lateral->Featurize();
  QARSpecObject* pad = NewPrism(0, QARSpecObject::From(surface.get()));
  auto show = [&] {
    QARShowAttr value = QARShow;
    QARIGraphicProperties_var(surface)->GetShowAttr(value);
    return value;
  };
  Edit(pad);
  EXPECT_EQ(State(), "DirState");
  // The command gave the prism the surface's normal as its direction: it can be validated.
  EXPECT_TRUE(OKEnabled());
  EXPECT_GT(Prism(pad)->GetDirectionVector().Norm(), 0.0);
  // The surface gives way to the prism while it is edited, and comes back on Cancel.
  EXPECT_EQ(show(), QARNoShow);
  PushCancel();
  EXPECT_EQ(show(), QARShow);
}

// The views are told what became of the surface profile's display: hidden while the prism is
// edited, and what each ending leaves.
TEST_F(PrismCommandTest, TheViewsAreToldTheSurfaceProfilesDisplayAsTheModelHasIt) {
  QARTestSecondBody second = QARAddSecondBody(box.part);
  for (const bool ok : {false, true}) {
    SCOPED_TRACE(ok ? "OK" : "Cancel");
    QARIFeaturize_var lateral(QARBRepDecode(box.part, second.cylinder->FindCell("Lateral")));
    QARISpecObject_var surface = lateral->Featurize();
    const std::string name = QARSpecObject::From(surface.get())->GetName().str();
    // What the views were told last of the surface: 1 shown, 0 hidden, -1 nothing.
    auto told = [&] {
      int shown = -1;
      for (const QARMMNotifierRecord& record : QARGetMMNotifierRecords())
        if (record.object == name) shown = record.shown;
      return shown;
    };
    auto shownInModel = [&] {
      QARShowAttr value = QARShow;
      QARIGraphicProperties_var(surface)->GetShowAttr(value);
      return value == QARShow ? 1 : 0;
    };
    Edit(NewPrism(0, QARSpecObject::From(surface.get())));
    ASSERT_EQ(shownInModel(), 0);
    EXPECT_EQ(told(), 0);
    ASSERT_TRUE(ok ? PushOK() : PushCancel());
    EXPECT_EQ(told(), shownInModel());
  }
}

TEST_F(PrismCommandTest, NoShapeUpdateRunsWhileTheProfileIsEditedAndUpdatesComeBackAfterIt) {
  Edit(NewPrism());
  Request<QARPrtEditProfileNotification>();
  EXPECT_EQ(State(), "EditProfState");
  EXPECT_FALSE(command->PreUpdateShapeCondition());
  // The profile edition ends with the panel's second request.
  Request<QARPrtEditProfileNotification>();
  EXPECT_EQ(State(), "PadNulState");
  EXPECT_TRUE(command->PreUpdateShapeCondition());
  PushCancel();
}

TEST_F(PrismCommandTest, APocketStartsWithTheReversedDirectionParityAndEachReversalFlipsIt) {
  QARSpecObject* pocket = NewPrism(1);
  Edit(pocket, 1);
  EXPECT_EQ(command->GetDirectionReversalParity(), 1);
  Prism(pocket)->ReverseDirection();
  EXPECT_EQ(command->GetDirectionReversalParity(), 0);
  Prism(pocket)->ReverseDirection();
  EXPECT_EQ(command->GetDirectionReversalParity(), 1);
  PushCancel();

  QARSpecObject* pad = NewPrism(0);
  Edit(pad);
  EXPECT_EQ(command->GetDirectionReversalParity(), 0);
  PushCancel();
}

TEST_F(PrismCommandTest, EachRefusedUpdateNeedsOnePermissionAndPermissionsNeverAccumulate) {
  Edit(NewPrism());
  EXPECT_TRUE(command->PreUpdateShapeCondition());
  command->ManageUpdate(0);
  command->ManageUpdate(0);
  command->ManageUpdate(1);
  EXPECT_FALSE(command->PreUpdateShapeCondition());
  command->ManageUpdate(1);
  EXPECT_TRUE(command->PreUpdateShapeCondition());
  command->ManageUpdate(1);
  command->ManageUpdate(1);
  command->ManageUpdate(0);
  EXPECT_FALSE(command->PreUpdateShapeCondition());
  PushCancel();
}

TEST_F(PrismCommandTest, WithoutSetStyleEveryLimitKindAndTheThinOptionAreOffered) {
  Edit(NewPrism());
  auto* styles = dynamic_cast<QARPrtStylePrismManager*>(command->GetStyleManager());
  ASSERT_NE(styles, nullptr);
  for (int kind = 0; kind <= 4; ++kind) EXPECT_EQ(styles->GetComboIndexFromLimitType(1, kind), kind);
  EXPECT_NE(styles->IsStyleSet(QARPrtStylePrismManager::kThinOption, 5), 0);

  // The drafted-filleted restriction: first limit a dimension only, second up to surface only.
  command->SetStyle(8, 0, 1, 16, 1);
  EXPECT_EQ(styles->GetLimitTypeFromComboIndex(1, 0), PrtLimitDimension);
  EXPECT_EQ(styles->GetLimitTypeFromComboIndex(2, 0), PrtLimitUpToSurface);
  EXPECT_EQ(styles->GetComboIndexFromLimitType(1, PrtLimitUpToNext), -1);
  // Bits above the five kinds change nothing.
  command->SetStyle(15, 0, 31 | 64, 31, 1);
  EXPECT_EQ(styles->GetLimitTypeFromComboIndex(1, 5), -1);
  PushCancel();
}

TEST_F(PrismCommandTest, OKEndsTheEditionWithOneUpdateOfThePrism) {
  QARSpecObject* pad = NewPrism();
  Edit(pad);
  const int before = QARMfUpdateControl::GetUpdateCount(pad);
  ASSERT_TRUE(PushOK());
  EXPECT_FALSE(IsRunning());
  EXPECT_EQ(QARMfUpdateControl::GetUpdateCount(pad) - before, 1);
  const std::vector<std::string>& events = pad->Host().editionEvents;
  ASSERT_GE(events.size(), 4u);
  EXPECT_EQ(
      std::vector<std::string>(events.begin(), events.begin() + 4),
      (std::vector<std::string>{"PrepareEdition", "EndProfileEdition", "EndDirectionEdition", "EndLimitsEdition"}));
}

TEST_F(PrismCommandTest, CancelPutsBackEveryValueTheEditionChanged) {
  QARSpecObject* pad = NewPrism();
  pad->Update();
  const std::string before = QARModelFingerprint(box.part);
  Edit(pad);
  QARIPrism_var prism = Prism(pad);
  prism->SetLength(1, 35.0);
  prism->SetSymmetric(1);
  prism->SetThin(1);
  command->UpdateThinCheck();
  prism->ReverseDirection();
  prism->SetLimitType(2, PrtLimitUpToNext);
  ASSERT_NE(QARModelFingerprint(box.part), before);
  ASSERT_TRUE(PushCancel());
  EXPECT_FALSE(IsRunning());
  EXPECT_EQ(QARModelFingerprint(box.part), before);
}

// The pad's texts are looked up in its own file, then the sketch-based definition command's and the
// definition command's, then the host panel command's.
TEST_F(PrismCommandTest, TheDefinitionCommandsTextsAreLookedUpAlongItsClassChain) {
  Edit(NewPrism());
  const Strings expected = {"QARPrtModifyPrismCom", "QARPrtModifySketchBasedFeatureCmd", "QARPrtModifyCmd",
                            command->QARMMUIPanelStateCmd::GetResourceFilename(0)};
  Strings chain;
  for (int index = 0; index < 4; ++index) chain.push_back(command->GetResourceFilename(index));
  EXPECT_EQ(chain, expected);
  ASSERT_TRUE(PushCancel());
}

}  // namespace
}  // namespace prismcmdtest
