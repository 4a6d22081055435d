// The scene of the tests that drive a command as a user would: the box part in an open editor and
// a scripted user on it. Open makes them again in a fresh session, so that what a command stores
// for the next one (its defaults) is forgotten. The classic panels are shown again at the end.
#pragma once

#include <memory>

#include "qar/features/spec.h"
#include "testkit/QARScenarioSession.h"

class QARBoxPartUserTest : public QARScenarioSceneTest {
 protected:
  void SetUp() override;
  void Open();

  // The first feature of the main body of late type type, as Interface (null when none).
  template <class Interface>
  QARHandle<Interface> FindInBody(const char* type) const {
    for (const auto& child : box.body->GetChildren())
      if (child->IsSubTypeOf(type)) return QARHandle<Interface>(child.get());
    return QARHandle<Interface>();
  }

 private:
  void MakeScene();
};
