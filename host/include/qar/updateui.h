// The update as the user interface runs it: an update object on one element of the model that
// runs the feature model's update, tells whether the element is in error afterwards and makes the
// update report. Every report is recorded so that a test can read what the user was shown.
#pragma once

#include <string>
#include <vector>

#include "qar/objectmodeler.h"
#include "qar/strings.h"

// What an update object does when it runs.
enum QARUpdateAction : int {
  QARUpdateActionNone = 0,
  QARUpdateActionUpdate = 1,  // updates the element
};

class QARUpdateUI : public QARBaseUnknown {
  QAR_DECLARE_CLASS(QARUpdateUI)
 public:
  // A new update object, one reference for the caller; null once after FailNextCreation.
  static QARUpdateUI* CreateUpdateUI();
  static void FailNextCreation();

  void SetUpdateAction(int action) { action_ = action; }
  // The element to update (a spec object); the update object holds it.
  void SetElement(QARBaseUnknown* element) { element_ = element; }
  // 1: the report covers every object updated, 0: the element only. Kept in the report.
  void SetUpdateAll(int all) { updateAll_ = all; }
  // 0 keeps the report of the previous update beside the new one, 1 replaces it.
  void SetDestroyOldReport(int destroy) { destroyOldReport_ = destroy; }
  // How the report is shown: the host's modes (1 errors shown to the user, 3 kept silently).
  void SetReportMode(int mode) { reportMode_ = mode; }

  // Runs the update of the element when the action is QARUpdateActionUpdate. The update's errors
  // are caught here: E_FAIL, with their diagnostic kept for the report. E_INVALIDARG without an
  // element that is a spec object, or with another action.
  HRESULT Run();
  // 1 when the element (or what it contains) is in error after the update; option 1 is the only
  // one the host defines.
  int IsElementInError(int option = 1);
  // Makes the report of the last run (see QARGetUpdateReports). An update object that ran and is
  // let go without its report makes it then, in the mode set: the host shows the errors of an
  // update in mode 1 whether or not the caller asked for the report.
  HRESULT CreateReport();
  ~QARUpdateUI() override;

 private:
  int action_ = QARUpdateActionNone;
  QARBaseUnknown_var element_;
  int updateAll_ = 0;
  int destroyOldReport_ = 1;
  int reportMode_ = 3;
  bool ran_ = false;
  bool reported_ = false;
  bool stopped_ = false;  // the last run stopped on an error, of the element or of what it builds on
  QARUnicodeString diagnostic_;
};

// One update report as the user interface made it.
struct QARUpdateReport {
  std::string element;  // the element's name
  int reportMode;
  int updateAll;
  int destroyOldReport;
  bool inError;                 // the report holds an error: the element's, or the one its update stopped on
  QARUnicodeString diagnostic;  // of the error the update raised, empty when none
};
// The reports made in this session, in order.
const std::vector<QARUpdateReport>& QARGetUpdateReports();
