// What the small commands' scenarios share: the box part in an open editor with its user, the
// current selection made as the user makes it before starting a command, the messages shown, the
// running commands and the temporary opacity of a face. The host services that only these
// commands ask for are set up through SmallCommandsHostServices.h.
#pragma once

#include <string>
#include <vector>

#include "qar/brep.h"
#include "qar/catalogs.h"
#include "qar/ccp.h"
#include "qar/editor.h"
#include "qar/engine.h"
#include "qar/features/spec.h"
#include "qar/features/update.h"
#include "qar/graphicproperties.h"
#include "qar/path.h"
#include "qar/records.h"
#include "qar/selection.h"
#include "testkit/QARBoxPartUserTest.h"
#include "testkit/QARSceneBuilder.h"
#include "testkit/QARShownPanels.h"
#include "testkit/QARTestParts.h"
#include "testkit/QARUserGestures.h"

// The insertion commands' dictionary names.
inline constexpr const char* kInsert = "QARPrtInsertInNewBodyCom";
inline constexpr const char* kInsertVolume = "QARPrtInsertVolumeInNewBodyCom";

class SmallCommandsScenarioTest : public QARBoxPartUserTest {
 protected:
  // The features of those names picked in the tree while no command runs: the current selection
  // the next command starts on, in that order.
  void Preselect(const std::vector<std::string>& names) const {
    QARCSO* cso = QARFrmEditor::GetCurrentEditor()->GetCSO();
    for (const std::string& name : names) {
      QARPathElement* path = QARPickPathOfFeature(&user->Feature(name));
      cso->AddElement(path);
      path->Release();
    }
  }
  static int SelectionSize() { return QARFrmEditor::GetCurrentEditor()->GetCSO()->GetSize(); }
  static bool IsRunning(const QARCommand* command) { return QARCommandSelector::Get().IsRunning(command); }
  static bool NothingRuns() { return QARCommandSelector::Get().GetRunningCommands().empty(); }
  // The user's Escape.
  static void Escape() { QARCommandSelector::Get().CancelInnermostCommand(); }
  static std::vector<std::string> ShownKeys() { return QARShownMessageKeys(); }
  // The shown windows' records whose key is key.
  static std::vector<QARRecord> WindowsWithKey(const std::string& key) {
    std::vector<QARRecord> windows;
    for (const QARRecord& record : QARGetRecords(QARRecordKind::WindowShown))
      if (record.key == key) windows.push_back(record);
    return windows;
  }

  QARSpecObject* AddFeature(const char* lateType, const char* name, QARSpecObject* father = nullptr) const {
    return QARAddTestFeature(father ? father : box.body, lateType, name);
  }
  // The opacity shown for the time of a command over the face of that label of solid's result;
  // -1 when the face shows none.
  static int TemporaryOpacityOf(QARSpecObject* solid, const char* faceLabel) {
    auto* body = solid ? dynamic_cast<QARBody*>(solid->GetObject("Body")) : nullptr;
    if (!body) return -1;
    QARIMmiTemporaryVisProperties_var temporary(QARBRepDecode(nullptr, body->FindCell(faceLabel), body));
    QARVisPropertiesValues values;
    if (!temporary || temporary->GetTemporaryVisProperties(values) != S_OK || !values.HasOpacity()) return -1;
    return values.GetOpacity();
  }
};
