// What the classic trim panel tells the user of its operand fields: the help of each field and of
// its label, a body's help between bodies and for a remove lump, a volume's between volumes, in
// the creation's own panel and in the definition panel.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TrimScenario.h"
#include "qar/dialoghelp.h"

namespace {

class TrimClassicPanelTest : public TrimScene {};

TEST_F(TrimClassicPanelTest, TheOperandFieldsAndTheirLabelsCarryTheHelpOfWhatTheyTake) {
  const Strings both{"SelectBody1", "LabSelectBody1", "SelectBody2", "LabSelectBody2"};
  const struct {
    const char* name;
    Scene scene;
    const char* command;
    Strings picks;
    const char* panel;
    const char* help;
    Strings controls;
  } cases[] = {
      {"trim between bodies", Scene::Bodies, kCreateTrim, {"Body.2"}, "TrimPanel", "Body.LongHelp", both},
      {"remove lump",
       Scene::Bodies,
       kCreateRemoveLump,
       {"Body.2"},
       "TrimPanel",
       "Body.LongHelp",
       {"SelectBody1", "LabSelectBody1"}},
      {"volumes being picked", Scene::Volumes, kCreateTrim, {}, "TrimPanelVolume", "Volume.LongHelp", both},
      {"volume trim",
       Scene::Volumes,
       kCreateTrim,
       {"Volume.1", "Volume.2"},
       "TrimPanelVolume",
       "Volume.LongHelp",
       both},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    MakeScene(c.scene);
    Start(c.command);
    for (const std::string& pick : c.picks) user->Pick(pick);
    ASSERT_EQ(ClassicPanelName(), c.panel);
    QARUnicodeString help;
    ASSERT_TRUE(QARShownClassicPanel()->GetResourceValueFromKey(c.help, help)) << "the catalog gives " << c.help;
    EXPECT_FALSE(help.str().empty());
    for (const std::string& control : c.controls) {
      QARDialog* shown = QARShownClassicControl(control);
      ASSERT_NE(shown, nullptr) << control;
      EXPECT_EQ(QARDlgGetLongHelp(shown).str(), help.str()) << control;
    }
    user->Cancel();
    EXPECT_FALSE(Running());
  }
}

}  // namespace
