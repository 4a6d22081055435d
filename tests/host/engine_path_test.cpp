// Paths of picked objects: the sub-path down to the object nearest the leaf of a given kind.
#include <gtest/gtest.h>

#include "qar/path.h"
#include "testkit/QARSessionTest.h"
#include "testkit/QARTestParts.h"

namespace {

class PathTest : public QARSessionTest {};

TEST_F(PathTest, SubPathEndsAtTheObjectNearestTheLeafOfTheKindAsked) {
  const QARTestBoxPart box = QARBuildBoxPart();
  QARHandle<QARPathElement> pick = QARHandle<QARPathElement>::Adopt(QARPickPathOfCell(box.pad, "Top"));
  ASSERT_TRUE(pick);

  QARHandle<QARPathElement> toPad = QARHandle<QARPathElement>::Adopt(pick->GetSubPath("Pad"));
  ASSERT_TRUE(toPad);
  EXPECT_EQ(toPad->GetLeafElement(), static_cast<QARBaseUnknown*>(box.pad));
  EXPECT_EQ(toPad->GetSize(), pick->GetSize() - 1);
  EXPECT_EQ((*toPad)[0], (*pick)[0]);

  QARHandle<QARPathElement> toPart = QARHandle<QARPathElement>::Adopt(pick->GetSubPath("Part"));
  ASSERT_TRUE(toPart);
  EXPECT_EQ(toPart->GetSize(), 1);

  EXPECT_EQ(pick->GetSubPath("NoSuchKind"), nullptr);
  EXPECT_EQ(pick->GetSubPath(nullptr), nullptr);
}

}  // namespace
