// The classic panel's radius fields of the variable fillet command when the user changes the
// propagation: a constant radius going back to an edge propagation shows the fillet's own radius
// in both fields, whatever parameter they showed before.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EdgeFilletCommandTest.h"
#include "fillet/panels/QARPrtCreateVarFilletPanel.h"
#include "fillet/variable/QARPrtModifyVarFilletCommand.h"
#include "qar/features/fillet.h"
#include "qar/journal.h"
#include "qar/knowledge.h"
#include "testkit/QARScriptedUser.h"
#include "testkit/QARTestParts.h"

namespace {

class VarFilletPropagationRadiusTest : public EdgeFilletCommandTest<QARPrtModifyVarFilletCommand> {
 protected:
  static QARPrtCreateVarFilletPanel* Panel() {
    return dynamic_cast<QARPrtCreateVarFilletPanel*>(Definition()->GiveMyPanel());
  }
  static int Count(const std::vector<std::string>& lines, const std::string& method) {
    int count = 0;
    for (const std::string& line : lines) count += line.find(method) != std::string::npos ? 1 : 0;
    return count;
  }
};

TEST_F(VarFilletPropagationRadiusTest, AnEdgePropagationShowsTheConstantRadiusInBothClassicFields) {
  ASSERT_TRUE(StartLauncher(false, "QARPrtCreateFilletCommand"));
  ASSERT_TRUE(Definition() && Panel());
  Pick("Top/Front");
  ASSERT_TRUE(Fillet());
  ASSERT_EQ(Fillet()->GetRadiusType(), 0);
  const QARIQvoParm_var radius = Fillet()->GetRadiusParameter();
  ASSERT_TRUE(radius);
  const QARIQvoParm_var other = QARIQvoParmFactory_var(box.part)->CreateLength("Shown elsewhere", 3.0);
  QARScriptedUser user(box.part);
  for (const char* line : {"Minimal", "Tangency"}) {
    SCOPED_TRACE(line);
    // The fields show a parameter that is not the fillet's radius, as after a point's value was shown.
    Panel()->SetRadiusParameter(other);
    Panel()->SetCurrentValueParm(other);
    user.Select("PropagationCombo", line);
    EXPECT_TRUE(Panel()->GetRadiusParameter() == radius);
    EXPECT_TRUE(Panel()->GetCurrentValueParm() == radius);
  }
  // The pick journals the panel's propagation too, then each choice.
  EXPECT_EQ(Count(QARMacroJournal::GetLines(), "put_EdgePropagation"), 3);
}

}  // namespace
