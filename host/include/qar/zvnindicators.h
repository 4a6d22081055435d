// The shape-design layer's 3D feature indicators: labels the view shows on elements (an overlap,
// an error mark), each entry an element with its text, drawn with the display record of a message
// kind. Headless here: a label keeps its entries for whoever reads them.
#pragma once

#include <string>
#include <vector>

#include "qar/engine.h"
#include "qar/features/spec.h"
#include "qar/notification.h"
#include "qar/strings.h"

// How an indicator is drawn: its icon, colour index and the two sizes of its text and frame.
struct QARFeatureIndicatorRecord {
  std::string icon;
  int colour = 0;
  double textSize = 0.0;
  double frameSize = 0.0;
};

// Message kinds of MakeFeatureIndicatorStyle.
inline constexpr unsigned kQARFeatureIndicatorInformation = 0x4000000;

// Fills record for the message kind given by flags: the information kind is the icon
// "I_StInfoP2.bmp", colour 246, sizes 10.0 and 25.0; any other kind leaves record as it was
// (E_INVALIDARG).
HRESULT MakeFeatureIndicatorStyle(QARFeatureIndicatorRecord& record, unsigned flags);

// The notification a label sends its father when the user activates it in the view.
class QARZVNUIRepActivateNotification : public QARNotification {
  QAR_DECLARE_CLASS(QARZVNUIRepActivateNotification)
};

// A 3D label of feature indicators (its father: the command that shows it). Entries are 1-based.
class QARZVNUIRep : public QARCommand {
  QAR_DECLARE_CLASS(QARZVNUIRep)
 public:
  explicit QARZVNUIRep(QARCommand* father);
  ~QARZVNUIRep() override;
  QARZVNUIRep(const QARZVNUIRep&) = delete;
  QARZVNUIRep& operator=(const QARZVNUIRep&) = delete;

  // A new entry on element with its text and display record (path, the two flags: the host's).
  HRESULT AppendFeatureIndicator(const QARISpecObject_var& element, const QARUnicodeString& text,
                                 const QARFeatureIndicatorRecord& record, void* path, int flag1, int flag2);
  // The text and element of entry i; E_INVALIDARG for no such entry.
  HRESULT SetFirstText(int i, const QARUnicodeString& text);
  HRESULT SetReferenceSpec(int i, const QARISpecObject_var& element);
  int GetEntryCount() const { return static_cast<int>(entries_.size()); }
  QARUnicodeString GetFirstText(int i) const;
  QARISpecObject_var GetReferenceSpec(int i) const;
  const QARFeatureIndicatorRecord* GetRecord(int i) const;
  // The name of the notification class a user's activation of the label sends.
  static const char* GetActivateNotificationName() { return QARZVNUIRepActivateNotification::ClassName(); }
  // Whether the view draws the label (1, the default) or leaves it out for now (0).
  void SetVisibility(int visible) { visible_ = visible != 0; }
  int GetVisibility() const { return visible_ ? 1 : 0; }
  // What the view does when the user activates the label: it tells its father.
  void UserActivates();
  // The labels alive in the session, in the order they were made.
  static std::vector<QARZVNUIRep*> GetLiveLabels();

 private:
  struct Entry {
    QARISpecObject_var element;
    QARUnicodeString text;
    QARFeatureIndicatorRecord record;
  };
  std::vector<Entry> entries_;
  bool visible_ = true;
};
