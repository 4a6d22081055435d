// A part without a feature factory, as a test asks for it: the part answers no factory until the
// factory is given back or the session is reset.
#include <gtest/gtest.h>

#include "qar/features/prism.h"
#include "qar/objectmodeler.h"
#include "testkit/QARSessionTest.h"
#include "testkit/QARTestParts.h"

namespace {

class AbsentFactoryTest : public QARSessionTest {};

TEST_F(AbsentFactoryTest, ThePartAnswersNoFactoryUntilItIsGivenBackOrTheSessionIsReset) {
  QARTestBoxPart box = QARBuildBoxPart();
  ASSERT_TRUE(QARIPrtFactory_var(box.part));
  QARPrtFactoryControl::SetFactoryAbsent();
  EXPECT_FALSE(QARIPrtFactory_var(box.part));
  QARPrtFactoryControl::SetFactoryAbsent(false);
  EXPECT_TRUE(QARIPrtFactory_var(box.part));

  QARPrtFactoryControl::SetFactoryAbsent();
  QARResetSession();
  box = QARBuildBoxPart();
  EXPECT_TRUE(QARIPrtFactory_var(box.part));
}

}  // namespace
