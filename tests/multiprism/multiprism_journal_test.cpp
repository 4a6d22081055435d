// What a multi-pad's changes after its creation leave in the macro journal: the direction picked,
// made normal again or reversed, an up-to element written into the selected domains, a length the
// domain manager writes into them.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "multiprism/QARPrtModifyMultiPrismCom.h"
#include "multiprism/QARPrtMultiPrismDomainMgr.h"
#include "multiprism/QARPrtMultiPrismPanelVidWidget.h"
#include "multiprism_fixture.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/engine.h"
#include "qar/features/multiprism.h"
#include "qar/features/part.h"
#include "qar/journal.h"
#include "qar/preferences.h"
#include "qar/widgets.h"
#include "testkit/QARMultiDomainSketch.h"
#include "testkit/QARSceneBuilder.h"
#include "testkit/QARScriptedUser.h"
#include "testkit/QARSketchSceneTest.h"
#include "testkit/QARUserGestures.h"

namespace {

using Strings = std::vector<std::string>;

// Runs user actions on a freshly started command and compares the macro journal lines they add. It
// passes true to the scene fixture and drives the widget panel's controls, where the classic
// panel's tests pass false.
class MultiPrismJournalTest : public multiprismtest::MultiPrismSceneTest {
 protected:
  MultiPrismJournalTest() : MultiPrismSceneTest(true) {}
  // The direction selector's editor, clicked: the command waits for a direction.
  static void ClickDirectionSelector() {
    ASSERT_TRUE(DirectionSelector());
    DirectionSelector()->ClickEditor();
  }
  // The definition command sends the notification to itself, which readies it for the pick in the
  // tree that follows.
  template <class Notification>
  static void Request() {
    Definition()->SendNotification(Definition(), new Notification);
  }
};

TEST_F(MultiPrismJournalTest, EachChangeOfTheDirectionAndOfTheLimitsHasItsLines) {
  // A row that names no command runs in a multi-pad; the pocket's row names its own and expects
  // multiPocket1 in its line.
  struct Case {
    const char* action;
    std::function<void()> act;
    Strings lines;
    const char* command = "QARPrtCreateMultiPadCom";
  };
  const Case cases[] = {
      {"reversed", [this] { user.Click("MPrismReverseDirectionBtn"); }, {"multiPad1.put_DirectionOrientation 1"}},
      {"a multi-pocket reversed",
       [this] { user.Click("MPrismReverseDirectionBtn"); },
       {"multiPocket1.put_DirectionOrientation 1"},
       "QARPrtCreateMultiPocketCom"},
      {"a line picked",
       [this] {
         ClickDirectionSelector();
         QARPickInTree(tilted);
       },
       {"multiPad1.SetDirection ref(line1)", "multiPad1.put_DirectionOrientation 1"}},
      {"normal again",
       [this] {
         // The line is picked first because the default selection means nothing while the
         // direction is already normal. The first two expected lines come from the pick, the last
         // two from the return to the normal.
         ClickDirectionSelector();
         QARPickInTree(tilted);
         DirectionSelector()->ChooseDefaultSelection();
       },
       {"multiPad1.SetDirection ref(line1)", "multiPad1.put_DirectionOrientation 1", "multiPad1.put_DirectionType 0",
        "multiPad1.put_DirectionOrientation 0"}},
      {"an up-to plane for the second domain",
       [this] {
         Definition()->GetDomainMgr()->AddSelectedDomain(2);
         Request<QARPrtEndSelNotification>();
         QARPickInTree(above);
       },
       {"limit1.put_LimitingElement ref(plane1)"}},
      {"a length for the first and third domains",
       [] {
         // The numbers in the journal's names do not follow the domains: domains 1 and 3 give
         // parameter1 and parameter2, one line each, and selecting them writes none.
         Definition()->GetDomainMgr()->AddSelectedDomain(1);
         Definition()->GetDomainMgr()->AddSelectedDomain(3);
         Definition()->GetDomainMgr()->SetStartParmValue(7.0);
       },
       {"parameter1.put_Value 7", "parameter2.put_Value 7"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.action);
    QARPreselect(domains);
    user.Start(c.command);
    ASSERT_TRUE(Definition());
    // Marked after the start, so the lines of the creation stay out. With 4 lines at the mark, the
    // comparison begins at index 4 and runs to the end, so an unexpected extra line fails too.
    const size_t mark = QARMacroJournal::GetLines().size();
    c.act();
    const Strings all = QARMacroJournal::GetLines();
    EXPECT_EQ(Strings(all.begin() + static_cast<long>(mark), all.end()), c.lines);
    user.Cancel();
  }
}

}  // namespace
