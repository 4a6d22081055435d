// The preview of ribs and slots through the host: allowed only while their command defines them
// complete; a build that cannot sweep the profile shows what it reached in the interactive set,
// any other failed build shows nothing, and the next preview or the end of the command takes it
// away.
#include <gtest/gtest.h>

#include "qar/catalogs.h"
#include "qar/editor.h"
#include "qar/errors.h"
#include "qar/features/update.h"
#include "qar/selection.h"
#include "qar/visualization.h"
#include "sweep_fixture.h"

namespace sweeptest {
namespace {

class SweepPreviewTest : public SweepTest {
 protected:
  // The displays in the editor's interactive set whose representation holds rep.
  int ShownHolding(QARRep* rep) const {
    QARISO* iso = editor->GetISO();
    int count = 0;
    for (int i = 1; i <= iso->GetSize(); ++i) {
      auto* model = dynamic_cast<QARModelForRep3D*>(iso->GetElement(i));
      auto* bag = dynamic_cast<QAR3DBagRep*>(model ? model->GetRep() : nullptr);
      if (!bag) continue;
      for (const auto& child : bag->GetChildren())
        if (child.get() == rep) ++count;
    }
    return count;
  }
};

TEST_F(SweepPreviewTest, ABuildThatCannotSweepTheProfileShowsWhatItReachedUntilTheNextPreview) {
  struct Case {
    const char* name;
    const char* key;
    bool reached;
    int shown;
  };
  const Case cases[] = {{"the profile cannot be swept", "PrtSweepInp8", true, 1},
                        {"it reached nothing", "PrtSweepInp8", false, 0},
                        {"another sweep error", "PrtSweepInp3", true, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QARSpecObject* rib = MakeSweep("QARPrtCreateRibCmd");
    user.Edit(rib->GetName().str());
    QARRep* reachedRep = QARI3DGeoVisu_var(box.pad)->GetRep();
    ASSERT_TRUE(reachedRep);
    QARMfUpdateControl::FailNextUpdateWith(rib, new QARPrtSweepInputError(0x20008, c.key, "QARPrtErrorMsg"),
                                           c.reached ? box.pad : nullptr);
    const size_t shown = QARShownMessages().size();
    // Merge ends: a change the sweep is previewed after.
    user.Click("ChkBtnLimits");
    const Strings messages = QARShownMessages();
    ASSERT_EQ(messages.size(), shown + 1);
    EXPECT_EQ(messages.back(), QARErrorText(c.key));
    EXPECT_EQ(ShownHolding(reachedRep), c.shown);

    user.Click("ChkBtnLimits");
    EXPECT_EQ(ShownHolding(reachedRep), 0);
    user.Cancel();
    EXPECT_FALSE(Running());
  }
}

}  // namespace
}  // namespace sweeptest
