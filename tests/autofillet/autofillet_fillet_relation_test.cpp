// The fillet an automatic fillet's rounds are computed with, through the host with either panel:
// the round radius option keeps it related to the automatic fillet (under the relation key and
// among its children) whichever way it turns, once only, and does nothing without one.
#include <gtest/gtest.h>

#include <string>

#include "autofillet/QARPrtModifyAutoFilletCommand.h"
#include "qar/engine.h"
#include "qar/features/autofillet.h"
#include "qar/features/spec.h"
#include "qar/profileservices.h"
#include "qar/widgets.h"
#include "testkit/QARBoxPartUserTest.h"
#include "testkit/QARPanelGeneration.h"
#include "testkit/QARScriptedUser.h"
#include "testkit/QARTestParts.h"

namespace {

class AutoFilletFilletRelationTest : public QARBoxPartUserTest, public testing::WithParamInterface<bool> {
 protected:
  void Start() {
    QARSetVidDisplayRequired(GetParam());
    command = dynamic_cast<QARPrtModifyAutoFilletCommand*>(user->Start("QARPrtModifyAutoFilletCommand"));
    ASSERT_TRUE(command);
    ASSERT_EQ(command->GetWidget() != nullptr, GetParam());
  }
  QARSpecObject* AutoFillet() const {
    const QARIPrtAutoFillet_var fillet = FindInBody<QARIPrtAutoFillet>("AutoFillet");
    return fillet ? QARSpecObject::From(fillet.get()) : nullptr;
  }
  void OwnRoundRadius(bool own) { user->Check(GetParam() ? "RoundRadiusChkBx" : "_pSameRadius", own); }
  // The element the automatic fillet relates under the key, and how often it is its child.
  std::string Related() const {
    const QARISpecObject_var related =
        QARISpecAttrAccess_var(AutoFillet())->GetSpecObject(QARKeySetVelmor::GetKeyAutoFilletFilletRelation());
    return related ? related->GetName().str() : "";
  }
  int TimesChild(QARSpecObject* child) const {
    int times = 0;
    for (const auto& held : AutoFillet()->GetChildren()) times += held.get() == child ? 1 : 0;
    return times;
  }

  QARPrtModifyAutoFilletCommand* command = nullptr;
};

TEST_P(AutoFilletFilletRelationTest, TheRoundRadiusOptionKeepsTheAssociatedFilletRelated) {
  ASSERT_NO_FATAL_FAILURE(Start());
  QARSpecObject* fillet = QARAddTestFeature(box.part, "ConstRadEdgeFillet", "EdgeFillet.1");
  AutoFillet()->SetAttribute("AssociatedFillet", QARBaseUnknown_var(fillet));
  for (bool own : {true, false, true}) {
    SCOPED_TRACE(own);
    OwnRoundRadius(own);
    EXPECT_EQ(Related(), "EdgeFillet.1");
    EXPECT_EQ(TimesChild(fillet), 1);
    EXPECT_EQ(QARIPrtAutoFillet_var(AutoFillet())->GetSameRadius(), own ? 0 : 1);
  }
  user->Cancel();
  EXPECT_FALSE(FindInBody<QARIPrtAutoFillet>("AutoFillet")) << "Cancel takes the automatic fillet back";
}

TEST_P(AutoFilletFilletRelationTest, WithoutAnAssociatedFilletTheOptionOnlySetsTheRadius) {
  ASSERT_NO_FATAL_FAILURE(Start());
  OwnRoundRadius(true);
  EXPECT_EQ(Related(), "");
  EXPECT_EQ(AutoFillet()->HasAttribute("AutoFilletFilletRelation"), 0);
  EXPECT_EQ(QARIPrtAutoFillet_var(AutoFillet())->GetSameRadius(), 0);
  user->Cancel();
}

INSTANTIATE_TEST_SUITE_P(Panels, AutoFilletFilletRelationTest, testing::Bool(), GenerationNameOfWidgetFlag);

}  // namespace
