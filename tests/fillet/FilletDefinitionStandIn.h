// The test-only stand-ins of the fillet definition commands that later areas bring: registered
// under their class names for one test, each shows a classic panel with OK and Cancel, keeps the
// fillet it is handed and records how it was built.
#pragma once

#include <string>
#include <vector>

#include "framework/fillet/QARPrtModifyBaseFilletCommand.h"
#include "qar/dialog.h"

class FilletDefinitionStandIn : public QARPrtModifyBaseFilletCommand {
 public:
  FilletDefinitionStandIn(const char* className, const QARPrtFilletDefinitionRequest& request);
  ~FilletDefinitionStandIn() override;

  void SetFillet(QARISpecObject_var fillet) override;
  QARISpecObject_var GiveMyFeature() override { return fillet_; }
  QARDlgDialog* GiveMyPanel() override { return panel_; }
  // The one state of a panel command: OK and Cancel end it.
  void BuildGraph() override;

  std::string className;
  int createFlag;
  std::string context;
  // The fillets handed over, in order (null ones included).
  std::vector<QARISpecObject_var> handed;

  // When set, the next fillet handed over is refused with a host error once recorded, as a
  // definition command whose checks of the fillet fail; the flag is cleared then.
  static bool& RefuseNextFillet();

  // The stand-ins built since the records were last cleared, in order (null once destroyed);
  // their records (FilletStandInRecords) keep what they were told.
  static std::vector<FilletDefinitionStandIn*>& Living();

 private:
  QARISpecObject_var fillet_;
  QARDlgDialog* panel_ = nullptr;
};

// What a test reads of the stand-ins once the commands are gone.
struct FilletStandInRecord {
  std::string className;
  int createFlag;
  std::string context;
  std::vector<std::string> handed;  // the names of the fillets handed over ("" for none)
  bool destroyed = false;
};
std::vector<FilletStandInRecord>& FilletStandInRecords();

// Registers the stand-ins under the definition command names (all of them, or those given) for
// the life of the object.
class FilletStandInRegistration {
 public:
  explicit FilletStandInRegistration(std::vector<std::string> names = {});
  ~FilletStandInRegistration();

 private:
  std::vector<std::string> names_;
};
