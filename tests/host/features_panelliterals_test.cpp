// The literals the panels hang on an edge fillet for their editors: deleting them takes each one
// listed off the fillet, and only those, and the list with them.
#include <gtest/gtest.h>

#include "qar/features/draftfillet.h"
#include "qar/features/spec.h"
#include "testkit/QARSessionTest.h"
#include "testkit/QARTestParts.h"

namespace {

class PanelLiteralsHostTest : public QARSessionTest {};

bool HoldsChild(QARSpecObject* father, const QARSpecObject* child) {
  for (const QARHandle<QARSpecObject>& held : father->GetChildren())
    if (held.get() == child) return true;
  return false;
}

TEST_F(PanelLiteralsHostTest, DeletingThePanelLiteralsTakesOffOnlyTheListedChildren) {
  const QARTestBoxPart box = QARBuildBoxPart();
  QARSpecObject* fillet = QARAddTestFeature(box.body, "EdgeFillet", "EdgeFillet.1");
  QARSpecObject* literal = QARAddTestFeature(fillet, "Literal", "Literal.1");
  QARSpecObject* other = QARAddTestFeature(fillet, "Literal", "Other.1");
  fillet->SetAttribute("PanelLiterals", QARSpecObjectList{QARBaseUnknown_var(literal)});
  QARIPrtEdgeFillet_var edge(fillet);
  ASSERT_TRUE(edge);
  EXPECT_EQ(edge->DeletePanelLiterals(), S_OK);
  EXPECT_FALSE(HoldsChild(fillet, literal));
  EXPECT_TRUE(HoldsChild(fillet, other));
  EXPECT_FALSE(fillet->FindAttribute("PanelLiterals"));
  // A fillet without literals is left as it is.
  EXPECT_EQ(edge->DeletePanelLiterals(), S_OK);
  EXPECT_TRUE(HoldsChild(fillet, other));
}

}  // namespace
