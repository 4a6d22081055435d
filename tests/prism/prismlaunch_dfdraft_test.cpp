// The draft that a drafted-filleted creation makes with its prism starts set for the group: side 1
// drafted from the neutral element alone, without propagation or parting, at the last group's angle,
// where a draft the factory makes for anyone else starts with the modeler's own settings.
#include <gtest/gtest.h>

#include "qar/features/draftfillet.h"
#include "qar/features/prism.h"
#include "support/LaunchFixture.h"

namespace prismlaunch {
namespace {

struct DraftSettings {
  int mode, propagation, partingAsNeutral;
  bool partingElement;
  double angle;
  bool operator==(const DraftSettings&) const = default;
};

DraftSettings SettingsOf(const QARIDraft_var& draft) {
  return {draft->GetMode(1), draft->GetNeutralPropagation(), draft->IsPartingAsNeutral(),
          static_cast<bool>(draft->GetPartingElement()), draft->GetAngle(1)};
}

class LaunchDraftedFilletedDraftTest : public LaunchTest {};

TEST_F(LaunchDraftedFilletedDraftTest, TheGroupsDraftDraftsSideOneFromItsNeutralElementAloneAtTheDefaultAngle) {
  QARIPrtDraft_var defaults(QARIPrtFactory_var(box.part)->CreateDraft());
  ASSERT_TRUE(defaults);
  defaults->SetDefaultAngle(7.0);
  EXPECT_EQ(SettingsOf(QARIDraft_var(defaults)), (DraftSettings{-1, 1, 1, false, 0.0}));

  for (const char* name : {"QARPrtCreatePadDFCom", "QARPrtCreatePrtPocketDFCom"}) {
    SCOPED_TRACE(name);
    Preselect(sketch);
    QARPrtCreatePrismCom* creation = Start(name);
    ASSERT_NE(creation, nullptr);
    QARIDraft_var draft;
    for (const auto& child : box.body->GetChildren())
      if (std::string(child->GetType().CastToCharPtr()) == "Draft" &&
          child.get() != QARSpecObject::From(defaults.get()))
        draft = QARIDraft_var(child.get());
    ASSERT_TRUE(draft);
    EXPECT_EQ(SettingsOf(draft), (DraftSettings{0, 0, 0, false, 7.0}));
    draft = nullptr;
    ASSERT_TRUE(creation->GetDefinitionCommand()->PushCancelButton());
  }
}

}  // namespace
}  // namespace prismlaunch
