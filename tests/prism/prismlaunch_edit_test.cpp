// The pad and pocket edit extensions and commands: the extension's command runs the definition
// command on the existing prism, Cancel gives back exactly the prism there was and OK keeps the
// change; the surfacic services take the edition over only when the switch lets them ask; the
// in-place components are the profile's sketches; the launchers' resource files.
#include <gtest/gtest.h>

#include "prism/QARPrtCreatePadCom.h"
#include "prism/QARPrtCreatePadDFCom.h"
#include "prism/QARPrtCreatePrtPadCom.h"
#include "prism/QARPrtCreatePrtPocketCom.h"
#include "prism/QARPrtCreatePrtPocketDFCom.h"
#include "prism/QARPrtEditPadCom.h"
#include "prism/QARPrtEditPocketCom.h"
#include "qar/editextensions.h"
#include "qar/features/prism.h"
#include "qar/settings.h"
#include "support/LaunchFixture.h"

namespace prismlaunch {
namespace {

// Checks the edition of existing pads and pockets, from the edit extension that supplies a command
// to the definition command that changes the prism. Activate only makes the command: the caller
// starts it or releases it. The surfacic test replaces a service in the global class dictionary
// and sets a global switch, so it restores both at its end. The remaining tests look at the names
// of the launchers' resource files and at the list of components that the extension returns.
class LaunchEditTest : public LaunchTest {
 protected:
  // A pad or a pocket on the second sketch, created and validated as the user does.
  QARSpecObject* CreateAndValidate(const char* command) {
    Preselect(sketch);
    QARPrtCreatePrismCom* creation = Start(command);
    // The prism is fetched before OK because OK ends the creation command; the feature itself
    // stays in the model.
    QARSpecObject* prism = QARSpecObject::From(creation->GetCreatedFeature().get());
    creation->GetDefinitionCommand()->PushOKButton();
    // Recording is stopped and started again so that the edition which follows belongs to a
    // recording begun after the creation.
    QARMacroJournal::StopRecording();
    QARMacroJournal::StartRecording();
    return prism;
  }
};

TEST_F(LaunchEditTest, CancelGivesBackExactlyThePrismThereWasAndOKKeepsTheChange) {
  struct Case {
    const char* creation;
    bool pocket;
    bool ok;
  };
  const Case cases[] = {{"QARPrtCreatePrtPadCom", false, false},
                        {"QARPrtCreatePrtPocketCom", true, false},
                        {"QARPrtCreatePrtPadCom", false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.creation) + (c.ok ? " then OK" : " then Cancel"));
    SetUp();
    QARSpecObject* prism = CreateAndValidate(c.creation);
    ASSERT_NE(prism, nullptr);
    // Taken after the creation was validated, so it describes the prism at its first length of 20,
    // which Cancel has to bring back.
    const std::string before = QARModelFingerprint(box.part);
    // The host asks the prism's edit extension for its command and starts it.
    QARPathElement* path = QARPickPathOfFeature(prism);
    // The cast gives null if the extension answers with another kind of command, as it does when
    // the surfacic services take the edition.
    auto* edit = dynamic_cast<QARPrtEditPrismCom*>(QARIEdit_var(prism)->Activate(path));
    path->Release();
    ASSERT_NE(edit, nullptr);
    // Checks both directions: a pocket must get the pocket command, and a pad must not.
    EXPECT_EQ(dynamic_cast<QARPrtEditPocketCom*>(edit) != nullptr, c.pocket);
    QARCommandSelector::Get().StartCommand(edit);
    QARPrtModifyPrismCom* definition = edit->GetDefinitionCommand();
    ASSERT_TRUE(IsRunning(edit));
    EXPECT_EQ(definition->GiveMyFeature().get(), QARISpecObject_var(prism).get());
    EXPECT_EQ(definition->IsPocket(), c.pocket ? 1 : 0);

    QARIPrism_var(prism)->SetLength(1, 35.0);  // as the panel's length editor does
    ASSERT_TRUE(c.ok ? definition->PushOKButton() : definition->PushCancelButton());

    EXPECT_FALSE(IsRunning(edit));
    // OK is checked on the changed length alone, and 35.0 is exact in a double, so plain equality
    // holds. Cancel is checked on the whole part, which also shows side effects outside the
    // length.
    if (c.ok)
      EXPECT_EQ(QARIPrism_var(prism)->GetLength(1), 35.0);
    else
      EXPECT_EQ(QARModelFingerprint(box.part), before);
    TearDown();
  }
}

TEST_F(LaunchEditTest, TheLaunchersResourceFilesFollowTheirClassChainsAndThePocketEditionUsesThePocketCreations) {
  // Adopt takes over the reference that new gives, so these commands, which are never started, go
  // away with their handles. The order must match chains, as the two are paired by index.
  QARHandle<QARPrtCreatePrismCom> creations[] = {
      QARHandle<QARPrtCreatePrismCom>::Adopt(new QARPrtCreatePadCom(QARCommandModeExclusive)),
      QARHandle<QARPrtCreatePrismCom>::Adopt(new QARPrtCreatePrtPadCom()),
      QARHandle<QARPrtCreatePrismCom>::Adopt(new QARPrtCreatePrtPocketCom()),
      QARHandle<QARPrtCreatePrismCom>::Adopt(new QARPrtCreatePadDFCom()),
      QARHandle<QARPrtCreatePrismCom>::Adopt(new QARPrtCreatePrtPocketDFCom())};
  // Level 0 is the command's own file, each further level is the next class up, and an empty
  // string ends the chain. QARPrtCreatePrtPadCom thus answers its own name at 0,
  // QARPrtCreatePadCom at 1 and "" at 2.
  const std::vector<Strings> chains = {{"QARPrtCreatePadCom", ""},
                                       {"QARPrtCreatePrtPadCom", "QARPrtCreatePadCom", ""},
                                       {"QARPrtCreatePrtPocketCom", "QARPrtCreatePocketCom", ""},
                                       {"QARPrtCreatePadDFCom", ""},
                                       {"QARPrtCreatePrtPocketDFCom", "QARPrtCreatePocketDFCom", ""}};
  for (size_t i = 0; i < chains.size(); ++i) {
    Strings chain;
    for (size_t level = 0; level < chains[i].size(); ++level)
      chain.push_back(creations[i]->GetResourceFilename(static_cast<int>(level)));
    EXPECT_EQ(chain, chains[i]);
  }
  for (auto& creation : creations) creation = nullptr;

  QARISpecObject_var pad(box.pad);
  auto padEdit = QARHandle<QARPrtEditPrismCom>::Adopt(new QARPrtEditPadCom(pad));
  // Built on a pad on purpose or not, the pocket edition answers the pocket creation's file: the
  // name depends on the command's class, not on the feature it is given.
  auto pocketEdit = QARHandle<QARPrtEditPrismCom>::Adopt(new QARPrtEditPocketCom(pad));
  EXPECT_STREQ(padEdit->GetResourceFilename(0), "QARPrtEditPadCom");
  EXPECT_STREQ(pocketEdit->GetResourceFilename(0), "QARPrtCreatePocketCom");
  EXPECT_STREQ(pocketEdit->GetResourceFilename(1), "");

  // Below level 0 a chain answers its class's own file.
  auto pocketCreation = QARHandle<QARPrtCreatePrismCom>::Adopt(new QARPrtCreatePrtPocketCom());
  for (int level : {-1, -7}) {
    SCOPED_TRACE(level);
    EXPECT_STREQ(pocketCreation->GetResourceFilename(level), "QARPrtCreatePrtPocketCom");
    EXPECT_STREQ(pocketCreation->GetDefinitionCommand()->GetResourceFilename(level), "QARPrtModifyPrismCom");
    EXPECT_STREQ(pocketEdit->GetResourceFilename(level), "QARPrtCreatePocketCom");
  }
}

// Surfacic services that record whether they were asked and take the edition when told to.
struct ServicesWorld {
  // Counts the calls to TakesEdition since the last reset, whatever the answer was.
  int asked = 0;
  bool take = false;
};
// The services object is made through the dictionary and the test never holds it, so the two share
// their state here. It lives as long as the program, which is why each case resets it.
ServicesWorld& Services() {
  static ServicesWorld world;
  return world;
}

class TestSurfacicServices : public QARISurfacicUEServices {
 public:
  int TakesEdition(QARPathElement*) override {
    ++Services().asked;
    return Services().take ? 1 : 0;
  }
  QARCommand* Edit(QARPathElement*) override { return new QARStateCommand("SurfacicEdition"); }
};

TEST_F(LaunchEditTest, TheSurfacicServicesAreAskedOnlyUnderTheSwitchAndEditOnlyWhatTheyTake) {
  struct Case {
    int sw;
    bool take;
    int asked;
    const char* command;
  };
  // With the switch at 0 the services are not asked, even though they would take the edition. At 1
  // they are asked once, and their answer decides between the pad's own command and theirs.
  const Case cases[] = {
      {0, true, 0, "QARPrtEditPadCom"}, {1, false, 1, "QARPrtEditPadCom"}, {1, true, 1, "SurfacicEdition"}};
  QARFillDictionary::RegisterFunctionCreation("QARSurfacicUEServices",
                                              []() -> QARBaseUnknown* { return new TestSurfacicServices; });
  // The switch is global and outlives the test, so its value is kept and put back after the loop.
  const int savedSwitch = prt_new_velmor;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    Services() = ServicesWorld{0, c.take};
    prt_new_velmor = c.sw;
    QARPathElement* path = QARPickPathOfFeature(box.pad);
    QARCommand* command = QARIEdit_var(box.pad)->Activate(path);
    path->Release();
    ASSERT_NE(command, nullptr);
    EXPECT_EQ(Services().asked, c.asked);
    const auto* edit = dynamic_cast<QARPrtEditPrismCom*>(command);
    // A prism edit command is identified by its resource file, any other by its name: in the third
    // row the cast gives null and GetName answers "SurfacicEdition".
    EXPECT_EQ(edit ? std::string(edit->GetResourceFilename(0)) : std::string(command->GetName()), c.command);
    // The command was never started, so the test gives back the reference it got from Activate.
    command->Release();
  }
  prt_new_velmor = savedSwitch;
  QARClassDictionary::Get().RemoveCreationByName("QARSurfacicUEServices");
}

TEST_F(LaunchEditTest, TheInPlaceComponentsAreTheSketchesOfTheProfileInOrder) {
  QARIPrtFactory_var factory(box.part);
  QARISpecObject_var pad = factory->CreatePad(QARISpecObject_var(sketch));
  QARIPrtProfile_var profile(QARIPrism_var(pad)->GetProfile());
  profile->AddElement(QARISpecObject_var(box.pad));  // an element that is no sketch
  profile->AddElement(QARISpecObject_var(box.sketch));

  QARListValQARBaseUnknown_var* components = QARIEditComponent_var(pad)->GetComponents();
  ASSERT_NE(components, nullptr);
  // Three elements went in and two come out, because the pad between the sketches is skipped. The
  // list counts from 1, and the size is asserted before elements 1 and 2 are read.
  ASSERT_EQ(components->Size(), 2);
  EXPECT_EQ((*components)[1]->GetImpl(), sketch);
  EXPECT_EQ((*components)[2]->GetImpl(), box.sketch);
  // The caller owns the returned list and deletes it after each call.
  delete components;

  // A null element empties the profile; GetComponents must then still return a list, with size 0,
  // and not null.
  QARIPrism_var(pad)->SetProfileElement(nullptr);
  components = QARIEditComponent_var(pad)->GetComponents();
  EXPECT_EQ(components->Size(), 0);
  delete components;
}

}  // namespace
}  // namespace prismlaunch
