// What the classic pad and pocket panel tests share: the box part in an open editor with a second
// sketch (the profile of the prisms the tests make), the definition command run as the host runs
// it, with spies on the panel notifications that reach it and the shape updates asked of it, and
// the panel's controls found by name as the user sees them.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "../framework/classicpanel_support.h"
#include "notifications/QARPrtNotification.h"
#include "prism/QARPrtModifyPrismCom.h"
#include "prism/QARPrtPrismPanel.h"
#include "qar/dialog.h"
#include "qar/editor.h"
#include "qar/engine.h"
#include "qar/features/part.h"
#include "qar/features/prism.h"
#include "testkit/QARSessionTest.h"
#include "testkit/QARSketchSceneTest.h"
#include "testkit/QARTestParts.h"

namespace prismpaneltest {

using Strings = std::vector<std::string>;

class SpyPrismCommand : public PanelCommandSpy<QARPrtModifyPrismCom> {
 public:
  SpyPrismCommand(QARSpecObject* prism, int pocket) : PanelCommandSpy(0, pocket, QARISpecObject_var(prism)) {}
};

// Public, so that the tables of the tests can act through it.
class PrismPanelTest : public QARSketchSceneTest, public ClassicPanelLookup {
 public:
  using Strings = QARSketchSceneTest::Strings;

  // A new pad or pocket on Sketch.2, as the factory makes it.
  QARSpecObject* NewPrism(int pocket = 0, QARSpecObject* profile = nullptr) {
    QARIPrtFactory_var factory(box.part);
    const QARISpecObject_var element(profile ? profile : sketch);
    QARISpecObject_var prism = pocket ? factory->CreatePocket(element) : factory->CreatePad(element);
    return QARSpecObject::From(prism.get());
  }
  static QARIPrism_var Prism(QARSpecObject* prism) { return QARIPrism_var(prism); }

  // Starts the definition command on prism, with the style the launcher would give (or the
  // command's defaults), and takes its classic panel.
  SpyPrismCommand* Edit(QARSpecObject* prism, int pocket = 0,
                        const std::function<void(SpyPrismCommand&)>& style = nullptr) {
    command = new SpyPrismCommand(prism, pocket);
    if (style) style(*command);
    QARCommandSelector::Get().StartCommand(command);
    panel = dynamic_cast<QARPrtPrismPanel*>(command->GiveMyPanel());
    return command;
  }

  QARDialog* LookedUpPanel() const override { return panel; }
  bool MoreShown() const { return panel && Shows(panel->GetMoreFrame()); }

  SpyPrismCommand* command = nullptr;
  QARPrtPrismPanel* panel = nullptr;
};

}  // namespace prismpaneltest
