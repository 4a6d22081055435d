// The set-up shared by the tests of the older constant-radius edge fillet command as the host runs
// it: the command started by its launcher's dictionary name, the fillet's objects and the panel's
// objects field, the intersect panel and its rows, and fillets made with intersection edges.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "OlderFilletCommandTest.h"
#include "fillet/commands/QARPrtModifyFilletCommand.h"
#include "fillet/panels/QARPrtIntersectPanel.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/brep.h"
#include "qar/catalogs.h"
#include "qar/dialog.h"
#include "qar/editextensions.h"
#include "qar/editor.h"
#include "qar/engine.h"
#include "qar/errors.h"
#include "qar/features/draftfillet.h"
#include "qar/features/fillet.h"
#include "qar/features/geometricelements.h"
#include "qar/journal.h"
#include "qar/path.h"
#include "qar/records.h"
#include "qar/selection.h"
#include "qar/settings.h"
#include "qar/statecommand.h"
#include "qar/zvnselector.h"
#include "testkit/QARModelFingerprint.h"
#include "testkit/QARSceneBuilder.h"
#include "testkit/QARScriptedUser.h"
#include "testkit/QARSessionTest.h"
#include "testkit/QARTestParts.h"
#include "testkit/QARUserGestures.h"

class ConstFilletCommandTest : public OlderFilletCommandTest {
 protected:
  // The launcher started as the host starts it in a context.
  static QARCommand* Start(const char* context = "PART") {
    auto* made = dynamic_cast<QARCommand*>(
        QARClassDictionary::Get().CreateByName("QARPrtCreateFilletCommand", const_cast<char*>(context)));
    return made ? QARCommandSelector::Get().StartCommand(made) : nullptr;
  }
  static Lines Objects() { return FilletEdges(); }
  static Lines ObjectsField() { return ObjectsFieldLabels(); }

  static QARDlgDialog* IntersectPanel() {
    for (QARCommand* child : Definition()->GetChildren())
      if (auto* panel = dynamic_cast<QARDlgDialog*>(child); panel && std::string(panel->GetName()) == "IntersectPanel")
        return panel;
    return nullptr;
  }
  static bool IntersectPanelShown() { return IntersectPanel() && IntersectPanel()->GetVisibility() == QARDlgShow; }
  // A click on a row (1-based) of the intersect panel selects it alone.
  static void ClickIntersectRow(int row) {
    auto* list = dynamic_cast<QARZVNUISelectorList*>(IntersectPanel()->FindDialog("BlendObjectFrame"));
    ASSERT_TRUE(list);
    const int line = row - 1;
    list->GetEditor()->ClearSelect();
    list->GetEditor()->SetSelect(&line, 1, 1);
  }
  static Lines Names(const QARListValQARISpecObject_var& features) {
    Lines names;
    for (int i = 1; i <= features.Size(); ++i) names.push_back(QARSpecObject::From(features[i].get())->GetName().str());
    return names;
  }
  static Lines KeepEdges() { return Labels(QARIPrtEdgeFillet_var(Fillet().get())->GetKeepEdges()); }
  // Makes an OK'd fillet of the edge given whose objects are then those given, with the propagation given.
  QARSpecObject* MadeFillet(int propagation, const std::vector<int>& intersectionKinds) {
    Start();
    Pick("Top/Front");
    QARSpecObject* fillet = QARSpecObject::From(Definition()->GiveMyFeature().get());
    QARScriptedUser(box.part).OK();
    QARListValQARISpecObject_var objects = QARIEdgeFillet_var(fillet)->GetEdges();
    for (size_t i = 0; i < intersectionKinds.size(); ++i) {
      const std::string name = "Intersection." + std::to_string(i + 1);
      QARSpecObject* edge = QARAddTestFeature(box.body, "MfIntersectionEdge", name.c_str());
      QARIMfIntersectionEdge_var(edge)->SetIntersectionKind(intersectionKinds[i]);
      objects.Append(QARISpecObject_var(edge));
    }
    QARIEdgeFillet_var(fillet)->SetEdges(objects);
    QARIEdgeFillet_var(fillet)->SetPropagation(propagation);
    return fillet;
  }
  static int IntersectionEdges(QARSpecObject* fillet) {
    const QARListValQARISpecObject_var objects = QARIEdgeFillet_var(fillet)->GetEdges();
    int count = 0;
    for (int i = 1; i <= objects.Size(); ++i) count += QARIMfIntersectionEdge_var(objects[i].get()) ? 1 : 0;
    return count;
  }
};
