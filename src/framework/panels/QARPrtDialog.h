// QARPrtDialog: the base of the workbench's classic feature panels. It builds the skeleton every
// panel shares (a root frame holding the main frame for the feature's controls, an optional column
// with the More/Less and context buttons, an optional More part opening at the right), takes the
// standard buttons' titles from its resources, and carries the user's actions to its command.
#pragma once

#include "qar/dialog.h"
#include "qar/features/spec.h"
#include "qar/lists.h"
#include "qar/strings.h"

class QARZVNUISelector;
class QARZVNUISelectorMulti;

class QARPrtDialog : public QARFrmDialog {
  QAR_DECLARE_CLASS(QARPrtDialog)
 public:
  // The More part and its button exist only when withMore is 1; the context button only when
  // withContext is 1. The toolkit's OK, Cancel, Preview and Help buttons are added to style.
  QARPrtDialog(const QARString& name, QARDlgStyle style, int withMore, int withContext);
  ~QARPrtDialog() override;
  QARPrtDialog(const QARPrtDialog&) = delete;
  QARPrtDialog& operator=(const QARPrtDialog&) = delete;

  // Where a derived panel puts its controls; the More part (null without one).
  QARDlgFrame* GetMainFrame() const { return mainFrame_; }
  QARDlgFrame* GetMoreFrame() const { return moreFrame_; }
  // Whether the More part is open.
  bool IsMoreShown() const { return moreShown_; }

  // The command that owns the panel: it hears the context button and the command stack.
  void SetFatherCommand(QARCommand* command) { fatherCommand_ = command; }
  QARCommand* GetFatherCommand() const { return fatherCommand_; }

  int GetContextType() const { return context_; }
  bool IsInPartContext() const { return context_ == 0; }
  bool IsInShapeContext() const { return context_ == 1; }
  bool IsInVolumeContext() const { return context_ == 4; }
  bool IsInFunctionalContext() const { return context_ == 5; }

  // The button shows text followed by ">>" while the More part is hidden, and "<<" followed by
  // text while it is shown; a title of the other state is kept for the next toggle.
  void SetMoreTitle(const QARUnicodeString& text);
  void SetLessTitle(const QARUnicodeString& text);

  // Replaces selector's 3D label by one on feature; nothing for a null selector.
  void Manage3DLabel(const QARISpecObject_var& feature, QARZVNUISelectorMulti* selector);

  // Takes the registered selectors' 3D labels out of the view, then hands the panel to the host.
  void RequestDelayedDestruction() override;
  // "QARPrtDialog" at index 0 or less, then the toolkit's chain.
  QARString GetResourceFilename(int index) const override;

 protected:
  // Sends notification (a new object) from the panel up its command tree; the delivery owns it.
  // A panel out of the tree sends nothing and frees it.
  void _Send(QARNotification* notification);

  void SetContext(int context) { context_ = context; }
  // 2 shows the More part, 4 hides it; showing is tried first, and only while it is hidden.
  void SetMoreVisibility(unsigned flags);
  void SetMoreSensitivity(const unsigned& sensitivity);
  // Preview sensitive when on is not 0, unless the owning definition command forbids it.
  void ManagePREVIEWSensitivity(int on);
  // Selection fields whose 3D labels go when the panel is destroyed; the panel does not own them.
  void RegisterLabelSelector(QARZVNUISelector* selector);
  // After a value was typed: the owning definition command registers the feature's parameters.
  void UpdateDim();
  // After a value of a sketch-based feature was typed: its definition command updates the preview.
  void UpdateShape();

 private:
  void _LayoutThis();
  void _LayoutRoot();
  void _LayoutPshBtn();
  void _LayoutMore();
  void ReadResourceTitles();
  void _PshBtnMoreCBFn(QARCommand* sender, QARNotification* notification, void* data);
  void _PshBtnContextCBFn(QARCommand* sender, QARNotification* notification, void* data);
  void ResendNotifStackCommand(QARCommand* sender, QARNotification* notification, void* data);
  static QARDlgStyle _SetStyle(QARDlgStyle style);

  QARDlgFrame* mainFrame_ = nullptr;
  QARCommand* fatherCommand_ = nullptr;  // weak
  QARRawCollPV labelSelectors_;          // QARZVNUISelector*, weak
  int context_ = 0;
  QARApplicationFrame* applicationFrame_;
  QARDlgFrame* rootFrame_ = nullptr;
  QARDlgFrame* moreFrame_ = nullptr;
  QARDlgFrame* pushButtonFrame_ = nullptr;
  QARDlgPushButton* moreButton_ = nullptr;
  QARCallbackId moreCallback_ = 0;
  QARCallbackId contextCallback_ = 0;
  QARCallbackId commandStackCallback_ = 0;
  bool moreShown_ = false;
  QARUnicodeString moreTitle_;
  QARUnicodeString lessTitle_;
  QARUnicodeString parentsTitle_;
  QARDlgPushButton* contextButton_ = nullptr;
  QARDlgLabel* blankLabel_ = nullptr;
};
